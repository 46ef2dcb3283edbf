#include "jobs/job_file.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/job_file_checks.h"
#include "jobs/job_file_format.h"
#include "jobs/job_sheet.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/file_helpers.h"
#include "startup/main_window_view.h"
#include "startup/run_flags_view.h"
#include "startup/settings_view.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace jobs {

namespace {

constexpr char kCtrlZ = 26;

// A file that lost its CRs on the way (its first line holds an LF) has every line end made
// CR LF, as the line-end repair of the data files does; any other file is read as it is.
std::string withRepairedLineEnds(std::string bytes) {
    const std::size_t end = bytes.find_first_of(std::string("\r") + kCtrlZ);
    const std::size_t firstLf = bytes.find('\n');
    if (firstLf != std::string::npos && (end == std::string::npos || firstLf < end))
        return startup::withCrLfLineEnds(bytes);
    return bytes;
}

}  // namespace

JobFileSeen jobFileSeen(const std::string& path, std::string_view bytes) {
    return {path, bytes.size(), std::hash<std::string_view>{}(bytes)};
}

JobFileSeen& sheetFileSeen() {
    static JobFileSeen seen;
    return seen;
}

// The size tells most saves apart without reading the file; only a file of the same size is read.
bool savedByAnotherSince(const JobFileSeen& seen, const std::string& path) {
    if (seen.path.empty() || seen.path != path) return false;
    const std::int64_t size = rtl::FileSize(path);
    if (size < 0) return false;
    if (static_cast<std::size_t>(size) != seen.size) return true;
    const JobFileSeen now = jobFileSeen(path, rtl::readWholeFile(path));
    return now.size != seen.size || now.hash != seen.hash;
}

void savefile3() {
    const std::string bytes = formatJobFile(captureSheet());
    rtl::writeWholeFile(startup::sheetFileName(), bytes);
    sheetFileSeen() = jobFileSeen(startup::sheetFileName(), bytes);
    startup::runFlags().JobSheetModified = false;
    startup::runFlags().AskFileNameOnSave = false;
}

bool OpenFile3() {
    const std::string path = startup::openFileName();
    const bool metric = startup::settings().measurementSystem() == "Metric";
    std::string bytes = rtl::readWholeFile(path);
    const JobFileSeen seen = jobFileSeen(path, bytes);
    const JobFileSheet sheet = parseJobFile(withRepairedLineEnds(std::move(bytes)), metric);
    if (!checkJobFileSettings(sheet)) {
        startup::runFlags().RetallyEnabled = true;
        return false;
    }
    putSheetInPlace(sheet, path);
    sheetFileSeen() = seen;
    return true;
}

}  // namespace jobs
