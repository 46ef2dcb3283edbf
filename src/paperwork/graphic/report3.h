/*
 * Form class with nothing beyond a constructor, reached through one shared pointer.
 */
#pragma once

#include "forms/form.h"

class Treport3 : public forms::TForm {
public:
    explicit Treport3(forms::TComponent* owner);
};

extern Treport3* report3;
