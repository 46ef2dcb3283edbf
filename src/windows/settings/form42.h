#pragma once

#include "forms/form.h"

// The process dialog of the settings, for binding and custom processes (design caption "Form42"); a
// stand-in with its caption only.
class TForm42 : public forms::TForm {
public:
    explicit TForm42(forms::TComponent* owner);
};

extern TForm42* Form42;
