#pragma once

#include <string>
#include <string_view>

namespace forms {
class TComboBox;
class TForm;
}  // namespace forms

// The value tests, notes and look-ups that every handler of the two item editors uses.
namespace jobs {

// A combo text that stands for nothing chosen: exactly one of the six "Please Select..." spellings.
bool isPlaceholder(const std::string& text);
// The text is one of the combo's items exactly (letter case counts), or the combo is disabled.
bool isValidChoice(const std::string& text, const forms::TComboBox& combo);
// The combo has a selected entry.
bool hasListSelection(const forms::TComboBox& combo);
// The item's values are priced as floating-point numbers, so both tests take only what that
// conversion reads: no hexadecimal, no value past the float range.
// The whole text is a 32-bit integer: leading blanks, a sign and decimal digits.
bool isWholeNumber(const std::string& text);
// The whole text is a floating-point number with "." as separator that converts; nothing may
// follow it.
bool isNumber(const std::string& text);

// The warning that the open item's column is set to manual costing, so a valid change did not
// re-price it; shown only while `editor` (the Run Details window or the guided editor) is the
// active form: the quote wording for a "Quote Details" caption without Automatic Costing
// (RadioButton1), the job wording for a "Job Sheet Details" caption without RadioButton7.
void ManualCostingNote(const forms::TForm& editor);
// The warning that a choice of the open item is no longer among the settings, the choice quoted.
void RemovedSettingNote(const std::string& choice);

// The item editors' message texts, keyed by the handler that shows them: one field is named
// differently by different handlers, so a text belongs to its handler, not to its field. A key
// that is not in the table is a programming error (std::invalid_argument).
const std::string& editorMessage(std::string_view key);

// The row of a press in the settings' press list (TForm4.ListBox6): the last equal name, 0 when
// none is. The colour-blind form reads every "Colour" as "Color" on both sides. An empty list
// gives 0 as well, so a caller that reads a press column at the row checks the column's length.
int PressIndex(const std::string& press, bool colourBlind);

// The position of the combo's text, or of `text`, among the combo's items: the last equal item,
// -1 when none is. The combo is left as it was.
int getindex(const forms::TComboBox& combo);
int getindex2(const std::string& text, const forms::TComboBox& combo);

}  // namespace jobs
