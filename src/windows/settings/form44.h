#pragma once

#include "forms/form.h"

class TForm44 : public forms::TForm {
public:
    explicit TForm44(forms::TComponent* owner);
};

extern TForm44* Form44;
