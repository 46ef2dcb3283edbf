#pragma once

#include "forms/form.h"

namespace forms {
class TButton;
class TDirectoryListBox;
class TLabel;
}  // namespace forms

// "Folder Location": the folder picker of the Settings Details window's files location. The folder
// opened in DirectoryListBox1 (double click; ".." goes up) is the one chosen; Label2 shows it.
// "Create Folder..." makes a folder from a whole path and opens it. OK closes with mrOk without a
// test and the opener runs OKroutine.
class TForm22 : public forms::TForm {
public:
    explicit TForm22(forms::TComponent* owner);

    forms::TLabel* Label1 = nullptr;
    forms::TLabel* Label3 = nullptr;
    forms::TLabel* Label4 = nullptr;
    forms::TLabel* Label2 = nullptr;
    forms::TDirectoryListBox* DirectoryListBox1 = nullptr;
    forms::TButton* Button3 = nullptr;
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;

    // Opens the tree at folder when it exists, else at the user's home folder.
    void openAt(const std::string& folder);
    void Button1Click(forms::TObject* Sender);
    void Button3Click(forms::TObject* Sender);
    // The files location becomes the opened folder; DataFolderChanged says whether it is another
    // folder than the one the program works in.
    void OKroutine();

private:
    void wire();
};

extern TForm22* Form22;
