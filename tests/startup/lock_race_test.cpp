/*
 * Starts two copies of a helper program that race for one lock file, and checks over forty rounds
 * that exactly one of them gets it. Closing go releases both at once, out carries back a one-byte
 * answer from each, and hold keeps both alive while the lock file is checked. The parent signals
 * only by closing its pipe ends, so the order of the closes matters.
 */
#include "startup/lock_file.h"

#include "rtl/file_system.h"
#include "support/temp_folder.h"
#include "rtl/text_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

extern char** environ;

namespace {

struct Pipe {
    // Close-on-exec keeps stray pipe ends out of the takers. An inherited write end of go or hold
    // would stop its reader from ever seeing end of file. The copies that dup2 makes on 0, 1 and 3
    // do not carry the flag.
    Pipe() { EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0); }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    void closeRead() {
        if (fds[0] >= 0) ::close(fds[0]);
        // The -1 keeps the destructor from closing the same number again after it may have been
        // given to another file.
        fds[0] = -1;
    }
    void closeWrite() {
        if (fds[1] >= 0) ::close(fds[1]);
        fds[1] = -1;
    }
    int fds[2] = {-1, -1};
};

// Starts the taker with its standard input on go, its output on out and descriptor 3 on hold.
pid_t startTaker(const std::string& lock, const std::string& line, Pipe& go, Pipe& out, Pipe& hold) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, go.fds[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out.fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, hold.fds[0], 3);
    std::string program = PRESSVANE_LOCK_TAKER;
    char* argv[] = {program.data(), const_cast<char*>(lock.c_str()), const_cast<char*>(line.c_str()), nullptr};
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(failed, 0);
    return pid;
}

TEST(LockRaceTest, OfTwoProcessesTakingTheSameLockExactlyOneGetsIt) {
    testing_support::TempFolder folder;
    const std::string lock = folder / "costsettings.lok";
    const std::array<std::string, 2> lines = {"The Cost/Settings file is locked by first on 5/3/2024 at 2:07pm.",
                                              "The Cost/Settings file is locked by second on 5/3/2024 at 2:07pm."};
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        Pipe go, hold;
        std::array<Pipe, 2> out;
        std::array<pid_t, 2> pids{};
        for (int i = 0; i < 2; ++i) pids[i] = startTaker(lock, lines[i], go, out[i], hold);
        go.closeRead();
        hold.closeRead();
        // With the parent's copies closed, a taker that dies before answering makes the read below
        // return 0 instead of blocking.
        for (auto& o : out) o.closeWrite();
        go.closeWrite();

        std::array<char, 2> said{};
        for (int i = 0; i < 2; ++i) ASSERT_EQ(::read(out[i].fds[0], &said[i], 1), 1);
        ASSERT_EQ((said[0] == '1') + (said[1] == '1'), 1);
        const int winner = said[0] == '1' ? 0 : 1;
        EXPECT_EQ(rtl::readWholeFile(lock), lines[winner] + "\r\n");

        hold.closeWrite();
        for (int i = 0; i < 2; ++i) {
            int status = 0;
            ASSERT_EQ(::waitpid(pids[i], &status, 0), pids[i]);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), i == winner ? 0 : 1);
        }
        EXPECT_FALSE(rtl::FileExists(lock));
    }
}

}  // namespace
