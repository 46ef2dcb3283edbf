#pragma once

#include "forms/form.h"

namespace forms {
class TComboBox;
}

// "Insert Variable": the report wizard's own merge-variable picker; a stand-in with its caption
// and its list, which the job-level pick list fills.
class TForm13a : public forms::TForm {
public:
    explicit TForm13a(forms::TComponent* owner);

    forms::TComboBox* ComboBox1 = nullptr;
};

extern TForm13a* Form13a;
