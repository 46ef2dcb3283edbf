#pragma once

#include "forms/form.h"

class TForm25a : public forms::TForm {
public:
    explicit TForm25a(forms::TComponent* owner);
};

extern TForm25a* Form25a;
