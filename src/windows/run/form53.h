#pragma once

#include "forms/form.h"

class TForm53 : public forms::TForm {
public:
    explicit TForm53(forms::TComponent* owner);
};

extern TForm53* Form53;
