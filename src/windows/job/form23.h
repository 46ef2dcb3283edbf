#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
class TSaveDialog;
}  // namespace forms

// "Export Address Book to CSV File", shown modally by the main menu's "Export Address Book
// Data...": the user picks a file name; OKroutine then writes the whole book to it, one contact a
// line with every field quoted.
class TForm23 : public forms::TForm {
public:
    explicit TForm23(forms::TComponent* owner);

    void Button4Click(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    void OKroutine();

    // The chosen file; filled only by the save dialog.
    forms::TEdit* Edit1 = nullptr;
    forms::TButton *Button4 = nullptr, *Button1 = nullptr, *Button2 = nullptr;
    forms::TSaveDialog* SaveDialog1 = nullptr;

private:
    void wire();
};

extern TForm23* Form23;
