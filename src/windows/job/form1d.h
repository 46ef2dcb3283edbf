#pragma once

#include "forms/form.h"

// "Confirm": the save prompt of the job window when it closes; a stand-in with its caption only.
class Tform1d : public forms::TForm {
public:
    explicit Tform1d(forms::TComponent* owner);
};

extern Tform1d* form1d;
