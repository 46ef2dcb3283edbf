#pragma once

#include "forms/form.h"

class TForm1 : public forms::TForm {
public:
    explicit TForm1(forms::TComponent* owner);
};

extern TForm1* Form1;
