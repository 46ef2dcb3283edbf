// The status buttons under the job list: Work in Progress, Done, Invoiced and Paid, clicked or
// with rows dropped on them.
#include "windows/main/form1.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "jobs/job_list_commands.h"
#include "windows/main/form64.h"

namespace {

const char* const kQuoteWarning =
    "Please note you cannot change the status of a quote. To change a quote to a job, please open the job up by "
    "pressing the 'Open from Job List Above' button below.\n\r\n\rOnce the job has been opened, please press the "
    "'Copy Details from Quotes to Job Sheets' button to select the desired run QTY.";

void warn(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtWarning, forms::mbOK); }

// A quote has no status to change, and a status is changed one job at a time.
void statusButton(TForm1& w, int code) {
    const forms::TStringGrid& grid = *w.StringGrid1;
    // Row 0 holds the headers, so fewer than two rows means that no job is listed; the click or
    // drop then passes without a message.
    if (grid.RowCount() < 2) return;
    const forms::TRect s = grid.Selection();
    // Only the top row of the selection is looked at, and before the number of rows: a quote with
    // jobs selected below it gets the quote warning, while a job with a quote below it gets the
    // one about selecting a single job.
    if (grid.Cells(jobs::kKindColumn, s.Top) == "Quote") return warn(kQuoteWarning);
    if (s.Bottom != s.Top) return warn("Please note you can only select one job at a time to change the status");
    // The question takes its ending from the same code that is passed to updatestatus, so the user
    // confirms the very status that is set. Any answer but Yes leaves the job as it is.
    if (forms::MessageDlg("Are you sure you want to set Job No. " + grid.Cells(jobs::kJobNoColumn, s.Top) +
                              jobs::jobStatus(code).ending,
                          forms::TMsgDlgType::mtConfirmation, forms::mbYes | forms::mbNo) == forms::mrYes)
        Form64->updatestatus(*w.StringGrid1, code);
}

}  // namespace

// The buttons differ only in the code they pass, which runs 0, 1, 2, 3 over Button3, Button16,
// Button15 and Button2. The drop handlers below must keep the same pairs, so that a drop does what
// a click does.
void TForm1::Button3Click(forms::TObject*) { statusButton(*this, 0); }
void TForm1::Button16Click(forms::TObject*) { statusButton(*this, 1); }
void TForm1::Button15Click(forms::TObject*) { statusButton(*this, 2); }
void TForm1::Button2Click(forms::TObject*) { statusButton(*this, 3); }

// A drop ignores its source and position and acts on the grid's selection, so the row that changes
// is the selected one. It asks the same question as a click.
void TForm1::Button3DragDrop(forms::TObject*, forms::TObject*, int, int) { statusButton(*this, 0); }
void TForm1::Button16DragDrop(forms::TObject*, forms::TObject*, int, int) { statusButton(*this, 1); }
void TForm1::Button15DragDrop(forms::TObject*, forms::TObject*, int, int) { statusButton(*this, 2); }
void TForm1::Button2DragDrop(forms::TObject*, forms::TObject*, int, int) { statusButton(*this, 3); }

// Every drag over the button bar is accepted, whatever its source, and marks a row drag.
void TForm1::Panel50DragOver(forms::TObject*, forms::TObject*, int, int, forms::TDragState, bool& Accept) {
    // The drag state is not looked at, so a drag that merely passes over the bar sets the flag
    // too, without any drop.
    RowDragSeen = true;
    Accept = true;
}
// Each button gets its own drag events, so each hands them on to the bar's handler; without this a
// drag over a button would neither be accepted nor set the flag.
void TForm1::Button3DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                             bool& Accept) {
    Panel50DragOver(Sender, Source, X, Y, State, Accept);
}
void TForm1::Button16DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                              bool& Accept) {
    Panel50DragOver(Sender, Source, X, Y, State, Accept);
}
void TForm1::Button15DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                              bool& Accept) {
    Panel50DragOver(Sender, Source, X, Y, State, Accept);
}
void TForm1::Button2DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                             bool& Accept) {
    Panel50DragOver(Sender, Source, X, Y, State, Accept);
}
