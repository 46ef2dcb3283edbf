#pragma once

#include "forms/form.h"

namespace forms {
class TLabel;
}  // namespace forms

class TForm31 : public forms::TForm {
public:
    explicit TForm31(forms::TComponent* owner);

    // The caption of the ink's cost, in the unit of the measurement system.
    forms::TLabel* Label5 = nullptr;
};

extern TForm31* Form31;
