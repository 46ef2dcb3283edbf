/*
 * Edits rich text held as paragraphs whose characters each carry an index into one shared format
 * table. A paragraph's text and formats must stay equally long, so the edits here change both
 * together. Public positions are flat numbers that locate() turns into a paragraph and an offset,
 * and positionOf() turns back. Indexes mean nothing in another document, so copy() and insert()
 * intern each format again in the target. Kept parts hold flat positions too, and erase() and
 * insert() shift them along with the text.
 */
#include "forms/rich_document.h"

#include <algorithm>
#include <cwctype>

namespace forms {

namespace {

// Bytes 0x80..0x9F of Windows-1252; the five undefined ones keep their C1 code points.
constexpr char32_t kHighBlock[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Below 0x80 letters, digits and the underscore count; 0x80 to 0xBF never do. From 0xC0 on the C
// library decides, except for the multiplication and division signs and the two Unicode
// separators.
bool isWordChar(char32_t c) {
    return (c < 0x80 && (std::isalnum(static_cast<int>(c)) || c == '_')) ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != kRichLineBreak && c != 0x2029 &&
            std::iswalnum(static_cast<wint_t>(c)));
}

char32_t fold(char32_t c) {
    if (c < 0x80) return static_cast<char32_t>(std::tolower(static_cast<int>(c)));
    return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
}

}  // namespace

char32_t cp1252ToCodePoint(unsigned char c) {
    if (c >= 0x80 && c < 0xA0) return kHighBlock[c - 0x80];
    return c;
}

// 0 is also the answer for code point 0 itself, so a caller must test the input to tell the two
// apart, as unicodeToCp1252 does.
int codePointToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHighBlock[i] == c) return 0x80 + i;
    return 0;
}

std::u32string cp1252ToUnicode(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (char c : s) out += cp1252ToCodePoint(static_cast<unsigned char>(c));
    return out;
}

std::string unicodeToCp1252(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        const int b = codePointToCp1252(c);
        out += (b == 0 && c != 0) ? '?' : static_cast<char>(b);
    }
    return out;
}

RichDocument::RichDocument() {
    // One empty paragraph and one default format, so that paragraphs_.back() and formats_.front()
    // exist from the start.
    paragraphs_.emplace_back();
    formats_.emplace_back();
}

RichDocument RichDocument::fromPlainText(const std::u32string& text, const RichCharFormat& format) {
    RichDocument d;
    const std::uint32_t f = d.intern(format);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            // A break opens the next paragraph at once, so text that ends in a line feed gives an
            // empty last paragraph.
            d.appendParagraph({});
        } else if (c == '\v') {
            d.append(kRichLineBreak, f);
        } else if ((c >= 0x20 && c != 0x7F) || c == '\t') {
            d.append(c, f);
        }
    }
    return d;
}

RichDocument RichDocument::fromCp1252(const std::string& text, const RichCharFormat& format) {
    return fromPlainText(cp1252ToUnicode(text), format);
}

// Entries are only added here, so indexes already stored in paragraphs stay valid.
std::uint32_t RichDocument::intern(const RichCharFormat& f) {
    // Documents hold a handful of formats; the last ones used are the likeliest.
    for (std::size_t i = formats_.size(); i-- > 0;)
        if (formats_[i] == f) return static_cast<std::uint32_t>(i);
    formats_.push_back(f);
    return static_cast<std::uint32_t>(formats_.size() - 1);
}

void RichDocument::append(char32_t c, std::uint32_t format) {
    paragraphs_.back().text += c;
    paragraphs_.back().formats.push_back(format);
}

void RichDocument::appendParagraph(const RichParaFormat& f) {
    paragraphs_.emplace_back();
    paragraphs_.back().format = f;
}

