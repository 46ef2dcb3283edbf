#pragma once

#include "forms/form.h"

class TForm3a : public forms::TForm {
public:
    explicit TForm3a(forms::TComponent* owner);
};

extern TForm3a* Form3a;
