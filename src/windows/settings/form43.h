#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

// The outwork company dialog of the settings (design caption "Form43"); a stand-in with its caption
// and the shipping destination choice, whose items the Settings Details window's Shipping tab keeps
// equal to the job window's destination list.
class TForm43 : public forms::TForm {
public:
    explicit TForm43(forms::TComponent* owner);

    // "Shipping Destination *:".
    forms::TComboBox* ComboBox1 = nullptr;
    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new outwork company, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);
};

extern TForm43* Form43;
