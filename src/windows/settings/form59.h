#pragma once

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
};

extern TForm59* Form59;
