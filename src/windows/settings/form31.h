#pragma once

#include "forms/form.h"

namespace forms {
class TLabel;
}  // namespace forms

// The ink dialog of the settings (design caption "Form31"): only the caption of the ink's cost
// exists, which follows the measurement system.
class TForm31 : public forms::TForm {
public:
    explicit TForm31(forms::TComponent* owner);

    // The caption of the ink's cost, in the unit of the measurement system.
    forms::TLabel* Label5 = nullptr;
};

extern TForm31* Form31;
