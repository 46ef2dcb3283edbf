#pragma once

#include "forms/form.h"

class TForm54 : public forms::TForm {
public:
    explicit TForm54(forms::TComponent* owner);
};

extern TForm54* Form54;
