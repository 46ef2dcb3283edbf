#pragma once

#include "forms/application.h"
#include "forms/host.h"

#include <memory>

namespace program {

// The program block: the application object with every window of the program, created once in
// the fixed order, the main window first. While a Program exists the windows are reached through
// their instance pointers (Form1, Form2, report1, ...); destroying it clears them, so the next
// Program (the next test) starts from fresh windows.
class Program {
public:
    explicit Program(std::shared_ptr<forms::Host> host);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    forms::TApplication& app() { return *app_; }
    // Shows the main window and runs the message loop until the program ends.
    void run();

private:
    std::unique_ptr<forms::TApplication> app_;
};

}  // namespace program
