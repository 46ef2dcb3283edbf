/*
 * Checks texts typed for settings before they are stored. storable and storableValue guard the
 * line structure of the settings file, while isSizeText splits a size at its "x" and tests both
 * sides as numbers. Positions inside isSizeText count from 1, as part expects, whereas
 * std::string::find counts from 0, hence the + 1 after each find.
 */
#include "startup/item_text.h"

#include "rtl/numbers.h"
#include "rtl/text.h"

#include <cstddef>
#include <string_view>

namespace startup {

namespace {

// Windows-1252 fractions of inch sizes.
constexpr char kQuarter = '\xBC';
constexpr char kHalf = '\xBD';
constexpr char kThreeQuarters = '\xBE';

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Inch sizes may end in a fraction character, so it counts as a figure in front of the inch mark.
bool isInchFigure(char c) { return isDigit(c) || c == kQuarter || c == kHalf || c == kThreeQuarters; }

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Characters from..to of text, counted from 1 and both included; empty when to < from.
std::string part(const std::string& text, std::ptrdiff_t from, std::ptrdiff_t to) {
    if (from < 1) from = 1;
    if (to > static_cast<std::ptrdiff_t>(text.size())) to = static_cast<std::ptrdiff_t>(text.size());
    // With both ends clamped, a start beyond the text also lands here, so substr does not get a
    // position out of range.
    if (to < from) return {};
    return text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

// Spells fractions out as decimals before the number test, so "8½" is tested as "8.5".
bool isSide(const std::string& side) {
    std::string number;
    for (const char c : side) {
        if (c == kQuarter)
            number += ".25";
        else if (c == kHalf)
            number += ".5";
        else if (c == kThreeQuarters)
            number += ".75";
        else
            number += c;
    }
    return rtl::isNumberText(number);
}

}  // namespace

bool storableValue(const std::string& text) { return text.find_first_of("\r\n\x1A") == std::string::npos; }

bool storable(const std::string& text) {
    const std::string_view name = rtl::TrimView(text);
    // The name is judged trimmed but the line-break test sees the raw text, so a break at either
    // end still refuses it.
    return !name.empty() && name != "#" && storableValue(text);
}

bool isSizeText(const std::string& text) {
    const auto length = static_cast<std::ptrdiff_t>(text.size());
    const std::size_t firstX = text.find('x');
    // An "x" in first place leaves no room for a width.
    if (firstX == std::string::npos || firstX == 0) return false;
    const auto x = static_cast<std::ptrdiff_t>(firstX) + 1;

    const bool closed = text.find(')') != std::string::npos;
    const bool opened = text.find('(') != std::string::npos;
    const bool metric = text.find("mm") != std::string::npos;
    const bool inches = text.find('"') != std::string::npos;
    if (metric) {
        const std::string unit = closed ? "mm)" : "mm";
        // The subtraction wraps round when the text is no longer than the unit. The length test
        // below comes before text[at] is read, so the wrapped index is not used.
        const auto at = static_cast<std::size_t>(length) - unit.size() - 1;
        if (!endsWith(text, unit) || text.size() <= unit.size() || !isDigit(text[at])) return false;
    }
    if (inches) {
        const std::string unit = closed ? "\")" : "\"";
        const auto at = static_cast<std::size_t>(length) - unit.size() - 1;
        if (!endsWith(text, unit) || text.size() <= unit.size() || !isInchFigure(text[at])) return false;
    }
    if (opened != closed) return false;

    const std::ptrdiff_t unitLength = metric ? 2 : 1;
    std::string width, height;
    if (closed) {
        // In "A4 (210x297mm)" the bracket is at 4, the x at 8 and the length is 14, so the width
        // is characters 5 to 7 and the height 9 to 11. The "(" is sure to be found, as unpaired
        // brackets were refused above.
        const auto bracket = static_cast<std::ptrdiff_t>(text.find('(')) + 1;
        width = part(text, bracket + 1, x - 1);
        height = part(text, x + 1, length - unitLength - 1);
    } else {
        width = part(text, 1, x - 1);
        height = part(text, x + 1, length - unitLength);
    }
    return isSide(width) && isSide(height);
}

}  // namespace startup
