#pragma once

#include "forms/form.h"

class TForm33 : public forms::TForm {
public:
    explicit TForm33(forms::TComponent* owner);
};

extern TForm33* Form33;
