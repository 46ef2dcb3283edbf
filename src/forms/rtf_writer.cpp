/*
 * Turns a rich document into RTF text in two passes over its paragraphs. The first pass builds
 * paragraph and row words into a scratch string that is thrown away, only to number the fonts and
 * colours in the shared Tables object, because the header has to list them before any text. The
 * second pass writes the paragraphs, looking up the same numbers and slipping in table rows and
 * kept source parts at their places. The small append functions add to one output string, and the
 * Tables object must be complete before it is written. Two further functions build the page and
 * language options from settings and escape loose text for splicing into RTF.
 */
#include "forms/rtf_writer.h"

#include "forms/rtf_code_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace forms {

namespace {

void appendInt(std::string& out, long long v) { out += std::to_string(v); }

// The masks keep both table indexes within 0 to 15, so 0xB7 gives \'b7.
void appendHex(std::string& out, int b) {
    static const char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[(b >> 4) & 15];
    out += digits[b & 15];
}

void appendUnicodeWord(std::string& out, char32_t unit) {
    out += "\\u";
    appendInt(out, static_cast<std::int16_t>(static_cast<std::uint16_t>(unit)));
    out += '?';
}

// One character of run text.
void appendChar(std::string& out, char32_t c) {
    // These three are RTF syntax and need a backslash to stand as text.
    if (c == '\\' || c == '{' || c == '}') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (c == '\t') {
        out += "\\tab ";
    } else if (c == kRichLineBreak) {
        out += "\\line ";
    } else if (c < 0x20 || c == 0x7F) {
        // Control characters have no place in the text.
    } else if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (const int b = codePointToCp1252(c); b != 0 && !(b >= 0x80 && b < 0xA0 && c < 0xA0)) {
        appendHex(out, b);
    } else if (c >= 0x10000 && c <= 0x10FFFF) {
        const char32_t v = c - 0x10000;
        appendUnicodeWord(out, 0xD800 + (v >> 10));
        appendUnicodeWord(out, 0xDC00 + (v & 0x3FF));
    } else if (c < 0x10000) {
        appendUnicodeWord(out, c);
    }
}

// Works on the name's bytes, not on code points, so nothing is converted: byte 0xE9 becomes \'e9
// and ";" becomes \'3b. Braces and backslashes are escaped by appendChar.
std::string escapeName(const std::string& name) {
    std::string out;
    for (char c : name) {
        const unsigned char b = static_cast<unsigned char>(c);
        // ";" would end the entry; control characters and bytes from 0x7F keep their byte.
        if (c == ';' || b < 0x20 || b >= 0x7F)
            appendHex(out, b);
        else
            appendChar(out, b);
    }
    return out;
}

// The file's font and colour tables: what the document keeps holds its numbers, the rest is
// numbered by first use in the free places.
class Tables {
public:
    // Source fonts come in with the numbers they had. Entry 0 of the source colours is the
    // automatic colour and is skipped, so entry 1 lands at index 0 of colors_ and is still colour
    // number 1.
    explicit Tables(const RichDocument& d) {
        for (const RichSourceFont& f : d.sourceFonts) fonts_.push_back(f);
        if (!d.sourceColors.empty()) colors_.assign(d.sourceColors.begin() + 1, d.sourceColors.end());
    }

    // Returns the number of the font with this name and character set, adding it if there is none.
    // The same name as a symbol font and as a text font makes two entries, because the character
    // set decides how the bytes are read.
    int font(const std::string& name, bool symbol) {
        const int charset = symbol ? 2 : 0;
        for (const RichSourceFont& f : fonts_)
            if (f.charset == charset && f.name == name) return f.number;
        // The lowest unused number is taken: with 0, 1 and 3 in use, the new font becomes 2.
        int free = 0;
        while (std::any_of(fonts_.begin(), fonts_.end(), [&](const RichSourceFont& f) { return f.number == free; }))
            ++free;
        fonts_.push_back({free, name, charset});
        return free;
    }
    // A font whose bytes read as Windows-1252, for text written outside the runs.
    int plainFont() {
        // Takes the lowest numbered font with character set 0, and adds the default font when the
        // table has none. The call can therefore change the table and must come before writeFonts.
        int lowest = -1;
        for (const RichSourceFont& f : fonts_)
            if (f.charset == 0 && (lowest < 0 || f.number < lowest)) lowest = f.number;
        return lowest >= 0 ? lowest : font(RichCharFormat{}.font, false);
    }
    // 0 for the automatic colour.
    int color(TColor c) {
        if (c == clDefault) return 0;
        // System colours are resolved to plain RGB first, so the same shade asked for in two ways
        // shares one entry.
        const TColor rgb = ColorToRGB(c) & 0xFFFFFF;
        auto it = std::find(colors_.begin(), colors_.end(), rgb);
        if (it == colors_.end()) it = colors_.insert(colors_.end(), rgb);
        // Numbers start at 1, because 0 is the automatic colour.
        return static_cast<int>(it - colors_.begin()) + 1;
    }

