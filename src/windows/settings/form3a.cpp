/*
 * Edits one line of text and applies it to whichever name list on Form4 the form's caption
 * selects. Button1Click and OKroutine each look the list up by caption, so the caption must not
 * change between them. The click decides whether the text is acceptable; OKroutine applies it
 * without testing again, keeps the default combos in step with the list and marks the settings as
 * changed.
 */
#include "windows/settings/form3a.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "rtl/numbers.h"
#include "startup/item_text.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"
#include "windows/settings/form4_name_lists.h"

TForm3a* Form3a = nullptr;

namespace {

// The hex escape is a single byte and ends at the "x", which is no hex digit. A digit or a letter
// from a to f straight after it would be read as part of the escape.
constexpr const char* kSizeMessage =
    "Invalid Input for Size. The Size should contain the physical size in brackets after the name.\n\r"
    "e.g. A4 (210x297mm) or Legal (8\xBDx14\")";

}  // namespace

TForm3a::TForm3a(forms::TComponent* owner) : forms::TForm(owner, "TForm3a", "Form3a") {
    setCaption("Form3a");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 330, 130);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Label1", 16, 16, 290);
    Edit1 = ui.edit(this, "Edit1", 16, 32, 290);
    Label1->setFocusControl(Edit1);
    Label2 = ui.label(this, "Label2", "", 16, 64);
    Label3 = ui.label(this, "Label3", "", 56, 64);
    Label4 = ui.label(this, "Label4", "", 96, 64);
    // The markers carry data in their captions, which OKroutine reads, so they exist without being
    // shown.
    for (forms::TLabel* marker : {Label2, Label3, Label4}) marker->setVisible(false);

    Button1 = ui.button(this, "Button1", "OK", 146, 64);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 230, 64);
    Button2->setCancel(true);
    Edit1->setTabOrder(0);
    wire();
}

void TForm3a::wire() {
    Button1->OnClick = forms::handler(this, &TForm3a::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm3a::Button2Click);
}

// k must be 0 to 2. OKroutine passes the position of each default combo, so a list can have three
// defaults at most.
forms::TLabel* TForm3a::DefaultMarker(int k) const {
    forms::TLabel* const markers[] = {Label2, Label3, Label4};
    return markers[k];
}

void TForm3a::Button1Click(forms::TObject*) {
    const std::string text = Edit1->Text();
    bool edit = false;
    // A null list means no mode matched: just the general test below applies, and OKroutine then
    // writes no list but still copies the sizes.
    const name_lists::NameList* list = name_lists::listOfCaption(Caption(), edit);

    // A text the settings file cannot carry ("#", a line break) is refused like an empty one, and
    // stays refused in the size modes, whose size test alone would let it through.
    const bool storable = startup::storable(text);
    bool ok = true;
    if (!storable || text == "Please Select..." || text == "Please select...") {
        std::string field = Label1->Caption();
        // Drops the label's closing colon, so "Size:" is reported as "Size". The guard matters
        // because pop_back on an empty string is undefined.
        if (!field.empty()) field.pop_back();
        forms::errorBox("Invalid Input for " + field);
        ok = false;
    }
    // Skipped after a refusal above, so the same text does not raise a second box here.
    if (list && list->check == name_lists::ItemCheck::WholeNumber && ok && !rtl::isWholeNumberText(text)) {
        forms::errorBox(list->numberMessage);
        ok = false;
    }
    if (list && list->check == name_lists::ItemCheck::SizeText && edit) {
        ok = storable;
        if (!startup::isSizeText(text)) {
            forms::errorBox(kSizeMessage);
            ok = false;
        }
    }
    if (!ok) {
        Edit1->SetFocus();
        return;
    }
    setModalResult(forms::mrOk);
}

void TForm3a::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm3a::OKroutine() {
    bool edit = false;
    if (const name_lists::NameList* list = name_lists::listOfCaption(Caption(), edit)) {
        const std::string text = Edit1->Text();
        TForm4& window = *Form4;
        forms::TListBox* names = window.*list->names;
        const int index = names->ItemIndex();
        if (!edit) {
            // The list grows first, because Assign below copies it whole and must include the new
            // item.
            names->Items().Add(text);
            for (forms::TComboBox* TForm4::*combo : list->defaults) {
                if (list->copyIntoDefaults)
                    (window.*combo)->Items().Assign(names->Items());
                else
                    (window.*combo)->Items().Add(text);
            }
        } else if (index >= 0) {
            names->Items().setStrings(index, text);
            for (std::size_t k = 0; k < list->defaults.size(); ++k) {
                forms::TComboBox* combo = window.*list->defaults[k];
                // A combo too short to have this row is refilled from the list: with four items,
                // rows 0 to 3, index 4 takes this branch.
                if (list->copyIntoDefaults || index >= combo->Items().Count())
                    combo->Items().Assign(names->Items());
                else
                    combo->Items().setStrings(index, text);
            }
            // A separate pass after the items are updated, so a default that follows the rename is
            // set to text its combo already offers.
            for (std::size_t k = 0; k < list->defaults.size(); ++k)
                if (!DefaultMarker(static_cast<int>(k))->Caption().empty()) (window.*list->defaults[k])->setText(text);
        }
        startup::run().SettingsChanged = true;
    }
    name_lists::copyStockSizes();
    name_lists::copyEnvelopeSizes();
}
