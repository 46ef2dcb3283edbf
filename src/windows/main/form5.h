#pragma once

#include "forms/form.h"

namespace forms {
class TLabel;
}

// "About this Software", shown by "About..." in the Pressvane and Digivane editions.
class TForm5 : public forms::TForm {
public:
    explicit TForm5(forms::TComponent* owner);

    // The product name.
    forms::TLabel* Label5 = nullptr;
};

extern TForm5* Form5;
