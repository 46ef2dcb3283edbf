#pragma once

#include "forms/form.h"

// "Variable Type": explains the forms in which a merge variable can be written; a stand-in with its
// caption only.
class Treport10 : public forms::TForm {
public:
    explicit Treport10(forms::TComponent* owner);
};

extern Treport10* report10;
