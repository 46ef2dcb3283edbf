#include "costing/size_text.h"

#include "costing/number_memo.h"
#include "rtl/numbers.h"
#include "rtl/text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace costing {

namespace {

constexpr char kInchMark = '"';
constexpr char kQuarter = '\xBC';
constexpr char kHalf = '\xBD';
constexpr char kThreeQuarters = '\xBE';

bool isFraction(char c) { return c == kQuarter || c == kHalf || c == kThreeQuarters; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSizeChar(char c) { return isDigit(c) || c == '.' || isFraction(c); }

enum class Unit { None, Millimetres, Inches };

struct Side {
    Unit unit = Unit::None;
    std::string number;
};

// The unit that counts is the one nearest the end, so a name before the size may hold anything;
// the height is the run just before the unit, the width the run before the nearest "x" to its left.
Side readSide(const std::string& size, bool width) {
    const std::string t = " " + size + " ";
    for (int i = static_cast<int>(t.size()) - 1; i >= 0; --i) {
        Side side;
        int pos = 0;
        if (t[i] == kInchMark) {
            side.unit = Unit::Inches;
            pos = i - 1;
        } else if (t[i] == 'm' && i > 0 && t[i - 1] == 'm') {
            side.unit = Unit::Millimetres;
            pos = i - 2;
        } else {
            continue;
        }
        if (width) {
            pos = i;
            while (pos >= 0 && t[pos] != 'x') --pos;
            // A unit without an "x" to its left has no width.
            if (pos < 0) return side;
            --pos;
        }
        while (pos >= 0 && isSizeChar(t[pos])) {
            side.number.insert(side.number.begin(), t[pos]);
            --pos;
        }
        return side;
    }
    return {};
}

std::string spellFractions(const std::string& number) {
    std::string s = rtl::StringReplaceAll(number, std::string(1, kQuarter), ".25");
    s = rtl::StringReplaceAll(s, std::string(1, kHalf), ".5");
    return rtl::StringReplaceAll(s, std::string(1, kThreeQuarters), ".75");
}

long double numberOf(const std::string& run) {
    std::string s = spellFractions(run);
    if (s.find('.') == std::string::npos) s += ".0";
    return cachedStrToFloat(s);
}

int millimetres(const std::string& size, bool width) {
    const Side side = readSide(size, width);
    long double value = numberOf(side.number);
    if (side.unit == Unit::Inches) value = inchesToMm(value);
    return wholeMillimetres(value);
}

// Pricing reads the same few sizes again and again (every ink row of every run reads its sheet),
// and reading a size is pure: the answer is remembered by its text. A text that throws is not kept.
int rememberedMillimetres(const std::string& size, bool width) {
    struct Entry {
        bool kept = false;
        std::string size;
        int millimetres = 0;
    };
    constexpr std::size_t kEntries = 64;
    thread_local std::array<std::array<Entry, kEntries>, 2> memo;
    Entry& entry = memo[width ? 1 : 0][std::hash<std::string>{}(size) % kEntries];
    if (entry.kept && entry.size == size) return entry.millimetres;
    const int mm = millimetres(size, width);
    entry.kept = true;
    entry.size = size;
    entry.millimetres = mm;
    return mm;
}

std::string inches(const std::string& size, bool width) {
    const Side side = readSide(size, width);
    if (side.unit == Unit::Inches) return side.number;
    // Whole inches, held inside the range of a size like the millimetres of the same text.
    return rtl::IntToStr(wholeMillimetres(numberOf(side.number) * 10 / 254));
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The character before the given tail is the last character of the size's number.
bool numberEndsBefore(const std::string& s, const std::string& tail, bool fractionAllowed) {
    if (!endsWith(s, tail) || s.size() < tail.size() + 1) return false;
    const char c = s[s.size() - tail.size() - 1];
    return isDigit(c) || (fractionAllowed && isFraction(c));
}

std::string run(const std::string& s, std::size_t from, std::size_t to) {
    return to > from ? s.substr(from, to - from) : std::string();
}

}  // namespace

int getmmsizex(const std::string& size) { return rememberedMillimetres(size, true); }
int getmmsizey(const std::string& size) { return rememberedMillimetres(size, false); }
std::string getinchsizex(const std::string& size) { return inches(size, true); }
std::string getinchsizey(const std::string& size) { return inches(size, false); }

long double inchesToMm(long double inches) { return inches * 254 / 10; }

int wholeMillimetres(long double millimetres) {
    // No sheet comes near the cap; it only keeps absurd texts inside the range of a size.
    constexpr long double kCap = 1000000000;
    return static_cast<int>(rtl::Trunc(std::clamp(millimetres, -kCap, kCap)));
}

bool isSizeText(const std::string& t) {
    const std::size_t x = t.find('x');
    if (x == std::string::npos || x == 0) return false;
    const bool mm = t.find("mm") != std::string::npos;
    const bool inch = t.find(kInchMark) != std::string::npos;
    const bool open = t.find('(') != std::string::npos;
    const bool close = t.find(')') != std::string::npos;
    if (mm && !numberEndsBefore(t, close ? "mm)" : "mm", false)) return false;
    if (inch && !numberEndsBefore(t, close ? "\")" : "\"", true)) return false;
    if (open != close) return false;

    const std::size_t firstFrom = close ? t.find('(') + 1 : 0;
    const std::size_t unitLength = (mm ? 2 : 1) + (close ? 1 : 0);
    const std::size_t secondTo = t.size() >= unitLength ? t.size() - unitLength : 0;
    return rtl::IsStrictNumber(spellFractions(run(t, firstFrom, x))) &&
           rtl::IsStrictNumber(spellFractions(run(t, x + 1, secondTo)));
}

}  // namespace costing
