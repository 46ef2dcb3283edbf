#pragma once

#include "forms/form.h"

class TForm25 : public forms::TForm {
public:
    explicit TForm25(forms::TComponent* owner);
};

extern TForm25* Form25;
