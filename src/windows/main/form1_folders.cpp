// The main window's folder tree and Folders menu.
#include "windows/main/form1.h"

#include "startup/folder_tree.h"

void TForm1::folderread() { startup::folderread(); }

void TForm1::folderread2() { startup::folderread2(); }

bool TForm1::IsDuplicateName(forms::TTreeNode*, const std::string& name) const {
    return startup::IsDuplicateName(*tv_eg1, name);
}

// The folder commands do nothing until the folder operations are in place.
void TForm1::but_AddClick(forms::TObject*) {}
void TForm1::Rename1Click(forms::TObject*) {}
void TForm1::but_RemoveClick(forms::TObject*) {}
void TForm1::Properties1Click(forms::TObject*) {}
void TForm1::FolderRefresh1Click(forms::TObject*) {}
void TForm1::EmptyDeletedQuotesandJobs1Click(forms::TObject*) {}
void TForm1::tv_eg1MouseUp(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {}
