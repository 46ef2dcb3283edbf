#pragma once

#include "forms/form.h"

class TForm48 : public forms::TForm {
public:
    explicit TForm48(forms::TComponent* owner);
};

extern TForm48* Form48;
