#pragma once
// The business game's competitor window (not built yet).
#include "forms/placeholder.h"

namespace dorvik {

class TFormInf : public PlaceholderForm {
    Q_OBJECT
public:
    TFormInf();
};

extern TFormInf* FormInf;

} // namespace dorvik
