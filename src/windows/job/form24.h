#pragma once

#include "forms/form.h"

class TForm24 : public forms::TForm {
public:
    explicit TForm24(forms::TComponent* owner);
};

extern TForm24* Form24;
