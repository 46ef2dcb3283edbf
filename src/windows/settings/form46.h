#pragma once

#include <string>

#include "windows/settings/item_dialog.h"

namespace forms {
class TComboBox;
class TEdit;
class TLabel;
}  // namespace forms

// The plate size dialog: adds or edits one item of the Settings Details window's plate size list,
// opened modally by the plate size Add and Edit buttons of the Settings Details and Cost Details
// windows. The caption is the mode ("Add Plate Size Detail", "Edit Plate Size Detail"); the
// contract it shares with the other costed item dialogs is in item_dialog.h. Created once: fields,
// enabled states and hidden labels keep what the last opener or user left.
class TForm46 : public item_dialog::ItemDialog {
public:
    explicit TForm46(forms::TComponent* owner);

    // Size (the stock/film/plate sizes, filled by the settings read), cost and whether the plate is
    // made computer to plate ("No", "Yes"); the size and cost labels are red.
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label5 = nullptr;
    forms::TComboBox* ComboBox2 = nullptr;
    forms::TEdit* Edit3 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    // Hidden: OpenerLabel ("form4" or "form9") and DefaultMarker.
    forms::TLabel* Label3 = nullptr;
    forms::TLabel* Label4 = nullptr;

    // A CTP text other than "Yes" or "No": an error box and the focus back on the combo.
    void ComboBox1Change(forms::TObject* Sender);
    // A size typed that is no item of the list: an error box; the text stays.
    void ComboBox2Change(forms::TObject* Sender);

    // The item name: the size, with " CTP" behind it for a computer-to-plate plate.
    static std::string plateName(const std::string& size, const std::string& ctp);

private:
    void wire();
    item_dialog::ItemLists lists() const override;
    forms::TStringGrid& grid() const override;
    void clearFields() override;
    void fillFields(int index) override;
    std::vector<item_dialog::Check> checks() override;
    item_dialog::Item item() override;
    std::string editedName(int index) const override;
    void written() override;
};

extern TForm46* Form46;
