#pragma once

#include "forms/form.h"

class TForm34 : public forms::TForm {
public:
    explicit TForm34(forms::TComponent* owner);
};

extern TForm34* Form34;
