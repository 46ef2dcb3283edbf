#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

// The film dialog of the settings (design caption "Form27"): only its size choice exists, which the
// settings read fills with the stock/film/plate sizes.
class TForm27 : public forms::TForm {
public:
    explicit TForm27(forms::TComponent* owner);

    // The size: the stock/film/plate sizes.
    forms::TComboBox* ComboBox2 = nullptr;
    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new film, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);
};

extern TForm27* Form27;
