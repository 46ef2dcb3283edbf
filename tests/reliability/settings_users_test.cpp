#include "reliability/child_process.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kAnnasCompany = "Anna's Print Shop";
constexpr const char* kBensWastage = "7.5";

// What one user's program reported (tests/reliability/settings_user.cpp).
struct Report {
    int exit = -1;
    bool asked = false;
    bool shownAgain = false;
    std::string ownFieldShownAgain;
    std::string windowAtEnd;
};

Report readReport(int status, const std::string& output) {
    Report r;
    r.exit = reliability::exitCode(status);
    const std::string text = rtl::readWholeFile(output);
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        if (line == "asked") r.asked = true;
        if (line.rfind("shown again ", 0) == 0) {
            r.shownAgain = true;
            r.ownFieldShownAgain = line.substr(12);
        }
        if (line.rfind("window ", 0) == 0) r.windowAtEnd = line.substr(7);
    }
    return r;
}

bool holdsLine(const std::string& bytes, const std::string& value) {
    return bytes.find("\r\n" + value + "\r\n") != std::string::npos;
}

struct Case {
    const char* name;
    bool replace;
};

class SettingsUsersTest : public ::testing::TestWithParam<Case> {};

// Anna and Ben open the Settings Details window on one data folder, each changes a field of their
// own, and both press OK at one signal (the closing of their shared standard input). The settings
// lock lets one save first; the other is asked whether to replace what was just saved. Only that
// user's Yes gives up the first one's change; No saves nothing and brings the window back with the
// change still in it.
TEST_P(SettingsUsersTest, TheSecondToPressOkIsAskedAndNoChangeIsLostWithoutTheirYes) {
    const bool replace = GetParam().replace;
    testing_support::TempFolder scratch;
    const std::string data = scratch.path() + "data/";
    reliability::copyFiles(std::string(PRESSVANE_DEFAULT_DATA) + "/", data);

    const std::array<std::string, 2> users = {"anna", "ben"};
    std::array<reliability::ChildProcess, 2> programs;
    std::array<std::string, 2> outputs, ready;
    int go[2] = {-1, -1};
    ASSERT_EQ(::pipe2(go, O_CLOEXEC), 0);
    for (std::size_t u = 0; u < users.size(); ++u) {
        outputs[u] = scratch.path() + users[u] + ".out";
        ready[u] = scratch.path() + users[u] + ".ready";
        programs[u].start({PRESSVANE_SETTINGS_USER, data, users[u], ready[u], replace ? "yes" : "no"}, {}, outputs[u],
                          go[0]);
    }
    ::close(go[0]);
    bool bothOpen = false;
    for (int tries = 0; tries < 6000 && !bothOpen; ++tries) {
        bothOpen = rtl::FileExists(ready[0]) && rtl::FileExists(ready[1]);
        if (!bothOpen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(go[1]);
    std::array<Report, 2> reports;
    for (std::size_t u = 0; u < users.size(); ++u) reports[u] = readReport(programs[u].wait(), outputs[u]);
    ASSERT_TRUE(bothOpen);
    ASSERT_EQ(reports[0].exit, 0);
    ASSERT_EQ(reports[1].exit, 0);

    ASSERT_NE(reports[0].asked, reports[1].asked) << "exactly one of the two is asked";
    const std::size_t second = reports[0].asked ? 0 : 1;
    const std::size_t first = 1 - second;
    EXPECT_FALSE(reports[first].shownAgain);
    const std::string settings = rtl::readWholeFile(data + "settings.dat");
    const std::array<std::string, 2> changes = {kAnnasCompany, kBensWastage};
    if (replace) {
        // The second user chose to replace: their change is saved, the first one's is gone.
        EXPECT_FALSE(reports[second].shownAgain);
        EXPECT_TRUE(holdsLine(settings, changes[second]));
        EXPECT_FALSE(holdsLine(settings, changes[first]));
    } else {
        // Nothing of the second user's was written; their window came back holding their change,
        // and once they disregarded it the window shows what the first user saved.
        EXPECT_TRUE(holdsLine(settings, changes[first]));
        EXPECT_FALSE(holdsLine(settings, changes[second]));
        EXPECT_TRUE(reports[second].shownAgain);
        EXPECT_EQ(reports[second].ownFieldShownAgain, changes[second]);
        const std::string& window = reports[second].windowAtEnd;
        const std::size_t bar = window.find('|');
        EXPECT_EQ(first == 0 ? window.substr(0, bar) : window.substr(bar + 1), changes[first]) << window;
    }
    EXPECT_EQ(rtl::ListFiles(data, "*.lok"), std::vector<std::string>{});
    EXPECT_EQ(rtl::ListFiles(data, "*.~*"), std::vector<std::string>{});
    reliability::ChildProcess check;
    check.start({PRESSVANE_JOB_SAVER, data, "--check"}, {}, scratch.path() + "check.out");
    EXPECT_EQ(reliability::exitCode(check.wait()), 0) << "a data file does not read back";
}

INSTANTIATE_TEST_SUITE_P(Answers, SettingsUsersTest, ::testing::Values(Case{"No", false}, Case{"Yes", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
