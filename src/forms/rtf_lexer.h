#pragma once

#include <cstddef>
#include <string_view>

namespace forms {

// One control word of RTF source, read from just after its backslash: up to 32 letters, an
// optional parameter (a minus sign only before a digit; clamped to 32 bits) and the one blank that
// ends it. end is where the next token starts.
struct RtfWord {
    std::string_view word;
    bool hasParam = false;
    int value = 0;
    std::size_t end = 0;
};

RtfWord lexRtfWord(std::string_view in, std::size_t pos);

// Where the byte after "\binN" data lies: N bytes on, or the end of the source.
std::size_t skipRtfBinary(std::string_view in, std::size_t pos, int n);

// The position of the brace that closes the group opening at in[open] ("{"), read as the reader
// reads it (escaped braces and binary data do not count), or npos when the source ends first.
std::size_t rtfGroupEnd(std::string_view in, std::size_t open);

}  // namespace forms
