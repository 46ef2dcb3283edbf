#pragma once

#include "forms/form.h"

class TForm56 : public forms::TForm {
public:
    explicit TForm56(forms::TComponent* owner);
};

extern TForm56* Form56;
