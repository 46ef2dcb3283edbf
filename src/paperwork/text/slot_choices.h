#pragma once

#include <array>
#include <string>

namespace forms {
class TBevel;
class TButton;
class TMenuItem;
class TRadioButton;
class TWinControl;
namespace layout {
class Builder;
}
}  // namespace forms

// The report slot choices that the Edit Report and Print Reports choosers share: one choice per
// slot, captioned from one of the main window's menu items of the slot and shown while the slot is
// in use, and the OK and Close buttons under a line.
namespace paperwork {

using SlotChoices = std::array<forms::TRadioButton*, 12>;

// RadioButton1 to RadioButton12 on the window itself, 16 pixels apart from firstTop, so that they and
// the window's other choices are one group whatever frame they lie over.
SlotChoices makeSlotChoices(const forms::layout::Builder& ui, forms::TWinControl* window, int firstTop);
void placeSlotChoices(const SlotChoices& choices, int firstTop);

// Bevel1 and the buttons "OK" (Button1, closes with OK) and "Close" (Button2, closes with Cancel).
struct ChooserButtons {
    forms::TBevel* bevel;
    forms::TButton *ok, *close;
};
ChooserButtons makeChooserButtons(const forms::layout::Builder& ui, forms::TWinControl* window, int bevelTop);
void placeChooserButtons(const ChooserButtons& buttons, int bevelTop);

// Each choice takes the caption of its slot's item without the last three characters (the "...")
// and is visible exactly while the slot's Print/Edit item is.
void showSlotChoices(const SlotChoices& choices, const std::array<forms::TMenuItem*, 12>& captions);

}  // namespace paperwork
