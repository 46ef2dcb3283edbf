#pragma once

#include "forms/form.h"

// "Search Jobs Progress": the progress of a search of the job files; a stand-in with no controls yet.
class TForm66 : public forms::TForm {
public:
    explicit TForm66(forms::TComponent* owner);
};

extern TForm66* Form66;
