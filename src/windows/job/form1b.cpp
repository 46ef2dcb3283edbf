#include "windows/job/form1b.h"

TForm1b* Form1b = nullptr;

TForm1b::TForm1b(forms::TComponent* owner) : forms::TForm(owner, "TForm1b", "Form1b") {
    setCaption("Job/Quote Details");
}
