/*
 * Parses RTF into a RichDocument, compares it with hand-written expectations and checks that
 * writing it and reading it back loses nothing. The reading cases take a fixture file or a short
 * body, inspect paragraphs, formats, rows and kept parts, and mostly end in expectRoundTrip. Other
 * cases build or edit a document in memory before writing it, and the last one loads and saves
 * through a rich edit on a form. Table structure is found through the mark on a paragraph, and
 * kept parts through a flat position in the text; many of the expected numbers rest on these two
 * ideas.
 */
#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"

#include "forms/form.h"
#include "forms/rich_edit.h"
#include "rtl/text_file.h"
#include "support/app_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

// Documents as word processors write them: tables, kept headers, footers, frames and footnotes,
// hidden text, tab kinds, lists, paragraph looks, page setup, code pages and symbol fonts.
namespace {

using namespace forms;

// Binary mode leaves line ends and bytes above 127 as they are on disk, which matters because kept
// parts are later searched for in this string byte for byte. A file that does not open gives an
// empty string, so the trouble shows in the caller's assertions.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(PRESSVANE_FIXTURES) + "/rtf/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The blank after \ansi ends that control word and is not text, so a body may start with a letter
// or with a backslash.
RichDocument read(const std::string& body) { return readRtf("{\\rtf1\\ansi " + body + "}").document; }

// Turning the text into single bytes lets it be compared with ordinary string literals. Tests with
// characters outside code page 1252 compare paragraph(p).text directly instead.
std::string plainText(const RichDocument& d, int p) { return unicodeToCp1252(d.paragraph(p).text); }

// Written, read back and written again: the same document and the same bytes.
void expectRoundTrip(const RichDocument& d) {
    // Equality of documents shows that the reader understands the writer's output. Equality of the
    // bytes adds that a document read back is written the same way, including anything the
    // comparison of documents might not look at.
    const std::string written = writeRtf(d);
    const RichDocument again = readRtf(written).document;
    EXPECT_TRUE(again == d);
    EXPECT_EQ(writeRtf(again), written);
}

// Hidden runs are joined with nothing between them, even across paragraphs, so one expected string
// covers the whole document and an extra hidden character anywhere shows up.
std::u32string hiddenText(const RichDocument& d) {
    std::u32string out;
    for (int p = 0; p < d.paragraphCount(); ++p)
        for (std::size_t i = 0; i < d.paragraph(p).text.size(); ++i)
            if (d.charFormat(p, static_cast<int>(i)).hidden) out += d.paragraph(p).text[i];
    return out;
}

TEST(RtfWordProcessorTest, AQuoteLetterKeepsItsTableHeaderFooterFrameFootnoteAndHiddenText) {
    const std::string source = fixture("quote-letter.rtf");
    const RichDocument d = readRtf(source).document;

    // The sizes are twips, 1440 to the inch. 11906 by 16838 is A4; the side margins of 1134 are 20
    // mm (20 / 25.4 * 1440 = 1133.9) and the top and bottom margins of 850 are 15 mm.
    EXPECT_EQ(d.page, (RichPageSetup{11906, 16838, 1134, 1134, 850, 850}));

    // The letterhead: one row of two cells, the address four paragraphs of the first cell.
    const std::vector<RichRowRange> rows = d.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, 0);
    // A cell is named by the index of its last paragraph: the first cell runs from paragraph 0 to
    // 3, the second is paragraph 4 alone.
    EXPECT_EQ(rows[0].cellEnds, (std::vector<int>{3, 4}));
    const char* address[] = {"<Company>", "12 Mill Lane", "Leeds", "LS1 4AB"};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(plainText(d, p), address[p]);
        EXPECT_TRUE(d.paragraph(p).format.inTable);
    }
    EXPECT_EQ(d.paragraph(3).mark, RichMark::Cell);
    const RichParagraph& last = d.paragraph(4);
    EXPECT_EQ(plainText(d, 4), "Quotation");
    EXPECT_EQ(last.format.alignment, RichAlignment::Right);
    EXPECT_EQ(d.paragraph(0).format.alignment, RichAlignment::Left);
    // The last cell of a row ends in a Row mark instead of a Cell mark, and that paragraph also
    // carries the row's properties. The two ASSERT lines stop the test before cells are indexed
    // that might not exist.
    ASSERT_EQ(last.mark, RichMark::Row);
    ASSERT_EQ(last.row.cells.size(), 2u);
    // Right edges are measured across the whole row, not per cell, so the second cell is 9638 -
    // 5102 = 4536 twips wide, about 80 mm.
    EXPECT_EQ(last.row.cells[0].rightEdge, 5102);
    EXPECT_EQ(last.row.cells[1].rightEdge, 9638);
    EXPECT_EQ(last.row.cells[0].shading.color, RGB(221, 221, 221));
    EXPECT_EQ(last.row.cells[1].shading.color, clDefault);
    EXPECT_EQ(last.row.cells[1].borders.left, (RichBorder{RichBorderStyle::Single, 10, RGB(0, 0, 0), 0}));

    // Hidden words stay in the paragraph's text and differ from their neighbours only in the
    // hidden flag, so a plain text comparison sees them too.
    EXPECT_EQ(plainText(d, 5), "Dear internal: check credit first Customer,");
    EXPECT_EQ(hiddenText(d), U"internal: check credit first ");
    EXPECT_EQ(plainText(d, 6), "Thank you for your enquiry.");

    // What the rich edit does not show is kept byte for byte, with its tokens, and not in the text.
    ASSERT_EQ(d.keptParts.size(), 5u);
    const RichKeptKind kinds[] = {RichKeptKind::Header, RichKeptKind::Footer, RichKeptKind::Footnote,
                                  RichKeptKind::Footnote, RichKeptKind::Frame};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(d.keptParts[i].kind, kinds[i]);
    EXPECT_NE(d.keptParts[0].source.find("<Job_Number>"), std::string::npos);
    EXPECT_NE(d.keptParts[1].source.find("<Company>"), std::string::npos);
    EXPECT_NE(d.keptParts[3].source.find("Prices exclude VAT."), std::string::npos);
    EXPECT_NE(d.keptParts[4].source.find("Valid for 30 days"), std::string::npos);
    EXPECT_EQ(d.keptParts[0].position, 0);
    // The footnote stands after "Customer,", the frame at the start of the next paragraph.
    EXPECT_EQ(d.keptParts[3].position, d.positionOf(5, static_cast<int>(d.paragraph(5).text.size())));
    // A paragraph end takes up one flat position, so the end of paragraph 5 and the start of
    // paragraph 6 are different places, and the two parts cannot be confused.
    EXPECT_EQ(d.keptParts[4].position, d.positionOf(6, 0));
    for (int p = 0; p < d.paragraphCount(); ++p) EXPECT_EQ(plainText(d, p).find("Valid"), std::string::npos);
    // Part 2, the first of the two footnotes, is left out of this comparison with the fixture. The
    // check on the written text below covers all five parts.
    for (std::size_t i = 0; i < 5; ++i)
        if (i != 2) {
            EXPECT_NE(source.find(d.keptParts[i].source), std::string::npos) << i;
        }
    EXPECT_TRUE(d.holdsKeptParts());

    const std::string written = writeRtf(d);
    // The writer has to put the stored source back unchanged, which also keeps the tokens in the
    // header and footer findable in the saved file.
    for (const RichKeptPart& k : d.keptParts) EXPECT_NE(written.find(k.source), std::string::npos);
    expectRoundTrip(d);
}

