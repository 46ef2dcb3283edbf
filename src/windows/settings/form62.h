#pragma once

#include "forms/form.h"

class TForm62 : public forms::TForm {
public:
    explicit TForm62(forms::TComponent* owner);
};

extern TForm62* Form62;
