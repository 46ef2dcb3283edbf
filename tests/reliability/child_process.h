#pragma once

#include "rtl/file_system.h"
#include "rtl/text_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace reliability {

// A helper program started with its own arguments and extra environment; standard output goes to
// a file (standard error too when errorsFile is given), standard input comes from stdinFd (or
// /dev/null).
class ChildProcess {
public:
    void start(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
               const std::string& outputFile, int stdinFd = -1, const std::string& errorsFile = {}) {
        std::vector<std::string> env = extraEnv;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        std::vector<char*> envp, argv;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> arguments = args;
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (stdinFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, stdinFd, 0);
        else
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (!errorsFile.empty())
            posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_EQ(::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()), 0) << args[0];
        posix_spawn_file_actions_destroy(&actions);
    }
    // The raw wait status.
    int wait() {
        int status = 0;
        EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
        return status;
    }

private:
    pid_t pid_ = -1;
};

inline int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
inline bool killedBy(int status, int signal) { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }

// Copies the regular files of a folder (not its subfolders) into another, which is created.
inline void copyFiles(const std::string& from, const std::string& to) {
    rtl::ForceDirectories(to);
    for (const std::string& file : rtl::ListFiles(from, "*")) rtl::CopyFile(from + file, to + file, false);
}

// Every file of a folder by name, with its bytes.
inline std::map<std::string, std::string> filesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& file : rtl::ListFiles(folder, "*")) files[file] = rtl::readWholeFile(folder + file);
    return files;
}

}  // namespace reliability
