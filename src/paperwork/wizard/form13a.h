#pragma once

#include "forms/form.h"

class TForm13a : public forms::TForm {
public:
    explicit TForm13a(forms::TComponent* owner);
};

extern TForm13a* Form13a;
