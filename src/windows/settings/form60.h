#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}  // namespace forms

// "Calculate Wide Format Media Density in gsm": only its weight unit exists, which follows the
// measurement system.
class TForm60 : public forms::TForm {
public:
    explicit TForm60(forms::TComponent* owner);

    // The weight unit of the measurement system.
    forms::TComboBox* ComboBox1 = nullptr;
};

extern TForm60* Form60;
