#pragma once

#include "forms/form.h"

class TForm52 : public forms::TForm {
public:
    explicit TForm52(forms::TComponent* owner);
};

extern TForm52* Form52;
