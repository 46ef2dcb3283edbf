#pragma once

#include <string_view>

namespace forms {

// The character of a byte from 0x80 in a single-byte Windows code page (874, 1250 to 1258; 1252 for
// any other number), or 0 when the page has none there.
char32_t codePageChar(int codePage, unsigned char byte);

// The code page of an RTF font character set ("\fcharset"), or 0 for the document's own page.
int codePageOfCharset(int charset);

// Symbol fonts (character set 2) name their pictures by byte. Known pictures of the common symbol
// fonts read as their Unicode characters; any other byte reads as U+F000 + byte, as the fonts
// themselves map them. symbolByte gives the byte back, or -1 for a character the font lacks.
char32_t symbolChar(std::string_view font, unsigned char byte);
int symbolByte(std::string_view font, char32_t c);

}  // namespace forms
