/*
 * Keeps the lists of windows and timers of the one application and hands the message loop,
 * painting and message boxes to its host. Windows enter through registerForm, and Run shows the
 * first of them. Code run through guard has its exceptions turned into error boxes. Timers are
 * polled: nextTimerDue tells when the next one is due, fireDueTimers runs those that are, and
 * advanceClock uses both to step a virtual clock.
 */
#include "forms/application.h"

#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/timer.h"
#include "rtl/clock.h"
#include "rtl/errors.h"
#include "rtl/text.h"

#include <algorithm>
#include <limits>

namespace forms {

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {
std::unique_ptr<TScreen> g_screen;
}

TApplication::TApplication(std::shared_ptr<Host> host) : TComponent(nullptr, "Application"), host_(std::move(host)) {
    Application = this;
    g_screen = std::make_unique<TScreen>(*this);
    Screen = g_screen.get();
}

TApplication::~TApplication() {
    // Windows go first, while the application and screen they may call still exist.
    destroyComponents();
    timers_.clear();
    if (Application == this) {
        Application = nullptr;
        Screen = nullptr;
        g_screen.reset();
    }
}

// The form is listed, and made the main one if it is the first, before DoCreate, so code run there
// can already find it.
void TApplication::registerForm(TForm* f) {
    forms_.push_back(f);
    if (!mainForm_) mainForm_ = f;
    f->endLoading();
    f->DoCreate();
}

// An exact match on a later form wins over one that differs in case on an earlier form.
TForm* TApplication::findForm(const std::string& nameOrClass) const {
    for (TForm* f : forms_)
        if (f->Name() == nameOrClass || f->ClassName() == nameOrClass) return f;
    for (TForm* f : forms_)
        if (rtl::SameText(f->Name(), nameOrClass) || rtl::SameText(f->ClassName(), nameOrClass)) return f;
    return nullptr;
}

void TApplication::Run() {
    if (mainForm_ && !terminated_) guard([this] { mainForm_->Show(); });
    if (!terminated_) host_->runLoop(*this);
}

void TApplication::ProcessMessages() { host_->processMessages(*this); }

void TApplication::ProcessPaintEvents() { host_->processPaintEvents(); }

void TApplication::HandleException(const std::exception& e) {
    if (dynamic_cast<const rtl::EAbort*>(&e)) return;
    // The test below compares byte values: a letter, a digit or '?' gets a full stop, '.', '!' and
    // ')' do not.
    std::string msg = e.what();
    // The class library ends the shown message with a full stop.
    if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += '.';
    MessageRequest r;
    r.kind = TMsgDlgType::mtError;
    r.caption = title_;
    r.text = msg;
    r.buttons = mbOK;
    countErrorBox();
    host_->messageBox(r);
}

void TApplication::guard(const std::function<void()>& f) {
    // HostFailure is itself a std::exception, so its handler must stand first or a host failure
    // would end up in an error box.
    try {
        f();
    } catch (const HostFailure&) {
        throw;
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void TApplication::registerTimer(TTimer* t) {
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) timers_.push_back(t);
}

void TApplication::unregisterTimer(TTimer* t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

std::int64_t TApplication::nextTimerDue() const {
    std::int64_t best = -1;
    for (TTimer* t : timers_)
        if (t->isArmed() && (best < 0 || t->dueAt() < best)) best = t->dueAt();
    return best;
}

void TApplication::fireDueTimers() {
    // Read once, so time passing in handlers makes no further timers due. The 10000 limit ends the
    // loop if a timer keeps re-arming itself at or before this time.
    const std::int64_t now = rtl::clock().nowMs();
    // A handler may stop, start or re-time timers, so look again after each one fires.
    for (int guardCount = 0; guardCount < 10000; ++guardCount) {
        TTimer* due = nullptr;
        for (TTimer* t : timers_)
            if (t->isArmed() && t->dueAt() <= now && (!due || t->dueAt() < due->dueAt())) due = t;
        if (!due) return;
        due->elapse(now);
    }
}

void TApplication::advanceClock(rtl::VirtualClock& clock, std::int64_t ms) {
    const std::int64_t target = clock.nowMs() + ms;
    while (true) {
        std::int64_t next = nextTimerDue();
        if (next < 0 || next > target) break;
        // From 0 with ms = 100 and timers due at 40 and 70, the clock stops at 40 and 70 and ends
        // at 100. An overdue timer fires without setting the clock back.
        if (next > clock.nowMs()) clock.set(next);
        fireDueTimers();
    }
    clock.set(target);
}

TWinControl* TScreen::ActiveControl() const { return activeForm_ ? activeForm_->ActiveControl() : nullptr; }

}  // namespace forms
