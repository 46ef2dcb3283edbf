#pragma once

#include "forms/form.h"

class TForm10 : public forms::TForm {
public:
    explicit TForm10(forms::TComponent* owner);
};

extern TForm10* Form10;
