/*
 * Declares a form with just a constructor and its shared pointer.
 */
#pragma once

#include "forms/form.h"

class Treport1a : public forms::TForm {
public:
    explicit Treport1a(forms::TComponent* owner);
};

extern Treport1a* report1a;
