/*
 * Declares a form built from its owner, and its global pointer.
 */
#pragma once

#include "forms/form.h"

class Treport14 : public forms::TForm {
public:
    explicit Treport14(forms::TComponent* owner);
};

extern Treport14* report14;
