#pragma once

#include "forms/form.h"

// "Export Address Book to CSV File": writes the address book to a comma-separated file; a stand-in
// with its caption only.
class TForm23 : public forms::TForm {
public:
    explicit TForm23(forms::TComponent* owner);
};

extern TForm23* Form23;
