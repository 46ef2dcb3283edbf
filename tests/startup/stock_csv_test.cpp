#include "startup/stock_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

TEST(StockCsvFields, QuotesHoldCommasAndEscapedQuotesAndTheOtherKindOfQuote) {
    const struct {
        const char* line;
        Fields fields;
    } cases[] = {
        {"Bond,A4,25,210,297,80,5000", {"Bond", "A4", "25", "210", "297", "80", "5000"}},
        {" Bond , A4 ,25,210,297,80,5000\t", {"Bond", "A4", "25", "210", "297", "80", "5000"}},
        {"\"Bond, smooth\",A4,\"25\",210,297,80,5000", {"Bond, smooth", "A4", "25", "210", "297", "80", "5000"}},
        {"'Bond, smooth',A4,25,210,297,80,5000", {"Bond, smooth", "A4", "25", "210", "297", "80", "5000"}},
        {"\"12\"\" Bond\",,25", {"12\" Bond", "", "25"}},
        {"'Jo''s Bond',,25", {"Jo's Bond", "", "25"}},
        {"\"Bond \\\"best\\\"\",,25", {"Bond \"best\"", "", "25"}},
        {"\"Say 'hi'\",,25", {"Say 'hi'", "", "25"}},
        // An apostrophe inside an unquoted value opens a quoted value that swallows the commas.
        {"Jo's Bond,A4,25,210,297,80,50'00", {"s Bond,A4,25,210,297,80,5000"}},
        // Text after a closing quote stays in the value.
        {"\"Bond\"x,A4", {"Bondx", "A4"}},
        // A backslash before the apostrophe that would close keeps the value open, as for quotes.
        {"'a\\',b',c", {"a\\',b", "c"}},
        {"", {""}},
        {",,,,,,", {"", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(startup::stockCsvFields(c.line), c.fields);
    }
}

TEST(StockCsvLines, CrLfCrAndLfEachEndALine) {
    EXPECT_EQ(startup::stockCsvLines("a\r\nb\rc\nd"), (std::vector<std::string_view>{"a", "b", "c", "d"}));
    EXPECT_EQ(startup::stockCsvLines("a\r\n\r\nb\r\n"), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_EQ(startup::stockCsvLines("a\n\rb"), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_TRUE(startup::stockCsvLines("").empty());
}

TEST(StockCsvRead, ItemsAreBuiltInTheUnitOfTheMeasurementSystem) {
    const startup::StockCsvRead metric =
        startup::readStockCsv("Bond,A4,25,210,297,80,5000\r\nBond,,25,210,297,80,5000\r\n", true);
    ASSERT_EQ(metric.refusal, "");
    ASSERT_EQ(metric.items.size(), 2U);
    const startup::StockCsvItem& a4 = metric.items[0];
    EXPECT_EQ((Fields{a4.name, a4.description, a4.cost, a4.size, a4.impressions, a4.density}),
              (Fields{"Bond 80gsm A4(210x297mm)", "Bond", "25.00", "A4(210x297mm)", "5000", "80"}));
    EXPECT_EQ(metric.items[1].name, "Bond 80gsm 210x297mm");

    const startup::StockCsvRead imperial = startup::readStockCsv("Bond,,25,8.5,11,80,5000", false);
    ASSERT_EQ(imperial.items.size(), 1U);
    EXPECT_EQ(imperial.items[0].size, "8.5x11\"");
    EXPECT_EQ(startup::readStockCsv("Bond,,0,1,1,80,5000", true).items[0].cost, "0.00");
}

TEST(StockCsvRead, TheFirstRefusedLineRefusesTheWholeFile) {
    const std::string good = "Bond,A4,25,210,297,80,5000\r\n";
    const std::string aborted = ". The Stock import has been aborted.";
    const std::string columns =
        "There is an incorrect no. of columns with the CSV file. To import the CSV file there must be 7 columns ";
    const struct {
        std::string file;
        std::string refusal;
    } cases[] = {
        {"Description,Prefix,Cost,Width,Length,Density,Impressions\r\n" + good,
         "Invalid Input for cost on Line 1" + aborted},
        {good + good + "Bond,A4,25,210,297,80.5,5000\r\n", "Invalid Input for density on Line 3" + aborted},
        {good + "Bond,A4,25,2x,297,80,5000", "Invalid Input for width on Line 2" + aborted},
        {good + "Bond,A4,25,210,,80,5000", "Invalid Input for length on Line 2" + aborted},
        {good + "Bond,A4,25,210,297,80,fast", "Invalid Input for impressions per hour on Line 2" + aborted},
        {good + "Bond,A4,25,210,297,80", columns},
        {good + "Bond,A4,25,210,297,80,5000,x", columns},
        {good + "#,A4,25,210,297,80,5000", "Invalid Input for description on Line 2" + aborted},
        {good + ",A4,25,210,297,80,5000", "Invalid Input for description on Line 2" + aborted},
        {good + "Bo\x1And,A4,25,210,297,80,5000", "Invalid Input for description on Line 2" + aborted},
        {good + "Bond,A\x1A"
                "4,25,210,297,80,5000",
         "Invalid Input for size prefix on Line 2" + aborted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        const startup::StockCsvRead read = startup::readStockCsv(c.file, true);
        EXPECT_EQ(read.refusal, c.refusal);
        EXPECT_TRUE(read.items.empty());
    }
}

TEST(StockCsvRead, BlankLinesAndLinesOfEmptyColumnsAreSkipped) {
    const startup::StockCsvRead read =
        startup::readStockCsv("Bond,A4,25,210,297,80,5000\r\n\r\n  \r\n,,,,,,\r\nArt,A3,40,297,420,150,4000\r\n", true);
    EXPECT_EQ(read.refusal, "");
    ASSERT_EQ(read.items.size(), 2U);
    EXPECT_EQ(read.items[1].name, "Art 150gsm A3(297x420mm)");
    EXPECT_TRUE(startup::readStockCsv("", true).items.empty());
    EXPECT_EQ(startup::readStockCsv("", true).refusal, "");
}

}  // namespace
