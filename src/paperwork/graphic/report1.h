#pragma once

#include "forms/form.h"

// "Report Editor": the designer of graphic reports; a stand-in with its caption only.
class Treport1 : public forms::TForm {
public:
    explicit Treport1(forms::TComponent* owner);

    // Reads the report element tables that the designer and the preview share; nothing to read
    // until reports are designed here.
    void loadarrays();
};

extern Treport1* report1;
