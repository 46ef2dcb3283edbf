#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TEdit;
class TLabel;
class TMemo;
}  // namespace forms

// "Feedback Form", shown modally by the Help menu's "Feedback Form...": sends the user's comments,
// with an optional name and e-mail address, to the maker by opening the maker's feedback page in
// the user's browser with the values in its query. Nothing is stored and no answer is awaited.
class TForm52 : public forms::TForm {
public:
    explicit TForm52(forms::TComponent* owner);

    // "Send Comments": refuses empty comments and stays; otherwise opens the page and closes with OK.
    void Button1Click(forms::TObject* Sender);

    // The introduction, the field captions and the note.
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
                  *Label6 = nullptr;
    // Name and e-mail, both optional.
    forms::TEdit *Edit1 = nullptr, *Edit2 = nullptr;
    forms::TMemo* Memo1 = nullptr;
    // "Send Comments" and "Cancel".
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;

private:
    void wire();
};

extern TForm52* Form52;
