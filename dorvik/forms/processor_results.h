#pragma once
// The processor results window: the inputs of the newest processor window's
// calculation and what the processor comes to. Its two buttons end a
// calculation of the lab-2 processor step.
#include "platform/form.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class GradientBackground;
}

namespace dorvik {

class TForm06 : public platform::Form {
    Q_OBJECT
public:
    TForm06();

    void Button1Click();
    void Button2Click();

    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    // Captions Label1, Label3, ... Label13; values Label2, Label4, ... Label14.
    std::array<QLabel*, 7> Captions{};
    QLabel *Label2 = nullptr, *Label4 = nullptr, *Label6 = nullptr, *Label8 = nullptr, *Label10 = nullptr,
           *Label12 = nullptr, *Label14 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    platform::GradientBackground* Image1 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm06* Form06;

} // namespace dorvik
