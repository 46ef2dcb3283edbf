#include "jobs/job_price.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace {

std::string head(const std::string& seventh, bool more = true) {
    std::string bytes;
    for (int n = 1; n <= 6; ++n) bytes += "line" + std::to_string(n) + "\r\n";
    return bytes + seventh + (more ? "\r\nWork in Progress\r\nJob\r\n" : "");
}

TEST(JobPrice, ReadsTheSeventhLineAsANumber) {
    const struct {
        std::string bytes;
        std::optional<long double> price;
    } cases[] = {
        {head("120.00"), 120.0L},
        {head(" 12.5"), 12.5L},
        {head("-3"), -3.0L},
        {head("120.00", false), 120.0L},  // the file ends with the price
        {head(""), std::nullopt},                          // empty price
        {head("abc"), std::nullopt},                       // no number
        {head("12,50"), std::nullopt},                     // comma is no decimal separator
        {"a\r\nb\r\nc\r\n", std::nullopt},                 // too short
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n\x1a" "7\r\n", std::nullopt},  // ends before the price
        {"1\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n", 8.0L},  // a lone LF stays inside its line
    };
    for (const auto& c : cases) {
        const auto got = jobs::jobPriceOf(c.bytes);
        ASSERT_EQ(got.has_value(), c.price.has_value()) << c.bytes;
        if (got) {
            EXPECT_EQ(*got, *c.price) << c.bytes;
        }
    }
}

TEST(JobPrice, ReadsOnlyTheHeadOfAFile) {
    testing_support::TempFolder folder;
    const std::string path = folder / "a.pjf";
    {
        std::ofstream out(path, std::ios::binary);
        out << head("99.95");
        for (int n = 0; n < 5000; ++n) out << "x\r\n";
    }
    EXPECT_EQ(jobs::readJobPrice(path), 99.95L);
    EXPECT_EQ(jobs::readJobPrice(folder / "missing.pjf"), std::nullopt);
    EXPECT_EQ(jobs::readJobPrice(folder.path()), std::nullopt);  // a folder is no job file
}

}  // namespace
