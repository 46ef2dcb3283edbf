#pragma once

#include "forms/form.h"

// "Work In Progress": the quotes and jobs in progress; a stand-in with no controls yet.
class TForm6 : public forms::TForm {
public:
    explicit TForm6(forms::TComponent* owner);
};

extern TForm6* Form6;
