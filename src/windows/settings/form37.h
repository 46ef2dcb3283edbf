#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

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
