/*
 * Advances or sets the number in jobnofile.dat and skips numbers that joblist3.dat already holds.
 * incrr reads, tests through incrtest and writes within one underLock call, so the whole step
 * happens under jobno.lok. incrtest and jobNumberInList only read the list and take no lock here.
 */
#include "jobs/job_number.h"

#include "jobs/job_list_file.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace jobs {
namespace {

std::string dataFile(const char* name) { return startup::run().DataFolder + name; }

// The trimmed first lines of every ten-line record of joblist3.dat, to the end of the file.
std::set<std::string> jobListNumbers() {
    // Collecting the numbers once lets incrtest try many candidates without reading the list
    // again.
    std::set<std::string> numbers;
    JobListFile::readExisting().forEachRecord([&](const JobListFile::Record& r) {
        numbers.emplace(rtl::TrimView(r.lines[0]));
        return true;
    });
    return numbers;
}

void writeNumber(const std::string& text) {
    rtl::atomicRewrite(dataFile("jobnofile.dat"), [&](rtl::TextFileWriter& w) { w.writeLine(text); });
}

void underLock(const std::function<void()>& work) {
    startup::withLock(startup::kJobNumberLock, dataFile(startup::kJobNumberLock.file.c_str()),
                      [&](bool) { work(); });
}

}  // namespace

bool& AutoIncrementAllowed() {
    static bool allowed = true;
    return allowed;
}

bool jobNumberInList(const std::string& text) {
    bool found = false;
    JobListFile::readExisting().forEachRecord([&](const JobListFile::Record& r) {
        found = rtl::TrimView(r.lines[0]) == text;
        return !found;
    });
    return found;
}

std::string incrtest(const std::string& candidate) {
    const std::set<std::string> taken = jobListNumbers();
    // A free candidate returns before the conversion, so text that is no number fails only when
    // taken.
    if (taken.count(candidate) == 0) return candidate;
    std::int64_t value = rtl::StrToInt64(candidate);
    std::string text;
    // With 7 and 8 taken, candidate 7 gives 9; a taken "007" goes on as "8", without its zeros.
    do text = std::to_string(++value);
    while (taken.count(text) != 0);
    return text;
}

void incrr() {
    underLock([] {
        if (!AutoIncrementAllowed()) return;
        // Reading and converting come before the write, so a failure in either leaves the stored
        // number alone.
        const std::int64_t stored = rtl::StrToInt(rtl::TextFileReader(dataFile("jobnofile.dat")).readLine());
        writeNumber(incrtest(std::to_string(stored + 1)));
    });
}

void incrr_write(const std::string& text) {
    underLock([&] { writeNumber(text); });
}

}  // namespace jobs
