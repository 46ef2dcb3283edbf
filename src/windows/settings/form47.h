#pragma once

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
};

extern TForm47* Form47;
