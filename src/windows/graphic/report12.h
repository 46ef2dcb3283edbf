#pragma once

#include "forms/form.h"

namespace forms {
class TProgressBar;
}

// "Loading Report": the progress window shown, modeless and on top, while a chart is computed; the
// one who shows it moves ProgressBar1 (0 to 100) and has it painted.
class Treport12 : public forms::TForm {
public:
    explicit Treport12(forms::TComponent* owner);

    forms::TProgressBar* ProgressBar1 = nullptr;
};

extern Treport12* report12;
