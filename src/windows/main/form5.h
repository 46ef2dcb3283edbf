#pragma once

#include "forms/form.h"

class TForm5 : public forms::TForm {
public:
    explicit TForm5(forms::TComponent* owner);
};

extern TForm5* Form5;
