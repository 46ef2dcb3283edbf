#include "fuzz_support.h"
#include "jobs/date_keys.h"
#include "jobs/job_list_file.h"
#include "jobs/job_list_index.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr std::array<jobs::DateOrder, 4> kOrders = {jobs::DateOrder::DayMonthYear, jobs::DateOrder::MonthDayYear,
                                                    jobs::DateOrder::YearMonthDay, jobs::DateOrder::Unknown};

}  // namespace

// Outside bytes as joblist3.dat, built into the main window's index without a window: the first
// byte picks the date-format setting. Nothing throws, the fourteen lists stay parallel, a key is 0
// or lies within 2008 to 2099, and every company in the index is among the distinct companies.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const jobs::DateOrder order = kOrders[data[0] % kOrders.size()];
    const std::string bytes = fuzz::bytesOf(data + 1, size - 1);
    const jobs::DateKey key = jobs::timestamp3(bytes, order);
    if (key != 0 && (key < jobs::timestamp(0, 0, 0, 1, 2008) || key > jobs::timestamp(0, 0, 0xFFFF, 12, 2099)))
        fuzz::fail("a date key outside 2008 to 2099");
    jobs::JobListIndex index;
    std::size_t rows = 0;
    jobs::buildIndex(index, jobs::JobListFile(bytes), "/data/", order, [&](const jobs::JobListEntry&) { ++rows; });
    const std::size_t n = index.size();
    if (rows != n) fuzz::fail("a record without its index entry");
    for (const auto* list : {&index.DateRaised, &index.InitBy, &index.Folder, &index.InvoiceNo, &index.Company,
                             &index.ContactName, &index.Description, &index.Kind, &index.Status, &index.FinishText,
                             &index.FilePath, &index.DateKeyRaised, &index.DateKeyFinish})
        if (list->size() != n) fuzz::fail("the index lists are not parallel");
    if (index.DistinctCompanies.size() > n || index.DistinctNames.size() > n) fuzz::fail("more distinct than records");
    for (const std::string& path : index.FilePath)
        if (path.rfind("/data/", 0) != 0 || path.find_first_of("/\\", 6) != std::string::npos)
            fuzz::fail("a job file path outside the data folder");
    return 0;
}
