#pragma once
// The results of the computer step, from the fields of the newest computer window.
#include "platform/form.h"

class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class GradientBackground;
}

namespace dorvik {

class TForm11 : public platform::Form {
    Q_OBJECT
public:
    TForm11();

    void Button1Click();
    void Button2Click();

    platform::GradientBackground* Image1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool toStepMenu_ = false;  // leaving with the computer window, back to the step menu
};

extern TForm11* Form11;

} // namespace dorvik
