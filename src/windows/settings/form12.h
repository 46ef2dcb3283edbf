#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TButton;
class TComboBox;
class TEdit;
class TLabel;
}  // namespace forms

// The envelope row dialog: adds or edits one item of the Settings Details window's envelope list,
// opened modally by the envelope Add and Edit buttons of the Settings Details and Cost Details
// windows. The caption is the mode ("Add Envelope Detail", "Edit Envelope Detail"); the contract it
// shares with the other costed item dialogs is in item_dialog.h. Created once: fields, enabled
// states and hidden labels keep what the last opener or user left.
class TForm12 : public forms::TForm {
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
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    forms::TLabel* OpenerLabel() const { return Label6; }
    forms::TLabel* DefaultMarker() const { return Label7; }

    // OK: the checks in order; the first failing field takes the focus and is named in an error box.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    // Writes the item into both windows; no cost row depends on it.
    void OKroutine();

    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new envelope, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);

private:
    void wire();
};

extern TForm12* Form12;
