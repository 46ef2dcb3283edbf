#pragma once

#include "forms/form.h"

// The delivery dialog of the settings (design caption "Form41"); a stand-in with its caption only.
class TForm41 : public forms::TForm {
public:
    explicit TForm41(forms::TComponent* owner);
};

extern TForm41* Form41;
