#pragma once

#include "forms/form.h"

class TForm60 : public forms::TForm {
public:
    explicit TForm60(forms::TComponent* owner);
};

extern TForm60* Form60;
