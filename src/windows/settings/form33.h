#pragma once

#include "forms/form.h"

// "Imperial Paper Basic Weights": turns an imperial basis weight into grams per square metre for
// the stock dialog; a stand-in with its caption only.
class TForm33 : public forms::TForm {
public:
    explicit TForm33(forms::TComponent* owner);
};

extern TForm33* Form33;
