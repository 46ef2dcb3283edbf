/*
 * Adds up job prices for the sales charts, by period or by company. Both sums first group the
 * index's records by date key without opening a job file, then read the files group by group
 * through saleOf. The rows made by salesPerCompany are what topTenCompanies filters and ranks.
 * Nothing is kept between calls; the caller hears of progress and unreadable files through the
 * callbacks in SalesScanEvents.
 */
#include "jobs/sales_statistics.h"

#include "jobs/job_list_index.h"
#include "jobs/job_price.h"
#include "rtl/numbers.h"
#include "rtl/text.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace jobs {

namespace {

// The index keeps keys as decimal texts; one that is no number falls in no period.
DateKey keyOf(const std::string& text) {
    DateKey key = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end of the text: "12x" stops at the x and gives -1, which lies
    // outside even allTimePeriod, whose keys start at 0.
    if (std::from_chars(text.data(), end, key).ptr != end) return -1;
    return key;
}

// Reports whole percents of done out of total, only when the figure moves.
class Progress {
public:
    Progress(const SalesScanEvents& events, std::size_t total) : events_(events), total_(total) {}
    void step() {
        ++done_;
        if (!events_.progress || total_ == 0) return;
        // Multiplying before dividing keeps the fraction from being lost in whole numbers. With
        // 300 records the first step reports 0, since shown_ starts at -1, the second is silent
        // and the third reports 1.
        const int percent = static_cast<int>(done_ * 100 / total_);
        if (percent == shown_) return;
        shown_ = percent;
        events_.progress(percent);
    }

private:
    const SalesScanEvents& events_;
    std::size_t total_, done_ = 0;
    int shown_ = -1;
};

// An unreadable price counts as 0, so one bad file does not stop the chart; the callback may be
// left unset.
long double saleOf(const JobListIndex& index, std::size_t record, const SalesScanEvents& events) {
    const std::string& path = index.FilePath[record];
    const std::optional<long double> price = readJobPrice(path);
    if (price) return *price;
    if (events.unreadable) events.unreadable(path);
    return 0;
}

}  // namespace

SalesPeriod monthPeriod(int year, int month) {
    const auto y = static_cast<std::uint16_t>(year);
    const DateKey from = timestamp(0, 0, 1, static_cast<std::uint16_t>(month), y);
    // The end of a period is excluded, so it is the first day of the next month. December has to
    // carry into the next year: month 12 of 2024 ends at 1 January 2025.
    const DateKey to = month == 12 ? timestamp(0, 0, 1, 1, static_cast<std::uint16_t>(year + 1))
                                   : timestamp(0, 0, 1, static_cast<std::uint16_t>(month + 1), y);
    return {from, to};
}

SalesPeriod yearPeriod(int year) {
    return {timestamp(0, 0, 1, 1, static_cast<std::uint16_t>(year)),
            timestamp(0, 0, 1, 1, static_cast<std::uint16_t>(year + 1))};
}

SalesPeriod allTimePeriod() { return {0, 2147483647}; }

std::vector<long double> salesPerPeriod(const JobListIndex& index, const std::vector<SalesPeriod>& periods,
                                        const SalesScanEvents& events) {
    std::vector<std::vector<std::size_t>> records(periods.size());
    // Records that fall in no period are not counted, so progress reaches 100 with the last file
    // read.
    std::size_t counted = 0;
    for (std::size_t r = 0; r < index.size(); ++r) {
        const DateKey key = keyOf(index.DateKeyRaised[r]);
        for (std::size_t p = 0; p < periods.size(); ++p)
            if (periods[p].holds(key)) {
                records[p].push_back(r);
                ++counted;
                break;
            }
    }
    Progress progress(events, counted);
    std::vector<long double> sums(periods.size(), 0);
    for (std::size_t p = 0; p < periods.size(); ++p)
        for (std::size_t r : records[p]) {
            sums[p] += saleOf(index, r, events);
            progress.step();
        }
    return sums;
}

std::vector<CompanySales> salesPerCompany(const JobListIndex& index, const std::vector<std::string>& companies,
                                          SalesPeriod period, const SalesScanEvents& events) {
    // The keys are views into the index's own company texts, so the index must not change while
    // this map is in use.
    std::unordered_map<std::string_view, std::vector<std::size_t>> byCompany;
    for (std::size_t r = 0; r < index.size(); ++r)
        if (period.holds(keyOf(index.DateKeyRaised[r]))) byCompany[rtl::TrimView(index.Company[r])].push_back(r);

    Progress progress(events, companies.size());
    std::vector<CompanySales> sales;
    sales.reserve(companies.size());
    for (const std::string& company : companies) {
        // A company without records still gets its row, with sum 0, so the result matches the
        // companies list position by position.
        CompanySales row{company, 0};
        if (auto it = byCompany.find(company); it != byCompany.end())
            for (std::size_t r : it->second) row.sum += saleOf(index, r, events);
        sales.push_back(std::move(row));
        progress.step();
    }
    return sales;
}

std::vector<CompanySales> topTenCompanies(std::vector<CompanySales> sales) {
    // A company has sales when its money text, which the chart shows, is above zero.
    std::erase_if(sales, [](const CompanySales& s) {
        return s.company.empty() || !(rtl::StrToFloat(rtl::MoneyText(s.sum)) > 0);
    });
    std::stable_sort(sales.begin(), sales.end(),
                     [](const CompanySales& a, const CompanySales& b) { return a.sum > b.sum; });
    // The size is tested first because resize would pad a shorter list with empty rows.
    if (sales.size() > 10) sales.resize(10);
    return sales;
}

std::string chartTaxSuffix(bool taxNotApplicable, const std::string& shortTaxName) {
    if (taxNotApplicable || shortTaxName.empty()) return {};
    return " - Inc " + shortTaxName;
}

std::string unreadableSaleText(const std::string& path) {
    return "Please note the file " + path +
           " cannot be found, unfortunately the data from this file cannot be added to the statistics";
}

// The first year itself counts as one bar: 2008 gives 1, 2012 gives 5, 2017 and later give 10, and
// years before 2008 give 0.
int yearsShown(int year) { return std::clamp(year - (kFirstStatisticsYear - 1), 0, 10); }

bool isStatisticsYear(const std::string& text, int lastYear, int& year) {
    const std::string t = rtl::Trim(text);
    // Four digits at most keep std::stoi from overflowing, and a sign or a decimal point is
    // refused. Past this test year is written even when the result is false: "1999" sets it to
    // 1999 and is then turned down.
    if (t.empty() || t.size() > 4 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    year = std::stoi(t);
    return year >= kFirstStatisticsYear && year <= lastYear;
}

}  // namespace jobs
