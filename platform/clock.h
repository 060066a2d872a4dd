#pragma once
// The clock the programs read the date from, and the timed wait; tests install
// a fixed clock and a wait that returns at once.
#include <QDateTime>

#include <functional>

namespace platform {

QDateTime Now();
// Installs a clock (an empty function restores the system clock).
void SetClock(std::function<QDateTime()> clock);

// Blocks the calling thread for the given time; no events are handled meanwhile.
void Wait(int milliseconds);
// Installs a wait (an empty function restores the blocking one).
void SetWait(std::function<void(int)> wait);

} // namespace platform
