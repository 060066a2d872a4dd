#pragma once
// The clock the programs read the date from; tests install a fixed one.
#include <QDateTime>

#include <functional>

namespace platform {

QDateTime Now();
// Installs a clock (an empty function restores the system clock).
void SetClock(std::function<QDateTime()> clock);

} // namespace platform
