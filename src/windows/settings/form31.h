#pragma once

#include "forms/form.h"

class TForm31 : public forms::TForm {
public:
    explicit TForm31(forms::TComponent* owner);
};

extern TForm31* Form31;
