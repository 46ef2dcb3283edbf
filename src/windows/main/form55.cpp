#include "windows/main/form55.h"

#include "forms/ext_controls.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/file_system.h"

TForm55* Form55 = nullptr;

TForm55::TForm55(forms::TComponent* owner) : forms::TForm(owner, "TForm55", "Form55") {
    setCaption("Import Quote/Job Files From Another Location");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 440, 380);

    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Please                          on a folder where you want to import the", 16,
                      12, 400);
    // Set into the gap of Label1's first line.
    Label2 = ui.label(this, "Label2", "double click", 58, 12, 70);
    Label2->setFontStyle(forms::fsBold);
    Label4 = ui.label(this, "Label4", "files from", 16, 28, 400);

    DirectoryListBox1 = ui.place<forms::TDirectoryListBox>(this, "DirectoryListBox1", 16, 52, 400, 240);
    DirectoryListBox1->setTabOrder(0);
    FileListBox1 = ui.place<forms::TFileListBox>(this, "FileListBox1", 16, 52, 400, 240);
    FileListBox1->setMask("*.pjf");
    FileListBox1->setVisible(false);

    Button1 = ui.button(this, "Button1", "Import", 260, 308);
    Button1->setTabOrder(1);
    Button2 = ui.button(this, "Button2", "Close", 341, 308);
    Button2->setModalResult(forms::mrCancel);
    Button2->setCancel(true);
    Button2->setTabOrder(2);
}

rtl::TDateTime TForm55::FileLastModified2(const std::string& path) {
    const std::int64_t ms = rtl::FileAgeMs(path);
    return ms < 0 ? 0.0 : rtl::MsToDateTime(ms);
}
