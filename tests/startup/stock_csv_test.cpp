/*
 * Feeds CSV text to readStockCsv() and checks its two results: the items built from good lines, or
 * a refusal that names the first bad line. A line holds description, size prefix, cost, width,
 * length, density and impressions, and the flag after the text selects metric or imperial sizes. A
 * refusal comes with no items at all, so half a file is not handed on. An empty refusal means
 * success, even when there are no items.
 */
#include "startup/stock_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// A spreadsheet's file: an apostrophe in a bare value, a quoted comma, UTF-8 with its mark.
TEST(StockCsvRead, ASpreadsheetsFileReadsAsTheShopTypedIt) {
    const startup::StockCsvRead read = startup::readStockCsv(
        "\xEF\xBB\xBFSmith's Bond,A4,25,210,297,80,5000\r\n\"Bond, smooth\",,\"25\",210,297,80,5000\r\n"
        "Caf\xC3\xA9 Board,,90,320,450,300,4000\r\n",
        true);
    ASSERT_EQ(read.refusal, "");
    ASSERT_EQ(read.items.size(), 3U);
    // The leading byte order mark must not become part of the first name, and the lone apostrophe
    // must not open a quoted value.
    EXPECT_EQ(read.items[0].name, "Smith's Bond 80gsm A4(210x297mm)");
    EXPECT_EQ(read.items[1].description, "Bond, smooth");
    EXPECT_EQ(read.items[1].cost, "25.00");
    // The two UTF-8 bytes C3 A9 are stored as the single byte E9.
    EXPECT_EQ(read.items[2].description, "Caf\xE9 Board");
}

TEST(StockCsvRead, ItemsAreBuiltInTheUnitOfTheMeasurementSystem) {
    const startup::StockCsvRead metric =
        startup::readStockCsv("Bond,A4,25,210,297,80,5000\r\nBond,,25,210,297,80,5000\r\n", true);
    ASSERT_EQ(metric.refusal, "");
    ASSERT_EQ(metric.items.size(), 2U);
    const startup::StockCsvItem& a4 = metric.items[0];
    EXPECT_EQ((Fields{a4.name, a4.description, a4.cost, a4.size, a4.impressions, a4.density}),
              (Fields{"Bond 80gsm A4(210x297mm)", "Bond", "25.00", "A4(210x297mm)", "5000", "80"}));
    // Without a prefix the size stands alone, with no brackets around it.
    EXPECT_EQ(metric.items[1].name, "Bond 80gsm 210x297mm");

    // This text has no line break at its end, and its last line still counts.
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
    const std::string open = " - the quote that opens this value is not closed on its line";
    // Columns are checked from left to right, so a heading line is refused at "Cost", its first
    // value that should be a number. Lines are counted from 1. One literal in the table is split
    // after \x1A because the 4 that follows would otherwise be read as part of the escape.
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
        {good + "Bond,A4,25,210,297,80", columns + "(Line 2 has 6)" + aborted},
        {good + "Bond,A4,25,210,297,80,5000,x", columns + "(Line 2 has 8)" + aborted},
        {good + "Bond,'A4,25,210,297,80,5000", "Invalid Input for size prefix on Line 2" + open + aborted},
        {good + "Bond,A4,25,210,297,80,5000\r\n\xE7\xB4\x99,A4,25,210,297,80,5000",
         "Invalid Input for description on Line 3 - \"?\" holds a character that cannot be stored" + aborted},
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
    // Six commas make seven empty columns, which is a blank line. A line with only its description
    // empty is refused instead.
    const startup::StockCsvRead read =
        startup::readStockCsv("Bond,A4,25,210,297,80,5000\r\n\r\n  \r\n,,,,,,\r\nArt,A3,40,297,420,150,4000\r\n", true);
    EXPECT_EQ(read.refusal, "");
    ASSERT_EQ(read.items.size(), 2U);
    EXPECT_EQ(read.items[1].name, "Art 150gsm A3(297x420mm)");
    // Empty input is no error: it gives no items and no refusal.
    EXPECT_TRUE(startup::readStockCsv("", true).items.empty());
    EXPECT_EQ(startup::readStockCsv("", true).refusal, "");
}

}  // namespace
