/*
 * Builds the twelve radio buttons and the OK and Close row of a chooser window and fills the
 * choices from menu items. The make functions create their controls at top 0 and pass them to the
 * place functions, which alone set the vertical positions and so can be called again with another
 * top. Filling captions and visibility is a separate step that the make functions do not run.
 */
#include "paperwork/text/slot_choices.h"

#include "forms/ext_controls.h"
#include "forms/layout.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "startup/main_window_view.h"

namespace paperwork {

namespace {

constexpr int kChoiceStep = 16;
constexpr int kButtonGap = 11;

}  // namespace

SlotChoices makeSlotChoices(const forms::layout::Builder& ui, forms::TWinControl* window, int firstTop) {
    SlotChoices choices{};
    for (int n = 1; n <= 12; ++n)
        choices[static_cast<std::size_t>(n - 1)] =
            ui.place<forms::TRadioButton>(window, "RadioButton" + std::to_string(n), 16, 0, 250, 17);
    placeSlotChoices(choices, firstTop);
    return choices;
}

void placeSlotChoices(const SlotChoices& choices, int firstTop) {
    // With firstTop 24 the first choice stands at 24 and the twelfth at 24 + 11 * 16 = 200. A
    // hidden choice keeps its place, so the others do not close up.
    for (std::size_t i = 0; i < choices.size(); ++i) choices[i]->setTop(firstTop + static_cast<int>(i) * kChoiceStep);
}

ChooserButtons makeChooserButtons(const forms::layout::Builder& ui, forms::TWinControl* window, int bevelTop) {
    ChooserButtons b{ui.place<forms::TBevel>(window, "Bevel1", 8, 0, 266, 2),
                     ui.button(window, "Button1", "OK", 118, 0), ui.button(window, "Button2", "Close", 199, 0)};
    b.bevel->setShape(forms::TBevelShape::bsTopLine);
    b.ok->setDefault(true);
    b.ok->setModalResult(forms::mrOk);
    b.close->setCancel(true);
    b.close->setModalResult(forms::mrCancel);
    placeChooserButtons(b, bevelTop);
    return b;
}

void placeChooserButtons(const ChooserButtons& buttons, int bevelTop) {
    buttons.bevel->setTop(bevelTop);
    buttons.ok->setTop(bevelTop + kButtonGap);
    buttons.close->setTop(bevelTop + kButtonGap);
}

void showSlotChoices(const SlotChoices& choices, const std::array<forms::TMenuItem*, 12>& captions) {
    const std::array<forms::TMenuItem*, 12> printEdit = startup::mainMenus().pep;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const std::string caption = captions[i]->Caption();
        // A caption of 11 characters keeps its first 8. One shorter than three gives an empty
        // caption, since the unsigned subtraction would wrap.
        choices[i]->setCaption(caption.substr(0, caption.size() < 3 ? 0 : caption.size() - 3));
        choices[i]->setVisible(printEdit[i]->Visible());
    }
}

}  // namespace paperwork
