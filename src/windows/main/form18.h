#pragma once

#include "forms/form.h"

namespace forms {
class TLabel;
}

// The welcome window, shown once per run while the settings ask for it.
class TForm18 : public forms::TForm {
public:
    explicit TForm18(forms::TComponent* owner);

    // Marks the welcome window as shown for the rest of the run (TForm1.WelcomeShown).
    void FormShow(forms::TObject* Sender);

    // The heading; it names the edition as the caption does.
    forms::TLabel* Label1 = nullptr;

private:
    void wire();
};

extern TForm18* Form18;
