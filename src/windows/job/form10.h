#pragma once

#include "forms/form.h"

// "Copy Quote Details Across to Job Sheets": copies the quote items of the open sheet to its job
// items; a stand-in with its caption only.
class TForm10 : public forms::TForm {
public:
    explicit TForm10(forms::TComponent* owner);
};

extern TForm10* Form10;
