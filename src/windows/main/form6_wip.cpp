// The Work In Progress window's behaviour: showing, heading layout and sorts, Set to Done, printing,
// OK and Cancel.
#include "forms/dialogs.h"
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
    jobs::showListState(*this);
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

void TForm6::Button1Click(forms::TObject*) { jobs::setToDone(*this); }

void TForm6::Button2Click(forms::TObject*) {
    forms::Printer().Title = jobs::kWipPrintTitle;
    if (PrintDialog1->Execute()) printjobs();
}

void TForm6::printjobs() { jobs::printWipTable(*StringGrid1); }

void TForm6::OKroutine() { jobs::wipOKroutine(*this); }

void TForm6::Cancelroutine() { jobs::wipCancelroutine(*this); }

void TForm6::releaseListLock() {
    ListLock.release();
    Button4->setEnabled(false);
}
