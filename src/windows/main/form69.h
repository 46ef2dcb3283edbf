#pragma once

#include "forms/form.h"

class TForm69 : public forms::TForm {
public:
    explicit TForm69(forms::TComponent* owner);
};

extern TForm69* Form69;
