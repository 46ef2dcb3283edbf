#pragma once

#include "forms/form.h"

class TForm1b : public forms::TForm {
public:
    explicit TForm1b(forms::TComponent* owner);
};

extern TForm1b* Form1b;
