#pragma once

#include "forms/form.h"

class TForm14 : public forms::TForm {
public:
    explicit TForm14(forms::TComponent* owner);
};

extern TForm14* Form14;
