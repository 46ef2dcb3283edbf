#pragma once

#include <array>
#include <string>

#include "windows/settings/item_dialog.h"

namespace forms {
class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
}  // namespace forms

// The packaging dialog: adds or edits one item of the Settings Details window's packaging list (a
// box or wrap with its cost per packing item and how many items of up to five kinds of job, and of
// every other job, it packs), opened modally by the packaging Add and Edit buttons of the Settings
// Details and Cost Details windows. The caption is the mode ("Add Packaging Detail", "Edit
// Packaging Detail"); the contract it shares with the other costed item dialogs is in
// item_dialog.h. Created once: fields, enabled states and hidden labels keep what the last opener
// or user left.
class TForm37 : public item_dialog::ItemDialog {
public:
    explicit TForm37(forms::TComponent* owner);

    // Name and cost per packing item including labour, with their red labels (the cost's on three
    // lines: Label2, Label3, Label4).
    forms::TLabel* Label1 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    forms::TLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    forms::TEdit* Edit2 = nullptr;
    // "This Item can Package/Wrap:": five rows of job ("N.A." or a description; the settings read
    // fills the items) and the quantity one packing item holds of it, then every other job's.
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TComboBox* ComboBox2 = nullptr;
    forms::TComboBox* ComboBox3 = nullptr;
    forms::TComboBox* ComboBox4 = nullptr;
    forms::TComboBox* ComboBox5 = nullptr;
    forms::TEdit *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr;
    forms::TLabel* Label9 = nullptr;
    forms::TEdit* Edit8 = nullptr;
    // Hidden: OpenerLabel ("form4" or "form9") and DefaultMarker.
    forms::TLabel* Label7 = nullptr;
    forms::TLabel* Label10 = nullptr;
    // "Labor Cost Calculator..." (OK is captioned "Ok").
    forms::TButton* Button3 = nullptr;

    // The labour calculator; its OK only keeps the new hourly rate, nothing is written here.
    void Button3Click(forms::TObject* Sender);
    // Leaving the cost: a number becomes money text, anything else is reported and the focus goes
    // back, unless the user is leaving for Cancel or the dialog is closing.
    void Edit2Exit(forms::TObject* Sender);
    // A job row changed by the user: its quantity unlocks for a description and locks for "N.A.";
    // a text that is no item is reported and the lock stays.
    void ComboBox1Change(forms::TObject* Sender);
    void ComboBox2Change(forms::TObject* Sender);
    void ComboBox3Change(forms::TObject* Sender);
    void ComboBox4Change(forms::TObject* Sender);
    void ComboBox5Change(forms::TObject* Sender);

    // Row k (0 to 4): its job combo and quantity field.
    std::array<forms::TComboBox*, 5> jobs() const { return {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5}; }
    std::array<forms::TEdit*, 5> quantities() const { return {Edit3, Edit4, Edit5, Edit6, Edit7}; }

private:
    void wire();
    item_dialog::ItemLists lists() const override;
    forms::TStringGrid& grid() const override;
    void clearFields() override;
    void fillFields(int index) override;
    std::vector<item_dialog::Check> checks() override;
    item_dialog::Item item() override;
    // The name and cost checks both report before the rest run.
    bool passesChecks() override;
    void jobRowChange(int row);
};

extern TForm37* Form37;
