#pragma once

#include "forms/form.h"

#include <string>

namespace forms {
class TButton;
class TComboBox;
class TLabel;
}  // namespace forms

// "Delete Report": the main window's "Delete a Report..." picks one report slot by its title here;
// after OK and a confirmation the slot is deleted and every later slot moves down one number with
// its files, pictures and menu items.
class TForm15 : public forms::TForm {
public:
    explicit TForm15(forms::TComponent* owner);

    forms::TLabel* Label1 = nullptr;
    // The used titles in slot order; editable, so a title may be typed.
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

    // A change that leaves no item chosen is refused at once.
    void ComboBox1Change(forms::TObject* Sender);
    // OK closes the window only for a choice that is one of the items.
    void Button1Click(forms::TObject* Sender);
    // Asks before deleting the chosen report.
    void OKroutine();
    // Deletes the chosen slot; true when settings.dat holds the deletion. The slot is the chosen
    // item's (a typed title: the first slot with that title). Under the settings lock, settings.dat
    // is read afresh; when that slot no longer holds the title, nothing is done and the user is told
    // to choose again. A rename that fails is undone with every rename before it, and so is a
    // settings write that fails; the files, the table, the menus and settings.dat stay as they were.
    bool deletereport();

private:
    void wire();
};

extern TForm15* Form15;

extern const char* const kReportsChangedText;
