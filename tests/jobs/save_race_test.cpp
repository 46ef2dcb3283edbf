/*
 * Races two job_saver processes over one data folder and checks that both jobs survive under
 * different numbers. Each child starts with the read end of a pipe as its input and announces
 * itself through a ready file; closing the parent's write end then releases both together. The
 * parent collects the exit codes and compares what the children printed with the numbers stored in
 * the job list.
 */
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// One job_saver process: its standard input is the shared start signal, its output goes to a file.
struct Saver {
    std::string description;
    std::string output;
    std::string ready;
    pid_t pid = -1;

    // The pipe is close-on-exec, so the child keeps just the copy placed on descriptor 0. If it
    // also inherited the write end, closing the parent's end would not bring end of file.
    void start(const std::string& dataFolder, int goFd) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, goFd, 0);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::string program = PRESSVANE_JOB_SAVER;
        std::string folder = dataFolder;
        char* argv[] = {program.data(), folder.data(), description.data(), ready.data(), nullptr};
        EXPECT_EQ(::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    int wait() const {
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        // A child killed by a signal has no exit code and yields -1, which fails the comparison
        // with 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

bool bothReady(const std::array<Saver, 2>& savers) {
    // 6000 tries with 10 ms pauses give both processes about a minute.
    for (int tries = 0; tries < 6000; ++tries) {
        if (rtl::FileExists(savers[0].ready) && rtl::FileExists(savers[1].ready)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Both sheets were handed the same next number before either saved; the copy that saves second
// finds it taken under the job list's lock and moves on to a free one.
TEST(SaveRaceTest, TwoProcessesSavingNewJobsAtOnceKeepBothWithDifferentNumbers) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        testing_support::TempFolder scratch;
        const std::string data = scratch.path() + "data/";
        rtl::ForceDirectories(data);
        for (const std::string& file : rtl::ListFiles(PRESSVANE_DEFAULT_DATA, "*"))
            rtl::CopyFile(std::string(PRESSVANE_DEFAULT_DATA) + "/" + file, data + file, false);
        rtl::writeWholeFile(data + "jobnofile.dat", "1046\r\n");

        std::array<Saver, 2> savers;
        int go[2] = {-1, -1};
        ASSERT_EQ(::pipe2(go, O_CLOEXEC), 0);
        for (int i = 0; i < 2; ++i) {
            const std::string name = i == 0 ? "Posters" : "Leaflets";
            savers[i] = {name, scratch.path() + name + ".out", scratch.path() + name + ".ready"};
            savers[i].start(data, go[0]);
        }
        ::close(go[0]);
        const bool ready = bothReady(savers);
        ::close(go[1]);
        // Waiting must follow the close of go[1], which children blocked on the pipe need, and
        // comes before the ready check so that both are reaped even when that check fails.
        std::array<int, 2> exits{savers[0].wait(), savers[1].wait()};
        ASSERT_TRUE(ready);
        EXPECT_EQ(exits, (std::array<int, 2>{0, 0}));

        std::set<std::string> numbers;
        for (const Saver& s : savers) {
            numbers.insert(rtl::readWholeFile(s.output));
            EXPECT_TRUE(rtl::FileExists(data + s.description + ".pjf")) << s.description;
        }
        EXPECT_EQ(numbers.size(), 2u);
        const std::vector<std::string> list = rtl::readAllLines(data + "joblist3.dat");
        // Twenty lines are two records of ten, so entries 0 and 10 are the two job numbers.
        ASSERT_EQ(list.size(), 20u);
        EXPECT_EQ((std::set<std::string>{list[0], list[10]}), numbers);
        EXPECT_EQ(rtl::ListFiles(data, "*.lok"), std::vector<std::string>{});
    }
}

}  // namespace
