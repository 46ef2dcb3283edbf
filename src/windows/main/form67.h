#pragma once

#include "forms/form.h"

class TForm67 : public forms::TForm {
public:
    explicit TForm67(forms::TComponent* owner);
};

extern TForm67* Form67;
