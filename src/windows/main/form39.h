#pragma once

#include "forms/form.h"

class TForm39 : public forms::TForm {
public:
    explicit TForm39(forms::TComponent* owner);
};

extern TForm39* Form39;
