// Open and Delete of the job list's selected rows: the button bar, the File menu and the grid's
// popup.
#include "windows/main/form1.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/tree_view.h"
#include "jobs/job_list_commands.h"
#include "startup/folder_tree.h"
#include "windows/main/form1a.h"

void TForm1::Button12DragDrop(forms::TObject*, forms::TObject*, int, int) {
    if (StringGrid1->RowCount() < 2) return;
    jobs::openFromList(StringGrid1->Cells(jobs::kFileNameColumn, StringGrid1->Selection().Top));
}

void TForm1::Button12Click(forms::TObject* Sender) { Button12DragDrop(Sender, Sender, 0, 0); }
void TForm1::OpenFile2Click(forms::TObject* Sender) { Button12DragDrop(Sender, Sender, 0, 0); }

// The sheet becomes "existing" only once a file has been read into it: a cancelled or failed open
// leaves a new sheet new.
void TForm1::OpenfromJobList1Click(forms::TObject* Sender) {
    allpanels();
    Button12DragDrop(Sender, Sender, 0, 0);
}

// Outside the Deleted folder the rows are filed there; inside it they are deleted for good.
void TForm1::Button13DragDrop(forms::TObject*, forms::TObject*, int, int) {
    if (StringGrid1->RowCount() < 2) return;
    const forms::TRect s = StringGrid1->Selection();
    const std::string number = StringGrid1->Cells(jobs::kJobNoColumn, s.Top);
    const bool single = s.Top == s.Bottom;
    const bool inDeleted = tv_eg1->Selected() && tv_eg1->Selected()->Text() == startup::kDeletedFolder;
    const auto ask = [](const std::string& text) {
        return forms::MessageDlg(text, forms::TMsgDlgType::mtConfirmation, forms::mbYes | forms::mbNo) == forms::mrYes;
    };
    if (!inDeleted) {
        if (ask(single
                    ? "Are you sure you want to move delete Job No. " + number +
                          " to the Deleted Quotes and Jobs Folder?"
                    : std::string("Are you sure you want to move these files to the Deleted Quotes and Jobs Folder?")))
            todeletefolder();
        return;
    }
    if (ask(single ? "Are you sure you want to permanently delete Job No. " + number + "?"
                   : std::string("Are you sure you want to permanently these files?"))) {
        Form1a->deletefiles(*StringGrid1);
        setListState();
    }
    Form1a->res();
}

void TForm1::Button13Click(forms::TObject* Sender) { Button13DragDrop(Sender, Sender, 0, 0); }
void TForm1::Delete1Click(forms::TObject* Sender) { Button13DragDrop(Sender, Sender, 0, 0); }

void TForm1::DeleteFromJobList1Click(forms::TObject* Sender) {
    allpanels();
    Button13DragDrop(Sender, Sender, 0, 0);
}
