#pragma once

#include "forms/form.h"

// "Report Wizard": builds a text report page by page; a stand-in with its caption only.
class TForm50 : public forms::TForm {
public:
    explicit TForm50(forms::TComponent* owner);

    // Run when the wizard closes without Finish.
    void cancelroutine();
};

extern TForm50* Form50;
