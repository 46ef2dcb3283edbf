#pragma once

#include <string>

#include "windows/settings/item_dialog.h"

namespace forms {
class TComboBox;
class TEdit;
class TLabel;
}  // namespace forms

// The envelope row dialog: adds or edits one item of the Settings Details window's envelope list,
// opened modally by the envelope Add and Edit buttons of the Settings Details and Cost Details
// windows. The caption is the mode ("Add Envelope Detail", "Edit Envelope Detail"); the contract it
// shares with the other costed item dialogs is in item_dialog.h. Created once: fields, enabled
// states and hidden labels keep what the last opener or user left.
class TForm12 : public item_dialog::ItemDialog {
public:
    explicit TForm12(forms::TComponent* owner);

    // Size (the envelope sizes; Label1's caption is set by the openers), cost per 1000, window
    // option, seal option and impressions per hour; every combo takes any text typed.
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    forms::TComboBox* ComboBox3 = nullptr;
    forms::TEdit* Edit2 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TComboBox* ComboBox2 = nullptr;
    forms::TEdit* Edit3 = nullptr;
    // Hidden: OpenerLabel ("form4" or "form9") and DefaultMarker.
    forms::TLabel* Label6 = nullptr;
    forms::TLabel* Label7 = nullptr;

private:
    void wire();
    item_dialog::ItemLists lists() const override;
    forms::TStringGrid& grid() const override;
    void clearFields() override;
    void fillFields(int index) override;
    std::vector<item_dialog::Check> checks() override;
    item_dialog::Item item() override;
};

extern TForm12* Form12;
