#pragma once
// The firm lab's results of the firm: the set's cost, the computers sold, the
// profit from sales, the warranty costs and the firm's profit.
#include "platform/form.h"

class QLabel;
class QPushButton;

namespace platform {
class GradientBackground;
}

namespace dorvik {

class TForm131 : public platform::Form {
    Q_OBJECT
public:
    TForm131();

    void Button1Click();
    void Button2Click();

    platform::GradientBackground* Image1 = nullptr;
    QLabel* Label27 = nullptr;
    // Caption and figure, pair by pair.
    QLabel *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr,
           *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool toMainMenu_ = false;
};

extern TForm131* Form131;

} // namespace dorvik
