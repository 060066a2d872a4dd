#pragma once
// The processor lab's input window (not built yet).
#include "forms/placeholder.h"

namespace dorvik {

class TForm04 : public PlaceholderForm {
    Q_OBJECT
public:
    TForm04();
};

extern TForm04* Form04;

} // namespace dorvik
