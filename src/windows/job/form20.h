#pragma once

#include "forms/form.h"

class TForm20 : public forms::TForm {
public:
    explicit TForm20(forms::TComponent* owner);
};

extern TForm20* Form20;
