#pragma once
// The business game's environment window (not built yet).
#include "forms/placeholder.h"

namespace dorvik {

class TForm20 : public PlaceholderForm {
    Q_OBJECT
public:
    TForm20();
};

extern TForm20* Form20;

} // namespace dorvik