TEST(RtfWordProcessorTest, AnInvoiceKeepsTabKindsListsAndParagraphLooks) {
    const RichDocument d = readRtf(fixture("invoice.rtf")).document;
    ASSERT_EQ(d.paragraphCount(), 10);

    // A heading in an outline list shows no number and no bullet.
    EXPECT_EQ(plainText(d, 0), "Invoice <Invoice_Number>");
    // The paragraph keeps its tie to the list even though no label is shown, so the override must
    // be non-zero while the bullet flag is off.
    EXPECT_NE(d.paragraph(0).format.listOverride, 0);
    EXPECT_FALSE(d.paragraph(0).format.bullet);

    // The item table: a merged heading row, centred, then a row whose price cell has its tabs.
    const std::vector<RichRowRange> rows = d.rows();
    ASSERT_EQ(rows.size(), 2u);
    // Row properties sit on the paragraph that ends the row, so the range's last index leads to
    // them.
    const RichRow& heading = d.paragraph(rows[0].last).row;
    EXPECT_EQ(heading.alignment, RichAlignment::Centre);
    ASSERT_EQ(heading.cells.size(), 1u);
    EXPECT_EQ(heading.cells[0].borders.top.style, RichBorderStyle::Double);
    EXPECT_EQ(heading.cells[0].borders.top.color, RGB(0, 0, 128));
    EXPECT_EQ(heading.cells[0].shading.color, RGB(255, 255, 153));
    EXPECT_EQ(d.paragraph(rows[1].last).row.cells.size(), 2u);
    // The stops stand at 1701 and 2835 twips, which are 30 mm and 50 mm from the start.
    const std::vector<RichTabStop> priceTabs = {{1701, RichTabKind::Right, RichTabLeader::Dots},
                                                {2835, RichTabKind::Decimal, RichTabLeader::None}};
    EXPECT_EQ(d.paragraph(3).format.tabs, priceTabs);
    // Tabs inside a cell are characters of its text and do not divide cells. The paragraph after
    // the table has the same stops, which shows that they belong to the paragraph and not to the
    // row.
    EXPECT_EQ(plainText(d, 3), "\tNet\t125.50");
    EXPECT_EQ(d.paragraph(4).format.tabs, priceTabs);
    EXPECT_FALSE(d.paragraph(4).format.inTable);

    // Numbers and bullets as the lists show them.
    EXPECT_EQ(d.paragraph(5).listText, U"1.\t");
    EXPECT_EQ(d.paragraph(6).listText, U"2.\t");
    // A numbered paragraph has a label in listText, with the tab that follows it, but leaves the
    // bullet flag off. A bulleted one has both.
    EXPECT_FALSE(d.paragraph(5).format.bullet);
    EXPECT_EQ(d.paragraph(7).listText, U"\u2022\t");
    EXPECT_TRUE(d.paragraph(7).format.bullet);

    const RichParaFormat& spaced = d.paragraph(8).format;
    EXPECT_EQ(spaced.spaceBefore, 170);
    EXPECT_EQ(spaced.spaceAfter, 283);
    // With lineMultiple set, the spacing counts in 240ths of a line, so 360 means one and a half
    // lines. Without the flag the same number would be a height in twips.
    EXPECT_EQ(spaced.lineSpacing, 360);
    EXPECT_TRUE(spaced.lineMultiple);
    EXPECT_EQ(spaced.borders.top.style, RichBorderStyle::Single);
    EXPECT_EQ(spaced.borders.top.color, RGB(255, 0, 0));
    EXPECT_EQ(spaced.shading.color, RGB(230, 230, 230));
    EXPECT_EQ(plainText(d, 8), "m2 H2O urgent paid cost 80.00");
    // The offsets count characters of the text above: 1 is the raised 2 of "m2", 4 the lowered 2
    // of "H2O", 7 the first letter of "urgent" and 14 the first letter of "paid".
    EXPECT_EQ(d.charFormat(8, 1).script, RichScript::Super);
    EXPECT_EQ(d.charFormat(8, 4).script, RichScript::Sub);
    EXPECT_EQ(d.charFormat(8, 0).script, RichScript::Normal);
    // Capitals are a matter of display: the flag is set while the stored text stays in lower case.
    EXPECT_TRUE(d.charFormat(8, 7).caps);
    EXPECT_EQ(d.charFormat(8, 14).highlight, RGB(255, 255, 0));
    EXPECT_EQ(hiddenText(d), U" cost 80.00");

    EXPECT_TRUE(d.paragraph(9).format.pageBreakBefore);
    EXPECT_FALSE(d.paragraph(8).format.pageBreakBefore);
    expectRoundTrip(d);
}

