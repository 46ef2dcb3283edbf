#pragma once

#include "forms/form.h"

class TForm6 : public forms::TForm {
public:
    explicit TForm6(forms::TComponent* owner);
};

extern TForm6* Form6;
