#pragma once

#include "forms/form.h"

class TForm1c : public forms::TForm {
public:
    explicit TForm1c(forms::TComponent* owner);
};

extern TForm1c* Form1c;
