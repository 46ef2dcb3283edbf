#pragma once

#include "forms/form.h"

class TForm50 : public forms::TForm {
public:
    explicit TForm50(forms::TComponent* owner);
};

extern TForm50* Form50;
