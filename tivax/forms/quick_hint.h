#pragma once
// The quick hint window.
#include "platform/form.h"

namespace tivax {

class TForm15 : public platform::Form {
    Q_OBJECT
public:
    TForm15();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm15* Form15;

// Shows text index of LabTexts in the quick hint window.
void ShowQuickHint(int index);

} // namespace tivax
