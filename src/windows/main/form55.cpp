#include "windows/main/form55.h"

#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "rtl/file_system.h"

TForm55* Form55 = nullptr;

TForm55::TForm55(forms::TComponent* owner) : forms::TForm(owner, "TForm55", "Form55") {
    setCaption("Import Quote/Job Files From Another Location");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 440, 380);

    Label1 = create<forms::TLabel>("Label1");
    Label1->setCaption("Please                          on a folder where you want to import the");
    Label1->SetBounds(16, 12, 400, 13);
    Label2 = create<forms::TLabel>("Label2");
    Label2->setCaption("double click");
    Label2->setFontStyle(forms::fsBold);
    Label2->SetBounds(58, 12, 70, 13);
    Label4 = create<forms::TLabel>("Label4");
    Label4->setCaption("files from");
    Label4->SetBounds(16, 28, 400, 13);

    DirectoryListBox1 = create<forms::TDirectoryListBox>("DirectoryListBox1");
    DirectoryListBox1->SetBounds(16, 52, 400, 240);
    DirectoryListBox1->setTabOrder(0);
    FileListBox1 = create<forms::TFileListBox>("FileListBox1");
    FileListBox1->SetBounds(16, 52, 400, 240);
    FileListBox1->setMask("*.pjf");
    FileListBox1->setVisible(false);

    Button1 = create<forms::TButton>("Button1");
    Button1->setCaption("Import");
    Button1->SetBounds(260, 308, 75, 25);
    Button1->setTabOrder(1);
    Button2 = create<forms::TButton>("Button2");
    Button2->setCaption("Close");
    Button2->SetBounds(341, 308, 75, 25);
    Button2->setModalResult(forms::mrCancel);
    Button2->setCancel(true);
    Button2->setTabOrder(2);
}

rtl::TDateTime TForm55::FileLastModified2(const std::string& path) {
    const std::int64_t ms = rtl::FileAgeMs(path);
    return ms < 0 ? 0.0 : rtl::MsToDateTime(ms);
}
