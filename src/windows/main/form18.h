#pragma once

#include "forms/form.h"

namespace forms {
class TLabel;
}

// The welcome window, shown once per run while the settings ask for it.
class TForm18 : public forms::TForm {
public:
    explicit TForm18(forms::TComponent* owner);

    // The heading; it names the edition as the caption does.
    forms::TLabel* Label1 = nullptr;
};

extern TForm18* Form18;
