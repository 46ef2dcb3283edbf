#pragma once

#include "forms/form.h"

// "Loading Report": the progress window shown while a chart is computed; a stand-in with its
// caption only.
class Treport12 : public forms::TForm {
public:
    explicit Treport12(forms::TComponent* owner);
};

extern Treport12* report12;