// A first of -1 means that no row is open. A row mark ends its cell as well, so it is counted in
// cellEnds: table paragraphs 0, 1 and 2 marked Cell, Paragraph and Row give first 0, last 2 and
// cell ends 0 and 2. Table paragraphs that reach ordinary text without a row mark give no row.
std::vector<RichRowRange> RichDocument::rows() const {
    std::vector<RichRowRange> out;
    RichRowRange open{-1, -1, {}};
    for (int i = 0; i < paragraphCount(); ++i) {
        const RichParagraph& p = paragraph_(i);
        if (p.mark == RichMark::Paragraph && !p.format.inTable) {
            open = {-1, -1, {}};
            continue;
        }
        if (open.first < 0) open.first = i;
        if (p.mark == RichMark::Paragraph) continue;
        open.cellEnds.push_back(i);
        if (p.mark == RichMark::Row) {
            open.last = i;
            out.push_back(std::move(open));
            open = {-1, -1, {}};
        }
    }
    return out;
}

// A part exactly at from stays, so text inserted there lands behind it. With a negative by, parts
// inside the removed range stop at from: for from 10 and by -5, a part at 12 goes to 10 and one at
// 20 goes to 15.
void RichDocument::shiftKeptParts(int from, int by) {
    for (RichKeptPart& k : keptParts) {
        if (k.position <= from) continue;
        k.position = by < 0 ? std::max(from, k.position + by) : k.position + by;
    }
}

int RichDocument::length() const {
    std::size_t n = paragraphs_.size() - 1;
    for (const RichParagraph& p : paragraphs_) n += p.text.size();
    return static_cast<int>(std::min<std::size_t>(n, 0x7FFFFFFF));
}

std::u32string RichDocument::flatText() const {
    std::u32string out;
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        if (i) out += U'\r';
        out += paragraphs_[i].text;
    }
    return out;
}

// Each paragraph but the last takes its length plus one for the mark. With the paragraphs "ab" and
// "c", position 2 is the end of the first (0, 2), 3 is the start of the second (1, 0), and 99 is
// cut to (1, 1).
std::pair<int, int> RichDocument::locate(int pos) const {
    pos = std::max(pos, 0);
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        const int len = static_cast<int>(paragraphs_[i].text.size());
        if (pos <= len || i + 1 == paragraphs_.size()) return {static_cast<int>(i), std::min(pos, len)};
        pos -= len + 1;
    }
    return {0, 0};
}

int RichDocument::positionOf(int paragraph, int offset) const {
    int pos = 0;
    for (int i = 0; i < paragraph && i < paragraphCount(); ++i) pos += static_cast<int>(paragraph_(i).text.size()) + 1;
    return pos + offset;
}

RichCharFormat RichDocument::charFormatAt(int pos) const {
    auto [p, o] = locate(pos);
    const RichParagraph& para = paragraph_(p);
    if (para.text.empty()) {
        // An empty paragraph takes the attributes of the text before it, as typing there would.
        for (int q = p - 1; q >= 0; --q)
            if (!paragraph_(q).text.empty()) return formats_[paragraph_(q).formats.back()];
        // With no text before it, the nearest text after it decides; a document without text falls
        // back on its first format.
        for (int q = p + 1; q < paragraphCount(); ++q)
            if (!paragraph_(q).text.empty()) return formats_[paragraph_(q).formats.front()];
        return formats_.front();
    }
    // Inside a paragraph the character before the position decides, so offset 3 reads index 2;
    // only offset 0 reads the character behind it.
    const std::size_t at = o > 0 ? static_cast<std::size_t>(o - 1) : 0;
    return formats_[para.formats[at]];
}

RichParaFormat RichDocument::paraFormatAt(int pos) const { return paragraph_(locate(pos).first).format; }

