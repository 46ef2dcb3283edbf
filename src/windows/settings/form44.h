#pragma once

#include "forms/form.h"

// Form44: a stand-in window with its design caption only.
class TForm44 : public forms::TForm {
public:
    explicit TForm44(forms::TComponent* owner);
};

extern TForm44* Form44;
