#pragma once
// The business game's environment window: the three economic parameters of a
// game, and the button that starts one with them.
#include "platform/form.h"
#include "platform/real48.h"

class QLabel;
class QPushButton;

namespace platform {
class CheckedEdit;
}

namespace dorvik {

class TForm20 : public platform::Form {
    Q_OBJECT
public:
    TForm20();

    void Button1Click();
    void Button2Click();

    // Read once when a game starts; fixed for the whole game.
    platform::Real48 TaxShare;
    platform::Real48 NewMpInvest;
    platform::Real48 CreditRate;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    platform::CheckedEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void FormCreate();
};

extern TForm20* Form20;

} // namespace dorvik
