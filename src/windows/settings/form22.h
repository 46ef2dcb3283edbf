#pragma once

#include "forms/form.h"

class TForm22 : public forms::TForm {
public:
    explicit TForm22(forms::TComponent* owner);
};

extern TForm22* Form22;
