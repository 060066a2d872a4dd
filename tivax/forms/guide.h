#pragma once
// The guide: asks which lab and which step of it to do, opens that step's
// window, and refuses a lab-2 step whose predecessor is not done yet.
#include "platform/form.h"

#include <QStringList>

#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tivax {

class TForm2 : public platform::Form {
    Q_OBJECT
public:
    TForm2();

    void Button1Click();
    void Button2Click();

    // The choice selected in RadioGroup1 (-1: none).
    int ItemIndex() const;
    void SetItemIndex(int index);
    QStringList Items() const;

    // The step shown: 0 choose a lab, 1 to 3 the steps of labs 1 to 3, 4 new or saved work.
    int32_t GuideStep = 0;
    // Set by the guide's own buttons right before they close it; no other close is allowed.
    bool GuideCanClose = false;

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose() override;

private:
    friend void SetGuideStep(int step, int item);
    void SetItems(const QStringList& items);
    // Closes through the guide's own way out, so FormClose runs before what follows.
    void CloseGuide();

    QButtonGroup* choices_ = nullptr;
};

extern TForm2* Form2;

// Fills the guide for a step without showing it; item -1 selects the step's default choice.
void SetGuideStep(int step, int item);
// Sets LabStep and opens that lab step's window, or refuses a lab-2 step whose
// predecessor is not done and shows the guide again.
void OpenLabStep(int step);

} // namespace tivax
