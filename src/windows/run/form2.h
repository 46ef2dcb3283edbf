#pragma once

#include "forms/form.h"

class TForm2 : public forms::TForm {
public:
    explicit TForm2(forms::TComponent* owner);
};

extern TForm2* Form2;
