#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TButton;
class TComboBox;
class TEdit;
class TLabel;
}  // namespace forms

// The film dialog: adds or edits one item of the Settings Details window's film list, opened
// modally by the film Add and Edit buttons of the Settings Details and Cost Details windows. The
// caption is the mode ("Add Film Detail", "Edit Film Detail"); the contract it shares with the
// other costed item dialogs is in item_dialog.h. Created once: fields, enabled states and hidden
// labels keep what the last opener or user left.
class TForm27 : public forms::TForm {
public:
    explicit TForm27(forms::TComponent* owner);

    // Film type ("Cheap Film", "Film", "Imaged Film", "No Film - CTP (Computer to Plate)"), size (the
    // stock/film/plate sizes, filled by the settings read) and cost, with their red labels.
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label5 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TComboBox* ComboBox2 = nullptr;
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
    // A film type or size typed that is no item of its list: an error box; the text stays.
    void ComboBox1Change(forms::TObject* Sender);
    void ComboBox2Change(forms::TObject* Sender);
    // Writes the item into both windows (an add appends, an edit rewrites the item in place), then
    // prices the printing row of the item open in an editor again.
    void OKroutine();

    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new film, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);

private:
    void wire();
};

extern TForm27* Form27;
