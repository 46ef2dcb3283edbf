#pragma once

#include "forms/form.h"

// "Insert Variable": picks a merge variable for the text report editor; a stand-in with its caption
// only.
class TForm13 : public forms::TForm {
public:
    explicit TForm13(forms::TComponent* owner);
};

extern TForm13* Form13;
