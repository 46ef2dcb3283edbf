#pragma once

#include "forms/form.h"

namespace forms {
class TLabel;
}  // namespace forms

// The shipping destinations and thresholds dialog of the settings (design caption "Form35"): only
// the unit caption of the weight thresholds exists, which follows the measurement system.
class TForm35 : public forms::TForm {
public:
    explicit TForm35(forms::TComponent* owner);

    // The unit of the weight thresholds.
    forms::TLabel* Label15 = nullptr;
};

extern TForm35* Form35;
