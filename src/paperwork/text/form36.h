#pragma once

#include "forms/form.h"

class TForm36 : public forms::TForm {
public:
    explicit TForm36(forms::TComponent* owner);
};

extern TForm36* Form36;
