/*
 * Carries a costed item's dialog from its opening to the write into both windows. openAdd and
 * openEdit set the caption, the hidden labels and the fields and then wait in ShowModal;
 * Button1Click gives mrOk once the checks pass, and OKroutine reads the fields and writes the
 * lists, the combos and the grid. The mode and the opener are read back from the caption and
 * OpenerLabel, so those must not change while the dialog is open. The free functions keep the
 * parallel lists in step by adding or rewriting one index across them.
 */
#include "windows/settings/item_dialog.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "startup/run_state.h"

#include <utility>

namespace item_dialog {

int editedIndex(const std::string& opener, const forms::TListBox& list, const forms::TStringGrid& grid,
                int firstItemRow) {
    // With firstItemRow 1, a selection whose top is row 3 gives item 2, and the heading row 0
    // gives -1. An empty list gives -1 from either window.
    const int index = opener == kFromSettings ? list.ItemIndex() : grid.Selection().Top - firstItemRow;
    return index >= 0 && index < list.Items().Count() ? index : -1;
}

std::string entry(const forms::TListBox* column, int i) {
    const forms::TStringList& items = column->Items();
    return i >= 0 && i < items.Count() ? items[i] : std::string();
}

void setGridRow(forms::TStringGrid& grid, int row, const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) grid.setCells(static_cast<int>(c), row, cells[c]);
}

void appendGridRow(forms::TStringGrid& grid, const std::vector<std::string>& cells) {
    const int row = grid.RowCount();
    // The row has to exist before its cells are set: a count of 4 becomes 5, and the new row is
    // index 4.
    grid.setRowCount(row + 1);
    setGridRow(grid, row, cells);
    grid.setFixedRows(1);
}

void appendItem(const ItemLists& lists, const std::string& name, const std::vector<std::string>& values) {
    // The values must match the columns in order and number. The loop stops at the shorter of the
    // two, and a column left out would fall one entry behind the names.
    for (std::size_t k = 0; k < lists.columns.size() && k < values.size(); ++k)
        lists.columns[k]->Items().Add(values[k]);
    lists.names->Items().Add(name);
    for (forms::TComboBox* combo : lists.defaults) combo->Items().Add(name);
}

void replaceItem(const ItemLists& lists, int index, const std::string& name, const std::vector<std::string>& values) {
    auto put = [index](forms::TStringList& items, const std::string& text) {
        if (index >= 0 && index < items.Count()) items.setStrings(index, text);
    };
    for (std::size_t k = 0; k < lists.columns.size() && k < values.size(); ++k)
        put(lists.columns[k]->Items(), values[k]);
    put(lists.names->Items(), name);
    for (forms::TComboBox* combo : lists.defaults) put(combo->Items(), name);
}

bool isUnchosen(const std::string& text) {
    return text.empty() || text == "Please Select..." || text == "Please select...";
}

std::string fieldName(const forms::TLabel& label, std::size_t cut) {
    std::string field = label.Caption();
    // A cut of 2 turns "Name*:" into "Name". The size test keeps the unsigned subtraction from
    // wrapping when the cut is longer than the caption, which then gives an empty name.
    field.resize(field.size() > cut ? field.size() - cut : 0);
    return field;
}

std::string invalidInput(const forms::TLabel& label, std::size_t cut) {
    return "Invalid Input for " + fieldName(label, cut);
}

