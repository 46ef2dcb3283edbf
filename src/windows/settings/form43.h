#pragma once

#include "forms/form.h"

class TForm43 : public forms::TForm {
public:
    explicit TForm43(forms::TComponent* owner);
};

extern TForm43* Form43;
