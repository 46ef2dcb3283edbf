#pragma once

#include "forms/form.h"

class TForm46 : public forms::TForm {
public:
    explicit TForm46(forms::TComponent* owner);
};

extern TForm46* Form46;
