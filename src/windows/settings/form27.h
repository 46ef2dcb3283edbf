#pragma once

#include <string>

#include "windows/settings/item_dialog.h"

namespace forms {
class TComboBox;
class TEdit;
class TLabel;
}  // namespace forms

// The film dialog: adds or edits one item of the Settings Details window's film list, opened
// modally by the film Add and Edit buttons of the Settings Details and Cost Details windows. The
// caption is the mode ("Add Film Detail", "Edit Film Detail"); the contract it shares with the
// other costed item dialogs is in item_dialog.h. Created once: fields, enabled states and hidden
// labels keep what the last opener or user left.
class TForm27 : public item_dialog::ItemDialog {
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

    // A film type or size typed that is no item of its list: an error box; the text stays.
    void ComboBox1Change(forms::TObject* Sender);
    void ComboBox2Change(forms::TObject* Sender);

private:
    void wire();
    item_dialog::ItemLists lists() const override;
    forms::TStringGrid& grid() const override;
    void clearFields() override;
    void fillFields(int index) override;
    std::vector<item_dialog::Check> checks() override;
    item_dialog::Item item() override;
    std::string editedName(int index) const override;
    void written() override;
};

extern TForm27* Form27;
