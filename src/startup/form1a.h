#pragma once

#include "forms/form.h"

#include <string>

// A hidden window that is never shown; it carries routines that several parts of the program use.
class TForm1a : public forms::TForm {
public:
    explicit TForm1a(forms::TComponent* owner);

    // The line-end repair (startup::fixfile).
    void fixfile(const std::string& path);
};

extern TForm1a* Form1a;
