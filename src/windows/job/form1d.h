#pragma once

#include "forms/form.h"
#include "forms/layout.h"

namespace forms {
class TButton;
class TImage;
class TLabel;
}  // namespace forms

// "Confirm": the save prompt of the job window's "Close" for a changed sheet. The job window hides
// itself before the prompt opens and the prompt shows it again; the answer goes back to the job
// window's close question through the hidden Label2.
class Tform1d : public forms::TForm {
public:
    explicit Tform1d(forms::TComponent* owner);

    void FormShow(forms::TObject* Sender);
    // "Yes" and "No" leave their answer and close the job window, whose close question acts on
    // it; "Cancel" only leaves its answer. Each button's modal result then ends the prompt.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    void Button3Click(forms::TObject* Sender);

    forms::TImage* Image1 = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    // The answer: "form1d.active" while the prompt shows, then "form1dsave", "form1dno" or
    // "form1dcancel"; the close question empties it after every run.
    forms::TLabel* Label2 = nullptr;

private:
    const forms::layout::Builder ui_{*this};
    void wire();
};

extern Tform1d* form1d;
