// The main window's folder tree and Folders menu.
#include "windows/main/form1.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "jobs/job_list_commands.h"
#include "rtl/numbers.h"
#include "startup/folder_tree.h"
#include "startup/lock_file.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"

#include <string>
#include <vector>

namespace {

void warn(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtWarning, forms::mbOK); }

bool isRoot(const forms::TTreeNode* node) { return node->Text() == "Root"; }

// The fixed folders refuse a command with "<refusal> the <folder>" (the root: "... the Root
// Folder"); true when the node is one of them.
bool refusedFixedFolder(const forms::TTreeNode* node, const std::string& refusal) {
    if (isRoot(node)) {
        warn(refusal + " the Root Folder");
        return true;
    }
    for (const char* fixed : {startup::kDeletedFolder, startup::kCurrentFolder})
        if (node->Text() == fixed) {
            warn(refusal + " the " + fixed);
            return true;
        }
    return false;
}

void addNames(const forms::TTreeNode* node, std::vector<std::string>& names) {
    names.push_back(node->Text());
    for (int i = 0; i < node->Count(); ++i) addNames(node->Item(i), names);
}

// What deleting the folder hides: records keep their folder names (unique in the tree), so those
// of the folder and its sub-folders show nowhere until a folder of their name exists again.
std::string hiddenRecordsNote(const forms::TTreeNode* node) {
    std::vector<std::string> hidden;
    addNames(node, hidden);
    const jobs::FolderCounts counts = jobs::folderCounts(hidden);
    if (counts.quotes == 0 && counts.jobs == 0) return {};
    const auto many = [](int n, const char* one) { return std::to_string(n) + " " + one + (n == 1 ? "" : "s"); };
    return "\n\r\n\rThe " + node->Text() + " Folder" + (node->Count() > 0 ? " and its sub-folders hold " : " holds ") +
           many(counts.quotes, "quote") + " and " + many(counts.jobs, "job") +
           ". They are not deleted: they stay in the job list and will be shown again when a folder of that name "
           "exists.";
}

}  // namespace

void TForm1::folderread() { startup::folderread(); }

void TForm1::folderread2() { startup::folderread2(); }

bool TForm1::IsDuplicateName(forms::TTreeNode*, const std::string& name) const {
    return startup::IsDuplicateName(*tv_eg1, name);
}

// Choosing a folder saves path.dat as the close does, then shows the folder's jobs. (A data
// folder field of four characters is written as it stands: cutting it to three repaired a drive
// root, which paths here do not have.)
void TForm1::tv_eg1MouseUp(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    startup::writepath();
    joblistread4();
}

void TForm1::but_AddClick(forms::TObject*) {
    allpanels();
    forms::TTreeNode* parent = tv_eg1->Selected();
    if (!parent) {
        if (tv_eg1->Items().Count() > 0) {
            warn("Warning: Please select a parent folder");
            return;
        }
        forms::TTreeNode* root = tv_eg1->Items().AddChild(nullptr, "Root");
        root->setImageIndex(startup::kRootFolderImage);
        root->setSelectedIndex(startup::kRootFolderImage);
        tv_eg1->setSelected(root);
    } else {
        std::string name;
        if (!forms::InputQuery("New Folder", "Folder Name:", name) || name.empty()) return;
        if (IsDuplicateName(parent, name)) {
            warn("Warning: A folder with this name already exists");
            return;
        }
        forms::TTreeNode* folder = tv_eg1->Items().AddChildFirst(parent, name);
        folder->setImageIndex(startup::kFolderImage);
        folder->setSelectedIndex(startup::kFolderImage);
        parent->setExpanded(true);
    }
    startup::saveFolderTree(*tv_eg1);
    joblistread4();
}

void TForm1::Rename1Click(forms::TObject*) {
    allpanels();
    forms::TTreeNode* node = tv_eg1->Selected();
    if (!node) {
        warn("Warning: Nothing has been selected");
        return;
    }
    if (refusedFixedFolder(node, "Warning: You cannot rename")) return;
    const std::string name = forms::InputBox("Folder Name", "Enter Folder Name", node->Text());
    if (name.empty() || name == node->Text()) return;
    if (IsDuplicateName(node, name)) {
        warn("Warning: A folder with this name already exists");
        return;
    }
    if (!rl(name)) return;
    node->setText(name);
    Label88->setCaption(" " + name + " Folder");
    startup::saveFolderTree(*tv_eg1);
}

bool TForm1::rl(const std::string& newName) { return jobs::rl(tv_eg1->Selected()->Text(), newName); }

// The records of a deleted folder stay in the list: a new folder of the same name shows them again.
void TForm1::but_RemoveClick(forms::TObject*) {
    allpanels();
    forms::TTreeNode* node = tv_eg1->Selected();
    if (!node) {
        warn("Warning: Please select a folder");
        return;
    }
    if (refusedFixedFolder(node, "Warning: You cannot delete")) return;
    if (forms::MessageDlg("Are you sure you want to delete the " + node->Text() + " Folder?" + hiddenRecordsNote(node),
                          forms::TMsgDlgType::mtConfirmation, forms::mbYes | forms::mbNo) == forms::mrYes)
        node->Delete();
    startup::saveFolderTree(*tv_eg1);
    joblistread4();
}

void TForm1::Properties1Click(forms::TObject*) {
    allpanels();
    const forms::TTreeNode* node = tv_eg1->Selected();
    const std::string folder = node ? node->Text() : std::string(startup::kCurrentFolder);
    const jobs::FolderTotals totals = jobs::folderTotals(folder);
    if (totals.readFault) {
        forms::MessageDlg("There was an error reading the properties", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    forms::MessageDlg("Properties for the " + folder + " Folder:\r\n\r\nTotal Files: " + std::to_string(totals.files) +
                          "\r\nTotal Quotes: " + std::to_string(totals.quotes) +
                          "\r\nTotal Jobs: " + std::to_string(totals.jobs) +
                          "\r\nTotal Cost of Jobs: " + Form4->Edit141->Text() + rtl::MoneyText(totals.cost),
                      forms::TMsgDlgType::mtInformation, forms::mbOK);
}

void TForm1::EmptyDeletedQuotesandJobs1Click(forms::TObject*) {
    if (forms::MessageDlg("Are you sure you want to delete all the files in the 'Deleted Quotes and Jobs' Folder",
                          forms::TMsgDlgType::mtConfirmation, forms::mbYes | forms::mbNo) != forms::mrYes)
        return;
    if (!jobs::emptyDeletedFolder()) return;
    allpanels();
    Button1DragDrop(this, this, 0, 0);
    forms::MessageDlg("The 'Deleted Quotes and Jobs' folder has been emptied", forms::TMsgDlgType::mtInformation,
                      forms::mbOK);
}

void TForm1::FolderRefresh1Click(forms::TObject*) {
    allpanels();
    Button1DragDrop(this, this, 0, 0);
}

// Reloads the tree and the list; a folder.lok still there afterwards is removed only when this
// copy created it and failed to release it, never while another copy is at work on the tree.
void TForm1::Button1DragDrop(forms::TObject*, forms::TObject*, int, int) {
    folderread();
    const std::string lock = startup::run().DataFolder + startup::kFolderLock.file;
    if (startup::isOwnLeftoverLock(lock) && !startup::removeOwnLeftoverLock(lock))
        forms::MessageDlg(startup::kUnlockFaultText, forms::TMsgDlgType::mtError, forms::mbOK);
}
