#pragma once

#include "forms/form.h"

class TForm51 : public forms::TForm {
public:
    explicit TForm51(forms::TComponent* owner);
};

extern TForm51* Form51;
