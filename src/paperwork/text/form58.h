#pragma once

#include "forms/form.h"

class TForm58 : public forms::TForm {
public:
    explicit TForm58(forms::TComponent* owner);
};

extern TForm58* Form58;
