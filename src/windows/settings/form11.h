#pragma once

#include "forms/form.h"

class TForm11 : public forms::TForm {
public:
    explicit TForm11(forms::TComponent* owner);
};

extern TForm11* Form11;
