/*
 * Tests the RTF reader and writer and the document model between them. Reader tests feed in small
 * RTF strings and check paragraphs, characters, formats and the count of dropped pictures. Writer
 * tests look for exact bytes, because the header, the font table and the font switches have a
 * fixed form that code joining reports relies on. A fixture with many kinds of formatting then
 * goes through writing and reading again, and also serves the tests of searching and editing.
 */
#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using forms::RichAlignment;
using forms::RichCharFormat;
using forms::RichDocument;
using forms::RichParaFormat;

std::u32string text(const RichDocument& d, int p) { return d.paragraph(p).text; }

TEST(RtfReaderTest, ReadsTheWizardHeaderAndItsFirstParagraphs) {
    // The space after \b0 only ends the control word, so the second paragraph is empty. The final
    // \par closes that paragraph and does not open a third. \fs counts half points: 24 is 12
    // points.
    const auto r = forms::readRtf(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 X;}}\r\n"
        "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\qc \\f0\\fs24 \\b Title\\par\\b0 \\par\r\n}");
    const RichDocument& d = r.document;
    ASSERT_EQ(d.paragraphCount(), 2);
    EXPECT_EQ(text(d, 0), U"Title");
    EXPECT_EQ(d.paragraph(0).format.alignment, RichAlignment::Centre);
    const RichCharFormat f = d.charFormat(0, 0);
    EXPECT_EQ(f.font, "X");
    EXPECT_EQ(f.halfPoints, 24);
    EXPECT_EQ(f.style, forms::fsBold);
    EXPECT_EQ(text(d, 1), U"");
}

