/*
 * Keeps the press dialog consistent while it is open: the chosen method decides which options
 * group shows, and the run thresholds write the tier captions. The printing modes live in four
 * lists matched by index, so an edit reads, and a delete removes, the same index in them.
 * ComboBox7 offers copies of the ListBox7 lines, taken when the dialog shows and again after a
 * delete. Adding and editing a mode go through Form61, whose OKroutine runs after its modal loop
 * has ended with OK.
 */
#include "windows/settings/form11.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/run_state.h"
#include "windows/run/form38.h"
#include "windows/settings/form4.h"
#include "windows/settings/form61.h"
#include "windows/settings/item_dialog.h"

#include <cstdint>
#include <optional>

namespace {

// A threshold's first print of the next tier; none while the neighbour is being typed or empty.
std::optional<std::int64_t> nextAfter(const forms::TEdit* threshold) {
    std::int64_t value = 0;
    // Digits alone are not enough: a number too long for 64 bits passes the first test, fails the
    // second and gives none. A threshold of 100 gives 101.
    if (!rtl::isWholeNumberText(threshold->Text()) || !rtl::TryStrToInt64(threshold->Text(), value))
        return std::nullopt;
    return value + 1;
}

void setRange(forms::TLabel* caption, const forms::TEdit* lower, const std::string& rest) {
    // Without a first print the caption keeps its old text.
    if (const auto first = nextAfter(lower)) caption->setCaption(std::to_string(*first) + rest);
}

}  // namespace

void TForm11::FormShow(forms::TObject*) {
    for (forms::TGroupBox* group : {GroupBox1, GroupBox3}) {
        group->setLeft(GroupBox2->Left());
        group->setTop(GroupBox2->Top());
    }
    showGroupOf(ComboBox3->Text());
    ComboBox7->Items().Assign(ListBox7->Items());
    Label14->setCaption(Form4->ComboBox32->Text() == "Metric" ? "Max Width of Roll (mm)*:"
                                                              : "Max Width of Roll (\")*:");
}

void TForm11::showGroupOf(const std::string& method) {
    // A text that is no method gives null, which matches none of the groups, so all three are
    // hidden.
    const forms::TGroupBox* shown = groupOf(method);
    for (forms::TGroupBox* group : {GroupBox1, GroupBox2, GroupBox3}) group->setVisible(group == shown);
}

void TForm11::ComboBox3Change(forms::TObject*) {
    if (!groupOf(ComboBox3->Text())) {
        item_dialog::refuse("Invalid Input for Printing Method");
        return;
    }
    showGroupOf(ComboBox3->Text());
}

void TForm11::ComboBox2Change(forms::TObject*) {
    const std::string text = ComboBox2->Text();
    // This warns but leaves the text standing; checks() tests it again when the method is the
    // mechanical press.
    if (text != "Yes" && text != "No") item_dialog::refuse("Invalid Input for Perfecting Press");
}

void TForm11::Edit9Change(forms::TObject*) { thresholdChanged(Edit9); }
void TForm11::Edit10Change(forms::TObject*) { thresholdChanged(Edit10); }
void TForm11::Edit11Change(forms::TObject*) { thresholdChanged(Edit11); }

void TForm11::thresholdChanged(forms::TEdit* field) {
    const std::string text = field->Text();
    // For "12a" the box appears and the text becomes "12"; the change this raises sets the
    // captions, so the outer call returns without setting them.
    if (!rtl::isWholeNumberText(text)) {
        field->SetFocus();
        item_dialog::refuse("Invalid Input for Run Threshold");
        // Losing the character is a change again, checked in turn.
        if (!text.empty()) field->setText(text.substr(0, text.size() - 1));
        return;
    }
    setTierCaptions(field);
}

// A threshold ends one tier and starts the next, so two captions change. With 100, 250 and 500
// they read "1 - 100", "101 - 250", "251 - 500" and "501 + "; changing 100 to 120 gives "1 - 120"
// and "121 - 250".
void TForm11::setTierCaptions(forms::TEdit* changed) {
    if (changed == Edit9) {
        Label22->setCaption("1 - " + Edit9->Text());
        setRange(Label23, Edit9, " - " + Edit10->Text());
    } else if (changed == Edit10) {
        setRange(Label23, Edit9, " - " + Edit10->Text());
        setRange(Label25, Edit10, " - " + Edit11->Text());
    } else {
        setRange(Label25, Edit10, " - " + Edit11->Text());
        setRange(Label27, Edit11, " + ");
    }
}

// Counts the default's items, not ListBox7, so the limit holds only while both have the same
// lines.
bool TForm11::modeLimitReached() const { return ComboBox7->Items().Count() >= 12; }

void TForm11::Button21Click(forms::TObject*) {
    if (modeLimitReached()) {
        item_dialog::refuse("Please note you cannot add any more Printing Modes, as there is a limit of 12");
        return;
    }
    // Add and edit share Form61, so both set its caption and three fields before showing it.
    TForm61& d = *Form61;
    d.setCaption("Add Printing Mode");
    d.ComboBox1->setText(Form4->ComboBox32->Text() == "Metric" ? "Linear Metre" : "Linear Foot");
    d.Edit2->setText("");
    d.Edit3->setText("0.00");
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

void TForm11::Button22Click(forms::TObject*) {
    TForm61& d = *Form61;
    d.setCaption("Edit Printing Mode");
    const int i = ListBox7->ItemIndex();
    if (i < 0) {
        item_dialog::refuse("Please select an item to edit.");
        return;
    }
    // A hidden list shorter than ListBox7 gives an empty text instead of an index out of range.
    auto at = [i](const forms::TListBox* list) { return i < list->Items().Count() ? list->Items()[i] : std::string(); };
    d.Edit2->setText(at(ListBox1));
    d.ComboBox1->setText(at(ListBox2));
    d.Edit3->setText(at(ListBox3));
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

void TForm11::Button23Click(forms::TObject*) {
    const int i = ListBox7->ItemIndex();
    if (i < 0) {
        item_dialog::refuse("Please select an item to delete.");
        return;
    }
    const std::string line = ListBox7->Items()[i];
    // Compared by text, not index: a second line reading the same as the default cannot be deleted
    // either.
    if (line == ComboBox7->Text()) {
        item_dialog::refuse(
            "You cannot delete this item, as it is the default item. If you need to delete this item, please change "
            "the default first.");
        return;
    }
    if (forms::MessageDlg("Do you want to delete " + line + "?", forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) !=
        forms::mrYes)
        return;
    startup::run().SettingsChanged = true;
    // Deleting the same index from the four lists keeps each remaining mode's name, method and
    // cost beside its line.
    for (forms::TListBox* list : {ListBox1, ListBox2, ListBox3, ListBox7})
        if (i < list->Items().Count()) list->Items().Delete(i);
    // The default keeps its text: it named another line.
    const std::string chosen = ComboBox7->Text();
    ComboBox7->Items().Assign(ListBox7->Items());
    ComboBox7->setText(chosen);
}

void TForm11::Button27Click(forms::TObject*) { Form38->openWithTag("form11"); }
