#pragma once

#include "jobs/date_keys.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The sums behind the sales charts: the sale of a record is the price in line 7 of its job file,
// and a record belongs to a period by the key of its date raised. Every record of the index
// counts, whatever its folder (the deleted folder too), kind or status.
namespace jobs {

struct JobListIndex;

// The keys of a chart bar: from is included, to is not.
struct SalesPeriod {
    DateKey from = 0, to = 0;
    bool holds(DateKey key) const { return key >= from && key < to; }
};

// The first year that the statistics offer; the job list holds no earlier dates.
constexpr int kFirstStatisticsYear = 2008;

SalesPeriod monthPeriod(int year, int month);
SalesPeriod yearPeriod(int year);
// Every key a record can have.
SalesPeriod allTimePeriod();

// What a chart reports while it sums: a job file whose price cannot be read (once per record and
// chart, in the order the periods and records are visited) and the share of the work done in
// whole percent (each time it changes).
struct SalesScanEvents {
    std::function<void(const std::string& path)> unreadable;
    std::function<void(int percent)> progress;
};

// The sum of each period, in the order given. Each job file is read at most once: the periods do
// not overlap, so a record counts in the first period that holds its key. Records are visited
// period by period, each period's in list order, as the warnings promise.
std::vector<long double> salesPerPeriod(const JobListIndex& index, const std::vector<SalesPeriod>& periods,
                                        const SalesScanEvents& events);

struct CompanySales {
    std::string company;
    long double sum = 0;
};

// The sum of each company of the list, in the list's order, over the records whose company
// trimmed equals it and whose key lies in the period. One pass groups the records by company;
// the files are then read company by company (progress is the share of companies done).
std::vector<CompanySales> salesPerCompany(const JobListIndex& index, const std::vector<std::string>& companies,
                                          SalesPeriod period, const SalesScanEvents& events);

// The ten companies with the highest sales, highest first: only sums above zero as money texts,
// ranked by the amount as a number, equal amounts in the list's order.
std::vector<CompanySales> topTenCompanies(std::vector<CompanySales> sales);

// " - Inc " + the short tax name, or "" when no tax applies or the name is empty.
std::string chartTaxSuffix(bool taxNotApplicable, const std::string& shortTaxName);

// The warning for a job file whose price cannot be read.
std::string unreadableSaleText(const std::string& path);

// The number of yearly bars a chart for year shows: the years back to the first statistics year,
// ten at most.
int yearsShown(int year);

// A year typed for a chart: a whole number from the first statistics year to lastYear.
bool isStatisticsYear(const std::string& text, int lastYear, int& year);

}  // namespace jobs
