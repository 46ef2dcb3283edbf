#pragma once

#include "forms/form.h"

class TForm1a : public forms::TForm {
public:
    explicit TForm1a(forms::TComponent* owner);
};

extern TForm1a* Form1a;
