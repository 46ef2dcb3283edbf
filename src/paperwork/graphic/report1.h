#pragma once

#include "forms/form.h"

// "Report Editor": the designer of graphic reports; a stand-in with its caption only.
class Treport1 : public forms::TForm {
public:
    explicit Treport1(forms::TComponent* owner);
};

extern Treport1* report1;
