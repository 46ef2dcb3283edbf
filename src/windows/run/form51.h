#pragma once

#include "forms/form.h"

// "Custom Size": a stand-in, with no controls yet, for entering a sheet or product size that is not
// in the size lists; nothing opens it yet.
class TForm51 : public forms::TForm {
public:
    explicit TForm51(forms::TComponent* owner);
};

extern TForm51* Form51;
