#pragma once

#include "forms/form.h"

// "Ink Coverage for CMYK Colors": a stand-in, with no controls yet, for the coverage of the four
// process colours of an item's inks; nothing opens it yet.
class TForm49 : public forms::TForm {
public:
    explicit TForm49(forms::TComponent* owner);
};

extern TForm49* Form49;
