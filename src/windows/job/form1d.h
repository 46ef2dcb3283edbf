#pragma once

#include "forms/form.h"

class Tform1d : public forms::TForm {
public:
    explicit Tform1d(forms::TComponent* owner);
};

extern Tform1d* form1d;
