#pragma once

#include "forms/form.h"

class TForm19 : public forms::TForm {
public:
    explicit TForm19(forms::TComponent* owner);
};

extern TForm19* Form19;
