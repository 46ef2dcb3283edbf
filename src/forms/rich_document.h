#pragma once

#include "forms/types.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace forms {

// Character attributes of rich text. The size is in half points, as RTF keeps it; clDefault is
// the reader's automatic colour.
struct RichCharFormat {
    std::string font = "Arial";  // Windows-1252
    int halfPoints = 24;
    TFontStyles style = 0;
    TColor color = clDefault;
    bool operator==(const RichCharFormat&) const = default;
};

enum class RichAlignment { Left, Centre, Right, Justify };

// Paragraph attributes; indents and tab stops are in twips (1/20 point).
struct RichParaFormat {
    RichAlignment alignment = RichAlignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    std::vector<int> tabs;
    bool bullet = false;
    bool operator==(const RichParaFormat&) const = default;
};

// U+2028 inside a paragraph is a line break that starts no new paragraph.
constexpr char32_t kRichLineBreak = 0x2028;

struct RichParagraph {
    RichParaFormat format;
    std::u32string text;                 // Unicode code points
    std::vector<std::uint32_t> formats;  // one entry per character: an index into the document's formats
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

    // Equal text and equal attributes, whatever the format tables hold.
    bool operator==(const RichDocument& o) const;

private:
    const RichParagraph& paragraph_(int i) const { return paragraphs_[static_cast<std::size_t>(i)]; }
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
