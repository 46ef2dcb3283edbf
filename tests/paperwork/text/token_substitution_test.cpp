/*
 * Checks how a name and its value are merged into text that holds the name between delimiters,
 * from plain and padded tokens to labelled options. Tables of cases go through the fixture's
 * merged() and the resulting text is compared whole, blanks included. Widths come from form fields
 * set with setLength, so a length has to be set before the merge that reads it. Later tests read a
 * merged document back with the RTF reader, make a length unreadable, and call the two envelope
 * variants, which take the token with its delimiters.
 */
#include "paperwork/text/token_substitution.h"

#include "forms/rtf_reader.h"
#include "paperwork/text/merge_buffer.h"
#include "rtl/errors.h"
#include "paperwork/text/text_merge_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using paperwork::MergeBuffer;

class TokenSubstitutionTest : public paperwork_test::TextMergeTest {};

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// One name with two labels joined by a slash; in the cases below a value of digits, such as 4 or
// 12, shows the first label, and a word such as Color shows the second.
constexpr const char* kColours = "Total_no._of_Colors_(both_sides)/Digital_Printer_Color_Option";

// Each case merges one name and value into a text with stringreplace10, which runs all four
// token kinds. "Job" is left-aligned with its length in Edit156; "Total_Job_Price" is right-aligned
// with its length in Edit36 (12); "Job_Status" is left-aligned with Edit153 (10).
TEST_F(TokenSubstitutionTest, EachTokenKindShowsTheValueAsItsDelimitersAsk) {
    struct Case {
        const char* what;
        std::string text;
        std::string name;
        std::string value;
        // Goes to Edit156, which holds the length for Job; the cases for other names do not depend
        // on it.
        std::string jobLength;
        std::string country;
        std::string expected;
    };
    const std::string colours = kColours;
    // The padded colour option fills the whole text, label included, to 37 characters: with us the
    // label, colon and 4 take 35 and 2 blanks follow, while the extra letter in Colours leaves 1,
    // and 12 leaves none. The && option ignores lengths, ends with 5 blanks when it shows
    // anything, and keeps Color in its label under uk. Black & White is shortened to B & W before
    // the blanks are counted, so a length of 8 adds 3.
    const Case cases[] = {
        {"left-aligned padding", "[||Job||]", "Job", "Ab12", "10", "uk", "[Ab12" + blanks(6) + "]"},
        {"right-aligned padding", "[||Total_Job_Price||]", "Total_Job_Price", "9.99", "10", "uk",
         "[" + blanks(8) + "9.99]"},
        {"a shortfall of 51 adds nothing", "||Job||", "Job", "abcd", "55", "uk", "abcd"},
        {"a shortfall of 50 adds 50", "||Job||", "Job", "", "50", "uk", blanks(50)},
        {"an over-long value is never cut", "||Job||", "Job", "abcdefgh", "3", "uk", "abcdefgh"},
        {"an empty value", "[<<Job>>|||Job|||&&Job&&|%%Job%%]", "Job", "", "4", "uk", "[|" + blanks(4) + "||]"},
        {"an option of none", "[&&Job_Status&&]", "Job_Status", "0.00", "10", "uk", "[]"},
        {"a blank before No is an option", "[&&Job_Status&&]", "Job_Status", " No", "10", "uk",
         "[Job Status:  No" + blanks(5) + "]"},
        {"a padded option ignores the blanks", "[%%Job_Status%%]", "Job_Status", " No", "10", "uk", "[]"},
        {"a padded option", "[%%Job_Status%%]", "Job_Status", "Open", "10", "uk",
         "[Job Status: Open" + blanks(6) + "]"},
        {"inks are labelled by number", "&&Ink_3_-_Side_2&&", "Ink_3_-_Side_2", "v", "10", "uk",
         "Ink 3: v" + blanks(5)},
        {"the colour count, us", "%%" + colours + "%%", colours, "4", "10", "us",
         "Total no. of Colors (both sides): 4" + blanks(2)},
        {"the colour count, elsewhere", "%%" + colours + "%%", colours, "4", "10", "uk",
         "Total no. of Colours (both sides): 4" + blanks(1)},
        {"two digits of colours", "%%" + colours + "%%", colours, "12", "10", "uk",
         "Total no. of Colours (both sides): 12"},
        {"the colour option, us", "%%" + colours + "%%", colours, "Color", "10", "us",
         "Digital Printer Color Option: Color" + blanks(2)},
        {"black and white, elsewhere", "%%" + colours + "%%", colours, "Black & White", "10", "uk",
         "Digital Printer Colour Option: B & W" + blanks(1)},
        {"the colour count as an option", "&&" + colours + "&&", colours, "4", "10", "us",
         "Total no. of Colors (both sides): 4" + blanks(5)},
        {"another colour option", "&&" + colours + "&&", colours, "Colour", "10", "uk",
         "Digital Printer Color Option: Colour" + blanks(5)},
        {"black and white in every kind", "<<Job>>|||Job|||&&Job&&|%%Job%%", "Job", "Black & White", "8", "uk",
         "B & W|B & W" + blanks(3) + "|Job: B & W" + blanks(5) + "|Job: B & W" + blanks(3)},
        {"a control word inside the token", "<<Jo\\b b>>", "Job", "x", "10", "uk", "<<Jo\\b b>>"},
        {"other capitals", "<<job>>", "Job", "x", "10", "uk", "<<job>>"},
        {"glued to letters", "ab<<Job>>cd", "Job", "x", "10", "uk", "abxcd"},
        {"three occurrences", "<<Job>>1<<Job>>2<<Job>>", "Job", "x", "10", "uk", "x1x2x"},
        {"a quantity token stays", "[[Job]]", "Job", "x", "10", "uk", "[[Job]]"},
        {"a value holding its own token", "<<Job>>", "Job", "<<Job>>!", "10", "uk", "<<Job>>!"},
        {"an option of Markup_%", "&&Markup_%&&", "Markup_%", "25", "10", "uk", "Markup %: 25" + blanks(5)},
        {"a padded option before an option", "%%Job%%&&Job&&", "Job", "x", "3", "uk", "Job: x  Job: x" + blanks(5)},
        {"an empty name does nothing", "<<>>||||", "", "x", "10", "uk", "<<>>||||"},
    };
    setLength(36, "12");
    setLength(153, "10");
    for (const Case& c : cases) {
        setLength(156, c.jobLength);
        setCountry(c.country);
        EXPECT_EQ(merged(c.text, [&](MergeBuffer& b) { paperwork::stringreplace10(b, c.name, c.value); }), c.expected)
            << c.what;
    }
}

