#pragma once

#include "jobs/job_dates.h"
#include "jobs/job_list_record.h"

#include <cstdint>
#include <string>
#include <string_view>

// Date keys: the dates of the job list and the work-in-progress list turned into whole numbers
// that sort as the calendar does. A key counts seconds from 31 December 1999, 00:00 (1 January
// 2000, 00:00 is 86400), with every day 86400 seconds long: no time zones, no daylight saving,
// no leap seconds. Keys run past the 32-bit range in 2068, so every step is 64-bit.
//
// A text from which no date can be read (an empty finish text, a field that is not a whole number,
// a month field other than "01" to "12", a year outside 2008 to 2099) has the key 0: it sorts
// first and falls in no date range, and a list holding it is still read to its end.
namespace jobs {

using DateKey = std::int64_t;

// The key of day D of month M of year Y at h:m. A month outside 1 to 12 adds no days; day 0 is the
// last day of the month before. Nothing is validated.
DateKey timestamp(std::uint16_t hour, std::uint16_t minute, std::uint16_t day, std::uint16_t month, std::uint16_t year);

// The key of midnight of the date in a finish text ("5.00pm Thu 25/12/2008") or a date raised
// ("25/12/08"). The setting's order is the first guess; the size of the fields can override it.
DateKey timestamp3(std::string_view text, DateOrder order);

// The key of midnight of a month-name date text ("25 December 2008", "December 25 2008",
// "2008 December 25"): the month named, the year 2008 to 2099 written in it, the day what is left.
DateKey timestamp2(std::string_view text);

// The numeric short form of a date text ("25 December 2008" to "25/12/08"); the list's date raised
// is written in it.
inline std::string ShortDateText(const std::string& text) { return ListDate(text); }

}  // namespace jobs
