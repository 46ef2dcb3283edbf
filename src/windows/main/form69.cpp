#include "windows/main/form69.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "rtl/text.h"

TForm69* Form69 = nullptr;

namespace {

forms::TLabel* label(TForm69* form, const char* name, const std::string& caption, int left, int top) {
    auto* l = form->create<forms::TLabel>(name);
    l->setCaption(caption);
    l->SetBounds(left, top, 520, 13);
    return l;
}

}  // namespace

TForm69::TForm69(forms::TComponent* owner) : forms::TForm(owner, "TForm69", "Form69") {
    setCaption("Missing information for this software");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 560, 300);

    const std::string defaultFolder = rtl::homeFolder() + "/pjf";
    Label1 = label(this, "Label1",
                   "We're sorry when loading the correct files we noticed one of this files was either missing some critical",
                   16, 12);
    Label2 = label(this, "Label2", "infomation or there was an error in the file.", 16, 28);
    Label3 = label(this, "Label3", "If this dialog box keeps appearing, please check the filepath loation below:", 16, 52);
    Label4 = label(this, "Label4", "This information is easily restored, can you please fill in the missing information:",
                   16, 76);
    Label5 = label(this, "Label5", "Your first name (for username purposes):", 16, 104);
    Label6 = label(this, "Label6", "Filepath for working files", 16, 152);
    Label7 = label(this, "Label7",
                   "The file location of your working files. By default this was set to " + defaultFolder +
                       ", but you may have changed this.",
                   16, 196);

    Edit1 = create<forms::TEdit>("Edit1");
    Edit1->SetBounds(16, 120, 250, 21);
    Edit1->setTabOrder(0);
    Edit2 = create<forms::TEdit>("Edit2");
    Edit2->SetBounds(16, 168, 520, 21);
    Edit2->setTabOrder(1);
    Edit2->setText(defaultFolder);

    Button1 = create<forms::TButton>("Button1");
    Button1->setCaption("OK");
    Button1->SetBounds(361, 228, 75, 25);
    Button1->setDefault(true);
    Button1->setTabOrder(2);
    Button1->OnClick = [this](forms::TObject* sender) { Button1Click(sender); };
    Button2 = create<forms::TButton>("Button2");
    Button2->setCaption("Exit Program");
    Button2->SetBounds(446, 228, 90, 25);
    Button2->setModalResult(forms::mrCancel);
    Button2->setTabOrder(3);
}

// The controls go first: while a control goes it leaves its parent's list of children, which is
// part of this window.

// An empty folder would name the root as the data folder, so it is refused like an empty name.
void TForm69::Button1Click(forms::TObject*) {
    if (Edit1->Text().empty()) {
        Edit1->SetFocus();
        forms::MessageDlg("Invalid Input for Your Name", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    if (rtl::Trim(Edit2->Text()).empty()) {
        Edit2->SetFocus();
        forms::MessageDlg("Invalid Input for Filepath for working files", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    setModalResult(forms::mrOk);
}
