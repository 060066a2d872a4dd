/*
 * Each date read or wait uses the installed function when one is set, and falls back to the system
 * clock or a real sleep otherwise.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {
std::function<QDateTime()> g_clock;
std::function<void(int)> g_wait;
} // namespace

QDateTime Now() { return g_clock ? g_clock() : QDateTime::currentDateTime(); }
void SetClock(std::function<QDateTime()> clock) { g_clock = std::move(clock); }

void Wait(int milliseconds) {
    if (g_wait) {
        g_wait(milliseconds);
        return;
    }
    // A zero or negative time returns at once.
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
void SetWait(std::function<void(int)> wait) { g_wait = std::move(wait); }

} // namespace platform
