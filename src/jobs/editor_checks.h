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
// The whole text is a 32-bit integer: leading blanks, a sign, decimal or "$", "x", "0x" hexadecimal.
bool isWholeNumber(const std::string& text);
// The whole text is a floating-point number with "." as separator; nothing may follow it.
bool isNumber(const std::string& text);

// The warning that the open item's column is set to manual costing, so a valid change did not
// re-price it; shown only while `editor` is the active form.
void ManualCostingNote(const forms::TForm& editor);
// The warning that a choice of the open item is no longer among the settings.
void RemovedSettingNote(const std::string& choice);

// The item editors' message texts, keyed by the handler that shows them.
const std::string& editorMessage(std::string_view key);

// The row of a press in the settings' press list (TForm4.ListBox6): the last equal name, 0 when
// none is. The colour-blind form reads every "Colour" as "Color" on both sides.
int PressIndex(const std::string& press, bool colourBlind);

// The position of the combo's text, or of `text`, among the combo's items: the last equal item,
// -1 when none is. The combo is left as it was.
int getindex(const forms::TComboBox& combo);
int getindex2(const std::string& text, const forms::TComboBox& combo);

}  // namespace jobs
