/*
 * Rewrites a job date in the chosen order of day, month and year. It splits the text into three
 * words, recognises each by its length or spelling instead of its place, and joins them again, so
 * the input may be in any of the three orders.
 */
#include "startup/date_order.h"

#include <array>
#include <string_view>

namespace startup {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

bool isMonth(const std::string& word) {
    // The match is exact, so "march" or "Mar" is no month and the date comes back unchanged.
    for (std::string_view m : kMonths)
        if (word == m) return true;
    return false;
}

}  // namespace

std::string reorderDate(const std::string& date, const std::string& format) {
    std::array<std::string, 3> words;
    const std::size_t first = date.find(' ');
    words[0] = date.substr(0, first);
    if (first != std::string::npos) {
        const std::size_t second = date.find(' ', first + 1);
        words[1] = date.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        // The third word takes all the rest: "05 March 2024 10:00" ends in "2024 10:00", which is
        // no year.
        if (second != std::string::npos) words[2] = date.substr(second + 1);
    }
    std::string day, shortDay, month, year;
    for (const std::string& w : words) {
        if (w.size() == 2) day = w;
        if (w.size() == 1) shortDay = w;
        if (w.size() == 4 && w.compare(0, 2, "20") == 0) year = w;
        if (isMonth(w)) month = w;
    }
    // For "5 March 2024" the day comes from shortDay, and "Year Month Day" gives "2024 March 5".
    if (day.empty()) day = shortDay;
    if (day.empty() || month.empty() || year.empty()) return date;
    if (format == "Day Month Year") return day + " " + month + " " + year;
    if (format == "Month Day Year") return month + " " + day + " " + year;
    if (format == "Year Month Day") return year + " " + month + " " + day;
    return date;
}

}  // namespace startup