RichDocument RichDocument::copy(int start, int length) const {
    RichDocument out;
    // The default format goes, so that the copy's table holds just the formats it uses. Both ways
    // out put one back if none was added, since charFormatAt() needs a first entry.
    out.formats_.clear();
    if (length <= 0) {
        out.formats_.push_back(charFormatAt(start));
        return out;
    }
    auto [p, o] = locate(start);
    out.paragraphs_.front().format = paragraph_(p).format;
    out.paragraphs_.front().listText = paragraph_(p).listText;
    int left = length;
    while (left > 0 && p < paragraphCount()) {
        const RichParagraph& para = paragraph_(p);
        while (left > 0 && o < static_cast<int>(para.text.size())) {
            out.append(para.text[static_cast<std::size_t>(o)],
                       out.intern(formats_[para.formats[static_cast<std::size_t>(o)]]));
            ++o;
            --left;
        }
        // A paragraph mark inside the range costs one of the length and opens the next paragraph,
        // even if none of its text follows: copying 3 from "ab" and "c" gives "ab" and an empty
        // paragraph.
        if (left > 0 && p + 1 < paragraphCount()) {
            out.paragraphs_.back().mark = para.mark;
            out.paragraphs_.back().row = para.row;
            out.appendParagraph(paragraph_(p + 1).format);
            out.paragraphs_.back().listText = paragraph_(p + 1).listText;
            --left;
        } else {
            break;
        }
        ++p;
        o = 0;
    }
    if (out.formats_.empty()) out.formats_.push_back(charFormatAt(start));
    return out;
}

void RichDocument::erase(int start, int length) {
    if (length <= 0) return;
    const int end = std::min(start + length, this->length());
    // What the edit cannot show is never lost with the text around it: it moves to the cut.
    if (end > start) shiftKeptParts(start, start - end);
    auto [p1, o1] = locate(start);
    auto [p2, o2] = locate(end);
    RichParagraph& first = paragraphs_[static_cast<std::size_t>(p1)];
    if (p1 == p2) {
        first.text.erase(static_cast<std::size_t>(o1), static_cast<std::size_t>(o2 - o1));
        first.formats.erase(first.formats.begin() + o1, first.formats.begin() + o2);
        return;
    }
    RichParagraph& last = paragraphs_[static_cast<std::size_t>(p2)];
    // The first paragraph keeps its head and its format and takes over the last one's tail:
    // erasing 8 from position 2 in "abcd", "xy", "efgh" leaves "abgh".
    first.text.resize(static_cast<std::size_t>(o1));
    first.formats.resize(static_cast<std::size_t>(o1));
    first.text.append(last.text, static_cast<std::size_t>(o2));
    first.formats.insert(first.formats.end(), last.formats.begin() + o2, last.formats.end());
    // The joined paragraph ends where the last one did.
    first.mark = last.mark;
    first.row = std::move(last.row);
    // This comes last because it destroys the paragraph that last refers to.
    paragraphs_.erase(paragraphs_.begin() + p1 + 1, paragraphs_.begin() + p2 + 1);
}

int RichDocument::insert(int pos, const RichDocument& piece) {
    pos = std::clamp(pos, 0, length());
    // The shift runs before the piece's own parts are added, as those already get their final
    // positions.
    shiftKeptParts(pos, piece.length());
    for (const RichKeptPart& k : piece.keptParts) keptParts.push_back({k.kind, k.source, pos + k.position});
    auto [p, o] = locate(pos);
    // Translates the piece's format indexes into this document's.
    std::vector<std::uint32_t> map;
    map.reserve(piece.formats_.size());
    for (const RichCharFormat& f : piece.formats_) map.push_back(intern(f));
    RichParagraph& at = paragraphs_[static_cast<std::size_t>(p)];
    std::u32string tailText = at.text.substr(static_cast<std::size_t>(o));
    std::vector<std::uint32_t> tailFormats(at.formats.begin() + o, at.formats.end());
    at.text.resize(static_cast<std::size_t>(o));
    at.formats.resize(static_cast<std::size_t>(o));
    // Copies, since adding paragraphs below can move the vector's contents and leave the reference
    // at dangling.
    const RichParaFormat atFormat = at.format;
    const std::u32string atListText = at.listText;
    const RichMark atMark = at.mark;
    RichRow atRow = at.row;
    int q = p;
    for (int i = 0; i < piece.paragraphCount(); ++i) {
        const RichParagraph& src = piece.paragraph_(i);
        if (i > 0) {
            paragraphs_.insert(paragraphs_.begin() + q + 1, RichParagraph{});
            RichParagraph& before = paragraphs_[static_cast<std::size_t>(q)];
            before.mark = piece.paragraph_(i - 1).mark;
            before.row = piece.paragraph_(i - 1).row;
            ++q;
            // A piece that brings whole paragraphs brings their formats.
            RichParagraph& added = paragraphs_[static_cast<std::size_t>(q)];
            // The piece's last paragraph is not whole: it runs on into the tail and keeps the
            // split paragraph's format.
            const bool whole = i + 1 < piece.paragraphCount();
            added.format = whole ? src.format : atFormat;
            added.listText = whole ? src.listText : atListText;
            if (i == 1) {
                paragraphs_[static_cast<std::size_t>(p)].format = piece.paragraph_(0).format;
                paragraphs_[static_cast<std::size_t>(p)].listText = piece.paragraph_(0).listText;
            }
        }
        RichParagraph& dst = paragraphs_[static_cast<std::size_t>(q)];
        dst.text += src.text;
        for (std::uint32_t f : src.formats) dst.formats.push_back(map[f]);
    }
    RichParagraph& end = paragraphs_[static_cast<std::size_t>(q)];
    // The tail now ends in the last new paragraph, so the old mark and row go with it.
    if (q != p) {
        end.mark = atMark;
        end.row = std::move(atRow);
    }
    // Must be taken before the tail is added. Inserting "x" and "y" at 2 in "abcd" gives "abx" and
    // "ycd", and the result is 5.
    const int after = positionOf(q, static_cast<int>(end.text.size()));
    end.text += tailText;
    end.formats.insert(end.formats.end(), tailFormats.begin(), tailFormats.end());
    return after;
}

