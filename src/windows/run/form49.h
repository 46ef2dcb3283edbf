#pragma once

#include "forms/form.h"

class TForm49 : public forms::TForm {
public:
    explicit TForm49(forms::TComponent* owner);
};

extern TForm49* Form49;
