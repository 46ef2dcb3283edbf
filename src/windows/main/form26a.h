#pragma once

#include "forms/form.h"

namespace forms {
class TLabel;
class TProgressBar;
}  // namespace forms

// "Transferring Files": the progress of an exchange with another folder, shown while it runs; its
// caption names the step ("Transferring Files", "Merging Data", "Appending data", "Transferring
// Files Backwards").
class TForm26a : public forms::TForm {
public:
    explicit TForm26a(forms::TComponent* owner);

    forms::TLabel* Label1 = nullptr;
    // "% Complete"; hidden.
    forms::TLabel* Label2 = nullptr;
    forms::TProgressBar* ProgressBar1 = nullptr;
};

extern TForm26a* Form26a;
