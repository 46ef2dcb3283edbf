#pragma once

#include <string>

#include "windows/settings/item_dialog.h"

namespace forms {
class TEdit;
class TLabel;
}  // namespace forms

// The delivery dialog: adds or edits one item of the Settings Details window's delivery list,
// opened modally by the delivery Add and Edit buttons of the Settings Details and Cost Details
// windows. The caption is the mode ("Add Delivery Detail", "Edit Delivery Detail"); the contract it
// shares with the other costed item dialogs is in item_dialog.h. Created once: fields, enabled
// states and hidden labels keep what the last opener or user left.
class TForm41 : public item_dialog::ItemDialog {
public:
    explicit TForm41(forms::TComponent* owner);

    // Name ("Delivery *:") and cost, with their red labels.
    forms::TLabel* Label2 = nullptr;
    forms::TEdit* Edit1 = nullptr;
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
    void writeEdited(int index, const item_dialog::Item& item) override;
    void written() override;
};

extern TForm41* Form41;
