/*
 * Converts text between Windows-1252 and UTF-8, and trims, folds, compares and edits the
 * single-byte strings the program works with. One table gives the code points of bytes 0x80 to
 * 0x9F and is read forwards for encoding and backwards for decoding, while a single UTF-8 decoder
 * serves the lenient, the checking and the refusing conversions alike. The comparisons share one
 * loop that takes the folding function as a parameter; collation instead looks bytes up in weight
 * tables built on first use. Folding replaces one byte by one byte, so lengths and positions found
 * in folded text also hold in the original.
 */
#include "rtl/text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace rtl {

namespace {

// Code points of the bytes 0x80..0x9F; the undefined five map to themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t codePointOf(unsigned char b)
{
    // Outside this range a Windows-1252 byte equals its code point, so only these 32 need the
    // table.
    if (b >= 0x80 && b <= 0x9F)
        return kHighControls[b - 0x80];
    return b;
}

// Three bytes are enough here: the code points come from codePointOf, whose largest is 0x2122. The
// euro byte 0x80 becomes 0x20AC and is written as E2 82 AC.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

char byteOf(char32_t cp)
{
    // Code points 0x80 to 0x9F must not pass straight through, since the bytes of those values
    // mean other characters. The table search still finds the five that map to themselves, such as
    // 0x81.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return char(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp)
            return char(0x80 + i);
    }
    return '?';
}

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when the bytes there are not a
// well-formed sequence (overlong forms and surrogates included).
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    char32_t min = 0;
    // Leads C0 and C1 could only begin overlong forms, F5 and above would exceed 0x10FFFF, and
    // 0x80 to 0xBF are continuation bytes, so all of them end in the 0 below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, and the loop below may then
    // read all its bytes unchecked.
    if (i + len > s.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
        // 0xE9.
        cp = (cp << 6) | (c & 0x3F);
    }
    // The lead alone does not rule out every bad form: E0 80 80 decodes to 0, below the minimum of
    // 0x800, and F4 90 80 80 to 0x110000.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

bool isTrimmed(char c)
{
    // Without the cast, accented letters would be negative where char is signed and would be
    // trimmed as blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 32) : c;
}

int compareFolded(const std::string& a, const std::string& b, char (*fold)(char))
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so bytes from 0x80 up sort after ASCII whatever the sign of char.
        const int ca = static_cast<unsigned char>(fold(a[i]));
        const int cb = static_cast<unsigned char>(fold(b[i]));
        if (ca != cb)
            return ca - cb;
    }
    // With the shared part equal, the shorter text sorts first. Callers may rely on the sign of
    // the result only, not on its size.
    return int(a.size()) - int(b.size());
}

}  // namespace

std::string toUtf8(const std::string& cp1252)
{
    std::string out;
    out.reserve(cp1252.size());
    for (char c : cp1252)
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string fromUtf8(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out += utf8[i++];
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(utf8, i, cp);
        out += len ? byteOf(cp) : '?';
        i += len ? len : 1;
    }
    return out;
}

bool isUtf8(std::string_view bytes)
{
    char32_t cp = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t len = decodeUtf8(bytes, i, cp);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

std::optional<std::string> fromUtf8Exact(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    char32_t cp = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out += utf8[i++];
            continue;
        }
        const std::size_t len = decodeUtf8(utf8, i, cp);
        // A "?" from byteOf can only mean failure here, because a real question mark is ASCII and
        // was copied above.
        if (len == 0 || byteOf(cp) == '?')
            return std::nullopt;
        out += byteOf(cp);
        i += len;
    }
    return out;
}

std::string Trim(const std::string& s)
{
    return std::string(TrimView(s));
}

