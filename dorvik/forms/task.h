#pragma once
// The task estimate of lab 2 (not built yet).
#include "forms/placeholder.h"

namespace dorvik {

class TForm14 : public PlaceholderForm {
    Q_OBJECT
public:
    TForm14();
};

extern TForm14* Form14;

} // namespace dorvik
