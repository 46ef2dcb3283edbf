#pragma once

#include "forms/component.h"

#include <cstdint>

namespace forms {

// A timer on the application's clock: virtual in tests, real in the program. It fires from the
// message loop only, never during a sleep.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner, std::string name = {});
    ~TTimer() override;
    std::string ClassName() const override { return "TTimer"; }

    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    int Interval() const { return interval_; }
    void setInterval(int ms);

    TNotifyEvent OnTimer;

    bool isArmed() const { return enabled_ && interval_ > 0 && OnTimer != nullptr; }
    std::int64_t dueAt() const { return dueAt_; }
    // Runs OnTimer at the message boundary and sets the next due time.
    void elapse(std::int64_t now);

private:
    void rearm();
    bool enabled_ = true;
    int interval_ = 1000;
    std::int64_t dueAt_ = 0;
};

}  // namespace forms
