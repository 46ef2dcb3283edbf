#pragma once

#include "forms/form.h"

// "Image Properties": the designer's image dialog; a stand-in with its caption only.
class Treport5 : public forms::TForm {
public:
    explicit Treport5(forms::TComponent* owner);
};

extern Treport5* report5;
