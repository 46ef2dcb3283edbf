/*
 * Stateless scanning of RTF source: each function takes the text and a position and tells where
 * reading goes on. The group scan steps over control words with the word lexer and the binary
 * skip, so a brace inside "\bin" data never changes its depth.
 */
#include "forms/rtf_lexer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace forms {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

RtfWord lexRtfWord(std::string_view in, std::size_t pos) {
    RtfWord w;
    const std::size_t start = pos;
    while (pos < in.size() && isLetter(in[pos]) && pos - start < 32) ++pos;
    w.word = in.substr(start, pos - start);
    bool negative = false;
    if (pos + 1 < in.size() && in[pos] == '-' && isDigit(in[pos + 1])) {
        negative = true;
        ++pos;
    }
    std::int64_t value = 0;
    while (pos < in.size() && isDigit(in[pos])) {
        w.hasParam = true;
        // Further digits are passed over once the value reaches 2^40, so it cannot overflow 64
        // bits; "99999999999" is then clamped to 2147483647.
        if (value < (std::int64_t{1} << 40)) value = value * 10 + (in[pos] - '0');
        ++pos;
    }
    if (negative) value = -value;
    w.value = static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
    if (pos < in.size() && in[pos] == ' ') ++pos;
    w.end = pos;
    return w;
}

std::size_t skipRtfBinary(std::string_view in, std::size_t pos, int n) {
    // A zero or negative count skips nothing. pos must not lie past the end, or the subtraction
    // wraps.
    const std::size_t len = n > 0 ? static_cast<std::size_t>(n) : 0;
    return pos + std::min(len, in.size() - pos);
}

std::size_t rtfGroupEnd(std::string_view in, std::size_t open) {
    std::size_t depth = 0;
    std::size_t pos = open;
    while (pos < in.size()) {
        const char c = in[pos];
        if (c == '{') {
            ++depth;
            ++pos;
        } else if (c == '}') {
            // in[open] must be the opening brace: it raises depth to 1 first, and a closing brace
            // met at depth 0 would wrap the unsigned count.
            if (--depth == 0) return pos;
            ++pos;
        } else if (c == '\\') {
            ++pos;
            if (pos >= in.size()) break;
            if (!isLetter(in[pos])) {
                ++pos;  // "\{", "\}", "\\" and the other symbols
                continue;
            }
            const RtfWord w = lexRtfWord(in, pos);
            pos = w.word == "bin" ? skipRtfBinary(in, w.end, w.value) : w.end;
        } else {
            ++pos;
        }
    }
    return std::string_view::npos;
}

}  // namespace forms
