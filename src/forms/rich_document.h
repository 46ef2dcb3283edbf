#pragma once

#include "forms/types.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace forms {

// Character attributes of rich text. The size is in half points, as RTF keeps it; clDefault is
// the reader's automatic colour and, for the highlight, no highlight. Hidden text is kept and written
// back but neither shown nor printed. A symbol font (one whose characters are pictures, such as tick
// boxes) holds Unicode characters like any other; the writer gives them back as the font's own bytes.
enum class RichScript : std::uint8_t { Normal, Super, Sub };

struct RichCharFormat {
    std::string font = "Arial";  // Windows-1252
    int halfPoints = 24;
    TFontStyles style = 0;
    TColor color = clDefault;
    bool hidden = false;
    RichScript script = RichScript::Normal;
    bool caps = false;
    bool smallCaps = false;
    TColor highlight = clDefault;
    bool symbolFont = false;
    bool operator==(const RichCharFormat&) const = default;
};

enum class RichAlignment { Left, Centre, Right, Justify };

enum class RichTabKind : std::uint8_t { Left, Centre, Right, Decimal };
enum class RichTabLeader : std::uint8_t { None, Dots, MiddleDots, Hyphens, Underline, ThickLine, Equals };

// A tab stop; a position alone (in twips) is a left tab without a leader.
struct RichTabStop {
    int position = 0;
    RichTabKind kind = RichTabKind::Left;
    RichTabLeader leader = RichTabLeader::None;
    RichTabStop() = default;
    RichTabStop(int at, RichTabKind k = RichTabKind::Left, RichTabLeader l = RichTabLeader::None)
        : position(at), kind(k), leader(l) {}
    operator int() const { return position; }
    bool operator==(const RichTabStop&) const = default;
};

enum class RichBorderStyle : std::uint8_t { None, Single, Thick, Double, Dotted, Dashed, Hairline };

// One side of a border; width and space in twips.
struct RichBorder {
    RichBorderStyle style = RichBorderStyle::None;
    int width = 0;
    TColor color = clDefault;
    int space = 0;
    bool operator==(const RichBorder&) const = default;
};

struct RichBorders {
    RichBorder top, left, bottom, right;
    bool operator==(const RichBorders&) const = default;
};

// Background of a paragraph or cell: a fill colour and a shade in hundredths of a percent.
struct RichShading {
    TColor color = clDefault;
    int percent = 0;
    bool operator==(const RichShading&) const = default;
};

// Paragraph attributes; indents, spaces and tab stops are in twips (1/20 point). A line spacing of
// 0 is single; above 0 at least that much, below 0 exactly that much, and with lineMultiple set it
// counts in 240ths of a line. A list paragraph names the word processor's list (listOverride, the
// "\ls" number, and its level); what the paragraph shows as its number is RichParagraph::listText.
// A paragraph in a table cell has inTable set; where its cell and row end is RichParagraph::mark.
struct RichParaFormat {
    RichAlignment alignment = RichAlignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    std::vector<RichTabStop> tabs;
    bool bullet = false;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;
    bool lineMultiple = false;
    bool pageBreakBefore = false;
    RichBorders borders;
    RichShading shading;
    int listOverride = 0;
    int listLevel = 0;
    bool inTable = false;
    bool operator==(const RichParaFormat&) const = default;
};

enum class RichMerge : std::uint8_t { None, First, Continue };
enum class RichCellAlign : std::uint8_t { Top, Centre, Bottom };

// A cell's padding on one side as a word processor gives it: a width and its unit (3 twips, 0 not
// given, as RTF's "\trpaddfN" says).
struct RichPadding {
    int width = 0;
    int unit = 0;
    bool operator==(const RichPadding&) const = default;
};

// A cell of a table row: its right edge in twips from the row's origin (RTF's "\cellx"), and its
// own padding, which stands before the row's.
struct RichCell {
    int rightEdge = 0;
    RichMerge merge = RichMerge::None;          // across
    RichMerge verticalMerge = RichMerge::None;  // down
    RichBorders borders;
    RichShading shading;
    RichCellAlign vertical = RichCellAlign::Top;
    RichPadding paddingLeft, paddingTop, paddingBottom, paddingRight;
    bool operator==(const RichCell&) const = default;
};

