#pragma once
// The guide window.
#include "platform/form.h"

namespace tivax {

class TForm2 : public platform::Form {
    Q_OBJECT
public:
    TForm2();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm2* Form2;

// Sets the step the guide opens at and its preset choice (-1: the default).
void SetGuideStep(int step, int choice);

} // namespace tivax
