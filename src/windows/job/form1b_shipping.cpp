#include "forms/handler.h"
#include "forms/std_controls.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

// The Settings Details window's showing makes the job window visible again while a sheet is open.
void TForm1b::Label83Click(forms::TObject*) {
    Hide();
    openSettingsDetails(Form4->TabSheet10, false);
}

void TForm1b::wireShippingLink() { Label83->OnClick = forms::handler(this, &TForm1b::Label83Click); }
