// The job window's "Existing Customer...": the customer is picked from the address book.
#include "windows/job/form1b.h"

#include "forms/handler.h"
#include "forms/std_controls.h"
#include "windows/job/form19.h"
#include "windows/main/form1.h"

void TForm1b::wireCustomer() { Button8->OnClick = forms::handler(this, &TForm1b::Button8Click); }

// The picker's show brings this window back; OK copies the chosen contact into the customer fields.
void TForm1b::Button8Click(forms::TObject*) {
    Hide();
    Form1->addressbookread();
    if (Form19->ShowModal() == forms::mrOk) Form19->OKroutine();
}
