#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
class TLabel;
}  // namespace forms

// The ink row dialog: adds an ink or changes an ink's price in the Settings Details window's ink
// list, opened modally by the ink Add and Edit buttons of the Settings Details and Cost Details
// windows. The caption is the mode ("Add Ink Detail", "Edit Ink Detail"); the contract it shares
// with the other costed item dialogs is in item_dialog.h. The ink list's item 0 is the fixed "N.A."
// that the Cost Details grid leaves out: grid row k shows ink k.
class TForm31 : public forms::TForm {
public:
    explicit TForm31(forms::TComponent* owner);

    // The ink's name (Label2 "Ink *:"; an edit box despite its name) and its price (Label5, in the
    // unit of the measurement system: "Cost per Kg *:" or "Cost per lb *:").
    forms::TLabel* Label2 = nullptr;
    forms::TEdit* ComboBox2 = nullptr;
    forms::TLabel* Label5 = nullptr;
    forms::TEdit* Edit3 = nullptr;
    // Hidden: OpenerLabel ("form4" or "form9") and DefaultMarker.
    forms::TLabel* Label3 = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    forms::TLabel* OpenerLabel() const { return Label3; }
    forms::TLabel* DefaultMarker() const { return Label1; }

    // OK: the checks in order; the first failing field takes the focus and is named in an error box.
    // Passing marks the settings changed.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    // Writes the ink into both windows (an edit changes the price only, the name being locked),
    // then prices the ink row of every stored slot again.
    void OKroutine();

    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new ink, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);

private:
    void wire();
};

extern TForm31* Form31;
