#pragma once

#include "forms/form.h"

// "Report Editor": the preview in which graphic reports and charts are viewed and printed; a stand-
// in with its caption only.
class Treport1_p : public forms::TForm {
public:
    explicit Treport1_p(forms::TComponent* owner);
};

extern Treport1_p* report1_p;
