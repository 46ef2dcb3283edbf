#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
class TLabel;
}  // namespace forms

// The delivery dialog: adds or edits one item of the Settings Details window's delivery list,
// opened modally by the delivery Add and Edit buttons of the Settings Details and Cost Details
// windows. The caption is the mode ("Add Delivery Detail", "Edit Delivery Detail"); the contract it
// shares with the other costed item dialogs is in item_dialog.h. Created once: fields, enabled
// states and hidden labels keep what the last opener or user left.
class TForm41 : public forms::TForm {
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
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    forms::TLabel* OpenerLabel() const { return Label3; }
    forms::TLabel* DefaultMarker() const { return Label1; }

    // OK: the checks in order, the first failure in an error box; closes with OK when all pass.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    // Writes the item into both windows (an add appends, an edit rewrites the item in place; the
    // name "Other" is never written by an edit), then prices the printing row of every stored
    // slot again.
    void OKroutine();

    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new delivery, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);

private:
    void wire();
};

extern TForm41* Form41;
