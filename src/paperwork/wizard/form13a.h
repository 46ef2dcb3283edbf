#pragma once

#include "forms/form.h"

// "Insert Variable": the report wizard's own merge-variable picker; a stand-in with its caption
// only.
class TForm13a : public forms::TForm {
public:
    explicit TForm13a(forms::TComponent* owner);
};

extern TForm13a* Form13a;
