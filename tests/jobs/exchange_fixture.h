#pragma once

#include "jobs_fixture.h"
#include "rtl/file_system.h"
#include "startup/run_state.h"

#include <map>
#include <string>
#include <vector>

namespace jobs_test {

// A job file's head as the lists and the export read it: number, description, status and which
// item kinds it carries; any other line can be set by number.
struct SampleJob {
    std::string number = "100";
    std::string description = "Flyers";
    std::string status = "Work in Progress";
    bool quoteItems = false;
    bool jobItems = true;
    std::map<int, std::string> lines{};
};

// The bytes of a job file of 250 lines (CR LF) holding the sample job.
inline std::string jobFileBytes(const SampleJob& job) {
    std::map<int, std::string> lines = {
        {1, job.description},
        {2, job.number},
        {3, "INV" + job.number},
        {4, "5 March 2007"},
        {5, "anna"},
        {6, "Not Paid"},
        {8, job.status},
        {10, "Smith"},
        {11, "Acme"},
        {19, "Ann"},
        {20, "Mrs"},
        {24, "5.00pm Mon 12/03/2007"},
        {29, "80"},
        {30, "0.00"},
        {31, "0.00"},
        {32, "20"},
        {33, "100"},
        {34, "17.50"},
        {35, "117.5"},
        {99, "17.5"},
        {229, job.quoteItems ? "TRUE" : "FALSE"},
        {235, job.jobItems ? "TRUE" : "FALSE"},
    };
    for (const auto& [n, text] : job.lines) lines[n] = text;
    std::string bytes;
    for (int n = 1; n <= 250; ++n) bytes += (lines.contains(n) ? lines[n] : std::string()) + "\r\n";
    return bytes;
}

// The lines of bytes split at CR LF only.
inline std::vector<std::string> crLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

// Line n (1-based) of a job file's bytes.
inline std::string JobFileLine(const std::string& bytes, std::size_t n) {
    const std::vector<std::string> lines = crLfLines(bytes);
    return n <= lines.size() ? lines[n - 1] : std::string();
}

// A record of joblist3.dat for a job file path and folder ("" for none).
inline std::string listRecord(const std::string& number, const std::string& path, const std::string& folder,
                              const std::string& description = "old") {
    return number + "\r\n01/01/01||\r\nbob\r\n\r\nOld Co\r\nOld Name\r\n" + description + "\r\nJob\r\nNo\r\n" + path +
           (folder.empty() ? "" : "||" + folder) + "\r\n";
}

// A fresh program whose data folder holds no job files yet, and an empty other folder beside it.
class ExchangeTest : public JobsTest {
protected:
    ExchangeTest() {
        rtl::ForceDirectories(otherFolder());
        startup::run().QuietLocks = false;
        host->setAutoOk(true);
    }
    std::string otherFolder() const {
        return rtl::ExtractFilePath(rtl::ExcludeTrailingPathDelimiter(dataFolder())) + "other/";
    }
    void writeJob(const std::string& folder, const std::string& name, const SampleJob& job) {
        writeBytes(folder + name, jobFileBytes(job));
    }
    // The records of a job list, ten lines each.
    static std::vector<std::vector<std::string>> records(const std::string& bytes) {
        const std::vector<std::string> lines = linesOf(bytes);
        std::vector<std::vector<std::string>> out;
        for (std::size_t i = 0; i + 10 <= lines.size(); i += 10)
            out.emplace_back(lines.begin() + i, lines.begin() + i + 10);
        return out;
    }
};

}  // namespace jobs_test
