#pragma once

#include "forms/form.h"

// "Please Select Date": the date picker of the job window's "Select Date..."; a stand-in with its
// caption only.
class TForm1c : public forms::TForm {
public:
    explicit TForm1c(forms::TComponent* owner);
};

extern TForm1c* Form1c;
