#pragma once

#include "forms/form.h"

class TForm68 : public forms::TForm {
public:
    explicit TForm68(forms::TComponent* owner);
};

extern TForm68* Form68;
