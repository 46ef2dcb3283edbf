#pragma once

#include <optional>
#include <string>
#include <string_view>

// The price of a saved job: line 7 of its job file, the job window's job price. The job list's
// search, its folder totals and the sales statistics read it without reading the whole file.
namespace jobs {

constexpr int kJobPriceLine = 7;

// The price in the first lines of a job file's bytes (the data-file line rule, cut at Ctrl-Z);
// none when that line is missing, empty or no number.
std::optional<long double> jobPriceOf(std::string_view firstBytes);

// Reads only the head of the file at path up to its ninth line; none when the file cannot be
// opened or read, or when its price line is no number. Never throws.
std::optional<long double> readJobPrice(const std::string& path);

}  // namespace jobs
