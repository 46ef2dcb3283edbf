#pragma once

#include "forms/form.h"

class TForm65 : public forms::TForm {
public:
    explicit TForm65(forms::TComponent* owner);
};

extern TForm65* Form65;
