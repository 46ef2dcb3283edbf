#include "windows/job/form1c.h"

TForm1c* Form1c = nullptr;

TForm1c::TForm1c(forms::TComponent* owner) : forms::TForm(owner, "TForm1c", "Form1c") {
    setCaption("Please Select Date");
}
