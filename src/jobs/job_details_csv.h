#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The job-details CSV file: a header line of 25 names, a line of 25 empty fields, then one line
// of header fields for every job file of the data folder that carries job items and is listed
// outside "Deleted Quotes and Jobs". Every field is quoted, a quote inside doubled, lines end in
// CR LF. A text that a spreadsheet would take for a formula (starting with "=", "+", "-" or "@")
// gets a leading apostrophe; the money columns and the tax rate are numbers and stay as they are.
// The file is written atomically: an error leaves any old file whole.
namespace jobs {

class JobFileHead;

extern const char* const kJobDetailsHeader;

// One quoted field; guarded texts get the apostrophe that keeps a spreadsheet from running them.
std::string csvField(std::string_view value, bool guarded);

// The CSV line (without its line end) of a job file's head; comma chooses "," as decimal mark.
std::string jobDetailsLine(const JobFileHead& head, bool comma);

// The job numbers of joblist3.dat that have a record outside "Deleted Quotes and Jobs".
std::unordered_set<std::string> listedJobNumbers(std::string_view jobList);

struct JobDetailsExport {
    std::size_t processed = 0;  // files counted (listed, not the tutorial sample)
    std::size_t exported = 0;   // jobs written
    std::vector<std::string> unreadable;
};

// The export of the folder's job files (ascending order of name) into csvPath.
// progress(index, count) is called after each file. EInOutError when the file cannot be written.
JobDetailsExport exportJobDetails(const std::string& folder, const std::string& csvPath, bool comma,
                                  const std::function<void(std::size_t, std::size_t)>& progress = {});

// TForm39.OKroutine: the export with its progress window and its final message.
void OKroutine();

}  // namespace jobs
