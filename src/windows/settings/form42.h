#pragma once

#include <string>

#include "windows/settings/item_dialog.h"

namespace forms {
class TEdit;
class TLabel;
}  // namespace forms

// The process dialog: adds or edits one binding process or one custom process of the Settings
// Details window, opened modally by the Add and Edit buttons of either list in the Settings Details
// and Cost Details windows. The caption is the mode and says which list: "Add Binding Process",
// "Edit Binding Process", "Add Custom Process", "Edit Custom Process"; the contract it shares with
// the other costed item dialogs is in item_dialog.h. Created once: fields, enabled states and
// hidden labels keep what the last opener or user left.
class TForm42 : public item_dialog::ItemDialog {
public:
    explicit TForm42(forms::TComponent* owner);

    // Name (Label1 "Binding Name *:" or "Custom Process *:"), set-up cost and cost per item, with
    // their red labels.
    forms::TLabel* Label1 = nullptr;
    forms::TEdit* Edit2 = nullptr;
    forms::TLabel* Label2 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    forms::TLabel* Label5 = nullptr;
    forms::TEdit* Edit3 = nullptr;
    // Hidden: OpenerLabel ("form4" or "form9") and DefaultMarker.
    forms::TLabel* Label3 = nullptr;
    forms::TLabel* Label4 = nullptr;

    // Opening from either settings window for the custom processes (custom) or the binding
    // processes.
    void openAdd(const std::string& opener, bool custom);
    void openEdit(int index, const std::string& opener, bool custom);

    // The caption names the custom processes.
    bool isCustom() const;

private:
    void wire();
    item_dialog::ItemLists lists() const override;
    forms::TStringGrid& grid() const override;
    void clearFields() override;
    void fillFields(int index) override;
    std::vector<item_dialog::Check> checks() override;
    item_dialog::Item item() override;
    std::size_t modeSet() const override { return custom_ ? 1 : 0; }

    bool custom_ = false;
};

extern TForm42* Form42;
