#include "windows/job/form23.h"

TForm23* Form23 = nullptr;

TForm23::TForm23(forms::TComponent* owner) : forms::TForm(owner, "TForm23", "Form23") {
    setCaption("Export Address Book to CSV File");
}
