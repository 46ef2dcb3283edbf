#pragma once

#include "forms/form.h"

class TForm29 : public forms::TForm {
public:
    explicit TForm29(forms::TComponent* owner);
};

extern TForm29* Form29;
