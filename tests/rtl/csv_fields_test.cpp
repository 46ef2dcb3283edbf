/*
 * Pins down how CSV text becomes fields. The steps are tested separately: csvFile detects the
 * encoding and strips the mark, csvLines cuts text into lines, csvFields cuts one line into
 * values, and csvText turns a value into Windows-1252. The encoding found by the first step has to
 * be handed to csvText and csvLength, since the same bytes mean different characters under each.
 */
#include "rtl/csv_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// What spreadsheets write, and the quoting that people type by hand.
TEST(CsvFields, AQuoteOpensAValueOnlyWhereTheFieldStarts) {
    // Spaces before an opening quote are dropped but those after the closing quote are kept, so
    // the padded case ends in one space. Text after a closing quote joins the value, which turns a
    // quoted Bond followed by x into Bondx.
    const struct {
        const char* line;
        Fields fields;
    } cases[] = {
        {"Mr,Jo,O'Brien,O'Neill's Print", {"Mr", "Jo", "O'Brien", "O'Neill's Print"}},
        {"Smith's Bond,A4,25", {"Smith's Bond", "A4", "25"}},
        {"a\"b,c", {"a\"b", "c"}},
        {"\"\"\"Rose\"\" Cottage\",x", {"\"Rose\" Cottage", "x"}},
        {"\"Bond, smooth\",A4", {"Bond, smooth", "A4"}},
        {"'Bond, smooth',A4", {"Bond, smooth", "A4"}},
        {"  \"padded\" ,x", {"padded ", "x"}},
        {" O'Brien ,x", {" O'Brien ", "x"}},
        {"'Jo''s Bond',,25", {"Jo's Bond", "", "25"}},
        {"'O\\'Brien',x", {"O'Brien", "x"}},
        {"\"Bond \\\"best\\\" grade\",x", {"Bond \"best\" grade", "x"}},
        {"\"Say 'hi'\",x", {"Say 'hi'", "x"}},
        {"\"Bond\"x,A4", {"Bondx", "A4"}},
        // A backslash before the quote that closes stays a letter, so any value written in double
        // quotes with its double quotes doubled reads back as it was.
        {"\"C:\\\",x", {"C:\\", "x"}},
        {"\"a\\\"\"\",x", {"a\\\"", "x"}},
        {"", {""}},
        {",,", {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const rtl::CsvLine got = rtl::csvFields(c.line);
        EXPECT_EQ(got.fields, c.fields);
        EXPECT_FALSE(got.unclosed.has_value());
    }
}

TEST(CsvFields, AQuoteLeftOpenIsReportedWithItsField) {
    // The open quote swallows the comma, so the rest of the line is one field. The index counts
    // from zero: Mr is 0, the open field 1.
    const rtl::CsvLine got = rtl::csvFields("Mr,\"Jo,Smith");
    EXPECT_EQ(got.fields, (Fields{"Mr", "Jo,Smith"}));
    EXPECT_EQ(got.unclosed, std::optional<std::size_t>(1));
    // An apostrophe at the start of a field opens a quote even where it belongs to a name.
    EXPECT_EQ(rtl::csvFields("'t Hooft,x,y").unclosed, std::optional<std::size_t>(0));
}

TEST(CsvLines, CrLfCrAndLfEachEndALine) {
    // CR LF is one line end, but LF CR is two and leaves an empty line between. A final line end
    // starts no further line.
    EXPECT_EQ(rtl::csvLines("a\r\nb\rc\nd"), (std::vector<std::string_view>{"a", "b", "c", "d"}));
    EXPECT_EQ(rtl::csvLines("a\r\n\r\nb\r\n"), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_EQ(rtl::csvLines("a\n\rb"), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_TRUE(rtl::csvLines("").empty());
}

// UTF-8 is what spreadsheets and online sheets write; a file that is not UTF-8 is the program's own
// Windows-1252.
TEST(CsvFile, UnicodeFilesAreConvertedAndTheByteOrderMarkDropped) {
    // Literals are split before the 5 because a hex escape takes in every hex digit that follows
    // it.
    const struct {
        const char* name;
        std::string bytes;
        rtl::CsvEncoding encoding;
        std::string body;
    } cases[] = {
        {"mark", "\xEF\xBB\xBFMs,Zo\xC3\xAB", rtl::CsvEncoding::Utf8, "Ms,Zo\xC3\xAB"},
        {"well-formed",
         "Zo\xC3\xAB,\xC2\xA3"
         "5",
         rtl::CsvEncoding::Utf8,
         "Zo\xC3\xAB,\xC2\xA3"
         "5"},
        {"Windows-1252",
         "Zo\xEB,\xA3"
         "5",
         rtl::CsvEncoding::Windows1252,
         "Zo\xEB,\xA3"
         "5"},
        {"ASCII", "Mr,Jo", rtl::CsvEncoding::Utf8, "Mr,Jo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const rtl::CsvFile file = rtl::csvFile(c.bytes);
        EXPECT_EQ(file.encoding, c.encoding);
        EXPECT_EQ(file.body, c.body);
    }
    EXPECT_EQ(rtl::csvText("Zo\xC3\xAB \xC2\xA3 \xE2\x82\xAC", rtl::CsvEncoding::Utf8), "Zo\xEB \xA3 \x80");
    // This character is well formed but has no place in Windows-1252, so there is no result, just
    // as for the malformed byte below.
    EXPECT_EQ(rtl::csvText("\xE4\xB8\xAD", rtl::CsvEncoding::Utf8), std::nullopt);
    EXPECT_EQ(rtl::csvText("\xFF", rtl::CsvEncoding::Utf8), std::nullopt);
    EXPECT_EQ(rtl::csvText("Zo\xEB", rtl::CsvEncoding::Windows1252), "Zo\xEB");
    // Length counts characters: C3 AB is one letter in UTF-8 but two in Windows-1252.
    EXPECT_EQ(rtl::csvLength("Zo\xC3\xAB", rtl::CsvEncoding::Utf8), 3U);
    EXPECT_EQ(rtl::csvLength("Zo\xC3\xAB", rtl::CsvEncoding::Windows1252), 4U);
}

}  // namespace
