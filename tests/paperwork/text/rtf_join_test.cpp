/*
 * Joins small RTF parts and checks the resulting source. The Header gives the opening and its own
 * tables, the ticked copies and the Footer add their bodies, and font numbers in those bodies are
 * shifted past the fonts already in the joined table. Control words are checked on the raw source,
 * the order of the text on the paragraphs that the RTF reader makes of it.
 */
#include "paperwork/text/rtf_join.h"

#include "forms/rtf_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using paperwork::rtfJoin;
using paperwork::RtfJoinParts;

// A part as the editors write it: a font table of the given entries, then a body.
std::string part(const std::string& fonts, const std::string& body) {
    // The last font entry's brace and the table's own meet as "}}", which fontTable searches for.
    return "{\\rtf1\\ansi{\\fonttbl" + fonts + "}\r\n{\\colortbl;\\red255\\green0\\blue0;}\r\n\\pard\\ql " + body +
           "\\par\r\n}\r\n";
}

// The non-empty paragraphs of the document that the joined source reads as.
std::string paragraphs(const std::string& rtf) {
    const std::string flat = forms::unicodeToCp1252(forms::readRtf(rtf).document.flatText());
    std::string out;
    std::size_t start = 0;
    // When no '\r' is left, end becomes the size and start then passes it, which ends the loop.
    // "Head\r\rFoot" gives "Head|Foot", as the empty stretch adds nothing.
    for (std::size_t end = 0; start <= flat.size(); start = end + 1) {
        end = flat.find('\r', start);
        if (end == std::string::npos) end = flat.size();
        if (end > start) out += (out.empty() ? "" : "|") + flat.substr(start, end - start);
    }
    return out;
}

std::string fontTable(const std::string& joined) {
    const std::size_t from = joined.find("{\\fonttbl");
    return joined.substr(from, joined.find("}}", from) + 2 - from);
}

TEST(RtfJoinTest, HeaderOnlyAndFooterBody) {
    // No copy is ticked, yet the font source's C still takes number 1, so the Footer's \f0 becomes
    // \f2. The source's body and the Footer's own \pard are left out.
    RtfJoinParts parts;
    parts.header = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil A;}}\r\n\\pard Head\\par\r\n}\r\n";
    parts.fontSource = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil C;}}\r\n\\pard x\\par\r\n}\r\n";
    parts.footer = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil B;}}\r\n\\pard\\f0\\fs20 Foot\\par\r\n}\r\n";
    EXPECT_EQ(rtfJoin(parts),
              "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil A;}{\\f1\\fnil C;}{\\f2\\fnil B;}}\r\n"
              "\\pard Head\\par\r\n\\f2\\fs20 Foot\\par\r\n}\r\n");
}

TEST(RtfJoinTest, FontsOfLaterPartsFollowTheHeaders) {
    RtfJoinParts parts;
    parts.header = part("{\\f0\\fswiss H0;}{\\f1\\froman H1;}", "\\f1\\fs20 Head");
    const std::string copy =
        part("{\\f0\\fnil T0;}{\\f1\\fnil T1;}{\\f2\\fnil T2;}", "\\f0\\fs20 a \\f1\\b b \\f2\\i c");
    parts.fontSource = copy;
    parts.copies[0] = copy;
    parts.footer = part("{\\f0\\fnil F0;}", "\\f0\\fs20 Foot");
    const std::string joined = rtfJoin(parts);
    EXPECT_EQ(fontTable(joined),
              "{\\fonttbl{\\f0\\fswiss H0;}{\\f1\\froman H1;}{\\f2\\fnil T0;}{\\f3\\fnil T1;}{\\f4\\fnil T2;}"
              "{\\f5\\fnil F0;}}");
    // The Header has 2 fonts, so 0, 1 and 2 become 2, 3 and 4. Each tag moves once: shifting \f0
    // to \f2 and then that \f2 again would give \f4 before the "a". The Footer's font 0 follows at
    // 2 + 3 = 5.
    EXPECT_NE(joined.find("\\f2\\fs20 a \\f3\\b b \\f4\\i c"), std::string::npos) << joined;
    EXPECT_NE(joined.find("\\f5\\fs20 Foot"), std::string::npos) << joined;
    // Only the Header's colour table and settings survive.
    EXPECT_EQ(joined.find("colortbl"), joined.rfind("colortbl"));
    EXPECT_EQ(paragraphs(joined), "Head|a b c|Foot");
}

