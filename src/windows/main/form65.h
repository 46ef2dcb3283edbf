#pragma once

#include "forms/form.h"

// "Print Table Options": the choices for printing a table; a stand-in with no controls yet.
class TForm65 : public forms::TForm {
public:
    explicit TForm65(forms::TComponent* owner);
};

extern TForm65* Form65;
