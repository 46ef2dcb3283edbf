#pragma once

#include "forms/form.h"

class TForm3b : public forms::TForm {
public:
    explicit TForm3b(forms::TComponent* owner);
};

extern TForm3b* Form3b;
