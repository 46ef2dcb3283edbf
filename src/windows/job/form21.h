#pragma once

#include "forms/form.h"

class TForm21 : public forms::TForm {
public:
    explicit TForm21(forms::TComponent* owner);
};

extern TForm21* Form21;
