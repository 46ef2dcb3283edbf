#pragma once

#include "forms/form.h"

// "Regenerate Quote/Job List": rebuilds the job list from the job files; a stand-in with no controls yet.
class TForm54 : public forms::TForm {
public:
    explicit TForm54(forms::TComponent* owner);
};

extern TForm54* Form54;