TEST(RtfReaderTest, ReadsCharactersAndSkipsWhatItDoesNotShow) {
    struct Case {
        const char* body;
        std::u32string expected;
    };
    const Case cases[] = {
        {"\\u9472?", U"\u2500"},
        {"\\uc0\\u9472 x", U"\u2500x"},
        {"\\uc2\\u9472 ab c", U"\u2500 c"},
        {"\\u-4064?", U"\uF020"},
        {"\\u-10179?\\u-8704?", U"\U0001F600"},
        {"\\'a3", U"\u00a3"},
        {"\\'80", U"\u20ac"},
        {"\\'zzok", U"ok"},
        {"a\\\\b\\{c\\}", U"a\\b{c}"},
        {"a\\tab b\\line c", U"a\tb\u2028c"},
        {"{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt Hi}}", U"Hi"},
        {"{\\field{\\fldinst INCLUDEPICTURE x}{\\fldrslt Hi}}", U"Hi"},
        {"{\\*\\unknowndest secret}a\\unknownword b", U"ab"},
        {"a{\\pict\\wmetafile8 0123abcd}b", U"ab"},
        {"a\\bin5 {}{}\\b", U"ab"},
        {"{\\stylesheet{\\s1 Heading;}}a", U"a"},
        {"\\emdash\\~", U"\u2014\u00a0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The space after \ansi ends that control word; without it a body that starts with a
        // letter would become part of the word.
        const RichDocument d = forms::readRtf(std::string("{\\rtf1\\ansi ") + c.body + "}").document;
        ASSERT_EQ(d.paragraphCount(), 1);
        EXPECT_EQ(text(d, 0), c.expected);
    }
}

TEST(RtfReaderTest, MissingTableEntriesGiveTheDefaults) {
    // There is no colour or font table here, so \cf1 and \f7 point at nothing and must fall back
    // without an error.
    const RichDocument d = forms::readRtf("{\\rtf1 \\cf1\\strike a\\f7 b}").document;
    EXPECT_EQ(d.charFormat(0, 0).color, forms::clDefault);
    EXPECT_EQ(d.charFormat(0, 0).style, forms::fsStrikeOut);
    EXPECT_EQ(d.charFormat(0, 1).font, RichCharFormat{}.font);
}

TEST(RtfReaderTest, TheLastParEndsTheLastParagraph) {
    struct Case {
        const char* rtf;
        int paragraphs;
    };
    // \par ends a paragraph, and a new one exists only if something follows. So "a\par" is one
    // paragraph, "a\par\par" has an empty second one, and a lone \par gives the same count as an
    // empty file.
    const Case cases[] = {
        {"{\\rtf1 a\\par}", 1}, {"{\\rtf1 a\\par b}", 2}, {"{\\rtf1 a\\par\\par}", 2},
        {"{\\rtf1 }", 1},       {"{\\rtf1 \\par}", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(forms::readRtf(c.rtf).document.paragraphCount(), c.paragraphs);
    }
}

TEST(RtfReaderTest, ListsAndBulletsMarkTheirParagraphs) {
    // The first paragraph uses the older \pn bullets and the second a list reference with
    // \listtext. In both the marker text is left out and only the bullet flag set. \pard resets
    // the format, so the third has none.
    const RichDocument d =
        forms::readRtf(
            "{\\rtf1 {\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}\\fi-360\\li720 one\\par"
            "\\pard\\ls1{\\listtext\\'95\\tab}two\\par\\pard three\\par}")
            .document;
    ASSERT_EQ(d.paragraphCount(), 3);
    EXPECT_EQ(text(d, 0), U"one");
    EXPECT_TRUE(d.paragraph(0).format.bullet);
    EXPECT_EQ(d.paragraph(0).format.leftIndent, 720);
    EXPECT_EQ(d.paragraph(0).format.firstIndent, -360);
    EXPECT_TRUE(d.paragraph(1).format.bullet);
    EXPECT_FALSE(d.paragraph(2).format.bullet);
}

TEST(RtfReaderTest, PicturesAndObjectsAreCountedOnce) {
    const auto r = forms::readRtf(
        "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip 00}}{\\nonshppict{\\pict\\wmetafile8 00}}"
        "{\\object\\objemb{\\*\\objdata 00}{\\result{\\pict 00}}}b}");
    // The \shppict and \nonshppict groups are two forms of one picture, and the object's \result
    // is a picture of the object itself. That makes two items, though three \pict groups occur.
    EXPECT_EQ(r.droppedPictures, 2);
    EXPECT_EQ(text(r.document, 0), U"ab");
}

TEST(RtfReaderTest, BrokenInputEndsCleanly) {
    // A reader that called itself once per group could run out of stack at this depth. The "x"
    // inside must still come out as text.
    const std::string deep = "{\\rtf1 " + std::string(100000, '{') + "x";
    // The others cover a \bin length beyond the end of the data, unclosed groups, a backslash as
    // the last byte, numbers too large for an int and more closing braces than opening ones.
    const std::string cases[] = {deep,
                                 "{\\rtf1 \\bin999999999 abc",
                                 "{\\rtf1 abc",
                                 "{\\rtf1 abc\\",
                                 "{\\rtf1 \\fs99999999999999999999 a}",
                                 "{\\rtf1 \\u99999999999 a}}}}}"};
    for (const std::string& c : cases) {
        SCOPED_TRACE(c.substr(0, 40));
        EXPECT_NO_THROW(forms::readRtf(c));
    }
    EXPECT_EQ(text(forms::readRtf(deep).document, 0), U"x");
}

TEST(RtfReaderTest, BytesThatAreNotRtfLoadAsPlainText) {
    // Without the RTF opening the bytes are read as text in the Windows code page, where A3 is the
    // pound sign.
    const RichDocument d = forms::readRtf("a\r\n\xa3").document;
    ASSERT_EQ(d.paragraphCount(), 2);
    EXPECT_EQ(text(d, 1), U"\u00a3");
}

TEST(RtfWriterTest, EscapesText) {
    struct Case {
        std::u32string in;
        const char* out;
    };
    const Case cases[] = {
        {U"a\\b{c}", "a\\\\b\\{c\\}"},
        {U"\u00a3", "\\'a3"},
        {U"\u20ac", "\\'80"},
        {U"\u2500", "\\u9472?"},
        {U"\U0001F600", "\\u-10179?\\u-8704?"},
        {U"a\tb", "a\\tab b"},
        {U"a\x01\x1f"
         U"b",
         "ab"},
    };
    for (const Case& c : cases) {
        const std::string rtf = forms::writeRtf(RichDocument::fromPlainText(c.in));
        SCOPED_TRACE(rtf);
        // The match includes the start of the run and the end of the file, so extra text on either
        // side of the escaped part would fail.
        EXPECT_NE(rtf.find(std::string("{\\f0\\fs24 ") + c.out + "}\\par\r\n}\r\n"), std::string::npos);
    }
}

TEST(RtfWriterTest, HeaderOpensTheFileAndTheFontTableEndsAtTheFirstDoubleBrace) {
    RichDocument d = RichDocument::fromPlainText(U"ab");
    // One character in another font is enough to need a second entry in the font table.
    d.editCharFormats(1, 1, [](RichCharFormat& f) { f.font = "Courier New"; });
    const std::string rtf = forms::writeRtf(d);
    EXPECT_EQ(rtf.substr(0, rtf.find("}}") + 2),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
              "{\\f1\\fnil\\fcharset0 Courier New;}}");
    EXPECT_EQ(rtf.find("pard"), rtf.find("\\viewkind4\\uc1\\pard") + 15);
    EXPECT_NE(rtf.find("{\\f0\\fs24 a}{\\f1\\fs24 b}\\par\r\n}\r\n"), std::string::npos);
}

RichDocument richFixture() {
    RichDocument d;
    auto add = [&](const std::u32string& s, RichCharFormat f) {
        // Formats are held once in the document and characters refer to them by the index that
        // intern returns.
        const std::uint32_t i = d.intern(f);
        for (char32_t c : s) d.append(c, i);
    };
    RichParaFormat centred;
    centred.alignment = RichAlignment::Centre;
    // A new document already has paragraph 0, so the first format is set in place and not
    // appended.
    d.paragraphFormat(0) = centred;
    add(U"Title ", {"Times New Roman", 32, forms::fsBold, forms::clDefault});
    add(U"red", {"Arial", 20, forms::fsItalic | forms::fsUnderline, forms::clRed});
    // 21 half points is 10.5 points, a size that would be lost if whole points were stored.
    add(U" struck", {"Arial", 21, forms::fsStrikeOut, forms::RGB(1, 2, 3)});
    RichParaFormat tabs;
    tabs.alignment = RichAlignment::Right;
    for (int i = 1; i <= 7; ++i) tabs.tabs.push_back(i * 2000);
    tabs.leftIndent = 400;
    tabs.rightIndent = 200;
    tabs.firstIndent = -200;
    d.appendParagraph(tabs);
    add(U"a\tb\tc", {"Courier New", 24, 0, forms::clDefault});
    RichParaFormat bullet;
    bullet.bullet = true;
    bullet.alignment = RichAlignment::Justify;
    d.appendParagraph(bullet);
    add(U"point", {});
    // This leaves an empty bulleted paragraph, and the last append an empty one at the very end.
    // Both vanish easily on the way through a file.
    d.appendParagraph(bullet);
    d.appendParagraph({});
    add(U"\u250c\u2500\u252c\u2510 \u00e9\u20ac\U0001F600 x\u2028y", {"Courier New", 20, 0, forms::clDefault});
    d.appendParagraph({});
    return d;
}

TEST(RtfWriterTest, WhatIsWrittenReadsBackAndWritesTheSameBytes) {
    const RichDocument d = richFixture();
    const std::string first = forms::writeRtf(d);
    const RichDocument back = forms::readRtf(first).document;
    EXPECT_TRUE(back == d) << first;
    // Writing again must give the same bytes, so repeated loading and saving does not alter a
    // file.
    EXPECT_EQ(forms::writeRtf(back), first);
    // Every font switch has the form the report join renumbers.
    const std::regex fontWord("\\\\f[0-9]+");
    const std::regex joinable("\\\\f[0-9]+\\\\fs");
    // The header is cut off because the fonts listed in its table are not followed by \fs.
    const std::string body = first.substr(first.find("\\viewkind4"));
    const auto all = std::distance(std::sregex_iterator(body.begin(), body.end(), fontWord), std::sregex_iterator());
    const auto good = std::distance(std::sregex_iterator(body.begin(), body.end(), joinable), std::sregex_iterator());
    EXPECT_GT(all, 0);
    EXPECT_EQ(all, good);
    // An empty paragraph of an unchanged format is a line of its own.
    EXPECT_NE(first.find("\r\n\\par\r\n"), std::string::npos);
}

TEST(RtfWriterTest, EscapeTextForSplicing) {
    // CR LF is one break and not two. It becomes \line and not \par, so the text can go into the
    // middle of a paragraph without ending it.
    EXPECT_EQ(forms::rtfEscapeText("x\r\ny"), "x\\line y");
    EXPECT_EQ(forms::rtfEscapeText("a\rb\nc"), "a\\line b\\line c");
    EXPECT_EQ(forms::rtfEscapeText("{\\}\t\xa3\x01"), "\\{\\\\\\}\\tab \\'a3");
}

TEST(RichDocumentTest, FindReplaceAndRangesKeepFormatting) {
    RichDocument d = richFixture();
    const int at = d.find(U"point", 0, d.length(), true, false);
    EXPECT_EQ(at, d.positionOf(2, 0));
    EXPECT_EQ(d.find(U"POINT", 0, d.length(), true, false), -1);
    EXPECT_EQ(d.find(U"POINT", 0, d.length(), false, false), at);
    // "Title " is six characters, so "red" starts at 6. The last argument asks for whole words,
    // which is why "re" inside "red" is not found.
    EXPECT_EQ(d.find(U"red", 0, d.length(), true, true), 6);
    EXPECT_EQ(d.find(U"re", 0, d.length(), true, true), -1);
    const RichCharFormat bold = d.charFormat(0, 0);
    // Seven letters replace five, so index 6 is the last new one and must be bold like the rest.
    // Later positions move up by two, which makes the earlier result of find out of date; the copy
    // below asks positionOf again.
    d.replace(0, 5, U"Heading", d.charFormatAt(1));
    EXPECT_EQ(d.paragraph(0).text.substr(0, 8), U"Heading ");
    EXPECT_EQ(d.charFormat(0, 6), bold);
    const RichDocument piece = d.copy(d.positionOf(1, 2), 6);  // "b\tc" + mark + "po"
    ASSERT_EQ(piece.paragraphCount(), 2);
    EXPECT_EQ(piece.paragraph(1).text, U"po");
    RichDocument e;
    e.insert(0, piece);
    EXPECT_EQ(e.flatText(), U"b\tc\rpo");
    EXPECT_EQ(e.charFormat(0, 0).font, "Courier New");
    // Removes "c", the paragraph mark and "p". With the mark gone the two paragraphs become one.
    e.erase(2, 3);
    EXPECT_EQ(e.flatText(), U"b\to");
}

}  // namespace
