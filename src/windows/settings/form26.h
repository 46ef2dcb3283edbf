#pragma once

#include "forms/form.h"

class TForm26 : public forms::TForm {
public:
    explicit TForm26(forms::TComponent* owner);
};

extern TForm26* Form26;
