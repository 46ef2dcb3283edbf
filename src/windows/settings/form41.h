#pragma once

#include "forms/form.h"

class TForm41 : public forms::TForm {
public:
    explicit TForm41(forms::TComponent* owner);
};

extern TForm41* Form41;
