/*
 * Filters the job list by the given criteria and prices what is left. searchIndex puts each record
 * through matchesSearch, which looks at the index alone, and opens a job file only for a record
 * that passed; the row and the totals are then filled together. The month and day functions serve
 * the date bounds: they turn a month's name, a day and a year into the kind of key that
 * matchesSearch compares.
 */
#include "jobs/job_search.h"

#include "jobs/job_price.h"
#include "rtl/numbers.h"
#include "startup/file_helpers.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace jobs {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 4> kStatusTexts = {"WIP", "Done", "Invoiced", "Paid"};
constexpr DateKey kDaySeconds = 86400;

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The whole text must be a number: "12x" stops before its end and so gives 0, as do an empty text
// and one too large for the key.
DateKey keyOf(const std::string& text) {
    DateKey key = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
    return error == std::errc() && end == text.data() + text.size() ? key : 0;
}

bool contained(const std::vector<std::string>& field, std::size_t k, const std::string& criterion) {
    // An empty criterion passes here before the field is looked at, so it passes an empty field
    // too.
    return criterion.empty() || containsIgnoringCase(field[k], criterion);
}

bool equalWhole(const std::vector<std::string>& field, std::size_t k, const std::string& criterion) {
    return criterion.empty() || field[k] == criterion;
}

// writeResults puts cell c into grid column c, so a cell added or moved here shifts what the
// columns show.
std::vector<std::string> rowCells(const JobListIndex& index, std::size_t k, std::string price) {
    return {index.DateRaised[k],    index.InitBy[k],        index.JobNo[k],       index.InvoiceNo[k],
            index.Company[k],       index.ContactName[k],   index.Description[k], index.Kind[k],
            index.Status[k],        index.FinishText[k],    index.Folder[k],      std::move(price),
            index.DateKeyRaised[k], index.DateKeyFinish[k], index.FilePath[k]};
}

}  // namespace

bool containsIgnoringCase(std::string_view field, std::string_view criterion) {
    if (criterion.size() > field.size()) return false;
    const auto same = [](char a, char b) { return upperAscii(a) == upperAscii(b); };
    return std::search(field.begin(), field.end(), criterion.begin(), criterion.end(), same) != field.end();
}

bool matchesSearch(const JobListIndex& index, std::size_t k, const SearchCriteria& c) {
    if (!equalWhole(index.JobNo, k, c.jobNo) || !equalWhole(index.InvoiceNo, k, c.invoiceNo)) return false;
    if (!contained(index.InitBy, k, c.initBy) || !contained(index.Folder, k, c.folder) ||
        !contained(index.Status, k, c.status) || !contained(index.Company, k, c.company) ||
        !contained(index.ContactName, k, c.name) || !contained(index.Description, k, c.description) ||
        !contained(index.Kind, k, c.kind))
        return false;
    // The key is parsed only when a bound asks for it. An unreadable key counts as 0: it fails any
    // positive lower bound but passes a positive upper bound given alone.
    if (c.raisedFrom || c.raisedUntil) {
        const DateKey raised = keyOf(index.DateKeyRaised[k]);
        if (c.raisedFrom && raised < *c.raisedFrom) return false;
        if (c.raisedUntil && raised >= *c.raisedUntil) return false;
    }
    if (c.finishFrom || c.finishUntil) {
        const DateKey finish = keyOf(index.DateKeyFinish[k]);
        // Unlike the raised date, a finish key equal to its lower bound is left out, so a bound of
        // 0 drops the records whose finish key is missing or unreadable.
        if (c.finishFrom && finish <= *c.finishFrom) return false;
        if (c.finishUntil && finish >= *c.finishUntil) return false;
    }
    return true;
}

int searchMonthNumber(std::string_view text) {
    for (std::size_t m = 0; m < kMonths.size(); ++m)
        if (kMonths[m] == text) return static_cast<int>(m) + 1;
    return 0;
}

int searchMonthDays(int month, int year) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 2:
            return year % 4 == 0 ? 29 : 28;
        default:
            return 30;
    }
}

DateKey searchDayKey(int day, int month, int year, bool until) {
    // Clamped before narrowing: -1 becomes 0, where a plain cast would make it 65535.
    const auto field = [](int v) { return static_cast<std::uint16_t>(std::clamp(v, 0, 65535)); };
    // The upper tests exclude the bound itself, so the added 86400 seconds take in the whole of
    // the last day.
    return timestamp(0, 0, field(day), field(month), field(year)) + (until ? kDaySeconds : 0);
}

SearchResult searchIndex(const JobListIndex& index, const SearchCriteria& criteria, const SearchProgress& progress) {
    SearchResult result;
    for (std::size_t k = 0; k < index.size(); ++k) {
        if (matchesSearch(index, k, criteria)) {
            // A copy, because the index may be read again while missingFile shows its message, and
            // a reference into it could then dangle.
            const std::string path = index.FilePath[k];
            // One open for nearly every job: only a head without a price is asked whether the
            // file is there at all.
            const std::optional<long double> head = readJobPrice(path);
            // readJobPrice gives no reason for a missing price, so fileexists2 decides between
            // reporting the record and listing it.
            if (!head && !startup::fileexists2(path)) {
                if (progress.missingFile) progress.missingFile(path);
            } else {
                // A price line that holds no number counts as 0.00: one damaged job file must not
                // stop the search of all the others.
                const long double price = head.value_or(0.0L);
                result.rows.push_back({rowCells(index, k, rtl::MoneyText(price))});
                // The comparison is exact, so a row with any other status text, such as "done",
                // adds to the overall figures only; the four statuses need not sum to kSearchAll.
                const auto status = std::find(kStatusTexts.begin(), kStatusTexts.end(), index.Status[k]);
                if (status != kStatusTexts.end()) {
                    // The position in kStatusTexts serves as the SearchStatus value: "Invoiced" is
                    // at 2, which is kSearchInvoiced. Both lists must keep the same order.
                    const auto s = static_cast<std::size_t>(status - kStatusTexts.begin());
                    ++result.totals.counts[s];
                    result.totals.totals[s] += price;
                }
                ++result.totals.counts[kSearchAll];
                result.totals.totals[kSearchAll] += price;
            }
        }
        // Runs for records that did not match or were left out as well, so the count goes up by
        // one for each record passed.
        if (progress.recordsDone) progress.recordsDone(k + 1);
    }
    return result;
}

}  // namespace jobs