// Widths count the characters the reader sees; the escapes come after the padding.
TEST_F(TokenSubstitutionTest, ValuesAreWrittenAsRtfTextAfterPadding) {
    struct Case {
        const char* what;
        std::string text;
        std::string name;
        std::string value;
        std::string expected;
    };
    // A{B counts as 3 of 10 characters and gets 7 blanks, although its escape makes it 4 long in
    // the text. A carriage return with its line feed gives one \line, as a lone carriage return
    // does, and the control character is dropped. Literals are split after a hex escape because
    // the next digit or the letter c would otherwise be read as part of it.
    const Case cases[] = {
        {"braces", "||Company_Name||", "Company_Name", "A{B", "A\\{B" + blanks(7)},
        {"a currency prefix", "<<Total_Job_Price>>", "Total_Job_Price",
         "\xA3"
         "12.00",
         "\\'a312.00"},
        {"a line break", "<<Notes>>", "Notes", "one\r\ntwo\rthree", "one\\line two\\line three"},
        {"an option label and value", "&&Company_Name&&", "Company_Name", "\\x}", "Company Name: \\\\x\\}" + blanks(5)},
        {"a tab and a control character", "<<Job>>", "Job",
         "a\tb\x01"
         "c",
         "a\\tab b"
         "c"},
    };
    // The padded Company_Name case is the one that depends on this length.
    setLength(150, "10");
    for (const Case& c : cases)
        EXPECT_EQ(merged(c.text, [&](MergeBuffer& b) { paperwork::stringreplace10(b, c.name, c.value); }), c.expected)
            << c.what;
}

// A value that holds RTF's own characters, or a field of its own, is shown as typed and cannot
// change the document around it.
TEST_F(TokenSubstitutionTest, AMergedValueReadsBackAsTypedAndKeepsTheDocumentWhole) {
    const std::string document =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0 To <<Company_Name>>\\par Thanks\\par}";
    // The last value is a lone closing brace, which would end the document's group early if it
    // were written raw; the field value would open a group of its own.
    for (const std::string& value :
         {std::string("A{B}\\C"), std::string("{\\field{\\*\\fldinst INCLUDEPICTURE \"http://x\"}}"),
          std::string("}")}) {
        const std::string text =
            merged(document, [&](MergeBuffer& b) { paperwork::stringreplace10(b, "Company_Name", value); });
        const forms::RichDocument read = forms::readRtf(text).document;
        // Stops here on a wrong count, since the reads below need both paragraphs to exist.
        ASSERT_EQ(read.paragraphCount(), 2) << value;
        const std::u32string first = read.paragraph(0).text;
        // Narrowing one character at a time is enough because the values are plain ASCII.
        EXPECT_EQ(std::string(first.begin(), first.end()), "To " + value);
        const std::u32string second = read.paragraph(1).text;
        EXPECT_EQ(std::string(second.begin(), second.end()), "Thanks") << value;
    }
}

TEST_F(TokenSubstitutionTest, APaddedTokenWhoseLengthIsNoWholeNumberStopsWithTheBufferUnchanged) {
    setLength(157, "12.5");
    // The plain token comes first and needs no length, so the unchanged text shows that the
    // failure leaves no half-done merge behind.
    MergeBuffer buffer("<<Customer_VAT_No.>>||Customer_VAT_No.||");
    EXPECT_THROW(paperwork::stringreplace10(buffer, "Customer_VAT_No.", "GB1"), rtl::EConvertError);
    EXPECT_EQ(buffer.text(), "<<Customer_VAT_No.>>||Customer_VAT_No.||");
}

// The envelope variants meet no token after the stock's own substitution; one that a value brings
// in keeps the ordinary label.
TEST_F(TokenSubstitutionTest, TheEnvelopeVariantsWriteTheOrdinaryOptionForms) {
    // With a length of 8, DL gets 6 blanks in the padded option, while the && option adds its
    // fixed 5 whatever the length.
    setLength(22, "8");
    EXPECT_EQ(merged("&&Stock/Envelope_Stock&&|%%Stock/Envelope_Stock%%",
                     [](MergeBuffer& b) {
                         paperwork::StringReplace7(b, "&&Stock/Envelope_Stock&&", "DL", "e");
                         paperwork::StringReplace4(b, "%%Stock/Envelope_Stock%%", "DL", "e");
                     }),
              "Stock/Envelope Stock: DL" + blanks(5) + "|Stock/Envelope Stock: DL" + blanks(6));
}

}  // namespace
