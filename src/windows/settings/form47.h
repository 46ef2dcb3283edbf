#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TLabel;
}  // namespace forms

// The lamination roll dialog of the settings (design caption "Form47"): only the caption of the
// roll's thickness exists, which follows the measurement system.
class TForm47 : public forms::TForm {
public:
    explicit TForm47(forms::TComponent* owner);

    // The caption of the roll's thickness, in the unit of the measurement system.
    forms::TLabel* Label1 = nullptr;
    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new lamination roll, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);
};

extern TForm47* Form47;
