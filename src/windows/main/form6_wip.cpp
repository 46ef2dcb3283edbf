// The Work In Progress window's behaviour: showing, heading layout and sorts, Set to Done, printing,
// OK and Cancel.
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/grids.h"
#include "forms/printer.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "jobs/job_table_print.h"
#include "jobs/wip_window.h"
#include "windows/main/form1.h"
#include "windows/main/form6.h"
#include "windows/main/header_sorts.h"

#include <array>
#include <string>

namespace {

struct HeadingSort {
    int column;
    gridsort::Key key;
};
// Panel2 to Panel8 in order; the direction flags are the main window's (headersort).
constexpr std::array<HeadingSort, 7> kHeadingSorts{{
    {jobs::kWipKey, gridsort::Key::Number},
    {jobs::kWipInitBy, gridsort::Key::Text},
    {jobs::kWipJobNo, gridsort::Key::Number},
    {jobs::kWipDescription, gridsort::Key::Text},
    {jobs::kWipCompany, gridsort::Key::Text},
    {jobs::kWipName, gridsort::Key::Text},
    {jobs::kWipAmount, gridsort::Key::Number},
}};

}  // namespace

// A showing again after the disregard question was closed unanswered keeps the jobs set to done.
void TForm6::FormShow(forms::TObject*) {
    if (!WipChanged) {
        ListBox1->Items().Clear();
        DoneRows.clear();
    }
    Panel1->setLeft(12);
    for (forms::TPanel* p : {Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8}) p->setTop(35);
    showListState();
    res();
    // The latest finish date first.
    SortStringGrid2(*StringGrid1, jobs::kWipKey);
    Timer1->setEnabled(true);
}

void TForm6::FormHide(forms::TObject*) { Timer1->setEnabled(false); }

void TForm6::Timer1Timer(forms::TObject*) { res(); }

void TForm6::res() {
    std::array<int, 7> cw{};
    for (int c = 0; c < 7; ++c) cw[static_cast<std::size_t>(c)] = StringGrid1->ColWidths(c);
    Panel2->setLeft(15);
    Panel2->setWidth(cw[0] - 7);
    forms::TPanel* const rest[] = {Panel3, Panel4, Panel5, Panel6, Panel7, Panel8};
    int left = cw[0];
    for (int i = 0; i < 6; ++i) {
        // The first three headings sit 17 pixels in, the later ones 20: the grid's lines add up.
        rest[i]->setLeft(left + (i < 3 ? 17 : 20));
        rest[i]->setWidth(cw[static_cast<std::size_t>(i + 1)] - 10);
        left += cw[static_cast<std::size_t>(i + 1)];
    }
}

void TForm6::sortByHeading(int heading) {
    const headersort::SharedHeader& h = headersort::kWorkInProgressHeaders.at(static_cast<std::size_t>(heading));
    const gridsort::Order order = headersort::nextOrder(Form1->HeaderSortFlags, h.flag);
    const HeadingSort& s = kHeadingSorts.at(static_cast<std::size_t>(heading));
    gridsort::sortRows(*StringGrid1, s.column, s.key, order);
}

void TForm6::Panel2Click(forms::TObject*) { sortByHeading(0); }
void TForm6::Panel3Click(forms::TObject*) { sortByHeading(1); }
void TForm6::Panel4Click(forms::TObject*) { sortByHeading(2); }
void TForm6::Panel5Click(forms::TObject*) { sortByHeading(3); }
void TForm6::Panel6Click(forms::TObject*) { sortByHeading(4); }
void TForm6::Panel7Click(forms::TObject*) { sortByHeading(5); }
void TForm6::Panel8Click(forms::TObject*) { sortByHeading(6); }

void TForm6::showListState() {
    forms::TStringGrid& grid = *StringGrid1;
    const bool jobs = grid.RowCount() > 1;
    if (jobs) {
        grid.setFixedRows(1);
        grid.setRow(1);
    }
    grid.setVisible(jobs);
    Label84->setVisible(jobs);
    for (forms::TPanel* p : {Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8}) p->setVisible(jobs);
    Panel1->setVisible(!jobs);
    // Without joblist.lok nothing set to done could ever be written.
    Button1->setEnabled(jobs && ListLock.held());
    Button2->setEnabled(jobs);
    Label2->setCaption(jobs::wipCountText(grid.RowCount() - 1));
    Label1->setCaption(jobs::wipTotalText(jobs::sumColumn(grid, jobs::kWipAmount)));
    res();
}

// "Set to Done": the selected job, once confirmed, leaves the grid for the done list.
void TForm6::Button1Click(forms::TObject*) {
    forms::TStringGrid& grid = *StringGrid1;
    const int row = grid.Selection().Top;
    if (!ListLock.held() || row < 1 || row >= grid.RowCount()) return;
    const std::string question = "Do you want to change \"" + grid.Cells(jobs::kWipJobNo, row) + " " +
                                 grid.Cells(jobs::kWipDescription, row) + "\" to done?";
    if (forms::MessageDlg(question, forms::TMsgDlgType::mtConfirmation, forms::mbYes | forms::mbNo) == forms::mrYes) {
        WipChanged = true;
        ListBox1->Items().Add(grid.Cells(jobs::kWipFileName, row));
        jobs::WipRow done;
        for (int c = 0; c < jobs::kWipColumnCount; ++c) done[static_cast<std::size_t>(c)] = grid.Cells(c, row);
        DoneRows.push_back(done);
        for (int r = row; r + 1 < grid.RowCount(); ++r)
            for (int c = 0; c < jobs::kWipColumnCount; ++c) grid.setCells(c, r, grid.Cells(c, r + 1));
        grid.setRowCount(grid.RowCount() - 1);
    }
    showListState();
}

void TForm6::Button2Click(forms::TObject*) {
    forms::Printer().Title = jobs::kWipPrintTitle;
    if (PrintDialog1->Execute()) printjobs();
}

void TForm6::printjobs() { jobs::printWipTable(*StringGrid1); }

void TForm6::OKroutine() {
    if (!ListLock.held()) {
        releaseListLock();
        return;
    }
    const jobs::WipDoneWrite done = jobs::writeWipDone(*StringGrid1, DoneRows);
    releaseListLock();
    if (!done.written) {
        forms::MessageDlg("Unable to open the job list lock file", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    if (!done.keptText.empty())
        forms::MessageDlg(
            "These jobs are still Work in Progress, as another user has their Job file open:" + done.keptText,
            forms::TMsgDlgType::mtWarning, forms::mbOK);
    Form1->joblistread4();
    res();
}

// Yes drops the jobs set to done, No writes them as OK does. The question closed without an answer
// does neither: the window shows again as it was, until it is left through OK or an answer.
void TForm6::Cancelroutine() {
    while (WipChanged && ListLock.held()) {
        const int answer = forms::MessageDlg("Disregard changes to jobs Work in Progress?",
                                             forms::TMsgDlgType::mtWarning, forms::mbYes | forms::mbNo);
        if (answer == forms::mrYes) break;
        if (answer == forms::mrNo || ShowModal() == forms::mrOk) {
            OKroutine();
            return;
        }
    }
    releaseListLock();
}

void TForm6::releaseListLock() {
    ListLock.release();
    Button4->setEnabled(false);
}