// Which tags a copy's "\f..." keeps, with a Header of fonts 0 and 1 (d = 2).
TEST(RtfJoinTest, RenumberingOfCopyTags) {
    // In the first case 11 becomes 11 + 2 = 13. In the last the shift is 3, because 0, 1 and 10
    // all count as found.
    const struct {
        const char* header;
        const char* tag;
        const char* expected;
    } cases[] = {
        {"{\\f0\\fnil A;}{\\f1\\fnil B;}", "\\f11\\b x", "\\f13\\b x"},  // two digits, as a whole
        {"{\\f0\\fnil A;}{\\f1\\fnil B;}", "\\f1 x", "\\f1 x"},          // a blank after: kept
        {"{\\f0\\fnil A;}{\\f1\\fnil B;}", "\\f12\\b x", "\\f12\\b x"},  // 12 and above: kept
        {"{\\f0\\fnil A;}{\\f10\\fnil B;}", "\\f0\\b x", "\\f3\\b x"},   // "\f1" inside "\f10" counts
    };
    for (const auto& c : cases) {
        RtfJoinParts parts;
        parts.header = part(c.header, "h");
        parts.fontSource = part("{\\f0\\fnil T;}", "t");
        parts.copies[0] = part("{\\f0\\fnil T;}", std::string("zz") + c.tag + " yy");
        parts.footer = part("", "f");
        const std::string joined = rtfJoin(parts);
        EXPECT_NE(joined.find(std::string("zz") + c.expected + " yy"), std::string::npos) << c.tag << "\n" << joined;
    }
}

TEST(RtfJoinTest, TickedCopiesInSlotOrder) {
    RtfJoinParts parts;
    parts.header = part("{\\f0\\fnil A;}", "Head");
    parts.fontSource = part("{\\f0\\fnil A;}", "never");
    // Index 4 is filled before index 1, and the result still follows the index. The font source is
    // not itself a copy, so "never" does not appear.
    parts.copies[4] = part("{\\f0\\fnil A;}", "Five");
    parts.copies[1] = part("{\\f0\\fnil A;}", "Two");
    parts.footer = part("{\\f0\\fnil A;}", "Foot");
    EXPECT_EQ(paragraphs(rtfJoin(parts)), "Head|Two|Five|Foot");
}

TEST(RtfJoinTest, OnlyTheFirstLineGetsItsHeaderBack) {
    RtfJoinParts parts;
    // This body line holds the letters that markHeader writes, but not at the start of the source,
    // so it must come through unchanged.
    parts.header = part("{\\f0\\fnil A;}", "Head\\par\r\n\\dtf1\\ kept");
    parts.footer = part("", "Foot");
    const std::string joined = rtfJoin(parts);
    EXPECT_TRUE(joined.starts_with("{\\rtf1\\ansi")) << joined;
    EXPECT_NE(joined.find("\r\n\\dtf1\\ kept"), std::string::npos) << joined;
}

TEST(RtfJoinTest, WithoutFooterABraceCloses) {
    RtfJoinParts parts;
    parts.header = part("{\\f0\\fnil A;}", "Head");
    parts.fontSource = part("{\\f0\\fnil B;}", "detail");
    parts.copies[0] = parts.fontSource;
    const std::string joined = rtfJoin(parts);
    EXPECT_TRUE(joined.ends_with("detail\\par\r\n}\r\n")) << joined;
    EXPECT_EQ(fontTable(joined), "{\\fonttbl{\\f0\\fnil A;}{\\f1\\fnil B;}}");
    EXPECT_EQ(paragraphs(joined), "Head|detail");
}

TEST(RtfJoinTest, MarkCoversTheFirstSixCharacters) {
    // "{\rtf1" and its mark are both six characters long, so the rest keeps its place. Shorter
    // input still gives the full mark, which makes the result longer than the input.
    EXPECT_EQ(paperwork::markHeader("{\\rtf1\\ansi"), "{\\dtf1\\ansi");
    EXPECT_EQ(paperwork::markHeader("abcdefgh"), "{\\dtf1gh");
    EXPECT_EQ(paperwork::markHeader("ab"), "{\\dtf1");
    EXPECT_EQ(paperwork::markHeader(""), "{\\dtf1");
}

}  // namespace
