#pragma once

#include "forms/form.h"

// "Import CSV File to Address Book": reads contacts from a comma-separated file into the address
// book; a stand-in with its caption only.
class TForm25 : public forms::TForm {
public:
    explicit TForm25(forms::TComponent* owner);
};

extern TForm25* Form25;
