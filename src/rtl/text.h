#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Texts inside the program are std::string of single-byte Windows-1252 characters: lengths,
// positions and padding count characters. Positions given to and returned by these functions are
// 1-based, as the class library's are.
namespace rtl {

// Conversion at the boundary to the front end. Every byte has a code point (the five bytes that
// Windows-1252 leaves undefined map to the C1 controls of the same value), so toUtf8 never loses
// anything; fromUtf8 turns a character Windows-1252 cannot hold, and every invalid UTF-8 byte,
// into "?".
std::string toUtf8(const std::string& cp1252);
std::string fromUtf8(const std::string& utf8);
// True when the bytes are well-formed UTF-8 throughout (ASCII alone is).
bool isUtf8(std::string_view bytes);
// fromUtf8 that refuses instead of putting "?": nullopt when the bytes are not well-formed UTF-8
// or hold a character Windows-1252 cannot hold.
std::optional<std::string> fromUtf8Exact(std::string_view utf8);

// Trimming removes blanks and every control character (all bytes up to and including ' ').
std::string Trim(const std::string& s);
// Trim without a copy: the part of s that Trim would return.
std::string_view TrimView(std::string_view s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);

// ASCII letters only.
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);
// ASCII and the Windows-1252 letters (à..þ, š, œ, ž, ÿ and their capitals). ß and µ have no
// single-byte capital and stay as they are.
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);

// Negative, zero or positive as a sorts before, with or after b, comparing the texts byte by byte
// after folding to capitals: ASCII letters only for CompareText, Windows-1252 letters too for
// AnsiCompareText.
int CompareText(const std::string& a, const std::string& b);
bool SameText(const std::string& a, const std::string& b);
int AnsiCompareText(const std::string& a, const std::string& b);
bool AnsiSameText(const std::string& a, const std::string& b);
// The user's collation, case ignored: spaces, punctuation and other signs sort before digits, and
// digits before letters; an accented letter sorts with its plain letter (É with E), and only texts
// equal apart from accents are told apart by them. A text sorts before every longer text that
// begins with it.
int LocaleCompareText(std::string_view a, std::string_view b);

// Position of the first sub in s, 0 when absent or when sub is empty.
int Pos(const std::string& sub, const std::string& s);
// An index below 1 counts as 1; a count past the end stops at the end; a negative count gives "".
std::string Copy(const std::string& s, int index, int count);
// Removes count characters from index; nothing happens when index is outside the text or count
// is not positive.
void Delete(std::string& s, int index, int count);
// Inserts source before position index (below 1 inserts at the front, past the end appends).
void Insert(const std::string& source, std::string& s, int index);

// Replaces every occurrence, scanning left to right and never rescanning replaced text; an empty
// from leaves s as it is.
std::string StringReplaceAll(const std::string& s, const std::string& from, const std::string& to);
// The same with letters compared after AnsiUpperCase.
std::string StringReplaceAllIgnoreCase(const std::string& s, const std::string& from,
                                       const std::string& to);

std::string IntToStr(std::int64_t value);
std::string StringOfChar(char c, int count);

}  // namespace rtl
