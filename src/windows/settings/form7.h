#pragma once

#include <string>

#include "windows/settings/item_dialog.h"

namespace forms {
class TComboBox;
class TEdit;
class TLabel;
}  // namespace forms

// The stock row dialog: adds or edits one item of the Settings Details window's stock list, opened
// modally by the stock Add and Edit buttons of the Settings Details and Cost Details windows. The
// caption is the mode ("Add Stock Detail", "Edit Stock Detail"); the contract it shares with the
// other costed item dialogs is in item_dialog.h. Created once: fields, enabled states and hidden
// labels keep what the last opener or user left.
class TForm7 : public item_dialog::ItemDialog {
public:
    explicit TForm7(forms::TComponent* owner);

    // Description, cost per 1000 sheets, size (the stock/film/plate sizes, any text may be typed),
    // impressions per hour and density in gsm, with their red labels: Label1 "Stock *:", Label2,
    // Label3 "Size *:", Label4, Label5 "Density (gsm) *:".
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    forms::TEdit* Edit2 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TEdit* Edit3 = nullptr;
    forms::TEdit* Edit4 = nullptr;
    // The link to the basis-weight calculator ("Please Click Here.", navy, hand cursor). An edit
    // disables it: a new density would rename the item under every saved job that names it.
    forms::TLabel* Label11 = nullptr;
    // Hidden: OpenerLabel ("form4" or "form9") and DefaultMarker.
    forms::TLabel* Label6 = nullptr;
    forms::TLabel* Label12 = nullptr;

    // A size typed or picked that is no item of the list: an error box; the text stays.
    void ComboBox1Change(forms::TObject* Sender);
    // Opens the calculator with empty fields and 500 sheets; its OK writes the density.
    void Label11Click(forms::TObject* Sender);

private:
    void wire();
    // Description, density and size make up the name; an edit locks them. After a write the paper
    // row of every stored slot is priced again.
    item_dialog::ItemLists lists() const override;
    forms::TStringGrid& grid() const override;
    void clearFields() override;
    void fillFields(int index) override;
    std::vector<item_dialog::Check> checks() override;
    item_dialog::Item item() override;
    void written() override;
};

extern TForm7* Form7;
