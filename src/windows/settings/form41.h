#pragma once

#include <string>

#include "forms/form.h"

// The delivery dialog of the settings (design caption "Form41"); a stand-in with its caption only.
class TForm41 : public forms::TForm {
public:
    explicit TForm41(forms::TComponent* owner);
    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new delivery, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);
};

extern TForm41* Form41;
