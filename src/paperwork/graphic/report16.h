/*
 * Declares a form class and the global pointer that shares it.
 */
#pragma once

#include "forms/form.h"

class Treport16 : public forms::TForm {
public:
    explicit Treport16(forms::TComponent* owner);
};

extern Treport16* report16;
