#pragma once

#include <string>
#include <string_view>

// The token substitution of the text merge: every MergeToken of one merge variable in the buffer
// becomes the variable's value, in the presentation its delimiters ask for.
//
//   "||name||"  the value padded with blanks to the name's VariableLength
//   "<<name>>"  the value as it is
//   "&&name&&"  OptionLabel + ": " + value + five blanks, or nothing when the value means none
//   "%%name%%"  OptionLabel + ": " + padded value, or nothing when the value means none
//   "[[name]]"  left alone
//
// Each routine takes the plain value (what the reader will see) and, in this order: turns exactly
// "Black & White" into "B & W"; pads and labels it, so widths count the characters shown; escapes
// the finished replacement for RTF (forms::rtfEscapeText: "\", "{", "}" escaped, line breaks as
// "\line ", bytes from 0x80 as "\'hh"), so a value never changes the document around it. The
// delimiters need no escaping, so a token that a value brings in is still found by a later routine.
//
// Each routine is one scan of the buffer (MergeBuffer::replaceEach): every occurrence front to
// back, never searching what it has just inserted. Padded routines read the name's length before
// the scan, and only when the buffer holds the token; a length field that is no whole number then
// raises rtl's EConvertError naming the setting (variable_lengths.h) and changes nothing.
namespace paperwork {

class MergeBuffer;

// "No", "None", "N.A.", "0", "0.0", "0.00", "0.000", "0.0000" and the empty text, compared exactly.
bool isEmptyOptionValue(std::string_view value);
// The name with every "_" turned into a blank.
std::string OptionLabel(std::string_view name);
// "Ink 1 - Side 1" to "Ink 6 - Side 2" in a label shortened to the ink number ("Ink 3").
std::string inkShortened(std::string label);
// "0" to "12": a count of colours rather than a colour option.
bool isColourCount(std::string_view value);
// The text without its leading and trailing blanks.
std::string trimmedBlanks(const std::string& text);

// An empty name does nothing; otherwise the padded, plain, option and padded option tokens of the
// name, in that order, each scan starting again at position 0.
void stringreplace10(MergeBuffer& buffer, const std::string& name, const std::string& value);

// Each takes the token with its delimiters.
void StringReplace2(MergeBuffer& buffer, const std::string& token, const std::string& value);
void StringReplace3(MergeBuffer& buffer, const std::string& token, const std::string& value);
void StringReplace5(MergeBuffer& buffer, const std::string& token, const std::string& value);
void StringReplace6(MergeBuffer& buffer, const std::string& token, const std::string& value);

// The envelope variants of the option routines (StringReplace7 for "&&", StringReplace4 for "%%"),
// offered the envelope stock with the kind "e" after the stock's own substitution, which has
// already replaced every such token, so they find nothing. Should a token turn up, it is written
// as the ordinary option routine writes it: envelope jobs keep the label "Stock/Envelope Stock",
// which templates in use print, and the kind changes nothing.
void StringReplace4(MergeBuffer& buffer, const std::string& token, const std::string& value, const std::string& kind);
void StringReplace7(MergeBuffer& buffer, const std::string& token, const std::string& value, const std::string& kind);

}  // namespace paperwork
