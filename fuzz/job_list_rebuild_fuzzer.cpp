#include "fuzz_support.h"
#include "jobs/job_list_rebuild.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

// A job file's bytes as the rebuild of the job lists reads them: its head, then the records made
// of it. The job list gets one whole record of ten lines (none for the sample company), the
// work-in-progress list none or one of eight, and every line ends in CR LF.
namespace {

std::size_t lineEnds(const std::string& bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    const jobs::JobFileHead head(bytes);
    const jobs::RebuildInput input{
        .target = "/o/", .dataFolder = "/d/", .oldList = bytes, .priceIncludesTax = size % 2 == 0};
    const jobs::OldFolderIndex folders(input.oldList);
    jobs::RebuiltLists lists;
    jobs::appendRecords(head, "A.pjf", input, folders, lists);
    const std::size_t jobLines = lineEnds(lists.jobList), wipLines = lineEnds(lists.wipList);
    if (jobLines != 0 && jobLines != 10) fuzz::fail("a job-list record of other than ten lines");
    if (wipLines != 0 && wipLines != 8) fuzz::fail("a work-in-progress record of other than eight lines");
    if (jobLines == 0 && wipLines != 0) fuzz::fail("a work-in-progress record without its job-list record");
    if (lists.jobList.find("\r\n", 0) == std::string::npos && jobLines != 0) fuzz::fail("a line end other than CR LF");
    for (std::size_t pos = 0; (pos = lists.jobList.find('\r', pos)) != std::string::npos; ++pos)
        if (pos + 1 >= lists.jobList.size() || lists.jobList[pos + 1] != '\n') fuzz::fail("a bare CR in a record");
    return 0;
}
