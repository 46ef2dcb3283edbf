#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TLabel;
class TStringGrid;
}  // namespace forms

// "Deleting Item": lists the saved jobs that still name a settings item about to be deleted. The
// settings-in-use scans fill StringGrid1 (one row per job); the delete commands set the captions
// and show the window modally: "Yes" closes it with mrOk and confirms, "No" with mrCancel.
class TForm63 : public forms::TForm {
public:
    explicit TForm63(forms::TComponent* owner);

    forms::TLabel* Label1 = nullptr;
    forms::TStringGrid* StringGrid1 = nullptr;
    forms::TLabel* Label2 = nullptr;
    forms::TLabel* Label3 = nullptr;
    forms::TLabel* Label4 = nullptr;
    forms::TLabel* Label5 = nullptr;
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;

    // Set by "Yes" (and by OKroutine, which the opener runs after mrOk); a delete command clears it
    // before showing the window and deletes only while it is set.
    bool DeleteConfirmed = false;

    // The column titles and widths are written on every showing; the rows stay from the last scan.
    void FormShow(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    void OKroutine();

private:
    void wire();
};

extern TForm63* Form63;
