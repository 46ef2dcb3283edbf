#pragma once

#include "forms/form.h"

// "Stock Import": imports stock items from a file into the Settings Details window's stock list; a
// stand-in with its caption only.
class TForm25a : public forms::TForm {
public:
    explicit TForm25a(forms::TComponent* owner);
};

extern TForm25a* Form25a;
