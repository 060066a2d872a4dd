#include "platform/clock.h"

namespace platform {

namespace {
std::function<QDateTime()> g_clock;
} // namespace

QDateTime Now() { return g_clock ? g_clock() : QDateTime::currentDateTime(); }
void SetClock(std::function<QDateTime()> clock) { g_clock = std::move(clock); }

} // namespace platform
