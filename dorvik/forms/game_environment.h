#pragma once
// The business game's environment window: the three economic parameters of a
// game, and the button that starts one with them.
#include "dorvik/model/game_state.h"
#include "platform/form.h"

class QLabel;
class QPushButton;

namespace platform {
class CheckedEdit;
}

namespace dorvik {

// The parameters (TaxShare, NewMpInvest, CreditRate) are the window's public
// fields; the game reads them through Form20.
class TForm20 : public platform::Form, public GameEnvironment {
    Q_OBJECT
public:
    TForm20();

    void Button1Click();
    void Button2Click();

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
