#pragma once

#include "forms/form.h"

class TForm30 : public forms::TForm {
public:
    explicit TForm30(forms::TComponent* owner);
};

extern TForm30* Form30;
