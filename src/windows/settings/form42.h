#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
class TLabel;
}  // namespace forms

// The process dialog: adds or edits one binding process or one custom process of the Settings
// Details window, opened modally by the Add and Edit buttons of either list in the Settings Details
// and Cost Details windows. The caption is the mode and says which list: "Add Binding Process",
// "Edit Binding Process", "Add Custom Process", "Edit Custom Process"; the contract it shares with
// the other costed item dialogs is in item_dialog.h. Created once: fields, enabled states and
// hidden labels keep what the last opener or user left.
class TForm42 : public forms::TForm {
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
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    forms::TLabel* OpenerLabel() const { return Label3; }
    forms::TLabel* DefaultMarker() const { return Label4; }

    // OK: the checks in order, the first failure in an error box; closes with OK when all pass.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    // Writes the item into both windows' binding or custom process list (by the caption): an add
    // appends, an edit rewrites the item in place.
    void OKroutine();

    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new item, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK. custom: the custom processes, otherwise the binding processes.
    void openAdd(const std::string& opener, bool custom);
    void openEdit(int index, const std::string& opener, bool custom);

    // The caption names the custom processes.
    bool isCustom() const;

private:
    void wire();
};

extern TForm42* Form42;
