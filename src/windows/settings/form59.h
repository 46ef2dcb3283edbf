#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TLabel;
}  // namespace forms

// The wide-format media dialog of the settings (design caption "Form59"): only the captions of the
// roll's width and length exist, which follow the measurement system.
class TForm59 : public forms::TForm {
public:
    explicit TForm59(forms::TComponent* owner);

    // The captions of the roll's width and length, in the units of the measurement system.
    forms::TLabel* Label2 = nullptr;
    forms::TLabel* Label3 = nullptr;
    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new media, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);
};

extern TForm59* Form59;
