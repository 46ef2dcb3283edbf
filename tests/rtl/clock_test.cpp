/*
 * Checks that program time comes from a replaceable clock. A test installs a clock with setClock,
 * after which Sleep and clock() work on it, and passing null brings the real clock back. The real
 * clock is measured against the system's local time and a steady clock.
 */
#include "rtl/clock.h"

#include "rtl/errors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace rtl {
namespace {

class ClockTest : public testing::Test {
protected:
    // The installed clock outlives the test body, so it is reset here, which also happens after a
    // failed assertion.
    void TearDown() override { setClock(nullptr); }
};

TEST_F(ClockTest, VirtualSleepMovesTimeWithoutWaiting)
{
    auto virtualClock = std::make_shared<VirtualClock>(1'000'000);
    setClock(virtualClock);
    Sleep(2000);
    EXPECT_EQ(clock().nowMs(), 1'002'000);
    Sleep(24LL * 3600 * 1000);  // a real day's sleep would end the test by its timeout
    EXPECT_EQ(clock().nowMs(), 1'002'000 + 24LL * 3600 * 1000);
    // Negative spans are ignored by both Sleep and advance, so time cannot run backwards.
    Sleep(-5);
    virtualClock->advance(-5);
    EXPECT_EQ(clock().nowMs(), 1'002'000 + 24LL * 3600 * 1000);
}

TEST_F(ClockTest, NullRestoresTheRealClock)
{
    setClock(std::make_shared<VirtualClock>(0));
    setClock(nullptr);
    EXPECT_NE(dynamic_cast<RealClock*>(&clock()), nullptr);
}

TEST_F(ClockTest, RealClockAnswersInLocalTime)
{
    const std::int64_t utcMs = std::int64_t(std::time(nullptr)) * 1000;
    tm local{};
    const time_t now = std::time(nullptr);
    localtime_r(&now, &local);
    const std::int64_t offsetMs = std::int64_t(local.tm_gmtoff) * 1000;
    // std::time cuts to whole seconds, hence the tolerance of two seconds.
    EXPECT_NEAR(double(RealClock().nowMs() - utcMs), double(offsetMs), 2000.0);
}

TEST_F(ClockTest, RealSleepWaits)
{
    const auto start = std::chrono::steady_clock::now();
    RealClock().sleepMs(20);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

TEST(Errors, ListIndexErrorNamesTheIndex)
{
    try {
        throwListIndexError(5);
    } catch (const EListError& e) {
        EXPECT_EQ(e.message(), "List index out of bounds (5)");
        return;
    }
    FAIL() << "nothing thrown";
}

}  // namespace
}  // namespace rtl
