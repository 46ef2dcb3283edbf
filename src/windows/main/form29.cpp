#include "windows/main/form29.h"

#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "jobs/job_number_window.h"

TForm29* Form29 = nullptr;

TForm29::TForm29(forms::TComponent* owner) : forms::TForm(owner, "TForm29", "Form29") {
    setCaption("Next Available Number");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 330, 250);

    // The notes are lines of one column of text, each as wide as the column.
    const forms::layout::Builder ui(*this);
    constexpr int kTextWidth = 290;
    Label1 = ui.label(this, "Label1", "Next Available Number:", 16, 16, kTextWidth);
    Edit1 = ui.edit(this, "Edit1", 16, 32, 145);
    Edit1->setTabOrder(0);
    Label2 = ui.label(this, "Label2", "Please note:", 16, 68, kTextWidth);
    Label3 = ui.label(this, "Label3", "1) This change does not affect the current job you", 16, 86, kTextWidth);
    Label4 = ui.label(this, "Label4", "are working in.", 16, 102, kTextWidth);
    Label5 = ui.label(this, "Label5", "2) If the next available number is not available, this", 16, 120, kTextWidth);
    Label6 = ui.label(this, "Label6", "will automatically increment to the next available", 16, 136, kTextWidth);
    Label7 = ui.label(this, "Label7", " number.", 16, 152, kTextWidth);

    Button1 = ui.button(this, "Button1", "OK", 144, 182);
    Button1->setDefault(true);
    Button1->setTabOrder(1);
    Button2 = ui.button(this, "Button2", "Cancel", 228, 182);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    Button2->setTabOrder(2);
    wire();
}

void TForm29::wire() { Button1->OnClick = forms::handler(this, &TForm29::Button1Click); }

void TForm29::Button1Click(forms::TObject*) { jobs::form29::Button1Click(); }

void TForm29::OKroutine() { jobs::form29::OKroutine(); }
