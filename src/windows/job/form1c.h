#pragma once

#include "forms/form.h"
#include "forms/layout.h"

namespace forms {
class TButton;
class TLabel;
class TMonthCalendar;
}  // namespace forms

// "Please Select Date": the date picker of the job window's "Select Date...", shown modally while
// the job window hides. It opens on the sheet's date (today when that text does not read back in
// the date-format setting's order) and OK writes the picked day back into the job window's date in
// that order; an unknown order, or closing it any other way, leaves the date as it was.
class TForm1c : public forms::TForm {
public:
    explicit TForm1c(forms::TComponent* owner);

    void FormShow(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);

    forms::TMonthCalendar* MonthCalendar1 = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TButton* Button1 = nullptr;

private:
    const forms::layout::Builder ui_{*this};

    void wire();
};

extern TForm1c* Form1c;
