#pragma once

#include "forms/form.h"

// "Print Reports": chooses the report to print; a stand-in with its caption only.
class TForm58 : public forms::TForm {
public:
    explicit TForm58(forms::TComponent* owner);
};

extern TForm58* Form58;