// A table row: its cells, where it stands (alignment and left indent), the gap either side of a
// cell's text, the cells' padding (left, top, bottom, right), the least height (below 0: exactly)
// and whether it repeats as a heading row.
struct RichRow {
    std::vector<RichCell> cells;
    RichAlignment alignment = RichAlignment::Left;
    int leftIndent = 0;
    int gap = 0;
    RichPadding paddingLeft, paddingTop, paddingBottom, paddingRight;
    int height = 0;
    bool header = false;
    bool operator==(const RichRow&) const = default;
};

// What a paragraph's mark ends: the paragraph, the paragraph and its table cell, or the paragraph,
// its cell and its row (the row's definition is then on that paragraph).
enum class RichMark : std::uint8_t { Paragraph, Cell, Row };

// The document's paper and margins in twips; 0 is "not given" (the writer writes nothing then).
struct RichPageSetup {
    int width = 0;
    int height = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    bool operator==(const RichPageSetup&) const = default;
};

// A part of a document that the rich edit does not show: page headers and footers, text frames and
// footnotes. Its source is the exact RTF group as read (braces included) and goes back unchanged;
// it stands before the character at its position.
enum class RichKeptKind : std::uint8_t { Header, Footer, Frame, Footnote };

struct RichKeptPart {
    RichKeptKind kind = RichKeptKind::Header;
    std::string source;
    int position = 0;
    bool operator==(const RichKeptPart&) const = default;
};

// A font of the file's own table, kept with the kept parts since their source refers to it by number.
struct RichSourceFont {
    int number = 0;
    std::string name;  // Windows-1252
    int charset = 0;
    bool operator==(const RichSourceFont&) const = default;
};

// U+2028 inside a paragraph is a line break that starts no new paragraph.
constexpr char32_t kRichLineBreak = 0x2028;

struct RichParagraph {
    RichParaFormat format;
    std::u32string text;                 // Unicode code points
    std::vector<std::uint32_t> formats;  // one entry per character: an index into the document's formats
    std::u32string listText;             // the number or bullet a list paragraph shows, with its tab
    RichMark mark = RichMark::Paragraph;
    RichRow row;  // when mark is Row
};

// The paragraphs of one table row: first..last, and for each cell the index of its last paragraph.
struct RichRowRange {
    int first = 0;
    int last = 0;
    std::vector<int> cellEnds;
};

// A rich-text document: paragraphs of Unicode characters, each character with its attributes.
// There is always at least one paragraph. Positions count one per character and one per paragraph
// mark between paragraphs, so the last paragraph has no mark of its own and length() is the
// characters plus the paragraphs less one.
class RichDocument {
public:
    RichDocument();

    // A document of plain text: CR LF, CR and LF each end a paragraph, a vertical tab breaks a line
    // and other control characters but the tab are dropped.
    static RichDocument fromPlainText(const std::u32string& text, const RichCharFormat& format = {});
    // The same from Windows-1252 text.
    static RichDocument fromCp1252(const std::string& text, const RichCharFormat& format = {});

    int paragraphCount() const { return static_cast<int>(paragraphs_.size()); }
    const RichParagraph& paragraph(int i) const { return paragraphs_[static_cast<std::size_t>(i)]; }
    RichParaFormat& paragraphFormat(int i) { return paragraphs_[static_cast<std::size_t>(i)].format; }
    const RichCharFormat& format(std::uint32_t index) const { return formats_[index]; }
    const RichCharFormat& charFormat(int paragraph, int offset) const {
        return formats_[paragraph_(paragraph).formats[static_cast<std::size_t>(offset)]];
    }
    std::uint32_t intern(const RichCharFormat& f);

    // Builders for readers: text goes to the last paragraph.
    void append(char32_t c, std::uint32_t format);
    void appendParagraph(const RichParaFormat& f);
    RichParaFormat& lastParagraphFormat() { return paragraphs_.back().format; }
    RichParagraph& lastParagraph() { return paragraphs_.back(); }
    RichParagraph& paragraphAt(int i) { return paragraphs_[static_cast<std::size_t>(i)]; }

