#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TFileListBox;
class TLabel;
}  // namespace forms

// "Recover Settings": offered by start-up when settings.dat is too short to be whole. It lists the
// dated copies of settings.dat in the data folder; on OK the opener runs OKroutine, which copies
// the chosen copy over settings.dat and reads it.
class TForm56 : public forms::TForm {
public:
    explicit TForm56(forms::TComponent* owner);

    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    // The dated copies "settings <date> <time>.dat" of the data folder, in name order.
    forms::TFileListBox* FileListBox1 = nullptr;
    // "OK": closes the window with mrOk.
    forms::TButton* Button2 = nullptr;

    void FormShow(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    // Copies the selected copy over settings.dat and reads the settings again. Says
    // "Recovery Settings File has been restored" only when a copy was chosen and copied; otherwise
    // it tells the user that nothing was restored and leaves settings.dat as it was.
    void OKroutine();

private:
    void wire();
};

extern TForm56* Form56;
