#pragma once
// The firm lab's input window (not built yet).
#include "forms/placeholder.h"

namespace dorvik {

class TForm12 : public PlaceholderForm {
    Q_OBJECT
public:
    TForm12();
};

extern TForm12* Form12;

} // namespace dorvik
