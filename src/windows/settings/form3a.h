#pragma once

#include "forms/form.h"

// The one-field item dialog of the Settings Details window's simple lists (design caption
// "Form3a"); a stand-in with its caption only.
class TForm3a : public forms::TForm {
public:
    explicit TForm3a(forms::TComponent* owner);
};

extern TForm3a* Form3a;
