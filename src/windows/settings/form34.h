#pragma once

#include "forms/form.h"

// Form34: a stand-in window with its design caption only.
class TForm34 : public forms::TForm {
public:
    explicit TForm34(forms::TComponent* owner);
};

extern TForm34* Form34;
