#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
}  // namespace forms

// The press dialog: adds or edits one press of the press list. Its options groups belong to the
// three printing methods.
class TForm11 : public forms::TForm {
public:
    explicit TForm11(forms::TComponent* owner);

    forms::TLabel *Label1 = nullptr, *Label2 = nullptr;
    // "Press/Printer *:", the press's name.
    forms::TEdit* Edit1 = nullptr;
    // "Printing Method *:".
    forms::TComboBox* ComboBox3 = nullptr;
    // "Mechanical Press Options:" and "Digital Printing Options:".
    forms::TGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new press, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);
};

extern TForm11* Form11;
