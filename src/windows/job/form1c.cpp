#include "windows/job/form1c.h"

#include "forms/com_controls.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "jobs/header_inputs.h"

TForm1c* Form1c = nullptr;

TForm1c::TForm1c(forms::TComponent* owner) : forms::TForm(owner, "TForm1c", "Form1c") {
    setCaption("Please Select Date");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 264, 282);
    MonthCalendar1 = ui_.place<forms::TMonthCalendar>(this, "MonthCalendar1", 12, 12, 232, 172);
    Label1 = ui_.label(this, "Label1", "Please click on a date then press OK", 12, 192, 232);
    Button1 = ui_.button(this, "Button1", "OK", 94, 214);
    Button1->setModalResult(forms::mrOk);
    Button1->setDefault(true);
    wire();
}

void TForm1c::wire() {
    OnShow = forms::handler(this, &TForm1c::FormShow);
    Button1->OnClick = forms::handler(this, &TForm1c::Button1Click);
}

void TForm1c::FormShow(forms::TObject*) { jobs::form1c::FormShow(); }

void TForm1c::Button1Click(forms::TObject*) { jobs::form1c::Button1Click(); }
