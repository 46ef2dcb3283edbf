#pragma once

#include "forms/form.h"

class TForm61 : public forms::TForm {
public:
    explicit TForm61(forms::TComponent* owner);
};

extern TForm61* Form61;
