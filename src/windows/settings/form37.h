#pragma once

#include "forms/form.h"

class TForm37 : public forms::TForm {
public:
    explicit TForm37(forms::TComponent* owner);
};

extern TForm37* Form37;
