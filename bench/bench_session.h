#pragma once

#include "bench_host.h"
#include "program/program.h"
#include "rtl/clock.h"

#include <memory>
#include <string>

namespace bench {

// A home folder of its own (with the configuration folder and a path.dat naming the data
// folder and the user), a program clock fixed at 5 March 2024 14:07 so that every date written
// is the same from run to run, and the program with all its windows on a BenchHost.
class Session {
public:
    Session(const std::string& dataFolder, const std::string& userName);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The data folder, ending in "/".
    const std::string& dataFolder() const { return dataFolder_; }
    BenchHost& host() { return *host_; }
    program::Program& program() { return *program_; }

    // A fresh program on the same folders, as a new start of the program finds them.
    void restart();
    // The program ended and a new one built, apart, so that a benchmark can time either step.
    void endProgram() { program_.reset(); }
    void newProgram();
    // The main window shown: the whole start-up to the idle main window.
    void start() { program_->run(); }
    // The run-wide state a start-up would set, without running it.
    void useDataFolder();

private:
    std::string home_;
    std::string dataFolder_;
    std::string userName_;
    std::shared_ptr<rtl::VirtualClock> clock_;
    std::shared_ptr<BenchHost> host_;
    std::unique_ptr<program::Program> program_;
};

// A path ending in "/".
std::string withSlash(const std::string& folder);

}  // namespace bench
