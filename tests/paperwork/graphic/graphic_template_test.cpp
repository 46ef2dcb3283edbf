/*
 * Checks that parsing and writing a graphic template undo each other, and that a damaged file is
 * refused at a known line. Tests that need an altered file split the fixture with linesOf, change
 * single lines by index and put the bytes together again with joined. The indices rest on the
 * file's layout: 37 lines for each of the fixture's two tables, one "#", 3030 member lines, then
 * the section records, with the two page breaks last.
 */
#include "paperwork/graphic/graphic_template.h"

#include "rtl/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using paperwork::GraphicTemplate;
using paperwork::parseGraphicTemplate;
using paperwork::writeGraphicTemplate;

std::string fixture() { return rtl::readWholeFile(std::string(PRESSVANE_FIXTURES) + "/graphic_template/admin_1.dat"); }

// The lines come back without their line ends, which joined puts on again. Empty input gives an
// empty vector.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) lines.emplace_back(rtl::nextDataLine(bytes, pos));
    return lines;
}

// A count past the end is clipped, and the last line taken gets its CRLF too, so a cut made here
// falls between two lines and not inside one.
std::string joined(const std::vector<std::string>& lines, std::size_t count) {
    std::string bytes;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) bytes += lines[i] + "\r\n";
    return bytes;
}

TEST(GraphicTemplateTest, TheFixtureReadsAndWritesBackByteForByte) {
    const std::string bytes = fixture();
    const paperwork::TemplateParse read = parseGraphicTemplate(bytes);
    ASSERT_TRUE(read.ok) << "damaged at line " << read.damagedLine;
    EXPECT_EQ(writeGraphicTemplate(read.model), bytes);

    const GraphicTemplate& t = read.model;
    ASSERT_EQ(t.tables.size(), 2u);
    EXPECT_EQ(t.tables[1][0], "Footer Only");
    EXPECT_EQ(t.tables[0][36 - 1], "");
    EXPECT_EQ(t.members[static_cast<std::size_t>(paperwork::memberListIndex(0, true, 1))][3], 13);
    EXPECT_EQ(t.members[static_cast<std::size_t>(paperwork::memberListIndex(2, true, 2))][2], 1);
    // A text line that is the end mark comes back as it was.
    EXPECT_EQ(t.sections[0].texts[19].lines,
              (std::vector<std::string>{"An old note", "#richedit lines end", "starts with a mark"}));
    EXPECT_EQ(t.sections[0].texts[0].alignment, "centre");
    EXPECT_EQ(t.sections[1].shapes[3].brushStyle, "bsDiagCross");
    EXPECT_TRUE(t.pageBreakHeader);
    EXPECT_FALSE(t.pageBreakJobs);
}

TEST(GraphicTemplateTest, AnEmptyDesignIsOneRecordPerSlotEveryLineEndedByCrLf) {
    GraphicTemplate t;
    t.sections[2].texts[4].lines = {"one", "two"};
    const std::string bytes = writeGraphicTemplate(t);
    const std::vector<std::string> lines = linesOf(bytes);
    // The two lines on top of the fixed count are "one" and "two". With no tables in the design,
    // the "#" that ends the table records is the first line.
    EXPECT_EQ(lines.size(), 15975u + 2u);
    EXPECT_EQ(lines.front(), "#");
    EXPECT_EQ(lines.back(), "false");
    std::size_t crlf = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++crlf;
    EXPECT_EQ(crlf, lines.size());
    // The first line feed has to be the second half of the first CRLF, so no bare one stands
    // before it.
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
}

TEST(GraphicTemplateTest, AnEndMarkInsideATextIsEscapedAndTheTextKeepsItsLines) {
    GraphicTemplate t;
    t.sections[0].texts[0].lines = {"#richedit lines end", "\x7F", "plain"};
    // The second text shows that the reader ended the first one at its real end mark and not at
    // the escaped one.
    t.sections[0].texts[1].lines = {"second"};
    const std::string bytes = writeGraphicTemplate(t);
    // A 0x7F goes before a line that equals the end mark, and also before a line that is itself
    // 0x7F; otherwise the reader would strip that one as an escape.
    EXPECT_NE(bytes.find("\r\n\x7F#richedit lines end\r\n\x7F\x7F\r\nplain\r\n#richedit lines end\r\n"),
              std::string::npos);
    const paperwork::TemplateParse read = parseGraphicTemplate(bytes);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.model.sections[0].texts[0].lines, t.sections[0].texts[0].lines);
    EXPECT_EQ(read.model.sections[0].texts[1].lines, t.sections[0].texts[1].lines);
}

