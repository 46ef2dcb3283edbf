#pragma once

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
};

extern TForm37* Form37;
