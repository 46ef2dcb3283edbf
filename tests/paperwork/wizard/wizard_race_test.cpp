/*
 * Starts two wizard_finisher processes on one data folder and checks that both reports survive
 * when they finish together. Each child names itself ready through a file and has the read end of
 * one pipe as its standard input; closing the write end in the test ends that input for both at
 * once. The children's output files then tell which slot each one took, and the templates,
 * settings.dat and the folder listing are checked against those slots. The pipe must stay open
 * until both ready files exist, or the two would not start level.
 */
#include "forms/rtf_reader.h"
#include "paperwork/text/report_save.h"
#include "reliability/child_process.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/settings_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// One wizard_finisher process: its standard input is the shared start signal.
struct Finisher {
    int type = 0;
    // These are file paths, not contents: the child's output and error text are read from them
    // after wait().
    std::string output, errors, ready;
    reliability::ChildProcess process;

    void start(const std::string& dataFolder, int goFd) {
        process.start({PRESSVANE_WIZARD_FINISHER, dataFolder, std::to_string(type), ready}, {}, output, goFd, errors);
    }
    int wait() { return reliability::exitCode(process.wait()); }
};

// Polls for both ready files, at most 6000 times with 10 ms between, so about a minute before it
// gives up and returns false.
bool allReady(const std::array<Finisher, 2>& finishers) {
    for (int tries = 0; tries < 6000; ++tries) {
        if (rtl::FileExists(finishers[0].ready) && rtl::FileExists(finishers[1].ready)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The slot "Create Using Wizard..." takes in a data folder with these settings: the one after the
// last slot in use.
int nextFreeSlot(const std::string& settings) {
    const std::vector<std::string> lines = rtl::readAllLines(settings);
    // Slot 1 is the line "Quote" directly followed by "Y". Without such a pair the search stops at
    // the last line.
    std::size_t first = 0;
    while (first + 1 < lines.size() && !(lines[first] == "Quote" && lines[first + 1] == "Y")) ++first;
    int highest = 0;
    // A slot takes two lines, so slot 3 starts at first + 4. A gap does not count as free: with
    // slots 1, 2 and 5 filled the result is 6.
    for (int n = 1; n <= 12 && first + 2 * static_cast<std::size_t>(n - 1) < lines.size(); ++n)
        if (!lines[first + 2 * static_cast<std::size_t>(n - 1)].empty()) highest = n;
    return highest + 1;
}

// Both copies opened the wizard on the same free slot; the one that saves second finds it taken
// under the settings lock and moves on to the next. Each slot holds its own report.
TEST(WizardRaceTest, TwoCopiesFinishingAtOnceForOneSlotKeepBothReports) {
    testing_support::TempFolder scratch;
    const std::string data = scratch.path() + "data/";
    rtl::ForceDirectories(data);
    rtl::CopyFile(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat", data + "settings.dat", false);
    // Listed after settings.dat is copied in, so the final check looks just at files the children
    // added.
    const std::vector<std::string> before = rtl::ListFiles(data, "*");
    const int free = nextFreeSlot(data + "settings.dat");
    const std::string first = std::to_string(free), second = std::to_string(free + 1);

    std::array<Finisher, 2> finishers;
    int go[2] = {-1, -1};
    // Close-on-exec keeps the write end out of the children. A copy held by one of them would keep
    // the pipe open after the test closes its own.
    ASSERT_EQ(::pipe2(go, O_CLOEXEC), 0);
    for (int i = 0; i < 2; ++i) {
        const int type = i == 0 ? 1 : 4;
        const std::string name = scratch.path() + "type" + std::to_string(type);
        finishers[i].type = type;
        finishers[i].output = name + ".out";
        finishers[i].errors = name + ".err";
        finishers[i].ready = name + ".ready";
        finishers[i].start(data, go[0]);
    }
    ::close(go[0]);
    const bool ready = allReady(finishers);
    ::close(go[1]);
    // Both children are released and waited for even when allReady() timed out; the assertion on
    // ready comes afterwards so that a failure leaves no process running.
    const std::array<int, 2> exits{finishers[0].wait(), finishers[1].wait()};
    ASSERT_TRUE(ready);
    EXPECT_EQ(exits, (std::array<int, 2>{0, 0}))
        << rtl::readWholeFile(finishers[0].errors) << rtl::readWholeFile(finishers[1].errors);

    const std::string slots[] = {rtl::readWholeFile(finishers[0].output), rtl::readWholeFile(finishers[1].output)};
    // Either child may win the lock, so both assignments of the two slots are accepted.
    ASSERT_TRUE((slots[0] == first && slots[1] == second) || (slots[0] == second && slots[1] == first))
        << slots[0] << slots[1];
    const char* titles[] = {"Quote Letter for 3 Different Runs", "Tax Invoice"};
    const char32_t* headerTitles[] = {U"Printing Quote\r", U"Tax Invoice\r"};
    for (int i = 0; i < 2; ++i) {
        const std::string header = data + "admin" + slots[i] + "a.rtf";
        EXPECT_EQ(forms::readRtf(rtl::readWholeFile(header)).document.flatText().rfind(headerTitles[i], 0), 0u);
        const std::string errors = rtl::readWholeFile(finishers[i].errors);
        // The notice of the move must appear for the child that got the second slot and be absent
        // for the other.
        EXPECT_EQ(errors.find(paperwork::movedReportText(free, free + 1)) != std::string::npos, slots[i] == second)
            << errors;
    }
    // settings.dat holds both, each with its own title.
    const std::string settings = rtl::readWholeFile(data + "settings.dat");
    for (const char* title : titles) EXPECT_NE(settings.find(title), std::string::npos) << title;
    // No scratch file, lock or template of another slot is left.
    for (const std::string& name : rtl::ListFiles(data, "*")) {
        if (std::find(before.begin(), before.end(), name) != before.end()) continue;
        const bool settingsCopy = name.rfind("settings", 0) == 0 || name == "wexo_settings.php";
        // "admin", one digit and an ending such as "a.rtf" make 11 characters, so this test relies
        // on both slots being below 10.
        const bool templateFile = name.size() == 11 && name.rfind("admin", 0) == 0 &&
                                  (name.substr(5, 1) == first || name.substr(5, 1) == second);
        EXPECT_TRUE(settingsCopy || templateFile) << name;
    }
}

}  // namespace
