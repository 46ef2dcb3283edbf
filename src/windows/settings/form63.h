#pragma once

#include "forms/form.h"

class TForm63 : public forms::TForm {
public:
    explicit TForm63(forms::TComponent* owner);
};

extern TForm63* Form63;
