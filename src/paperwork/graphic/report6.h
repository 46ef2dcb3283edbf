#pragma once

#include "forms/form.h"

// "Text Properties": the designer's text dialog; a stand-in with its caption only.
class Treport6 : public forms::TForm {
public:
    explicit Treport6(forms::TComponent* owner);
};

extern Treport6* report6;
