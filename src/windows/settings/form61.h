#pragma once

#include "forms/form.h"

// The printing-mode dialog of the press dialog (design caption "Form61"); a stand-in with its
// caption only.
class TForm61 : public forms::TForm {
public:
    explicit TForm61(forms::TComponent* owner);
};

extern TForm61* Form61;
