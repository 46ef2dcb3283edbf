#pragma once

#include "forms/form.h"

class TForm15 : public forms::TForm {
public:
    explicit TForm15(forms::TComponent* owner);
};

extern TForm15* Form15;
