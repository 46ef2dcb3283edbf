#pragma once

#include "forms/form.h"

class TForm42 : public forms::TForm {
public:
    explicit TForm42(forms::TComponent* owner);
};

extern TForm42* Form42;
