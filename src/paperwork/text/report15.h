#pragma once

#include "forms/form.h"

// "Report Setup": the information page shown before a new graphic report is laid out; a stand-in
// with its caption only.
class TReport15 : public forms::TForm {
public:
    explicit TReport15(forms::TComponent* owner);
};

extern TReport15* Report15;
