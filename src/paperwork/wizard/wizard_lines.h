#pragma once

#include "paperwork/wizard/wizard_answers.h"

#include <string>

// The report wizard's merge tokens and table lines. Every builder is a function of its arguments
// and of the answers (RunColumnCount, the two width sets, the short tax name, and the titles and
// variables of the columns, which widen them); each returns one string. The tables are counted in
// characters and line up only in a fixed-pitch font: a border piece is an RTF Unicode escape that
// counts as one character.
namespace paperwork {

// Border pieces: "\uN?" with N the code point of the box-drawing character.
inline constexpr const char* kLightHorizontal = "\\u9472?";
inline constexpr const char* kLightVertical = "\\u9474?";
inline constexpr const char* kDownRight = "\\u9484?";
inline constexpr const char* kDownLeft = "\\u9488?";
inline constexpr const char* kUpRight = "\\u9492?";
inline constexpr const char* kUpLeft = "\\u9496?";
inline constexpr const char* kVerticalRight = "\\u9500?";
inline constexpr const char* kVerticalLeft = "\\u9508?";
inline constexpr const char* kDownHorizontal = "\\u9516?";
inline constexpr const char* kUpHorizontal = "\\u9524?";
inline constexpr const char* kVerticalHorizontal = "\\u9532?";
inline constexpr const char* kDoubleHorizontal = "\\u9552?";

// Every table line ends so: "\par", a line feed, a carriage return.
inline constexpr const char* kTableLineEnd = "\\par\n\r";

// The fill blanks of a padded token "||name||" for a width: the width minus the length the text
// merge gives the name's value, when that is 1 to 50; none otherwise. The lengths are the merge's
// own for a padded token (a bleed gets no blanks there, so it counts 0); the colour option, which
// the rows merge as an option line, counts that line's 37 characters.
std::string StringReplace2a(const std::string& paddedToken, int width);
// "before" when the merge pads the token's value after it (a text), "after" otherwise (an amount).
std::string StringReplace2b(const std::string& paddedToken);
// The padded token of a display name with the blanks that fill it to the width, on the side the
// merge leaves free; the blanks alone for an empty name.
std::string sr(const std::string& displayName, int width, const std::string& shortTaxName);
// "<<token>>", or nothing for an empty name.
std::string sr2(const std::string& displayName, const std::string& shortTaxName);

// Every table-line builder draws a column at its typed width or wider: wide enough for its title
// and for what each row of the answers puts in it (a prefix and a variable's merged length), so the
// borders of every row stand under the heading's.

// A border line: the left piece (only with a Run 1 column), the fill over each present column
// with a junction between, the right piece. selector "m" takes the Individual Jobs widths, any
// other the footer widths; a width that is not a whole number raises rtl::EConvertError.
std::string rtfline(const WizardAnswers& answers, const std::string& left, const std::string& fill,
                    const std::string& junction, const std::string& right, const std::string& selector);
// A header row: each title padded to its column's width; bold "b" wraps each title.
std::string rtfline3(const WizardAnswers& answers, const std::string& left, const std::string& separator,
                     const std::string& right, const std::string& t1, const std::string& t2, const std::string& t3,
                     const std::string& t4, const std::string& bold, const std::string& selector);
// An item row: the details cell (the prefix and the padded variable, or with no run columns the
// prefix as a token) and a padded token per present run column; each cell's blanks make up its
// column's width, however many that takes.
std::string rtfline2(const WizardAnswers& answers, const std::string& left, const std::string& separator,
                     const std::string& right, const std::string& prefix, const std::string& variable,
                     const std::string& run1, const std::string& run2, const std::string& run3, const std::string& bold,
                     const std::string& selector);
// A pair row: label, token, label, token, not padded.
std::string rtfline4(const WizardAnswers& answers, const std::string& left, const std::string& separator,
                     const std::string& right, const std::string& label1, const std::string& variable1,
                     const std::string& label2, const std::string& variable2, const std::string& bold,
                     const std::string& selector);

}  // namespace paperwork
