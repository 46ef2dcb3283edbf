#pragma once

#include "program/program.h"
#include "rtl/clock.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace startup_test {

// Local wall-clock milliseconds of a calendar moment, as the program's clock answers them.
inline std::int64_t msAt(int year, int month, int day, int hour, int minute) {
    std::int64_t y = year, m = month;
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t days = era * 146097 + doe - 719468;
    return ((days * 24 + hour) * 60 + minute) * 60000;
}

// A virtual clock that lets a test act between the pauses of a wait (a lock that goes away, or
// another copy that writes its line).
class SteppingClock : public rtl::VirtualClock {
public:
    using rtl::VirtualClock::VirtualClock;
    void sleepMs(std::int64_t ms) override {
        rtl::VirtualClock::sleepMs(ms);
        ++pauses;
        if (onPause) onPause(pauses);
    }
    int pauses = 0;
    std::function<void(int pause)> onPause;
};

// A fresh program with every window on a scripted host, a temporary home folder holding the
// configuration folder, a data folder, and a virtual clock at 5 March 2024 14:07.
class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        rtl::setHomeFolderForTests(home_.path());
        rtl::setClock(clock);
        program = std::make_unique<program::Program>(host);
        rtl::ForceDirectories(configFolder());
        rtl::ForceDirectories(dataFolder());
        startup::run().DataFolder = dataFolder();
        startup::run().UserName = "admin";
    }
    ~StartupTest() override {
        program.reset();
        rtl::setClock(nullptr);
        rtl::setHomeFolderForTests("");
    }

    std::string home() const { return rtl::ExcludeTrailingPathDelimiter(home_.path()); }
    std::string configFolder() const { return home() + "/wexoconfig"; }
    std::string dataFolder() const { return home_.path() + "data/"; }

    static void writeBytes(const std::string& path, const std::string& bytes) {
        rtl::TextFileWriter out(path);
        out.write(bytes);
        out.close();
    }
    static std::string bytesOf(const std::string& path) { return rtl::readWholeFile(path); }

    testing_support::TempFolder home_;
    std::shared_ptr<SteppingClock> clock = std::make_shared<SteppingClock>(msAt(2024, 3, 5, 14, 7));
    std::shared_ptr<testing_support::ScriptedHost> host = std::make_shared<testing_support::ScriptedHost>();
    std::unique_ptr<program::Program> program;
};

}  // namespace startup_test