std::string_view TrimView(std::string_view s)
{
    while (!s.empty() && isTrimmed(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isTrimmed(s.back()))
        s.remove_suffix(1);
    // The view points into the caller's characters and must not outlive them.
    return s;
}

std::string TrimLeft(const std::string& s)
{
    const auto first = std::find_if_not(s.begin(), s.end(), isTrimmed);
    return std::string(first, s.end());
}

std::string TrimRight(const std::string& s)
{
    const auto last = std::find_if_not(s.rbegin(), s.rend(), isTrimmed);
    // The base of the reverse iterator is the position just after the last kept character; for a
    // text of blanks only it is the beginning, which gives "".
    return std::string(s.begin(), last.base());
}

std::string UpperCase(const std::string& s)
{
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), asciiUpper);
    return out;
}

std::string LowerCase(const std::string& s)
{
    std::string out = s;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    }
    return out;
}

char AnsiUpperChar(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // 0xF7 is the division sign in the middle of the small letters; AnsiLowerChar leaves out the
    // multiplication sign 0xD7 for the same reason.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return char(b - 0x20);
    // These letters have their capitals at other distances than 0x20, so each pair is listed, and
    // AnsiLowerChar must list the same pairs reversed.
    switch (b) {
    case 0x9A: return char(0x8A);
    case 0x9C: return char(0x8C);
    case 0x9E: return char(0x8E);
    case 0xFF: return char(0x9F);
    default: return c;
    }
}

char AnsiLowerChar(char c)
{
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
        return char(b + 0x20);
    switch (b) {
    case 0x8A: return char(0x9A);
    case 0x8C: return char(0x9C);
    case 0x8E: return char(0x9E);
    case 0x9F: return char(0xFF);
    default: return c;
    }
}

std::string AnsiUpperCase(const std::string& s)
{
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), AnsiUpperChar);
    return out;
}

std::string AnsiLowerCase(const std::string& s)
{
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), AnsiLowerChar);
    return out;
}

int CompareText(const std::string& a, const std::string& b)
{
    return compareFolded(a, b, asciiUpper);
}

bool SameText(const std::string& a, const std::string& b)
{
    // Folding keeps the length, so texts of different sizes cannot match and need no comparison.
    return a.size() == b.size() && CompareText(a, b) == 0;
}

int AnsiCompareText(const std::string& a, const std::string& b)
{
    return compareFolded(a, b, AnsiUpperChar);
}

bool AnsiSameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}

