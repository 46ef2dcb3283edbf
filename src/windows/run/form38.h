#pragma once

#include "forms/form.h"

// "Labor Cost Calculator": a stand-in, with no controls yet, for working out the labour cost of an
// item; nothing opens it yet.
class TForm38 : public forms::TForm {
public:
    explicit TForm38(forms::TComponent* owner);
};

extern TForm38* Form38;
