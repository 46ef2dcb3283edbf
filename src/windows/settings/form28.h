#pragma once

#include "forms/form.h"

class TForm28 : public forms::TForm {
public:
    explicit TForm28(forms::TComponent* owner);
};

extern TForm28* Form28;