namespace {

// The letter of the alphabet a Windows-1252 capital is sorted with (accents and strokes dropped),
// or 0 for a byte that is no letter.
char baseLetter(unsigned char folded)
{
    // Expects a byte already folded by AnsiUpperChar; a small letter would come out as no letter.
    if (folded >= 'A' && folded <= 'Z')
        return char(folded);
    // 0xC0 (À) to 0xDF (ß); the blank stands at the multiplication sign.
    static constexpr std::string_view kAccented = "AAAAAAACEEEEIIIIDNOOOOO OUUUUYTS";
    static_assert(kAccented.size() == 0xE0 - 0xC0);
    if (folded >= 0xC0 && folded <= 0xDF) {
        // For É, 0xC9 - 0xC0 = 9 picks the "E" at index 9.
        const char letter = kAccented[folded - 0xC0];
        return letter == ' ' ? 0 : letter;
    }
    switch (folded) {
    case 0x83: return 'F';
    case 0x8A: return 'S';
    case 0x8C: return 'O';
    case 0x8E: return 'Z';
    case 0x9F: return 'Y';
    default: return 0;
    }
}

// Each byte's weights: first its class (signs and blanks, then digits, then letters) above its
// letter of the alphabet (or itself), then the byte folded to capitals, which tells accented
// letters from plain ones only where nothing else does.
struct CollationWeights {
    std::array<std::uint16_t, 256> primary{};
    std::array<std::uint8_t, 256> secondary{};
};

CollationWeights collationWeights()
{
    CollationWeights w;
    for (int b = 0; b < 256; ++b) {
        const auto folded = static_cast<unsigned char>(AnsiUpperChar(char(b)));
        const char letter = baseLetter(folded);
        // Signs keep class 0 and their own byte as key, so among themselves they sort by byte
        // value.
        int kind = 0, key = folded;
        if (b >= '0' && b <= '9') {
            kind = 1;
        } else if (letter != 0) {
            kind = 2;
            key = static_cast<unsigned char>(letter);
        }
        // The class in the high byte outweighs any key. Both "e" and "é" get 0x245 here; their
        // secondary weights, 0x45 and 0xC9, differ.
        w.primary[std::size_t(b)] = std::uint16_t(kind << 8 | key);
        w.secondary[std::size_t(b)] = folded;
    }
    return w;
}

template <class Weights>
int compareBy(const Weights& weights, std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = weights[static_cast<unsigned char>(a[i])];
        const auto y = weights[static_cast<unsigned char>(b[i])];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

int LocaleCompareText(std::string_view a, std::string_view b)
{
    // Built once, on the first call, and only read afterwards.
    static const CollationWeights weights = collationWeights();
    const int primary = compareBy(weights.primary, a, b);
    // Accents count only after the whole texts tie on letters: "Éa" sorts before "Eb" because a
    // comes before b, though É has the higher secondary weight.
    return primary != 0 ? primary : compareBy(weights.secondary, a, b);
}

int Pos(const std::string& sub, const std::string& s)
{
    // find would report an empty text at the very start, which would come out as position 1.
    if (sub.empty())
        return 0;
    const std::size_t at = s.find(sub);
    return at == std::string::npos ? 0 : int(at) + 1;
}

std::string Copy(const std::string& s, int index, int count)
{
    if (index < 1)
        index = 1;
    // This check also keeps substr from throwing for a start past the end; substr itself cuts a
    // count that is too long.
    if (count <= 0 || std::size_t(index) > s.size())
        return {};
    return s.substr(std::size_t(index) - 1, std::size_t(count));
}

void Delete(std::string& s, int index, int count)
{
    // Unlike in Copy, an index below 1 is not raised to 1 but makes the call do nothing.
    if (index < 1 || std::size_t(index) > s.size() || count <= 0)
        return;
    s.erase(std::size_t(index) - 1, std::size_t(count));
}

void Insert(const std::string& source, std::string& s, int index)
{
    // For "abc", index 2 gives offset 1, and index 4 or more gives 3, the end.
    const std::size_t at = index < 1 ? 0 : std::min(std::size_t(index) - 1, s.size());
    s.insert(at, source);
}

std::string StringReplaceAll(const std::string& s, const std::string& from, const std::string& to)
{
    // An empty from would match at start again and again without moving it, and the loop would
    // never end.
    if (from.empty())
        return s;
    std::string out;
    std::size_t start = 0;
    // The search runs over s and resumes behind each match, so inserted text is never searched:
    // "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at; (at = s.find(from, start)) != std::string::npos; start = at + from.size())
        out.append(s, start, at - start).append(to);
    return out.append(s, start, std::string::npos);
}

std::string StringReplaceAllIgnoreCase(const std::string& s, const std::string& from,
                                       const std::string& to)
{
    if (from.empty())
        return s;
    // Matches are looked for in the folded copies, but the kept stretches are taken from s at the
    // same offsets, so their case survives.
    const std::string foldedText = AnsiUpperCase(s);
    const std::string foldedFrom = AnsiUpperCase(from);
    std::string out;
    std::size_t start = 0;
    for (std::size_t at; (at = foldedText.find(foldedFrom, start)) != std::string::npos;
         start = at + from.size())
        out.append(s, start, at - start).append(to);
    return out.append(s, start, std::string::npos);
}

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

std::string StringOfChar(char c, int count)
{
    // A negative count cast to size_t would become an enormous length, so it gives "" instead.
    return count > 0 ? std::string(std::size_t(count), c) : std::string();
}

}  // namespace rtl
