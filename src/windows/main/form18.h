#pragma once

#include "forms/form.h"

class TForm18 : public forms::TForm {
public:
    explicit TForm18(forms::TComponent* owner);
};

extern TForm18* Form18;
