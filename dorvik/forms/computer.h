#pragma once
// The computer step of lab 2 (not built yet).
#include "forms/placeholder.h"

namespace dorvik {

class TForm10 : public PlaceholderForm {
    Q_OBJECT
public:
    TForm10();
};

extern TForm10* Form10;

} // namespace dorvik
