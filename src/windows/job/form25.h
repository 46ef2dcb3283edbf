#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
class TOpenDialog;
}  // namespace forms

// "Import CSV File to Address Book", shown modally by the main menu's "Import Address Book
// Data..." and the welcome window's link: the file's contacts replace the address book. The file
// is read whole first; a file with a bad line changes nothing.
class TForm25 : public forms::TForm {
public:
    explicit TForm25(forms::TComponent* owner);

    void Button4Click(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    void OKroutine();
    void OKroutine2();

    forms::TEdit* Edit1 = nullptr;
    forms::TButton *Button4 = nullptr, *Button1 = nullptr, *Button2 = nullptr;
    forms::TOpenDialog* OpenDialog1 = nullptr;

private:
    void wire();
};

extern TForm25* Form25;
