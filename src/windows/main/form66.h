#pragma once

#include "forms/form.h"

class TForm66 : public forms::TForm {
public:
    explicit TForm66(forms::TComponent* owner);
};

extern TForm66* Form66;
