#pragma once

#include <string>

// Tests of the texts the settings item dialogs accept, kept beside the settings file because they
// are the file's own limits: an item dialog refuses at its OK what the settings write would refuse
// later, so the Settings Details window's OK can always save.
namespace startup {

// A settings value the file can carry: no line break and no Ctrl-Z, which would shift or cut every
// later line.
bool storableValue(const std::string& text);

// An item name (the first stored value of a list item) the file can carry: a storable value that
// is neither empty nor "#" once the write has trimmed it (blanks and control characters at both
// ends), either of which a reader takes as the end of the list. A line break or Ctrl-Z is refused
// anywhere, also at an end where the write would trim it away.
bool storable(const std::string& text);

// The size text of the stock/film/plate sizes and the printed and finished sizes: a name and the
// size in brackets, or the size alone, the size being width, a lower-case "x" and height, then
// "mm" or the inch mark (¼, ½ and ¾ allowed in inch sizes): "A4 (210x297mm)", "8½x14\"".
//
// The rule is positional, as the sizes already stored were written under it: the first "x" splits
// width from height, the last two characters (one without "mm") are taken as the unit whether or
// not they are one, so "10x20" and "A4 (210x297)" pass; a text holding "mm" or the inch mark must
// end with a digit and that unit (then ")" when it has a closing bracket); brackets come in pairs.
// Positions count Windows-1252 characters, one byte each.
bool isSizeText(const std::string& text);

}  // namespace startup
