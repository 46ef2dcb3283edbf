#include "windows/job/form25.h"

TForm25* Form25 = nullptr;

TForm25::TForm25(forms::TComponent* owner) : forms::TForm(owner, "TForm25", "Form25") {
    setCaption("Import CSV File to Address Book");
}
