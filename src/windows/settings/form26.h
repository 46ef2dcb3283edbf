#pragma once

#include "forms/form.h"

// "Transferring Files Across": the progress window of a move of the data folder; a stand-in with
// its caption only.
class TForm26 : public forms::TForm {
public:
    explicit TForm26(forms::TComponent* owner);
};

extern TForm26* Form26;
