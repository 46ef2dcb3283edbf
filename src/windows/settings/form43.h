#pragma once

#include <string>

#include "windows/settings/item_dialog.h"

namespace forms {
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TRadioButton;
}  // namespace forms

// The outwork company dialog: adds or edits one company of the Settings Details window's outwork
// list (how its work comes back, the delivery cost each way, its shipping destination and whether
// shipping is paid one way or both), opened modally by the outwork Add and Edit buttons of the
// Settings Details and Cost Details windows. The caption is the mode ("Add Outwork Company", "Edit
// Outwork Company"); the contract it shares with the other costed item dialogs is in
// item_dialog.h. Created once: fields, enabled states and hidden labels keep what the last opener
// or user left.
class TForm43 : public item_dialog::ItemDialog {
public:
    explicit TForm43(forms::TComponent* owner);

    // "Outwork Company *:".
    forms::TLabel* Label1 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    // "Outwork Delivery:": "Ship by Courier" or "Other Delivery".
    forms::TGroupBox* RadioGroup1 = nullptr;
    forms::TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    // "Default Delivery Cost" / "per Direction *:", used only for "Other Delivery".
    forms::TLabel *Label2 = nullptr, *Label5 = nullptr;
    forms::TEdit* Edit2 = nullptr;
    // "Shipping Destination *:": the job window's destinations, copied by every opener; used only
    // for a courier under a destination shipping method.
    forms::TLabel* Label3 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    // "Shipping Costs to be *:": "One Way" or "Return (There and Back)".
    forms::TLabel* Label4 = nullptr;
    forms::TComboBox* ComboBox2 = nullptr;
    // Hidden: OpenerLabel ("form4" or "form9") and DefaultMarker.
    forms::TLabel* Label6 = nullptr;
    forms::TLabel* Label7 = nullptr;

    // Either radio button clicked: the delivery-kind rule, then a courier's cost becomes "0.00" and
    // another delivery's destination "Please Select...".
    void RadioButton1Click(forms::TObject* Sender);
    // A destination or shipping-costs text that is no item: an error box; the text stays.
    void ComboBox1Change(forms::TObject* Sender);
    void ComboBox2Change(forms::TObject* Sender);

    // The enabled states for a kind: a courier's cost is worked out by the shipping settings, and
    // its destination counts only under a destination shipping method; another delivery has a
    // cost and no destination.
    void applyDeliveryKind(bool courier);
    // The Settings Details window's shipping method prices by destination.
    static bool destinationMethod();

private:
    void wire();
    item_dialog::ItemLists lists() const override;
    forms::TStringGrid& grid() const override;
    void clearFields() override;
    void fillFields(int index) override;
    std::vector<item_dialog::Check> checks() override;
    item_dialog::Item item() override;
    std::vector<std::string> gridRow(int index, const item_dialog::Item& item) const override;
    void written() override;
    void setDeliveryKind(bool courier);
};

extern TForm43* Form43;