TEST(RtfWordProcessorTest, TableCellsAreParagraphsOfTheirOwn) {
    // The texts and marks run in parallel, one entry per paragraph. The count is checked against
    // texts alone, so a new case must give marks the same length or the loop reads past its end.
    struct Case {
        const char* body;
        std::vector<std::string> texts;
        std::vector<RichMark> marks;
    };
    using M = RichMark;
    // \par inside a cell ends a paragraph with a Paragraph mark, \cell ends one with a Cell mark,
    // and the last \cell before \row turns into the Row mark. In the second case "a1" therefore
    // gets Paragraph, "a2" and the empty cell get Cell, and "c" gets Row. Nested cells count as
    // plain paragraphs of the outer cell, and the \nonesttables group, meant for readers without
    // nesting, adds nothing.
    const Case cases[] = {
        {"\\trowd\\cellx100\\cellx200\\pard\\intbl a\\cell b\\cell\\row\\pard after\\par",
         {"a", "b", "after"},
         {M::Cell, M::Row, M::Paragraph}},
        // Word's row words after the cells; a cell of two paragraphs; an empty cell.
        {"\\pard\\intbl a1\\par a2\\cell\\cell c\\cell\\trowd\\cellx1\\cellx2\\cellx3\\row",
         {"a1", "a2", "", "c"},
         {M::Paragraph, M::Cell, M::Cell, M::Row}},
        // A nested table: its cells are paragraphs inside the outer cell, never glued together.
        {"\\trowd\\cellx500\\pard\\intbl x\\par\\itap2 n1\\nestcell n2\\nestcell{\\*\\nesttableprops\\trowd"
         "\\cellx100\\cellx200\\nestrow}{\\nonesttables\\par}\\itap1 y\\cell\\row",
         {"x", "n1", "n2", "y"},
         {M::Paragraph, M::Paragraph, M::Paragraph, M::Row}},
    };
    for (const Case& c : cases) {
        // The body is added to the message of a failing check, which otherwise would not say which
        // case it came from.
        SCOPED_TRACE(c.body);
        const RichDocument d = read(c.body);
        ASSERT_EQ(d.paragraphCount(), static_cast<int>(c.texts.size()));
        for (int p = 0; p < d.paragraphCount(); ++p) {
            EXPECT_EQ(plainText(d, p), c.texts[static_cast<std::size_t>(p)]);
            EXPECT_EQ(d.paragraph(p).mark, c.marks[static_cast<std::size_t>(p)]);
        }
        expectRoundTrip(d);
    }
}

