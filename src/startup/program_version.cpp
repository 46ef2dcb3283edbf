/*
 * Answers version questions on Linux by comparing a file with the running executable, found
 * through the /proc/self/exe link; only that one file yields the version compiled in.
 */
#include "startup/program_version.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace startup {

std::string buildVersion() { return PRESSVANE_FILE_VERSION; }

std::string programFile() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

std::string GetFileVersion(const std::string& file) {
    const std::string self = programFile();
    if (file.empty() || self.empty()) return {};
    std::error_code error;
    // The files themselves are compared, not their paths, so a link to the program matches too; a
    // path that does not exist gives "" instead of an exception.
    return std::filesystem::equivalent(file, self, error) && !error ? buildVersion() : std::string();
}

}  // namespace startup
