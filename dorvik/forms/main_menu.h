#pragma once
// The main menu: the way into the processor lab, the lab-2 chain, the business
// game and the firm lab, the help topics of the three labs, the about box and
// the end of the program.
#include "platform/form.h"

#include <cstdint>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace dorvik {

class TForm01 : public platform::Form {
    Q_OBJECT
public:
    TForm01();

    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button6Click();
    void ExitProgClick();
    void N11Click();
    void N21Click();
    void N31Click();
    void N2Click();

    // 1 while the processor lab was opened from here, so it returns here and
    // leaves the lab-2 step menu's processor step alone.
    uint8_t FromMainMenu = 0;

    QPushButton *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button6 = nullptr,
                *ExitProg = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* N1 = nullptr;
    QAction *N11 = nullptr, *N21 = nullptr, *N31 = nullptr, *N2 = nullptr;

protected:
    void FormClose() override;
};

extern TForm01* Form01;

} // namespace dorvik
