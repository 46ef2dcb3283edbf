#pragma once

#include "forms/form.h"

class TForm27 : public forms::TForm {
public:
    explicit TForm27(forms::TComponent* owner);
};

extern TForm27* Form27;
