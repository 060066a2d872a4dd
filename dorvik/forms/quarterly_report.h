#pragma once
// The business game's quarterly report (not built yet).
#include "forms/placeholder.h"

namespace dorvik {

class TForm21 : public PlaceholderForm {
    Q_OBJECT
public:
    TForm21();
};

extern TForm21* Form21;

} // namespace dorvik
