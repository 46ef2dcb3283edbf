#pragma once

#include <cstdint>
#include <memory>

namespace rtl {

// Milliseconds on the program's clock. Real time in the program, virtual time in tests, so that a
// wait of seconds for a lock file costs a test nothing.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the Unix epoch, local wall time as the user sees it (no time-zone shift is
    // applied by callers: the clock already answers in local time).
    virtual std::int64_t nowMs() const = 0;
    // Pauses the calling thread; a virtual clock just moves on.
    virtual void sleepMs(std::int64_t ms) = 0;
};

class RealClock : public Clock {
public:
    std::int64_t nowMs() const override;
    void sleepMs(std::int64_t ms) override;
};

class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::int64_t startMs = 0) : now_(startMs) {}
    std::int64_t nowMs() const override { return now_; }
    void sleepMs(std::int64_t ms) override { if (ms > 0) now_ += ms; }
    void advance(std::int64_t ms) { if (ms > 0) now_ += ms; }
    void set(std::int64_t ms) { now_ = ms; }

private:
    std::int64_t now_;
};

// The clock every module asks. Defaults to a RealClock; tests install a VirtualClock.
Clock& clock();
// Installs a clock for the rest of the run (or until replaced); nullptr restores the real clock.
void setClock(std::shared_ptr<Clock> c);

// Sleep on the program's clock.
void Sleep(std::int64_t ms);

}  // namespace rtl
