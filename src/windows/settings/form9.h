#pragma once

#include "forms/form.h"

class TForm9 : public forms::TForm {
public:
    explicit TForm9(forms::TComponent* owner);
};

extern TForm9* Form9;
