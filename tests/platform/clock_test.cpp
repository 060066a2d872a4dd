/*
 * Checks that platform::Wait blocks for the given milliseconds unless SetWait installed a
 * function, which then gets the count instead; SetWait with an empty function restores blocking.
 */
#include "platform/clock.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(Wait, BlocksForTheTimeOrCallsTheInstalledWait) {
    QElapsedTimer timer;
    timer.start();
    platform::Wait(60);
    EXPECT_GE(timer.elapsed(), 60);

    std::vector<int> asked;
    platform::SetWait([&](int ms) { asked.push_back(ms); });
    timer.restart();
    platform::Wait(3000);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(asked, std::vector<int>{3000});

    // The empty function restores blocking, and the recorder is no longer called.
    platform::SetWait({});
    timer.restart();
    platform::Wait(30);
    EXPECT_GE(timer.elapsed(), 30);
    EXPECT_EQ(asked.size(), 1u);
}

} // namespace
