/*
 * Lets the user pick the sheet's date on a calendar. Showing the form turns the text of the job
 * window's Edit13 into a calendar day, and OK turns the picked day back into text there; both
 * directions take the day order from ComboBox30 of Form4.
 */
#include "windows/job/form1c.h"

#include "forms/com_controls.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "jobs/job_dates.h"
#include "rtl/date_time.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include <optional>

TForm1c* Form1c = nullptr;

TForm1c::TForm1c(forms::TComponent* owner) : forms::TForm(owner, "TForm1c", "Form1c") {
    setCaption("Please Select Date");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 264, 282);
    MonthCalendar1 = ui_.place<forms::TMonthCalendar>(this, "MonthCalendar1", 12, 12, 232, 172);
    Label1 = ui_.label(this, "Label1", "Please click on a date then press OK", 12, 192, 232);
    Button1 = ui_.button(this, "Button1", "OK", 94, 214);
    // The modal result ends the dialog even when Button1Click returns early without writing a
    // date.
    Button1->setModalResult(forms::mrOk);
    Button1->setDefault(true);
    wire();
}

void TForm1c::wire() {
    OnShow = forms::handler(this, &TForm1c::FormShow);
    Button1->OnClick = forms::handler(this, &TForm1c::Button1Click);
}

void TForm1c::FormShow(forms::TObject*) {
    Form1b->Show();
    const std::optional<jobs::CalendarDay> day =
        jobs::readRaisedDate(Form1b->Edit13->Text(), jobs::dateOrderOf(Form4->ComboBox30->Text()));
    // Set at each showing, so a day clicked earlier and then cancelled does not linger.
    MonthCalendar1->setDate(day ? rtl::EncodeDate(day->year, day->month, day->day) : rtl::Date());
}

void TForm1c::Button1Click(forms::TObject*) {
    const jobs::DateOrder order = jobs::dateOrderOf(Form4->ComboBox30->Text());
    // Tested before writing, since the text cannot be built without a known order.
    if (order == jobs::DateOrder::Unknown) return;
    Form1b->Edit13->setText(jobs::RaisedDateText(jobs::calendarDay(MonthCalendar1->Date()), order));
}
