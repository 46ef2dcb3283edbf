#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
class TLabel;
}  // namespace forms

// "Next Available Number", opened from the Settings menu: sets the number that the next new job
// sheet receives. Edit1 holds the number last read or written; OK closes with mrOk only for a whole
// number that no job-list record holds, and the opener then runs OKroutine.
class TForm29 : public forms::TForm {
public:
    explicit TForm29(forms::TComponent* owner);

    forms::TLabel* Label1;
    forms::TLabel* Label2;
    forms::TLabel* Label3;
    forms::TLabel* Label4;
    forms::TLabel* Label5;
    forms::TLabel* Label6;
    forms::TLabel* Label7;
    forms::TEdit* Edit1;
    forms::TButton* Button1;
    forms::TButton* Button2;

    // OK: closes the window with mrOk for a whole number up to 2147483647 that no job-list record
    // holds; otherwise reports why and keeps the window open on its edit.
    void Button1Click(forms::TObject* Sender);
    // Makes the window's number the next job number, without the advance that a write would trigger.
    void OKroutine();

private:
    void wire();
};

extern TForm29* Form29;
