#pragma once

#include "forms/application.h"
#include "rtl/clock.h"
#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// A fresh application with a scripted host on a virtual clock for each test, so that no window,
// answer or timer leaks from one test into the next. The clock is installed before the application
// exists (its timers read it when they are created) and the real clock is restored after it is gone.
class AppFixture : public ::testing::Test {
protected:
    AppFixture() {
        rtl::setClock(clock_);
        app_ = std::make_unique<forms::TApplication>(host_);
    }

    ~AppFixture() override {
        app_.reset();
        rtl::setClock(nullptr);
    }

    // Creates a window through the application, as the program does: the first one is the main
    // window, and its building ends (handlers live) when this returns.
    template <class T>
    T* createForm() {
        T* form = nullptr;
        app_->CreateForm(form);
        return form;
    }

    ScriptedHost& host() { return *host_; }
    forms::TApplication& app() { return *app_; }
    rtl::VirtualClock& clock() { return *clock_; }

    // 1 January 2024, 09:00 local time, in milliseconds since the Unix epoch.
    static constexpr std::int64_t kStartMs = 1704099600000;

private:
    std::shared_ptr<rtl::VirtualClock> clock_ = std::make_shared<rtl::VirtualClock>(kStartMs);
    std::shared_ptr<ScriptedHost> host_ = std::make_shared<ScriptedHost>();
    std::unique_ptr<forms::TApplication> app_;
};

}  // namespace testing_support
