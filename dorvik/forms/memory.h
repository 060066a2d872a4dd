#pragma once
// The memory step of lab 2 (not built yet).
#include "forms/placeholder.h"

namespace dorvik {

class TForm08 : public PlaceholderForm {
    Q_OBJECT
public:
    TForm08();
};

extern TForm08* Form08;

} // namespace dorvik
