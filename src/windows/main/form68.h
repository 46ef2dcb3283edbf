#pragma once

#include "forms/form.h"

// "About Quellvane": the About window of the reseller edition; a stand-in with no controls yet.
class TForm68 : public forms::TForm {
public:
    explicit TForm68(forms::TComponent* owner);
};

extern TForm68* Form68;
