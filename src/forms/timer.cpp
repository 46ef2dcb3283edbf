/*
 * Keeps a timer registered with the application for its lifetime, restarting the full interval
 * whenever it is enabled or its interval changes.
 */
#include "forms/timer.h"

#include "forms/application.h"
#include "rtl/clock.h"

namespace forms {

TTimer::TTimer(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {
    if (Application) Application->registerTimer(this);
    rearm();
}

TTimer::~TTimer() {
    if (Application) Application->unregisterTimer(this);
}

void TTimer::rearm() { dueAt_ = rtl::clock().nowMs() + interval_; }

void TTimer::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    if (e) rearm();
}

void TTimer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    rearm();
}

void TTimer::elapse(std::int64_t now) {
    // Counted from now, not the previous due time, so late ticks are not made up.
    dueAt_ = now + interval_;
    atBoundary([this] { fire(OnTimer); });
}

}  // namespace forms
