#pragma once

#include "forms/form.h"

class TForm13 : public forms::TForm {
public:
    explicit TForm13(forms::TComponent* owner);
};

extern TForm13* Form13;
