#pragma once
// The processor lab's input window; its fields hold the last calculation.
#include "forms/placeholder.h"
#include "model/processor.h"

namespace dorvik {

class TForm04 : public PlaceholderForm, public ProcessorFields {
    Q_OBJECT
public:
    TForm04();
};

extern TForm04* Form04;

} // namespace dorvik
