#include "paperwork/text/form3b.h"

#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

TForm3b* Form3b = nullptr;

TForm3b::TForm3b(forms::TComponent* owner) : forms::TForm(owner, "TForm3b", "Form3b") {
    setCaption("Form3b");
    FontName = create<forms::TComboBox>("FontName");
    FontName->SetBounds(8, 40, 160, 21);
    FontSize = create<forms::TEdit>("FontSize");
    FontSize->SetBounds(176, 40, 40, 21);
    UpDown1 = create<forms::TUpDown>("UpDown1");
    UpDown1->SetBounds(216, 40, 16, 21);
    UpDown1->setAssociate(FontSize);
    Editor = create<forms::TRichEdit>("Editor");
    Editor->SetBounds(8, 68, 600, 140);
    FontName1 = create<forms::TComboBox>("FontName1");
    FontName1->SetBounds(8, 220, 160, 21);
    FontSize1 = create<forms::TEdit>("FontSize1");
    FontSize1->SetBounds(176, 220, 40, 21);
    UpDown2 = create<forms::TUpDown>("UpDown2");
    UpDown2->SetBounds(216, 220, 16, 21);
    UpDown2->setAssociate(FontSize1);
    Editor1 = create<forms::TRichEdit>("Editor1");
    Editor1->SetBounds(8, 248, 600, 140);
    FontName2 = create<forms::TComboBox>("FontName2");
    FontName2->SetBounds(8, 400, 160, 21);
    FontSize2 = create<forms::TEdit>("FontSize2");
    FontSize2->SetBounds(176, 400, 40, 21);
    UpDown3 = create<forms::TUpDown>("UpDown3");
    UpDown3->SetBounds(216, 400, 16, 21);
    UpDown3->setAssociate(FontSize2);
    Editor2 = create<forms::TRichEdit>("Editor2");
    Editor2->SetBounds(8, 428, 600, 140);
}
