#include "fuzz_support.h"
#include "jobs/job_dates.h"
#include "rtl/date_time.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr std::array<jobs::DateOrder, 4> kOrders = {jobs::DateOrder::DayMonthYear, jobs::DateOrder::MonthDayYear,
                                                    jobs::DateOrder::YearMonthDay, jobs::DateOrder::Unknown};
constexpr std::array<const char*, 12> kMonths = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                                 "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

bool namesAMonth(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return std::any_of(kMonths.begin(), kMonths.end(),
                       [&](const char* m) { return text.find(m) != std::string::npos; });
}

}  // namespace

// The date raised of a job file as the date picker reads it back: the first byte picks the
// date-format setting, the rest is the text. The reader never throws; a text without a month name
// or in no known order does not read; a date read lies in 2000 to 2099, is a real day, and reads
// back as itself once written in the same order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const jobs::DateOrder order = kOrders[data[0] % kOrders.size()];
    const std::string text = fuzz::bytesOf(data + 1, size - 1);
    const std::optional<jobs::CalendarDay> day = jobs::readRaisedDate(text, order);
    if (!day) return 0;
    if (order == jobs::DateOrder::Unknown) fuzz::fail("a date read in no known order");
    if (!namesAMonth(text)) fuzz::fail("a date read from a text without a month name");
    if (day->year < 2000 || day->year > 2099) fuzz::fail("a year outside 2000 to 2099");
    if (day->month < 1 || day->month > 12 || day->day < 1 || day->day > rtl::DaysInAMonth(day->year, day->month))
        fuzz::fail("a day that does not exist");
    if (jobs::readRaisedDate(jobs::RaisedDateText(*day, order), order) != day)
        fuzz::fail("a date that reads back otherwise");
    return 0;
}
