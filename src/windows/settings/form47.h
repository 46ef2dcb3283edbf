#pragma once

#include "forms/form.h"

class TForm47 : public forms::TForm {
public:
    explicit TForm47(forms::TComponent* owner);
};

extern TForm47* Form47;
