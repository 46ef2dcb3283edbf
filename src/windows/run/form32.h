#pragma once

#include "forms/form.h"

class TForm32 : public forms::TForm {
public:
    explicit TForm32(forms::TComponent* owner);
};

extern TForm32* Form32;
