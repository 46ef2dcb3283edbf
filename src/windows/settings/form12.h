#pragma once

#include "forms/form.h"

class TForm12 : public forms::TForm {
public:
    explicit TForm12(forms::TComponent* owner);
};

extern TForm12* Form12;