    // The table rows: runs of paragraphs in table cells that end with a row mark.
    std::vector<RichRowRange> rows() const;

    // What the document keeps besides its text. The source fonts and colours are the file's own
    // tables, held only while kept parts or lists refer to them; they are not part of equality.
    RichPageSetup page;
    int language = 1033;     // the document's language ("\deflang"; US English when not given)
    std::string listSource;  // the word processor's list tables as read, for the list paragraphs
    std::vector<RichKeptPart> keptParts;
    std::vector<RichSourceFont> sourceFonts;
    int sourceDefaultFont = 0;         // the file's "\deff": the font of kept text that names none
    std::vector<TColor> sourceColors;  // entry 0 first; clDefault for an automatic entry
    bool holdsKeptParts() const { return !keptParts.empty(); }
    // Removes the last paragraph and the mark before it; the only paragraph stays.
    void removeLastParagraph() {
        if (paragraphs_.size() > 1) paragraphs_.pop_back();
    }

    int length() const;
    // The text on the position scale: each paragraph mark is a CR.
    std::u32string flatText() const;
    // Paragraph index and offset of a position (clamped to the document).
    std::pair<int, int> locate(int pos) const;
    int positionOf(int paragraph, int offset) const;

    // Attributes of the character at pos (the one before it at a paragraph's end), or of the
    // document's first character format when the paragraph is empty.
    RichCharFormat charFormatAt(int pos) const;
    // The paragraph format of the paragraph holding pos.
    RichParaFormat paraFormatAt(int pos) const;

    RichDocument copy(int start, int length) const;
    void erase(int start, int length);
    // Inserts the piece at pos: its first paragraph joins the paragraph at pos, its paragraph
    // marks split it. Returns the position after the inserted piece.
    int insert(int pos, const RichDocument& piece);
    // Replaces a range with plain text (CR LF, CR and LF break paragraphs), all in one format.
    int replace(int start, int length, const std::u32string& text, const RichCharFormat& format);

    // Changes the attributes of every character in the range.
    template <class F>
    void editCharFormats(int start, int length, F&& edit);
    // Changes the paragraph format of every paragraph that the range touches.
    template <class F>
    void editParaFormats(int start, int length, F&& edit);

    // Position of the first match inside [start, end), or -1. Case-sensitive unless told; a whole
    // word has no letter or digit on either side.
    int find(const std::u32string& what, int start, int end, bool matchCase, bool wholeWord) const;

    // Equal text and equal attributes, whatever the format tables hold, with equal page, language,
    // lists and kept parts.
    bool operator==(const RichDocument& o) const;

private:
    const RichParagraph& paragraph_(int i) const { return paragraphs_[static_cast<std::size_t>(i)]; }
    void shiftKeptParts(int from, int by);
    std::vector<RichParagraph> paragraphs_;
    std::vector<RichCharFormat> formats_;
};

// Windows-1252 bytes and code points. A code point Windows-1252 cannot hold becomes "?".
char32_t cp1252ToCodePoint(unsigned char c);
// 0 when the code point has no Windows-1252 byte.
int codePointToCp1252(char32_t c);
std::u32string cp1252ToUnicode(const std::string& s);
std::string unicodeToCp1252(const std::u32string& s);

template <class F>
void RichDocument::editCharFormats(int start, int length, F&& edit) {
    if (length <= 0) return;
    auto [p, o] = locate(start);
    int left = length;
    while (left > 0 && p < paragraphCount()) {
        RichParagraph& para = paragraphs_[static_cast<std::size_t>(p)];
        while (left > 0 && o < static_cast<int>(para.text.size())) {
            RichCharFormat f = formats_[para.formats[static_cast<std::size_t>(o)]];
            edit(f);
            para.formats[static_cast<std::size_t>(o)] = intern(f);
            ++o;
            --left;
        }
        --left;  // the paragraph mark
        ++p;
        o = 0;
    }
}

template <class F>
void RichDocument::editParaFormats(int start, int length, F&& edit) {
    const int first = locate(start).first;
    const int last = locate(length > 0 ? start + length - 1 : start).first;
    for (int p = first; p <= last; ++p) edit(paragraphs_[static_cast<std::size_t>(p)].format);
}

}  // namespace forms
