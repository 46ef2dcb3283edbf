#pragma once

#include "forms/form.h"

// Form24: a stand-in window with its design caption only.
class TForm24 : public forms::TForm {
public:
    explicit TForm24(forms::TComponent* owner);
};

extern TForm24* Form24;
