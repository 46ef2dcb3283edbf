#pragma once

#include <string>

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

// The packaging dialog of the settings (design caption "Form37"): only its five job-type choices
// exist, which the settings read fills with "N.A." and the job descriptions.
class TForm37 : public forms::TForm {
public:
    explicit TForm37(forms::TComponent* owner);

    // The job types of the five pairs of job type and quantity: "N.A.", then the descriptions.
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TComboBox* ComboBox2 = nullptr;
    forms::TComboBox* ComboBox3 = nullptr;
    forms::TComboBox* ComboBox4 = nullptr;
    forms::TComboBox* ComboBox5 = nullptr;
    // Opening from either settings window (item_dialog::kFromSettings or kFromCosts): openAdd resets
    // every field for a new packaging, openEdit fills them from item index of the Settings Details
    // window's list and locks the fields that make up the name; both show the dialog modally and run
    // the OK routine on OK.
    void openAdd(const std::string& opener);
    void openEdit(int index, const std::string& opener);
};

extern TForm37* Form37;
