#include "fuzz_support.h"
#include "jobs/job_list_index.h"
#include "jobs/job_price.h"
#include "jobs/job_search.h"
#include "rtl/numbers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string& jobFile() {
    static const testing_support::TempFolder folder;
    static const std::string path = folder.path() + "fuzzed.pjf";
    return path;
}

}  // namespace

// A job file's head as the search and the statistics read its price. The price of the bytes and of
// the file read only up to its ninth line agree; there is a price exactly when line 7, as the
// program's line reader reads the whole file, is a number, and then it is that number; a search
// listing the job shows it as money text, "0.00" when there is none, and adds the same to "All:".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    const std::string& path = jobFile();
    fuzz::putFile(path, bytes);

    const std::optional<long double> price = jobs::jobPriceOf(bytes);
    const std::optional<long double> read = jobs::readJobPrice(path);
    if (price.has_value() != read.has_value() || (price && *price != *read))
        fuzz::fail("the file's head and its bytes give different prices");

    const std::vector<std::string> lines = rtl::readAllLines(path);
    long double line7 = 0;
    const bool number =
        lines.size() >= jobs::kJobPriceLine && rtl::TryStrToFloat(lines[jobs::kJobPriceLine - 1], line7);
    if (number != price.has_value()) fuzz::fail("a price exactly when line 7 is a number");
    if (price && *price != line7) fuzz::fail("the price is not line 7's number");

    jobs::JobListIndex index;
    jobs::JobListEntry entry;
    entry.jobNo = "1";
    entry.filePath = path;
    jobs::appendEntry(index, entry);
    const jobs::SearchResult result = jobs::searchIndex(index, {}, {});
    if (result.rows.size() != 1) fuzz::fail("the job with a file is not listed once");
    const long double shown = price.value_or(0.0L);
    if (result.rows[0].cells.at(11) != rtl::MoneyText(shown)) fuzz::fail("the listed price is not the money text");
    if (result.totals.totals[jobs::kSearchAll] != shown) fuzz::fail("the total is not the price");
    return 0;
}
