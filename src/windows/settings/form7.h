#pragma once

#include "forms/form.h"

class TForm7 : public forms::TForm {
public:
    explicit TForm7(forms::TComponent* owner);
};

extern TForm7* Form7;
