#pragma once

#include "forms/form.h"

// report3: a stand-in window of the graphic paperwork with its design caption only.
class Treport3 : public forms::TForm {
public:
    explicit Treport3(forms::TComponent* owner);
};

extern Treport3* report3;
