#pragma once

#include "forms/form.h"

class TForm55 : public forms::TForm {
public:
    explicit TForm55(forms::TComponent* owner);
};

extern TForm55* Form55;
