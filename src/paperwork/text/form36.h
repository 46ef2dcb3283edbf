#pragma once

#include "forms/form.h"

// "Page Margins": edits the page margins of the reports; a stand-in with its caption only.
class TForm36 : public forms::TForm {
public:
    explicit TForm36(forms::TComponent* owner);
};

extern TForm36* Form36;
