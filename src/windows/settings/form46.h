#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

// The plate size dialog of the settings (design caption "Form46"): only its size choice exists,
// which the settings read fills with the stock/film/plate sizes.
class TForm46 : public forms::TForm {
public:
    explicit TForm46(forms::TComponent* owner);

    // The size: the stock/film/plate sizes.
    forms::TComboBox* ComboBox2 = nullptr;
    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new plate size, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);
};

extern TForm46* Form46;