int RichDocument::replace(int start, int length, const std::u32string& text, const RichCharFormat& format) {
    erase(start, length);
    RichDocument piece = fromPlainText(text, format);
    // Plain text keeps the paragraph formats where it lands.
    const RichParaFormat here = paraFormatAt(start);
    for (RichParagraph& p : piece.paragraphs_) p.format = here;
    return insert(start, piece);
}

int RichDocument::find(const std::u32string& what, int start, int end, bool matchCase, bool wholeWord) const {
    if (what.empty()) return -1;
    std::u32string flat = flatText();
    const int total = static_cast<int>(flat.size());
    start = std::clamp(start, 0, total);
    end = std::clamp(end, start, total);
    std::u32string needle = what;
    if (!matchCase) {
        for (char32_t& c : flat) c = fold(c);
        for (char32_t& c : needle) c = fold(c);
    }
    std::size_t at = static_cast<std::size_t>(start);
    while (true) {
        at = flat.find(needle, at);
        // The search runs over the whole text, so a first match that passes end settles it: later
        // ones lie further on.
        if (at == std::u32string::npos || at + needle.size() > static_cast<std::size_t>(end)) return -1;
        const bool before = at > 0 && isWordChar(flat[at - 1]);
        const std::size_t after = at + needle.size();
        // The neighbours are looked up in the whole text, even outside start and end.
        const bool behind = after < flat.size() && isWordChar(flat[after]);
        if (!wholeWord || (!before && !behind)) return static_cast<int>(at);
        // Tries again one character on: "car" as a whole word in "cart car" fails at 0 and is
        // found at 5.
        ++at;
    }
}

bool RichDocument::operator==(const RichDocument& o) const {
    if (paragraphs_.size() != o.paragraphs_.size()) return false;
    if (!(page == o.page) || language != o.language || listSource != o.listSource || keptParts != o.keptParts)
        return false;
    for (std::size_t i = 0; i < paragraphs_.size(); ++i) {
        const RichParagraph& a = paragraphs_[i];
        const RichParagraph& b = o.paragraphs_[i];
        if (!(a.format == b.format) || a.text != b.text || a.listText != b.listText || a.mark != b.mark ||
            !(a.row == b.row))
            return false;
        // Formats are compared by value through each document's own table, as equal ones may have
        // different indexes. Equal texts were checked above, so b.formats is as long as a.formats.
        for (std::size_t k = 0; k < a.formats.size(); ++k)
            if (!(formats_[a.formats[k]] == o.formats_[b.formats[k]])) return false;
    }
    return true;
}

}  // namespace forms
