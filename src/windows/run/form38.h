#pragma once

#include "forms/form.h"

class TForm38 : public forms::TForm {
public:
    explicit TForm38(forms::TComponent* owner);
};

extern TForm38* Form38;
