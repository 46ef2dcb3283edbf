// Dragging job-list rows onto a folder of the tree, and the wiring of every drag handler of the
// main window.
#include "windows/main/form1.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "jobs/job_list_commands.h"
#include "startup/folder_tree.h"

#include <vector>

namespace {

// The line break of the drag questions.
constexpr const char* kBreak = "\n\r";
constexpr int kListedRows = 6;

void warn(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtWarning, forms::mbOK); }

std::string selectedFolderOf(const forms::TTreeView& tree) {
    return tree.Selected() ? tree.Selected()->Text() : std::string(startup::kCurrentFolder);
}

std::string dragQuestion(const TForm1& w, const std::string& target) {
    const std::vector<int> rows = jobs::selectedRows(*w.StringGrid1);
    const std::string ending = "from the" + w.DragSourceCaption + " folder to the " + target + " Folder?";
    if (int(rows.size()) > kListedRows)
        return "Are you sure you would like to drag " + std::to_string(rows.size()) + " jobs " + ending;
    std::string text = std::string("Are you sure you would like to drag the following jobs:") + kBreak + kBreak;
    for (const int r : rows)
        text += w.StringGrid1->Cells(jobs::kJobNoColumn, r) + " " + w.StringGrid1->Cells(jobs::kDescriptionColumn, r) +
                kBreak;
    return text + kBreak + ending;
}

// The selected rows leave the grid, the rows below moving up; then the grid shows the first row
// that is left, or the empty-list notice for the folder.
void removeSelectedRows(TForm1& w, const std::string& folder) {
    forms::TStringGrid& grid = *w.StringGrid1;
    const forms::TRect s = grid.Selection();
    const int top = std::max(s.Top, 1), count = s.Bottom - top + 1;
    if (count <= 0) return;
    for (int r = top; r + count < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) grid.setCells(c, r, grid.Cells(c, r + count));
    grid.setRowCount(std::max(grid.RowCount() - count, 1));
    if (grid.RowCount() < 2 || grid.Cells(0, 1).empty()) {
        grid.setRowCount(1);
        w.Label86->setCaption("There are no files in the " + folder + " folder");
    }
    w.setListState();
}

void endDrag(TForm1& w) {
    if (w.StringGrid1->Dragging()) w.StringGrid1->EndDrag(false);
}

}  // namespace

// The open commands stay off while a job sheet is open, as the job window left them.
void TForm1::StringGrid1Click(forms::TObject*) {
    StringGrid1->BeginDrag(true);
    DragSourceCaption = Label88->Caption();
    const bool one = jobs::selectedRows(*StringGrid1).size() == 1 && !JobSheetOpen;
    Button12->setEnabled(one);
    OpenFile2->setEnabled(one);
    OpenfromJobList1->setEnabled(one);
}

void TForm1::tv_eg1DragOver(forms::TObject*, forms::TObject*, int, int, forms::TDragState, bool& Accept) {
    RowDragSeen = true;
    Accept = true;
}

void TForm1::StringGrid1DragOver(forms::TObject*, forms::TObject*, int, int, forms::TDragState, bool& Accept) {
    RowDragSeen = true;
    Accept = true;
}

void TForm1::tv_eg1DragDrop(forms::TObject*, forms::TObject* Source, int X, int Y) {
    if (Source == tv_eg1) {
        warn("Warning: You cannot drag and drop within the folders");
        return;
    }
    forms::TTreeNode* target = tv_eg1->GetNodeAt(X, Y);
    if (!target) return endDrag(*this);
    const forms::TTreeNode* source = tv_eg1->Selected();
    if (source && (target == source || target == source->Parent())) {
        warn("Warning: Destination folder is the same as the source folder");
        return endDrag(*this);
    }
    if (source && source->Text() == "Root") {
        warn("Warning: you can't drag/drop the root");
        return endDrag(*this);
    }
    target->setExpanded(true);
    // The job list's timer may read the tree and the list again while the question is up (the
    // tree or the list saved since it last looked): nodes and rows taken before the question may
    // be gone after it. The move goes by the names taken before it.
    const std::string targetName = target->Text();
    const std::string folder = selectedFolderOf(*tv_eg1);
    const jobs::FileNames files = jobs::selectedFileNames(*StringGrid1);
    if (forms::MessageDlg(dragQuestion(*this, targetName), forms::TMsgDlgType::mtConfirmation,
                          forms::mbYes | forms::mbNo) != forms::mrYes)
        return;
    if (!RowDragSeen) return;
    RowDragSeen = false;
    if (!jobs::moveRecordsToFolder(files, folder, targetName)) return;
    if (jobs::selectedFileNames(*StringGrid1) == files)
        removeSelectedRows(*this, folder);
    else
        joblistread3();
}

void TForm1::todeletefolder() {
    const std::string folder = selectedFolderOf(*tv_eg1);
    if (!jobs::moveRecordsToFolder(*StringGrid1, folder, startup::kDeletedFolder)) return;
    removeSelectedRows(*this, folder);
}

void TForm1::wireJobListCommands() {
    tv_eg1->OnDragOver = forms::handler(this, &TForm1::tv_eg1DragOver);
    tv_eg1->OnDragDrop = forms::handler(this, &TForm1::tv_eg1DragDrop);
    StringGrid1->OnDragOver = forms::handler(this, &TForm1::StringGrid1DragOver);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{Panel50, Button12, Button13, Button1})
        c->OnDragOver = forms::handler(this, &TForm1::Panel50DragOver);
    Button3->OnDragOver = forms::handler(this, &TForm1::Button3DragOver);
    Button16->OnDragOver = forms::handler(this, &TForm1::Button16DragOver);
    Button15->OnDragOver = forms::handler(this, &TForm1::Button15DragOver);
    Button2->OnDragOver = forms::handler(this, &TForm1::Button2DragOver);
    Button12->OnDragDrop = forms::handler(this, &TForm1::Button12DragDrop);
    Button13->OnDragDrop = forms::handler(this, &TForm1::Button13DragDrop);
    Button3->OnDragDrop = forms::handler(this, &TForm1::Button3DragDrop);
    Button16->OnDragDrop = forms::handler(this, &TForm1::Button16DragDrop);
    Button15->OnDragDrop = forms::handler(this, &TForm1::Button15DragDrop);
    Button2->OnDragDrop = forms::handler(this, &TForm1::Button2DragDrop);
    Button1->OnDragDrop = forms::handler(this, &TForm1::Button1DragDrop);
}
