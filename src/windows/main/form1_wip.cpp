// The main window's work-in-progress command and the reads of joblist.dat behind it.
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/wip_window.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"
#include "windows/main/form6.h"
#include "windows/settings/form4.h"

#include <utility>

// Takes the list lock before reading, so that the rows shown are the ones the lock protects. The
// guard is moved into Form6 and outlives this call; the caller has to release it once the window
// is finished with.
void TForm1::joblistread() {
    TForm6& window = *Form6;
    // Set before the read because JobsPending1Click tests the flag afterwards and skips the window
    // if it has become false.
    startup::run().ReadWriteMode = true;
    // A guard left from an earlier read is given up first, so that it cannot stand in the way of
    // the new attempt.
    window.releaseListLock();
    startup::LockTake take = startup::takeLock(startup::kWipListReadLock, startup::run().DataFolder + "joblist.lok");
    if (take.outcome == startup::LockOutcome::Taken) window.ListLock = std::move(take.guard);
    // Without the lock the list is still read and shown, but Button4 stays disabled.
    window.Button4->setEnabled(window.ListLock.held());
    try {
        joblistread2();
    } catch (...) {
        window.releaseListLock();
        throw;
    }
}

void TForm1::joblistread2() {
    TForm6& window = *Form6;
    window.ListBox1->Items().Clear();
    window.DoneRows.clear();
    window.WipChanged = false;
    const jobs::WipListRead read = jobs::readWipListFile(jobs::dateOrderOf(Form4->ComboBox30->Text()));

    forms::TStringGrid& grid = *window.StringGrid1;
    // Row 0 is kept for the headings: three records make four rows, and record 0 goes to row 1.
    grid.setRowCount(static_cast<int>(read.rows.size()) + 1);
    for (int r = 0; r < static_cast<int>(read.rows.size()); ++r)
        for (int c = 0; c < jobs::kWipColumnCount; ++c)
            grid.setCells(c, r + 1, read.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    window.Label2->setCaption(jobs::wipCountText(static_cast<int>(read.rows.size())));
    window.Label1->setCaption(jobs::wipTotalText(read.total));
    // This is the main window's own grid, not the one just filled; row 1 exists only when there is
    // more than the heading row.
    if (StringGrid1->RowCount() > 1) StringGrid1->setRow(1);
    window.res();
}

// joblist.lok, taken by the read, is held until OK or Cancel has finished, and given up on every
// way out.
void TForm1::JobsPending1Click(forms::TObject*) {
    allpanels();
    startup::run().QuietLocks = false;
    joblistread();
    // Declared after joblistread, which releases the lock itself when it throws; from here the
    // destructor covers the early return, both routines and their exceptions.
    struct ReleaseAtEnd {
        ~ReleaseAtEnd() { Form6->releaseListLock(); }
    } release;
    if (!startup::run().ReadWriteMode) return;
    if (Form6->ShowModal() == forms::mrOk)
        Form6->OKroutine();
    else
        Form6->Cancelroutine();
}
