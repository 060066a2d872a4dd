#pragma once
// The lab-2 step menu and its step flags.
#include "forms/placeholder.h"

#include <cstdint>

namespace dorvik {

class TForm07 : public PlaceholderForm {
    Q_OBJECT
public:
    TForm07();

    // 1 once the task calculation was started in this visit; never cleared.
    uint8_t TaskDone = 0;
    // 1 while the newest processor window holds a calculation that reached its
    // results and was left through a button of the processor results window.
    uint8_t CpuDone = 0;
    // 1 while the newest memory window holds a completed calculation.
    uint8_t MemoryDone = 0;
};

extern TForm07* Form07;

} // namespace dorvik
