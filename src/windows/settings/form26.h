#pragma once

#include "forms/form.h"

namespace forms {
class TLabel;
class TProgressBar;
class TTimer;
}  // namespace forms

// "Transferring Files Across": shown, without blocking the other windows, when the Settings
// Details window was confirmed with another files location. Its timer starts the move of the data
// folder at its first tick (once: FolderMoveStarted); the move hides the window in every outcome.
class TForm26 : public forms::TForm {
public:
    explicit TForm26(forms::TComponent* owner);

    forms::TLabel* Label1 = nullptr;
    forms::TProgressBar* ProgressBar1 = nullptr;
    forms::TTimer* Timer1 = nullptr;

    void FormShow(forms::TObject* Sender);
    void Timer1Timer(forms::TObject* Sender);

private:
    void wire();
};

extern TForm26* Form26;
