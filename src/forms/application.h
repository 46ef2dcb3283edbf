#pragma once

#include "forms/component.h"
#include "forms/host.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rtl {
class VirtualClock;
}

namespace forms {

class TForm;
class TTimer;

// The application object: creates the windows, runs the message loop, routes exceptions that
// escape a handler to an error box, and drives the timers on the program's clock. One exists at a
// time and is reached as `Application`.
class TApplication : public TComponent {
public:
    explicit TApplication(std::shared_ptr<Host> host);
    ~TApplication() override;
    std::string ClassName() const override { return "TApplication"; }

    const std::string& Title() const { return title_; }
    void setTitle(const std::string& t) { title_ = t; }

    // Creates a window owned by the application, sets the caller's instance pointer, ends the
    // window's building and runs its OnCreate. The first window created is the main window.
    template <class T>
    T* CreateForm(T*& ref) {
        T* f = create<T>();
        ref = f;
        registerForm(f);
        return f;
    }
    TForm* MainForm() const { return mainForm_; }
    const std::vector<TForm*>& forms() const { return forms_; }
    TForm* findForm(const std::string& nameOrClass) const;

    // Shows the main window and runs the message loop until the program is terminated.
    void Run();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    void ProcessMessages();
    // Paints pending changes only (Host::processPaintEvents): for progress bars of long work.
    void ProcessPaintEvents();

    // Shows the message of an exception that escaped an event handler in an error box; the
    // program goes on. EAbort is silent.
    void HandleException(const std::exception& e);
    // Every error box shown so far, by MessageDlg or HandleException: a handler that refused a value
    // raised it.
    int errorBoxesShown() const { return errorBoxes_; }
    void countErrorBox() { ++errorBoxes_; }
    // Runs code at a message boundary: exceptions go to HandleException. Failures of the host
    // (an unscripted box in a test) pass through.
    void guard(const std::function<void()>& f);

    Host& host() const { return *host_; }
    std::shared_ptr<Host> hostPtr() const { return host_; }

    // Timers.
    void registerTimer(TTimer* t);
    void unregisterTimer(TTimer* t);
    // Fires every enabled timer that is due at the clock's current time.
    void fireDueTimers();
    // Moves a virtual clock forward by ms, firing every timer at its due time on the way.
    void advanceClock(rtl::VirtualClock& clock, std::int64_t ms);
    // The time of the next timer due, or -1 when none is enabled.
    std::int64_t nextTimerDue() const;

    // Messages of the current exception handling, for hint texts and the like.
    TNotifyEvent OnIdle;

private:
    void registerForm(TForm* f);
    std::shared_ptr<Host> host_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    std::vector<TForm*> forms_;
    std::vector<TTimer*> timers_;
    bool terminated_ = false;
    int errorBoxes_ = 0;
};

// The screen: the active window and control, its fonts and its resolution.
class TScreen {
public:
    explicit TScreen(TApplication& app) : app_(app) {}
    TForm* ActiveForm() const { return activeForm_; }
    void setActiveForm(TForm* f) { activeForm_ = f; }
    TWinControl* ActiveControl() const;
    std::vector<std::string> Fonts() const { return app_.host().screenFonts(); }
    int PixelsPerInch() const { return app_.host().pixelsPerInch(); }
    int Width() const { return 1280; }
    int Height() const { return 1024; }

private:
    TApplication& app_;
    TForm* activeForm_ = nullptr;
};

// The one application of the run and its screen; set while a TApplication exists.
extern TApplication* Application;
extern TScreen* Screen;

// Thrown by a host that cannot answer (a test's script has no answer); it is never shown in an
// error box but ends the operation.
class HostFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace forms