    void writeFonts(std::string& out) const {
        // Filling gaps can put a low number after a high one in fonts_, so a sorted copy is
        // written and the table itself stays as it is.
        std::vector<RichSourceFont> sorted = fonts_;
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
        out += "{\\fonttbl";
        for (const RichSourceFont& f : sorted) {
            out += "{\\f";
            appendInt(out, f.number);
            out += "\\fnil\\fcharset";
            appendInt(out, f.charset);
            out += ' ';
            out += escapeName(f.name);
            out += ";}";
        }
        out += "}\r\n";
    }
    void writeColors(std::string& out) const {
        if (colors_.empty()) return;
        // The lone ";" is the empty entry 0, the automatic colour.
        out += "{\\colortbl ;";
        for (TColor c : colors_) {
            // An automatic entry from the source writes only its ";", which holds its place so
            // that the colours after it keep their numbers.
            if (c != clDefault) {
                out += "\\red";
                appendInt(out, GetRValue(c));
                out += "\\green";
                appendInt(out, GetGValue(c));
                out += "\\blue";
                appendInt(out, GetBValue(c));
            }
            out += ';';
        }
        out += "}\r\n";
    }
    bool noFonts() const { return fonts_.empty(); }

private:
    std::vector<RichSourceFont> fonts_;
    // The colour at index i has number i + 1. Entries are only added at the end; moving or
    // removing one would break the numbers already given out.
    std::vector<TColor> colors_;
};

void appendWord(std::string& out, const char* w, int v) {
    out += w;
    appendInt(out, v);
}

void appendBorder(std::string& out, Tables& t, const char* side, const RichBorder& b) {
    // A border equal to the default needs no words. Any other one registers its colour here, which
    // is why the first pass has to run this function too.
    if (b == RichBorder{}) return;
    // Indexed by the border style, so the order must follow that enum. The same holds for the
    // other word tables in this file that are indexed by an enum.
    static const char* const styles[] = {"\\brdrnone", "\\brdrs",    "\\brdrth",  "\\brdrdb",
                                         "\\brdrdot",  "\\brdrdash", "\\brdrhair"};
    out += side;
    out += styles[static_cast<int>(b.style)];
    if (b.width) appendWord(out, "\\brdrw", b.width);
    if (b.space) appendWord(out, "\\brsp", b.space);
    if (const int c = t.color(b.color)) appendWord(out, "\\brdrcf", c);
}

// Writes only what differs from the state after \pard, so the caller must have reset the paragraph
// before it. Left alignment and zero values therefore have no word.
void appendParaWords(std::string& out, Tables& t, const RichParaFormat& p, int symbolFont) {
    if (p.inTable) out += "\\intbl";
    switch (p.alignment) {
        case RichAlignment::Left:
            break;
        case RichAlignment::Centre:
            out += "\\qc";
            break;
        case RichAlignment::Right:
            out += "\\qr";
            break;
        case RichAlignment::Justify:
            out += "\\qj";
            break;
    }
    auto word = [&](const char* w, int v) {
        if (v != 0) appendWord(out, w, v);
    };
    word("\\fi", p.firstIndent);
    word("\\li", p.leftIndent);
    word("\\ri", p.rightIndent);
    word("\\sb", p.spaceBefore);
    word("\\sa", p.spaceAfter);
    word("\\sl", p.lineSpacing);
    if (p.lineMultiple) out += "\\slmult1";
    if (p.pageBreakBefore) out += "\\pagebb";
    word("\\ls", p.listOverride);
    word("\\ilvl", p.listLevel);
    appendBorder(out, t, "\\brdrt", p.borders.top);
    appendBorder(out, t, "\\brdrl", p.borders.left);
    appendBorder(out, t, "\\brdrb", p.borders.bottom);
    appendBorder(out, t, "\\brdrr", p.borders.right);
    word("\\shading", p.shading.percent);
    word("\\cbpat", t.color(p.shading.color));
    static const char* const kinds[] = {"", "\\tqc", "\\tqr", "\\tqdec"};
    static const char* const leaders[] = {"", "\\tldot", "\\tlmdot", "\\tlhyph", "\\tlul", "\\tlth", "\\tleq"};
    for (const RichTabStop& tab : p.tabs) {
        // The kind and leader words apply to the next \tx, so they have to come before the
        // position.
        out += kinds[static_cast<int>(tab.kind)];
        out += leaders[static_cast<int>(tab.leader)];
        appendWord(out, "\\tx", tab.position);
    }
    // A paragraph in a list takes its bullet from the list tables; only a bullet without a list
    // override needs this group. Byte b7 is the bullet in the Symbol font, hence \pnf with that
    // font's number.
    if (p.bullet && p.listOverride == 0) {
        out += "{\\*\\pn\\pnlvlblt";
        appendWord(out, "\\pnf", symbolFont);
        out += "\\pnindent0{\\pntxtb\\'b7}}";
    }
}

// A row's or a cell's padding where it is given: the widths, then their units ("\trpaddl108
// \trpaddfl3").
template <class Padded>
void appendPadding(std::string& out, const std::string& stem, const Padded& p) {
    // A side counts as given when its width or its unit is not zero, so a left width of 0 with
    // unit 3 still writes \trpaddl0 and \trpaddfl3.
    const std::pair<char, const RichPadding*> sides[] = {
        {'l', &p.paddingLeft}, {'t', &p.paddingTop}, {'b', &p.paddingBottom}, {'r', &p.paddingRight}};
    for (const auto& [side, pad] : sides)
        if (pad->width || pad->unit) appendWord(out, (stem + side).c_str(), pad->width);
    for (const auto& [side, pad] : sides)
        if (pad->width || pad->unit) appendWord(out, (stem + 'f' + side).c_str(), pad->unit);
}

void appendRowWords(std::string& out, Tables& t, const RichRow& r) {
    // \trowd resets the row to its defaults, so zero values below can be left out.
    out += "\\trowd";
    if (r.gap) appendWord(out, "\\trgaph", r.gap);
    if (r.leftIndent) appendWord(out, "\\trleft", r.leftIndent);
    if (r.alignment == RichAlignment::Centre) out += "\\trqc";
    if (r.alignment == RichAlignment::Right || r.alignment == RichAlignment::Justify) out += "\\trqr";
    if (r.height) appendWord(out, "\\trrh", r.height);
    appendPadding(out, "\\trpadd", r);
    if (r.header) out += "\\trhdr";
    static const char* const merges[] = {"", "\\clmgf", "\\clmrg"};
    static const char* const verticalMerges[] = {"", "\\clvmgf", "\\clvmrg"};
    static const char* const verticals[] = {"", "\\clvertalc", "\\clvertalb"};
    for (const RichCell& c : r.cells) {
        out += merges[static_cast<int>(c.merge)];
        out += verticalMerges[static_cast<int>(c.verticalMerge)];
        out += verticals[static_cast<int>(c.vertical)];
        appendBorder(out, t, "\\clbrdrt", c.borders.top);
        appendBorder(out, t, "\\clbrdrl", c.borders.left);
        appendBorder(out, t, "\\clbrdrb", c.borders.bottom);
        appendBorder(out, t, "\\clbrdrr", c.borders.right);
        appendPadding(out, "\\clpad", c);
        if (c.shading.percent) appendWord(out, "\\clshdng", c.shading.percent);
        if (const int k = t.color(c.shading.color)) appendWord(out, "\\clcbpat", k);
        // \cellx closes the cell's definition, so every other word of the cell must come before
        // it.
        appendWord(out, "\\cellx", c.rightEdge);
    }
}

// One character of a symbol font's run: its byte, or the character itself when the font has none.
void appendSymbolChar(std::string& out, const std::string& font, char32_t c) {
    // Tabs and line breaks are control words in any font and have no byte in the symbol font.
    if (c == '\t' || c == kRichLineBreak) {
        appendChar(out, c);
        return;
    }
    const int b = symbolByte(font, c);
    if (b >= 0x20)
        appendHex(out, b);
    else if (c >= 0x20 && c < 0x10000)
        appendUnicodeWord(out, c);
    else
        appendChar(out, c);
}

void appendRunWords(std::string& out, Tables& t, const RichCharFormat& cf, int font) {
    // Opens the run's group; the caller writes the text and the closing brace.
    appendWord(out, "{\\f", font);
    appendWord(out, "\\fs", cf.halfPoints);
    if (cf.style & fsBold) out += "\\b";
    if (cf.style & fsItalic) out += "\\i";
    if (cf.style & fsUnderline) out += "\\ul";
    if (cf.style & fsStrikeOut) out += "\\strike";
    if (const int c = t.color(cf.color)) appendWord(out, "\\cf", c);
    if (cf.hidden) out += "\\v";
    if (cf.script == RichScript::Super) out += "\\super";
    if (cf.script == RichScript::Sub) out += "\\sub";
    if (cf.caps) out += "\\caps";
    if (cf.smallCaps) out += "\\scaps";
    if (const int c = t.color(cf.highlight)) appendWord(out, "\\highlight", c);
    // The space ends the last control word. Without it, text starting with "5" after \fs24 would
    // read as \fs245.
    out += ' ';
}

void appendPageWords(std::string& out, const RichPageSetup& page) {
    const std::pair<const char*, int> words[] = {
        {"\\paperw", page.width},      {"\\paperh", page.height},   {"\\margl", page.marginLeft},
        {"\\margr", page.marginRight}, {"\\margt", page.marginTop}, {"\\margb", page.marginBottom},
    };
    // A size or margin of zero or less counts as not set and gets no word.
    for (const auto& [w, v] : words)
        if (v > 0) appendWord(out, w, v);
}

}  // namespace

