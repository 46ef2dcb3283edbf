#pragma once

#include "forms/form.h"

namespace forms {
class TEdit;
class TLabel;
}  // namespace forms

// "Contact Details": adds or modifies one contact of the address book. The settings read offers its
// VAT number only for the country code "sa".
class TForm20 : public forms::TForm {
public:
    explicit TForm20(forms::TComponent* owner);

    // The contact's VAT number, offered only for the country code "sa".
    forms::TLabel* Label7 = nullptr;
    forms::TEdit* Edit7 = nullptr;
};

extern TForm20* Form20;
