#pragma once

#include "forms/form.h"

// "Exporting Jobs": the progress of an export of job details; a stand-in with no controls yet.
class TForm40 : public forms::TForm {
public:
    explicit TForm40(forms::TComponent* owner);
};

extern TForm40* Form40;
