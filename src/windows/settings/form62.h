#pragma once

#include "forms/form.h"

namespace forms {
class TLabel;
class TProgressBar;
}  // namespace forms

// "Checking Files": shown modeless while a settings-in-use scan reads the job files; its progress
// bar counts the job-list records read.
class TForm62 : public forms::TForm {
public:
    explicit TForm62(forms::TComponent* owner);

    forms::TLabel* Label1 = nullptr;
    forms::TProgressBar* ProgressBar1 = nullptr;
};

extern TForm62* Form62;