std::string writeRtf(const RichDocument& d, const RtfWriteOptions& options) {
    // Fonts and colours are numbered by first use in the text: each paragraph's own colours, its
    // row's, then its characters'.
    Tables tables(d);
    // Maps a format's index to its font number; -1 marks a format not met yet. The second pass
    // reads it directly, so the first pass must have seen every format used in the text.
    std::vector<int> fontOf;
    auto formatFont = [&](std::uint32_t f) {
        if (fontOf.size() <= f) fontOf.resize(f + 1, -1);
        if (fontOf[f] < 0) {
            const RichCharFormat& cf = d.format(f);
            fontOf[f] = tables.font(cf.font, cf.symbolFont);
            // The colours are registered here for their side effect only; the returned numbers are
            // looked up again when the run is written.
            tables.color(cf.color);
            tables.color(cf.highlight);
        }
        return fontOf[f];
    };
    std::string scratch;
    bool bullets = false, listTexts = false;
    for (int p = 0; p < d.paragraphCount(); ++p) {
        const RichParagraph& para = d.paragraph(p);
        scratch.clear();
        // The symbol font has no number yet, and 0 will do because the scratch text is discarded.
        appendParaWords(scratch, tables, para.format, 0);
        if (para.mark == RichMark::Row) appendRowWords(scratch, tables, para.row);
        for (std::uint32_t f : para.formats) formatFont(f);
        bullets = bullets || (para.format.bullet && para.format.listOverride == 0);
        listTexts = listTexts || !para.listText.empty();
    }
    // A document without any characters would otherwise leave the font table empty.
    if (tables.noFonts()) tables.font(RichCharFormat{}.font, false);
    // The bullet and list text fonts are settled after the text's fonts, so they do not disturb
    // the numbering by first use, but before the tables are written.
    const int symbolFont = bullets ? tables.font("Symbol", true) : 0;
    const int listFont = listTexts ? tables.plainFont() : 0;

    std::string out;
    // A rough guess of two bytes per character plus the header, to save reallocations; the string
    // still grows when it is too low.
    out.reserve(static_cast<std::size_t>(d.length()) * 2 + 256 + d.listSource.size());
    // Kept parts take the file's default font; our own files name every run's font and keep \deff0.
    appendWord(out, "{\\rtf1\\ansi\\ansicpg1252\\deff", d.sourceFonts.empty() ? 0 : d.sourceDefaultFont);
    appendWord(out, "\\deflang", options.language.value_or(d.language));
    tables.writeFonts(out);
    tables.writeColors(out);
    if (!d.listSource.empty()) {
        out += d.listSource;
        out += "\r\n";
    }
    out += "{\\*\\generator Pressvane;}";
    appendPageWords(out, options.page.value_or(d.page));
    out += "\\viewkind4\\uc1\\pard";

    // Kept parts in the order of their places.
    std::vector<const RichKeptPart*> kept;
    for (const RichKeptPart& k : d.keptParts) kept.push_back(&k);
    // The sort is stable, so parts at the same position keep the order they had in the document.
    std::stable_sort(kept.begin(), kept.end(), [](auto* a, auto* b) { return a->position < b->position; });
    std::size_t nextKept = 0;
    // Writes the waiting parts up to and including the given position. nextKept only moves
    // forward, so no part is written twice.
    auto writeKept = [&](int upTo) {
        for (; nextKept < kept.size() && kept[nextKept]->position <= upTo; ++nextKept) out += kept[nextKept]->source;
    };

    const std::vector<RichRowRange> rows = d.rows();
    std::size_t nextRow = 0;

    // Starts as the default format, which is what the header's \pard set; a first paragraph in
    // that format needs no words.
    RichParaFormat previous;
    int start = 0;  // the position of the paragraph's first character
    for (int p = 0; p < d.paragraphCount(); ++p) {
        const RichParagraph& para = d.paragraph(p);
        const bool rowStart = nextRow < rows.size() && rows[nextRow].first == p;
        // The row's definition is held by its last paragraph but has to be written before its
        // first one.
        if (rowStart) appendRowWords(out, tables, d.paragraph(rows[nextRow++].last).row);
        if (!(para.format == previous)) {
            // \pard clears the earlier words, so the new format is written in full and not as a
            // difference. The header already wrote it for the first paragraph.
            if (p > 0) out += "\\pard";
            appendParaWords(out, tables, para.format, symbolFont);
            previous = para.format;
        }
        if (!para.listText.empty()) {
            appendWord(out, "{\\listtext\\f", listFont);
            out += ' ';
            for (char32_t c : para.listText) appendChar(out, c);
            out += '}';
        }
        const std::size_t n = para.text.size();
        std::size_t i = 0;
        while (true) {
            // Runs before the end test, so parts standing at the paragraph mark, or in an empty
            // paragraph, are written too.
            writeKept(start + static_cast<int>(i));
            if (i >= n) break;
            const std::uint32_t f = para.formats[i];
            const RichCharFormat& cf = d.format(f);
            appendRunWords(out, tables, cf, fontOf[f]);
            // A run ends where the format changes or a kept part stands.
            const int stop = nextKept < kept.size() ? kept[nextKept]->position - start : static_cast<int>(n);
            // After writeKept the next part lies beyond i, so each run takes at least one
            // character. With start 10 and a part at 14, stop is 4: characters 0 to 3 are written,
            // then the part, then a new run from character 4.
            do {
                if (cf.symbolFont)
                    appendSymbolChar(out, cf.font, para.text[i]);
                else
                    appendChar(out, para.text[i]);
                ++i;
            } while (i < n && para.formats[i] == f && static_cast<int>(i) < stop);
            out += '}';
        }
        // Parts placed beyond the text go in before the last paragraph's end, so they are not
        // lost.
        if (p + 1 == d.paragraphCount()) writeKept(std::numeric_limits<int>::max());
        // A row mark ends both the row's last cell and the row itself.
        out += para.mark == RichMark::Paragraph ? "\\par\r\n"
               : para.mark == RichMark::Cell    ? "\\cell\r\n"
                                                : "\\cell\\row\r\n";
        // The paragraph mark takes up one position of its own.
        start += static_cast<int>(n) + 1;
    }
    out += "}\r\n";
    return out;
}

