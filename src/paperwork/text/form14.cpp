#include "paperwork/text/form14.h"

#include "forms/rich_edit.h"
#include "forms/std_controls.h"

TForm14* Form14 = nullptr;

TForm14::TForm14(forms::TComponent* owner) : forms::TForm(owner, "TForm14", "Form14") {
    setCaption("View/Edit Report");
    Fontname = create<forms::TComboBox>("Fontname");
    Fontname->SetBounds(8, 4, 160, 21);
    RichEdit1 = create<forms::TRichEdit>("RichEdit1");
    RichEdit1->SetBounds(8, 32, 831, 600);
}
