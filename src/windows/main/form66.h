#pragma once

#include "forms/form.h"

namespace forms {
class TProgressBar;
}  // namespace forms

// "Search Jobs Progress": shown modeless while a search of quotes and jobs reads the job list and
// the job files, its bar counting the records done; the search hides it on every way out.
class TForm66 : public forms::TForm {
public:
    explicit TForm66(forms::TComponent* owner);

    forms::TProgressBar* ProgressBar1 = nullptr;
};

extern TForm66* Form66;