RtfWriteOptions rtfWriteOptions(const PageMargins& margins, std::string_view country) {
    RtfWriteOptions o;
    RichPageSetup page;
    const bool letter = country == "us" || country == "uss" || country == "ca";
    // In twips, 1440 to the inch: 8.5 inches are 12240, and A4's 210 mm are 11905.5, rounded to
    // 11906.
    page.width = letter ? 12240 : 11906;
    page.height = letter ? 15840 : 16838;
    auto twips = [&](long double m) {
        // Margins are in inches or millimetres: 1 inch gives 1440, and 20 mm give 1133.86, rounded
        // to 1134.
        const long double t = margins.inches ? m * 1440 : m * 1440 / 25.4L;
        // The range is tested before rounding, so the conversion to int cannot overflow. A refused
        // margin becomes 0, which appendPageWords leaves out.
        return std::isfinite(t) && t >= 0 && t < 31680 * 2 ? static_cast<int>(std::lround(t)) : 0;
    };
    page.marginLeft = twips(margins.left);
    page.marginRight = twips(margins.right);
    page.marginTop = twips(margins.top);
    page.marginBottom = twips(margins.bottom);
    o.page = page;
    o.language = rtfLanguageOfCountry(country);
    return o;
}

int rtfLanguageOfCountry(std::string_view country) {
    static const std::pair<std::string_view, int> languages[] = {
        {"uk", 2057}, {"uks", 2057}, {"ca", 4105}, {"sa", 7177}, {"au", 3081}, {"nz", 5129},
    };
    for (const auto& [code, language] : languages)
        if (code == country) return language;
    // Codes must match exactly; one that is not in the list, such as "us", gets this language.
    return 1033;
}

std::string rtfEscapeText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // Skips the LF of a CR LF pair, so the pair gives one line break and not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\line ";
            continue;
        }
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= 0x80)
            appendHex(out, b);
        else
            appendChar(out, b);
    }
    return out;
}

}  // namespace forms
