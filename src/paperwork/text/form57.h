#pragma once

#include "forms/form.h"

class TForm57 : public forms::TForm {
public:
    explicit TForm57(forms::TComponent* owner);
};

extern TForm57* Form57;
