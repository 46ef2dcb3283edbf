#include "paperwork/text/form14.h"

TForm14* Form14 = nullptr;

TForm14::TForm14(forms::TComponent* owner) : forms::TForm(owner, "TForm14", "Form14") {
    setCaption("View/Edit Report");
}
