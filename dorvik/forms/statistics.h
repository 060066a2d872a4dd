#pragma once
// The business game's statistics window (not built yet).
#include "forms/placeholder.h"

namespace dorvik {

class TFormGR : public PlaceholderForm {
    Q_OBJECT
public:
    TFormGR();
};

extern TFormGR* FormGR;

} // namespace dorvik
