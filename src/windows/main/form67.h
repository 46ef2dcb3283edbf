#pragma once

#include "forms/form.h"

// "Statistics": the sales figures that the Statistics menu offers; a stand-in with no controls yet.
class TForm67 : public forms::TForm {
public:
    explicit TForm67(forms::TComponent* owner);
};

extern TForm67* Form67;
