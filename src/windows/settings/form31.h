#pragma once

#include <string>

#include "windows/settings/item_dialog.h"

namespace forms {
class TEdit;
class TLabel;
}  // namespace forms

// The ink row dialog: adds an ink or changes an ink's price in the Settings Details window's ink
// list, opened modally by the ink Add and Edit buttons of the Settings Details and Cost Details
// windows. The caption is the mode ("Add Ink Detail", "Edit Ink Detail"); the contract it shares
// with the other costed item dialogs is in item_dialog.h. The ink list's item 0 is the fixed "N.A."
// that the Cost Details grid leaves out: grid row k shows ink k.
class TForm31 : public item_dialog::ItemDialog {
public:
    explicit TForm31(forms::TComponent* owner);

    // The ink's name (Label2 "Ink *:"; an edit box despite its name) and its price (Label5, in the
    // unit of the measurement system: "Cost per Kg *:" or "Cost per lb *:").
    forms::TLabel* Label2 = nullptr;
    forms::TEdit* ComboBox2 = nullptr;
    forms::TLabel* Label5 = nullptr;
    forms::TEdit* Edit3 = nullptr;
    // Hidden: OpenerLabel ("form4" or "form9") and DefaultMarker.
    forms::TLabel* Label3 = nullptr;
    forms::TLabel* Label1 = nullptr;

private:
    void wire();
    item_dialog::ItemLists lists() const override;
    forms::TStringGrid& grid() const override;
    void clearFields() override;
    void fillFields(int index) override;
    std::vector<item_dialog::Check> checks() override;
    item_dialog::Item item() override;
    int firstItemRow() const override { return 0; }
    void writeEdited(int index, const item_dialog::Item& item) override;
    void written() override;
};

extern TForm31* Form31;
