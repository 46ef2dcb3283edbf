#pragma once

#include "forms/form.h"

class TForm26a : public forms::TForm {
public:
    explicit TForm26a(forms::TComponent* owner);
};

extern TForm26a* Form26a;
