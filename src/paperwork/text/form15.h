#pragma once

#include "forms/form.h"

// "Delete Report": picks the report to delete by its title; a stand-in with its caption only.
class TForm15 : public forms::TForm {
public:
    explicit TForm15(forms::TComponent* owner);
};

extern TForm15* Form15;
