#pragma once

#include "forms/form.h"

// "Transferring Files": the progress of a transfer with another folder; a stand-in with no controls yet.
class TForm26a : public forms::TForm {
public:
    explicit TForm26a(forms::TComponent* owner);
};

extern TForm26a* Form26a;
