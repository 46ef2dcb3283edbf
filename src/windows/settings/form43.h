#pragma once

#include "forms/form.h"

// The outwork company dialog of the settings (design caption "Form43"); a stand-in with its caption
// only.
class TForm43 : public forms::TForm {
public:
    explicit TForm43(forms::TComponent* owner);
};

extern TForm43* Form43;