TEST(GraphicTemplateTest, NumbersConvertAsTheClassLibraryDoesAndOnlyTrueIsTrue) {
    std::vector<std::string> lines = linesOf(fixture());
    // The first Header line record starts after the 2 tables, "#", the members and its heading.
    const std::size_t firstLine = 2 * 37 + 1 + 3030 + 1;
    lines[firstLine] = "$10";
    // The last two lines are the page breaks, the header's first. The fixture has it on, so the
    // capital T alone turns it off.
    lines[lines.size() - 2] = "True";
    const paperwork::TemplateParse read = parseGraphicTemplate(joined(lines, lines.size()));
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.model.sections[0].lines[0].width, 16);
    EXPECT_FALSE(read.model.pageBreakHeader);
}

TEST(GraphicTemplateTest, MemberNamesResolveOnlyToSlotsOfTheirKind) {
    std::vector<std::string> lines = linesOf(fixture());
    const std::size_t members = 2 * 37 + 1;
    // Each member list takes 101 lines, a heading and 100 entries. The reference lets the test
    // write straight into lines.
    const auto entry = [&](int list, int e) -> std::string& {
        return lines[members + static_cast<std::size_t>(list) * 101 + 1 + static_cast<std::size_t>(e)];
    };
    const int footerTexts = paperwork::memberListIndex(2, true, 1);
    const int headerRules = paperwork::memberListIndex(0, false, 1);
    entry(footerTexts, 0) = "RichEdit150";
    // The slots refused as 0 are, in turn: a number past 100, a name of the other kind, a
    // lower-case first letter and a leading zero. Shape100 is the last one that resolves.
    entry(headerRules, 0) = "Shape101";
    entry(headerRules, 1) = "RichEdit5";
    entry(headerRules, 2) = "shape3";
    entry(headerRules, 3) = "Shape07";
    entry(headerRules, 4) = "Shape100";
    const paperwork::TemplateParse read = parseGraphicTemplate(joined(lines, lines.size()));
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.model.members[static_cast<std::size_t>(footerTexts)][0], 150);
    const auto& rules = read.model.members[static_cast<std::size_t>(headerRules)];
    EXPECT_EQ((std::vector<int>{rules[0], rules[1], rules[2], rules[3], rules[4]}),
              (std::vector<int>{0, 0, 0, 0, 100}));
}

TEST(GraphicTemplateTest, ACutOrMisfilledFileIsDamagedAtItsLineAndNeverHangs) {
    const std::vector<std::string> lines = linesOf(fixture());
    std::vector<std::string> textForNumber = lines;
    textForNumber[2 * 37 + 1 + 3030 + 2] = "wide";  // the height of the first Header line
    std::string noEndMark = joined(lines, lines.size());
    noEndMark.resize(noEndMark.rfind("#richedit lines end"));  // the last text never ends
    // Where the input simply stops, the damaged line is the one after the last line present: 1000
    // lines left give 1001, and empty input gives 1.
    struct Case {
        const char* what;
        std::string bytes;
        int line;
    } cases[] = {
        {"empty", "", 1},
        {"cut after 1000 lines", joined(lines, 1000), 1001},
        {"no # after the records", "Header Only\r\n" + std::string(200, 'x') + "\r\n", 3},
        {"text where a number stands", joined(textForNumber, textForNumber.size()), 2 * 37 + 1 + 3030 + 3},
        {"no end mark on the last text", noEndMark, static_cast<int>(linesOf(noEndMark).size()) + 1},
        {"without the page breaks", joined(lines, lines.size() - 2), static_cast<int>(lines.size()) - 1},
    };
    for (const Case& c : cases) {
        const paperwork::TemplateParse read = parseGraphicTemplate(c.bytes);
        EXPECT_FALSE(read.ok) << c.what;
        EXPECT_EQ(read.damagedLine, c.line) << c.what;
        EXPECT_TRUE(read.model.tables.empty()) << c.what;
    }
}

TEST(GraphicTemplateTest, ColoursWriteTheirLowThreeBytes) {
    EXPECT_EQ(paperwork::GetByte(0x00336699, 0), 0x99);
    EXPECT_EQ(paperwork::GetByte(0x00336699, 8), 0x66);
    EXPECT_EQ(paperwork::GetByte(0x00336699, 16), 0x33);
    EXPECT_EQ(paperwork::GetByte(static_cast<forms::TColor>(0xFF123456), 16), 0x12);
    // The shift wraps at 32, so 40 works like 8 and gives the same byte as the second check.
    EXPECT_EQ(paperwork::GetByte(0x00336699, 40), 0x66);
    // Each part keeps its low byte: 257 becomes 1 and -1 becomes 255.
    EXPECT_EQ(paperwork::RGBToColor(256 + 1, 2, -1), forms::RGB(1, 2, 255));
}

}  // namespace
