#pragma once
// The lab-2 step menu: the task, processor, memory and computer steps in their
// order, each open once the steps it needs are done.
#include "platform/form.h"

#include <cstdint>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace dorvik {

class TForm07 : public platform::Form {
    Q_OBJECT
public:
    TForm07();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void N21Click();

    // 1 once the task calculation was started in this visit; never cleared.
    uint8_t TaskDone = 0;
    // 1 while the newest processor window holds a calculation that reached its
    // results and was left through a button of the processor results window.
    uint8_t CpuDone = 0;
    // 1 while the newest memory window holds a completed calculation.
    uint8_t MemoryDone = 0;

    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
                *Button5 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* N110 = nullptr;
    QAction* N21 = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TForm07* Form07;

} // namespace dorvik
