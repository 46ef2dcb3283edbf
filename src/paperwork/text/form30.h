#pragma once

#include "forms/form.h"

// "Table Element": inserts a table element into a band of a text report; a stand-in with its
// caption only.
class TForm30 : public forms::TForm {
public:
    explicit TForm30(forms::TComponent* owner);
};

extern TForm30* Form30;
