#pragma once

#include "forms/form.h"
#include "rtl/date_time.h"

#include <string>

namespace forms {
class TButton;
class TDirectoryListBox;
class TFileListBox;
class TLabel;
class TTimer;
}  // namespace forms

// The exchange of quotes, jobs and settings with another folder. The File menu command that opens
// it writes its caption, the two instruction lines, the action button's caption and the mask of
// its hidden file list; the caption then tells the window which operation to perform.
class TForm55 : public forms::TForm {
public:
    explicit TForm55(forms::TComponent* owner);

    // "Please <gap> on a folder where you want to ..." over "files from" and the like; the bold
    // "double click" (Label2) stands in the gap of Label1.
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr;
    // The other folder, and its full path below it.
    forms::TDirectoryListBox* DirectoryListBox1 = nullptr;
    forms::TLabel* Label3 = nullptr;
    // The files that the operation concerns; hidden.
    forms::TFileListBox* FileListBox1 = nullptr;
    // The action button ("Import", "Export", "Synchronize") and "Close".
    forms::TButton *Button1 = nullptr, *Button2 = nullptr;
    // "Home Folder": opens the user's home folder in the directory list (there are no drives).
    forms::TButton* Button3 = nullptr;
    // Shows the mode's one-time note a second after the window opens.
    forms::TTimer* Timer1 = nullptr;

    void FormShow(forms::TObject* Sender);
    void Timer1Timer(forms::TObject* Sender);
    void DirectoryListBox1Change(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    void Button3Click(forms::TObject* Sender);
    // The file transfer of the mode (jobs::buttondo).
    void buttondo();

    // The last-write time of the file as a local date and time, to the two seconds that a file
    // date holds; 0 when the path does not exist or names a folder.
    static rtl::TDateTime FileLastModified2(const std::string& path);

private:
    void wire();
};

extern TForm55* Form55;
