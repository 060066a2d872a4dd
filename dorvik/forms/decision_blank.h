#pragma once
// The business game's decision blank (not built yet).
#include "forms/placeholder.h"

namespace dorvik {

class TForm211 : public PlaceholderForm {
    Q_OBJECT
public:
    TForm211();
};

extern TForm211* Form211;

} // namespace dorvik