bool zeroCostAccepted(const std::string& cost) {
    // The text is compared, not the amount, so "0" is accepted without the question.
    if (cost != "0.00") return true;
    return forms::MessageDlg(kZeroCost, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes;
}

bool passes(const std::vector<Check>& checks) {
    for (const Check& c : checks) {
        if (c.passes && (!c.ask || c.ask())) continue;
        if (c.field) c.field->SetFocus();
        if (!c.message.empty()) refuse(c.message);
        return false;
    }
    return true;
}

Check zeroQuestion(const forms::TEdit& value, const std::string& question, forms::TWinControl* focus) {
    // The edit is captured by reference and read only when the check is reached, so it must
    // outlive the Check; the question is copied.
    return {focus, true, "", [&value, question] {
                return value.Text() != "0.00" ||
                       forms::MessageDlg(question, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes;
            }};
}

ItemDialog::ItemDialog(forms::TComponent* owner, std::string className, std::string name, std::vector<Modes> modes)
    : forms::TForm(owner, std::move(className), std::move(name)), modes_(std::move(modes)) {}

void ItemDialog::buildMarkers(const forms::layout::Builder& ui, forms::TLabel*& opener, const char* openerName,
                              int openerLeft, forms::TLabel*& marker, const char* markerName, int markerLeft, int top) {
    // Each label is stored twice, in the dialog's own field through the reference and in the base,
    // where the openers and OKroutine find it. Both would dereference null if this had not run
    // first.
    opener = opener_ = ui.label(this, openerName, "", openerLeft, top);
    marker = marker_ = ui.label(this, markerName, "", markerLeft, top);
    opener_->setVisible(false);
    marker_->setVisible(false);
}

void ItemDialog::buildButtons(const forms::layout::Builder& ui, const char* okCaption, int left, int top) {
    Button1 = ui.button(this, "Button1", okCaption, left, top);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", left + forms::layout::Builder::kButtonWidth + 10, top);
    Button2->setCancel(true);
}

bool ItemDialog::isAdding() const {
    for (const Modes& m : modes_)
        if (Caption() == m.add) return true;
    return false;
}

bool ItemDialog::isEditing() const {
    for (const Modes& m : modes_)
        if (Caption() == m.edit) return true;
    return false;
}

void ItemDialog::openAdd(const std::string& opener) {
    // The dialog must have settled its modeSet() before it is opened; an index beyond the given
    // pairs makes at() throw.
    setCaption(modes_.at(modeSet()).add);
    OpenerLabel()->setCaption(opener);
    DefaultMarker()->setCaption("");
    clearFields();
    if (ShowModal() == forms::mrOk) OKroutine();
}

// The caption comes first: a dialog with several lists finds its list by it.
void ItemDialog::openEdit(int index, const std::string& opener) {
    setCaption(modes_.at(modeSet()).edit);
    const ItemLists l = lists();
    if (index < 0 || index >= l.names->Items().Count()) return;
    OpenerLabel()->setCaption(opener);
    fillFields(index);
    // Entry 0 of the defaults is the Settings Details combo and entry 1 the Cost Details combo. A
    // lists() that leaves out the opener's combo makes at() throw.
    const forms::TComboBox* defaults = l.defaults.at(opener == kFromCosts ? 1 : 0);
    const std::string name = editedName(index);
    // Compared before the dialog runs, while the list still holds the old name; after replaceItem
    // there would be nothing left to compare with the default.
    DefaultMarker()->setCaption(defaults->Text() == name ? name : std::string());
    if (ShowModal() == forms::mrOk) OKroutine();
}

std::string ItemDialog::editedName(int index) const { return entry(lists().names, index); }

void ItemDialog::Button1Click(forms::TObject*) {
    // Returning without a modal result keeps the dialog open with the user's entries.
    if (!passesChecks()) return;
    startup::run().SettingsChanged = true;
    setModalResult(forms::mrOk);
}

void ItemDialog::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

std::vector<std::string> ItemDialog::gridRow(int, const Item& item) const { return item.row; }

void ItemDialog::writeEdited(int index, const Item& item) {
    const ItemLists l = lists();
    replaceItem(l, index, item.name, item.values);
    // The marker stands for the opener's default only, yet both windows' combos take the new name.
    // Combos from entry 2 on get their item renamed but keep their text.
    if (!DefaultMarker()->Caption().empty())
        for (std::size_t k = 0; k < 2 && k < l.defaults.size(); ++k) l.defaults[k]->setText(item.name);
    setGridRow(grid(), index + firstItemRow(), gridRow(index, item));
}

void ItemDialog::OKroutine() {
    const Item it = item();
    const ItemLists l = lists();
    if (isAdding()) {
        appendItem(l, it.name, it.values);
        // The row is built after the append, so a gridRow that reads the lists finds the new item
        // at the last index: 5 when there were 5 items before.
        appendGridRow(grid(), gridRow(l.names->Items().Count() - 1, it));
    } else if (isEditing()) {
        // The index given to openEdit is not kept. It is worked out again from the opener's
        // selection, which must therefore still be on the edited item.
        const int i = editedIndex(OpenerLabel()->Caption(), *l.names, grid(), firstItemRow());
        if (i >= 0) writeEdited(i, it);
    }
    startup::run().SettingsChanged = true;
    written();
}

}  // namespace item_dialog
