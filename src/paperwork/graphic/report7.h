#pragma once

#include "forms/form.h"

// "Table Properties": the designer's table dialog; a stand-in with its caption only.
class Treport7 : public forms::TForm {
public:
    explicit Treport7(forms::TComponent* owner);
};

extern Treport7* report7;