TEST(RtfWordProcessorTest, RowsKeepMergesWidthsAndPlacement) {
    // Cell words apply to the next \cellx, which closes that cell's definition. The vertical
    // merge, centring and shading thus belong to the first cell, \clmgf and the thick bottom
    // border to the second, and \clmrg to the third.
    const RichDocument d = read(
        "\\trowd\\trgaph108\\trleft-108\\trqr\\trrh-400\\trhdr\\clvmgf\\clvertalc\\clshdng2000\\cellx1000"
        "\\clmgf\\clbrdrb\\brdrth\\brdrw30\\cellx2000\\clmrg\\cellx3000\\pard\\intbl a\\cell b\\cell\\cell\\row");
    // The third cell is merged into the second, yet its \cell still makes an empty paragraph, so
    // the row has three.
    ASSERT_EQ(d.paragraphCount(), 3);
    const RichRow& r = d.paragraph(2).row;
    EXPECT_EQ(r.alignment, RichAlignment::Right);
    EXPECT_EQ(r.leftIndent, -108);
    EXPECT_EQ(r.gap, 108);
    // The sign has a meaning: a negative row height is exact, a positive one is a minimum.
    // Dropping it would let the row grow with its contents.
    EXPECT_EQ(r.height, -400);
    EXPECT_TRUE(r.header);
    ASSERT_EQ(r.cells.size(), 3u);
    EXPECT_EQ(r.cells[0].verticalMerge, RichMerge::First);
    EXPECT_EQ(r.cells[0].vertical, RichCellAlign::Centre);
    // The shading is in hundredths of a percent, so 2000 is 20 percent.
    EXPECT_EQ(r.cells[0].shading.percent, 2000);
    EXPECT_EQ(r.cells[1].merge, RichMerge::First);
    // The body gives this border a style and a width of 30 but no colour, so the colour has to
    // stay the default rather than become black.
    EXPECT_EQ(r.cells[1].borders.bottom, (RichBorder{RichBorderStyle::Thick, 30, clDefault, 0}));
    EXPECT_EQ(r.cells[2].merge, RichMerge::Continue);
    EXPECT_EQ(r.cells[2].rightEdge, 3000);
    expectRoundTrip(d);
}

