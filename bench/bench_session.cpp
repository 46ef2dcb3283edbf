/*
 * Sets up and tears down a throwaway environment for the program: a temporary home folder, a fixed
 * clock and a recording host. The home folder and clock are set for the whole process, so two
 * Sessions must not overlap.
 */
#include "bench_session.h"

#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace bench {

namespace {

constexpr std::int64_t kFixedMoment = 1709647620000;  // 5 March 2024 14:07

std::string makeHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pressvane-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a home folder under " + pattern);
    return pattern + "/";
}

}  // namespace

std::string withSlash(const std::string& folder) {
    return !folder.empty() && folder.back() == '/' ? folder : folder + "/";
}

Session::Session(const std::string& dataFolder, const std::string& userName)
    : home_(makeHome()),
      dataFolder_(withSlash(std::filesystem::absolute(dataFolder).string())),
      userName_(userName),
      clock_(std::make_shared<rtl::VirtualClock>(kFixedMoment)),
      host_(std::make_shared<BenchHost>()) {
    // Home, clock and path.dat are in place before the program is built, so its constructor
    // already finds them.
    rtl::setHomeFolderForTests(home_);
    rtl::setClock(clock_);
    const std::string config = home_ + "wexoconfig";
    rtl::ForceDirectories(config);
    rtl::writeWholeFile(config + "/path.dat", dataFolder_ + "\r\n" + userName_ + "\r\n");
    program_ = std::make_unique<program::Program>(host_);
}

Session::~Session() {
    // The program goes first, while its clock and home folder still exist.
    program_.reset();
    rtl::setClock(nullptr);
    rtl::setHomeFolderForTests("");
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
}

void Session::restart() {
    program_.reset();
    program_ = std::make_unique<program::Program>(host_);
}

// The new program is built before the old one is released, so endProgram comes first where two
// must not coexist.
void Session::newProgram() { program_ = std::make_unique<program::Program>(host_); }

void Session::useDataFolder() {
    startup::run().DataFolder = dataFolder_;
    startup::run().UserName = userName_;
}

}  // namespace bench
