#pragma once
// The text window window.
#include "platform/form.h"

namespace tivax {

class TForm19 : public platform::Form {
    Q_OBJECT
public:
    TForm19();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm19* Form19;

// Shows text index of LabTexts in the text window.
void ShowHelpText(int index);

} // namespace tivax