TEST(RtfWordProcessorTest, BreaksNeverGlueTheWordsAroundThem) {
    struct Case {
        const char* body;
        std::vector<std::string> texts;
    };
    // A break in the middle of text ends the paragraph by itself. Directly after \par it must not
    // end another one: "a\par\page b" gives two paragraphs, not three with an empty one between
    // them.
    const Case cases[] = {
        {"a\\sect b", {"a", "b"}},      {"a\\column b", {"a", "b"}},           {"a\\page b", {"a", "b"}},
        {"a\\par\\page b", {"a", "b"}}, {"a\\par\\sect\\sectd b", {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const RichDocument d = read(c.body);
        ASSERT_EQ(d.paragraphCount(), static_cast<int>(c.texts.size()));
        for (int p = 0; p < d.paragraphCount(); ++p) EXPECT_EQ(plainText(d, p), c.texts[static_cast<std::size_t>(p)]);
    }
    // \line is the exception: it stays inside the paragraph as the line separator U+2028.
    EXPECT_EQ(read("a\\line b").paragraph(0).text, U"a\u2028b");
    // A page break starts the next paragraph on a new page.
    EXPECT_TRUE(read("a\\page b").paragraph(1).format.pageBreakBefore);
    EXPECT_TRUE(read("a\\par\\page b").paragraph(1).format.pageBreakBefore);
    // A section break splits the paragraph but does not set the page break flag, unlike \page.
    EXPECT_FALSE(read("a\\sect b").paragraph(1).format.pageBreakBefore);
}

// What a byte means depends on the font in force and on the file's code page. \'e8 is U+00E8 in a
// Western font but U+010D under charset 238, and \plain goes back to the default font and so to
// U+00E8. A font with charset 0 follows \ansicpg, which is why \'c0 reads as U+0410 in the 1251
// file.
TEST(RtfWordProcessorTest, CodePagesAndSymbolFontsReadAsTheirCharacters) {
    struct Case {
        const char* rtf;
        std::u32string text;
    };
    const Case cases[] = {
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Wingdings;}}\\f1\\'fe\\'fd\\'a8\\f0  Approved}",
         U"\u2611\u2612\u25fb Approved"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Wingdings;}}\\f1\\u61692?}", U"\u2714"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset2 Symbol;}}\\'b7 \\'61}", U"\u2022 \u03b1"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset2 Webdings;}}\\'fe}", U"\uf0fe"},
        {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}}\\'c0\\'e1\\'e2}", U"\u0410\u0431\u0432"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset238 Arial CE;}}\\'e8\\f1\\'e8}", U"\u00e8\u010d"},
        {"{\\rtf1\\ansi\\ansicpg1253 \\'e1\\'80}", U"\u03b1\u20ac"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset238 Arial CE;}}\\f1{\\plain\\'e8}}", U"\u00e8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        const RichDocument d = readRtf(c.rtf).document;
        EXPECT_EQ(d.paragraph(0).text, c.text);
        expectRoundTrip(d);
    }
    // The tick box goes back as the symbol font's own byte, not as a letter of another font.
    const std::string written =
        writeRtf(readRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Wingdings;}}a\\f1\\'fe}").document);
    EXPECT_NE(written.find("\\fcharset2 Wingdings;"), std::string::npos);
    // The brace belongs to the search, so the byte must be the last thing in its group.
    EXPECT_NE(written.find("\\'fe}"), std::string::npos);
}

