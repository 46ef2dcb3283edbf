/*
 * Keeps one replaceable clock for the whole program, so that time queries and sleeps both follow
 * whichever clock was installed last.
 */
#include "rtl/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace rtl {

namespace {

std::shared_ptr<Clock>& installedClock()
{
    static std::shared_ptr<Clock> installed = std::make_shared<RealClock>();
    return installed;
}

}  // namespace

std::int64_t RealClock::nowMs() const
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    const std::int64_t utcMs = std::int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
    // tm_gmtoff is in seconds east of UTC, daylight saving included: at UTC+1 this adds 3,600,000
    // ms.
    return utcMs + std::int64_t(local.tm_gmtoff) * 1000;
}

void RealClock::sleepMs(std::int64_t ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The reference is good only until setClock replaces the clock, unless the caller holds its own
// shared_ptr.
Clock& clock()
{
    return *installedClock();
}

void setClock(std::shared_ptr<Clock> c)
{
    installedClock() = c ? std::move(c) : std::make_shared<RealClock>();
}

void Sleep(std::int64_t ms)
{
    clock().sleepMs(ms);
}

}  // namespace rtl
