#include "windows/main/form29.h"

#include "forms/std_controls.h"

#include <string>

TForm29* Form29 = nullptr;

namespace {

forms::TLabel* label(TForm29* form, const char* name, const std::string& caption, int top) {
    auto* l = form->create<forms::TLabel>(name);
    l->setCaption(caption);
    l->SetBounds(16, top, 290, 13);
    return l;
}

}  // namespace

TForm29::TForm29(forms::TComponent* owner) : forms::TForm(owner, "TForm29", "Form29") {
    setCaption("Next Available Number");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 330, 250);

    Label1 = label(this, "Label1", "Next Available Number:", 16);
    Edit1 = create<forms::TEdit>("Edit1");
    Edit1->SetBounds(16, 32, 145, 21);
    Edit1->setTabOrder(0);
    Label2 = label(this, "Label2", "Please note:", 68);
    Label3 = label(this, "Label3", "1) This change does not affect the current job you", 86);
    Label4 = label(this, "Label4", "are working in.", 102);
    Label5 = label(this, "Label5", "2) If the next available number is not available, this", 120);
    Label6 = label(this, "Label6", "will automatically increment to the next available", 136);
    Label7 = label(this, "Label7", " number.", 152);

    Button1 = create<forms::TButton>("Button1");
    Button1->setCaption("OK");
    Button1->SetBounds(144, 182, 75, 25);
    Button1->setDefault(true);
    Button1->setTabOrder(1);
    Button1->OnClick = [this](forms::TObject* sender) { Button1Click(sender); };
    Button2 = create<forms::TButton>("Button2");
    Button2->setCaption("Cancel");
    Button2->SetBounds(228, 182, 75, 25);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    Button2->setTabOrder(2);
}