TEST(RtfWordProcessorTest, TheWriterTakesPageAndLanguageFromTheSettings) {
    RichDocument d = RichDocument::fromPlainText(U"Quote");
    const std::string plain = writeRtf(d);
    // A search with rfind from position 0 can match at the very start only, so this asks whether
    // the text begins with the pattern.
    EXPECT_EQ(plain.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl", 0), 0u);
    // A document without a page setup writes no paper or margin words: \viewkind4 follows the
    // generator group at once.
    EXPECT_NE(plain.find("{\\*\\generator Pressvane;}\\viewkind4\\uc1\\pard"), std::string::npos);

    struct Case {
        PageMargins margins;
        const char* country;
        const char* header;
        const char* page;
    };
    // The margins are left, right, top and bottom, and the flag tells inches from millimetres. 20
    // mm gives 1134 twips, 10 mm gives 567, 1 inch gives 1440 and half an inch 720. A margin of -1
    // leaves its word out, so the last case has no \margl. The us case has Letter paper, 12240 by
    // 15840; the other two have A4.
    const Case cases[] = {
        {{20, 20, 15, 15, false},
         "uk",
         "\\deflang2057{",
         "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt850\\margb850\\viewkind4"},
        {{1, 1, 0.5L, 0.5L, true},
         "us",
         "\\deflang1033{",
         "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt720\\margb720\\viewkind4"},
        {{-1, 10, 10, 10, false},
         "au",
         "\\deflang3081{",
         "\\paperw11906\\paperh16838\\margr567\\margt567\\margb567\\viewkind4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        const std::string out = writeRtf(d, rtfWriteOptions(c.margins, c.country));
        EXPECT_NE(out.find(c.header), std::string::npos);
        EXPECT_NE(out.find(c.page), std::string::npos);
        // Read back, the document holds them and writes them again by itself.
        const RichDocument again = readRtf(out).document;
        // No options are passed this time, so the page and language can come only from what the
        // reader stored in the document.
        EXPECT_EQ(writeRtf(again), out);
    }
}

// A footer that names no font takes the file's default one; written back, the default stays the
// same font, and our own documents keep "\deff0".
TEST(RtfWordProcessorTest, AKeptFooterKeepsTheDefaultFontOfItsFile) {
    // The default font is deliberately not the first in the table, and the body switches to the
    // other one. A footer read with font 0 would come out in Times New Roman.
    const RichDocument d = readRtf(
                               "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}"
                               "{\\footer \\pard Printed by Northgate\\par}\\pard\\f0 Body\\par}")
                               .document;
    ASSERT_EQ(d.keptParts.size(), 1u);
    const std::string written = writeRtf(d);
    // The backslash at the end of the pattern keeps \deff1 from also matching a longer number such
    // as \deff10.
    EXPECT_EQ(written.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff1\\", 0), 0u) << written;
    const RichDocument again = readRtf(written).document;
    // The kept source names no font, so the one checked below must come from the document that is
    // passed along with the part.
    const RichDocument footer = readKeptPart(again, again.keptParts[0]);
    EXPECT_EQ(footer.paragraph(0).text, U"Printed by Northgate");
    EXPECT_EQ(footer.charFormat(0, 0).font, "Arial");
    // The \par that closes the footer ends its one paragraph and does not open an empty second
    // one.
    EXPECT_EQ(footer.paragraphCount(), 1);
    EXPECT_EQ(readKeptPart(d, d.keptParts[0]).charFormat(0, 0).font, "Arial");
    EXPECT_EQ(writeRtf(RichDocument::fromCp1252("x")).rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0\\", 0), 0u);

    // The word processor's letter: its default font is the fourth of its table.
    const RichDocument letter = readRtf(fixture("quote-letter.rtf")).document;
    EXPECT_NE(writeRtf(letter).find("\\deff4\\"), std::string::npos);
    for (const RichKeptPart& k : letter.keptParts) {
        if (k.kind == RichKeptKind::Footer) {
            EXPECT_EQ(readKeptPart(letter, k).charFormat(0, 0).font, "Liberation Sans");
        }
    }
}

// The padding of rows and cells goes back as it was read.
TEST(RtfWordProcessorTest, RowsAndCellsKeepTheirPadding) {
    // A padding is a size and a unit from two separate words, which may come in either order:
    // \clpadfl3 stands before \clpadl57 here. Unit 3 means twips.
    const RichDocument d = read(
        "\\trowd\\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddfr3\\clpadfl3\\clpadl57\\clpadft3\\clpadt20\\cellx2000"
        "\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\\pard c\\par");
    const RichRow& row = d.paragraph(1).row;
    EXPECT_EQ(row.paddingLeft, (RichPadding{108, 3}));
    EXPECT_EQ(row.paddingRight, (RichPadding{108, 3}));
    EXPECT_EQ(row.paddingTop, RichPadding{});
    ASSERT_EQ(row.cells.size(), 2u);
    EXPECT_EQ(row.cells[0].paddingLeft, (RichPadding{57, 3}));
    EXPECT_EQ(row.cells[0].paddingTop, (RichPadding{20, 3}));
    // The padding words before the first \cellx belong to that cell, and the second cell starts
    // again with none.
    EXPECT_EQ(row.cells[1].paddingLeft, RichPadding{});
    const std::string written = writeRtf(d);
    EXPECT_NE(written.find("\\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddfr3"), std::string::npos) << written;
    // The writer uses an order of its own, sizes first and then units, so its text differs from
    // the input while the document stays the same.
    EXPECT_NE(written.find("\\clpadl57\\clpadt20\\clpadfl3\\clpadft3"), std::string::npos) << written;
    expectRoundTrip(d);
    const RichDocument letter = readRtf(fixture("quote-letter.rtf")).document;
    EXPECT_NE(writeRtf(letter).find("\\clpadl57"), std::string::npos);
}

TEST(RtfWordProcessorTest, OurOwnBulletsNameASymbolFont) {
    RichDocument d = RichDocument::fromPlainText(U"one\rtwo");
    d.paragraphFormat(0).bullet = true;
    const std::string out = writeRtf(d);
    // The bullet needs a symbol font that the document itself does not name, so the writer adds
    // one to the font table. \pnf1 must point at that entry, because byte B7 is a bullet in the
    // Symbol font.
    EXPECT_NE(out.find("{\\f1\\fnil\\fcharset2 Symbol;}"), std::string::npos);
    EXPECT_NE(out.find("{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}"), std::string::npos);
    const RichDocument again = readRtf(out).document;
    EXPECT_TRUE(again.paragraph(0).format.bullet);
    // The flag was set on the first paragraph alone and must not run on into the second.
    EXPECT_FALSE(again.paragraph(1).format.bullet);
    expectRoundTrip(again);
}

TEST(RtfWordProcessorTest, EveryNewAttributeSurvivesOurOwnWriteAndRead) {
    RichDocument d = RichDocument::fromPlainText(U"abcdef\rsecond");
    // The arguments are a flat position, a length and the change to make. Each attribute gets a
    // letter of its own from "a" to "e", so a value that spills onto a neighbour breaks the
    // comparison; "f" stays plain.
    d.editCharFormats(0, 1, [](RichCharFormat& f) { f.hidden = true; });
    d.editCharFormats(1, 1, [](RichCharFormat& f) { f.script = RichScript::Super; });
    d.editCharFormats(2, 1, [](RichCharFormat& f) { f.caps = true, f.smallCaps = true; });
    d.editCharFormats(3, 1, [](RichCharFormat& f) { f.highlight = RGB(255, 255, 0); });
    d.editCharFormats(4, 1, [](RichCharFormat& f) { f.script = RichScript::Sub; });
    // This refers to the format inside d, so the assignments below change the document itself, and
    // p can later serve as the expected value.
    RichParaFormat& p = d.paragraphFormat(0);
    p.tabs = {{720, RichTabKind::Centre, RichTabLeader::Hyphens}, {1440, RichTabKind::Decimal, RichTabLeader::Equals}};
    p.spaceBefore = 120;
    p.spaceAfter = 60;
    // A negative line spacing is an exact height, here 300 twips or 15 points, and loses that
    // meaning without its sign.
    p.lineSpacing = -300;
    p.pageBreakBefore = true;
    p.borders.bottom = {RichBorderStyle::Dotted, 15, RGB(0, 0, 255), 40};
    p.shading = {RGB(200, 200, 200), 1000};
    d.paragraphAt(1).listText = U"3)\t";
    d.language = 2057;
    d.page = {11906, 16838, 1000, 1000, 0, 0};
    expectRoundTrip(d);
    const RichDocument again = readRtf(writeRtf(d)).document;
    // The round trip has already compared whole documents; these two checks name the paragraph
    // format and the list label directly when one of them is lost.
    EXPECT_EQ(again.paragraph(0).format, p);
    EXPECT_EQ(again.paragraph(1).listText, U"3)\t");
}

TEST(RtfWordProcessorTest, EditsMoveKeptPartsWithTheirPlaceAndNeverDropThem) {
    RichDocument d = RichDocument::fromPlainText(U"abc\rdef");
    // Positions count the paragraph end as one character: in "abc\rdef" position 5 lies between
    // "d" and "e".
    d.keptParts = {{RichKeptKind::Header, "{\\header h}", 0}, {RichKeptKind::Footnote, "{\\footnote f}", 5}};
    d.insert(1, RichDocument::fromPlainText(U"XY"));
    EXPECT_EQ(d.keptParts[0].position, 0);
    // Two characters go in at position 1, before the footnote, so it moves from 5 to 7. The header
    // at 0 lies before the insertion and stays.
    EXPECT_EQ(d.keptParts[1].position, 7);
    d.erase(4, 4);  // from inside the first paragraph past the footnote
    EXPECT_EQ(d.keptParts.size(), 2u);
    // The text was "aXYbc\rdef", and positions 4 to 7, "c\rde", were removed. The footnote at 7
    // lay inside that range, so it falls back to its start, 4, instead of going with the text.
    EXPECT_EQ(d.keptParts[1].position, 4);
    EXPECT_EQ(d.flatText(), U"aXYbf");
    expectRoundTrip(d);
}

TEST(RtfWordProcessorTest, EditsKeepTableMarksWhereTheirParagraphsEnd) {
    RichDocument d = read("\\trowd\\cellx100\\cellx200\\pard\\intbl ab\\cell cd\\cell\\row\\pard after\\par");
    // Breaking the first cell's paragraph: the cell mark stays on the second half.
    d.insert(1, RichDocument::fromPlainText(U"\r"));
    // "ab" is now "a" and "b", so the paragraphs are "a", "b", "cd" and "after", and the Row mark
    // has moved from index 1 to 2 with its text.
    ASSERT_EQ(d.paragraphCount(), 4);
    EXPECT_EQ(d.paragraph(0).mark, RichMark::Paragraph);
    EXPECT_EQ(d.paragraph(1).mark, RichMark::Cell);
    EXPECT_EQ(d.paragraph(2).mark, RichMark::Row);
    // Joining them again gives the cell back its one paragraph.
    d.erase(1, 1);
    ASSERT_EQ(d.paragraphCount(), 3);
    EXPECT_EQ(d.paragraph(0).mark, RichMark::Cell);
    ASSERT_EQ(d.rows().size(), 1u);
    // The cell ends are worked out from the marks as they now stand, so they fit the joined
    // paragraphs again.
    EXPECT_EQ(d.rows()[0].cellEnds, (std::vector<int>{0, 1}));
}

TEST(RtfWordProcessorTest, KeptGroupsThatNeverCloseAreReadAsOthers) {
    // \bin9999 announces far more raw bytes than are left, so the input ends inside the header
    // group. Without its end the group cannot be kept, and its "x" must not slip into the body
    // either.
    const RichDocument d = read("a{\\header x\\bin9999 {");
    EXPECT_TRUE(d.keptParts.empty());
    EXPECT_EQ(plainText(d, 0), "a");
    // This header is closed, but it stands inside a \* group that is skipped as a whole, so it
    // does not count as a header of the document.
    const RichDocument inner = read("{\\*\\pgdsctbl{\\pgdsc0{\\header h}}}b");
    EXPECT_TRUE(inner.keptParts.empty());
    EXPECT_EQ(plainText(inner, 0), "b");
}

// The least form that can hold a rich edit. The control is made with the form as its parent object
// and is reached through the public pointer.
class RichEditForm : public TForm {
public:
    explicit RichEditForm(TComponent* owner) : TForm(owner, "TRichEditForm", "RichEditForm") {
        RichEdit1 = create<TRichEdit>("RichEdit1");
    }
    TRichEdit* RichEdit1;
};

class RtfRichEditSaveTest : public testing_support::AppFixture {};

// A template loaded into the rich edit and saved: nothing the edit cannot show is lost, and the
// page and language are the settings'.
TEST_F(RtfRichEditSaveTest, ASavedTemplateKeepsHeaderFooterTableAndHiddenText) {
    auto* form = createForm<RichEditForm>();
    testing_support::TempFolder dir;
    const std::string in = std::string(PRESSVANE_FIXTURES) + "/rtf/quote-letter.rtf";
    const std::string out = dir.path() + "saved.rtf";
    form->RichEdit1->LoadFromFile(in);
    // SaveToFile takes nothing but a path, so the page and language settings must be on the
    // control before it is called.
    form->RichEdit1->setWriteOptions(rtfWriteOptions({20, 20, 15, 15, false}, "uk"));
    form->RichEdit1->SaveToFile(out);

    const std::string saved = rtl::readWholeFile(out);
    // The expected parts are read straight from the fixture and not through the control, so a part
    // lost while loading is noticed as well.
    const RichDocument original = readRtf(fixture("quote-letter.rtf")).document;
    for (const RichKeptPart& k : original.keptParts) EXPECT_NE(saved.find(k.source), std::string::npos);
    EXPECT_NE(saved.find("\\deflang2057"), std::string::npos);
    const RichDocument d = readRtf(saved).document;
    // 20 mm and 15 mm come to 1134 and 850 twips, which are also the margins of the letter itself.
    EXPECT_EQ(d.page, (RichPageSetup{11906, 16838, 1134, 1134, 850, 850}));
    EXPECT_EQ(d.rows().size(), 1u);
    EXPECT_EQ(hiddenText(d), U"internal: check credit first ");
    EXPECT_EQ(d.keptParts, original.keptParts);
}

}  // namespace
