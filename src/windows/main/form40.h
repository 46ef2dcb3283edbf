#pragma once

#include "forms/form.h"

class TForm40 : public forms::TForm {
public:
    explicit TForm40(forms::TComponent* owner);
};

extern TForm40* Form40;
