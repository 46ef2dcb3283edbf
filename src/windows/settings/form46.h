#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TButton;
class TComboBox;
class TEdit;
class TLabel;
}  // namespace forms

// The plate size dialog: adds or edits one item of the Settings Details window's plate size list,
// opened modally by the plate size Add and Edit buttons of the Settings Details and Cost Details
// windows. The caption is the mode ("Add Plate Size Detail", "Edit Plate Size Detail"); the
// contract it shares with the other costed item dialogs is in item_dialog.h. Created once: fields,
// enabled states and hidden labels keep what the last opener or user left.
class TForm46 : public forms::TForm {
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
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    forms::TLabel* OpenerLabel() const { return Label3; }
    forms::TLabel* DefaultMarker() const { return Label4; }

    // OK: the checks in order, the first failure in an error box; closes with OK when all pass.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    // A CTP text other than "Yes" or "No": an error box and the focus back on the combo.
    void ComboBox1Change(forms::TObject* Sender);
    // A size typed that is no item of the list: an error box; the text stays.
    void ComboBox2Change(forms::TObject* Sender);
    // Writes the item into both windows (an add appends, an edit rewrites the item in place), then
    // prices the printing row of every stored slot again.
    void OKroutine();

    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new plate size, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);

    // The item name: the size, with " CTP" behind it for a computer-to-plate plate.
    static std::string plateName(const std::string& size, const std::string& ctp);

private:
    void wire();
};

extern TForm46* Form46;
