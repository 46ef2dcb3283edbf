#pragma once

#include "forms/form.h"

namespace forms {
class TLabel;
class TProgressBar;
}  // namespace forms

// "Exporting Jobs": shown while the job details are exported as CSV, hidden at the end.
class TForm40 : public forms::TForm {
public:
    explicit TForm40(forms::TComponent* owner);

    forms::TLabel* Label1 = nullptr;
    forms::TProgressBar* ProgressBar1 = nullptr;
};

extern TForm40* Form40;
