#include "jobs/editor_layout.h"

#include "costing/item_cells.h"
#include "forms/std_controls.h"
#include "startup/path_file.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace jobs {

namespace {

using costing::CostCells;

constexpr int kRowCount = static_cast<int>(CostCells::kRowKeys.size());
constexpr int kJobColumn = CostCells::columnIndex('c');
constexpr std::array<int, 3> kQuoteColumns = {CostCells::columnIndex('e'), CostCells::columnIndex('f'),
                                              CostCells::columnIndex('g')};

// Where the job column goes, in the place of the first quote column.
constexpr int kRunJobCellLeft = 112;
constexpr int kRunJobChoiceLeft = 190;
constexpr int kGuidedJobCellLeft = 128;
constexpr int kGuidedJobChoiceLeft = 184;
constexpr int kOutworkJobLeft = 376;

// The rows that a digital printer never costs (film, plates, press set-up, wash-up, numbering,
// ink): the digital edition moves their cells off the page, so they keep that place.
bool offsetOnlyRow(int row) {
    constexpr std::string_view keys[] = {"1", "2", "3", "4", "7", "13b"};
    for (std::string_view key : keys)
        if (CostCells::kRowKeys[static_cast<std::size_t>(row)] == key) return true;
    return false;
}

// One outwork company's line of the Finishing page: its name box, its operation and its cost per
// quote run and for the job.
struct OutworkLine {
    forms::TComboBox* TForm2::*company;
    forms::TEdit* TForm2::*operation;
    std::array<forms::TEdit * TForm2::*, 3> runs;
    forms::TEdit* TForm2::*job;
};
constexpr OutworkLine kOutworkLines[] = {
    {&TForm2::ComboBox10, &TForm2::Edit23, {&TForm2::Edit20, &TForm2::Edit29, &TForm2::Edit32}, &TForm2::Edit35},
    {&TForm2::ComboBox53, &TForm2::Edit24, {&TForm2::Edit21, &TForm2::Edit30, &TForm2::Edit31}, &TForm2::Edit33},
    {&TForm2::ComboBox54, &TForm2::Edit25, {&TForm2::Edit22, &TForm2::Edit34, &TForm2::Edit36}, &TForm2::Edit37},
};

// "N.A." exactly: any other spelling names a company.
bool noCompany(const OutworkLine& line) { return (Form2->*line.company)->Text() == "N.A."; }

void setComputedCellsEnabled(int column, bool enabled) {
    for (int row = 0; row < kRowCount; ++row)
        if (CostCells::isComputedRow(row)) Form2->costCellAt(column, row)->setEnabled(enabled);
}

// The run columns of the outwork group: shown for a quote, their costs disabled for no company,
// run by run.
void layOutworkRuns(bool quote) {
    for (forms::TLabel* heading :
         {Form2->Label108, Form2->Label128, Form2->Label129, Form2->Label139, Form2->Label140, Form2->Label141})
        heading->setVisible(quote);
    for (const OutworkLine& line : kOutworkLines)
        for (forms::TEdit* TForm2::*run : line.runs) (Form2->*run)->setVisible(quote);
    for (std::size_t run = 0; run < 3; ++run)
        for (const OutworkLine& line : kOutworkLines)
            if (noCompany(line)) (Form2->*line.runs[run])->setEnabled(false);
}

// The job column of the outwork group, in the place of run 1.
void layOutworkJob(bool quote) {
    for (forms::TLabel* heading : {Form2->Label130, Form2->Label142}) {
        heading->setLeft(kOutworkJobLeft);
        heading->setVisible(!quote);
    }
    for (const OutworkLine& line : kOutworkLines) {
        forms::TEdit* cost = Form2->*line.job;
        cost->setLeft(kOutworkJobLeft);
        cost->setVisible(!quote);
        if (noCompany(line)) cost->setEnabled(false);
    }
}

// Columns e, f and g of an editor's cost page: the first shown or hidden on its own, the other two
// with their headings and the quote costing choices.
template <class Editor>
void showQuoteColumns(const Editor& editor, bool first, bool others) {
    for (int row = 0; row < kRowCount; ++row) {
        editor.costCellAt(kQuoteColumns[0], row)->setVisible(first);
        editor.costCellAt(kQuoteColumns[1], row)->setVisible(others);
        editor.costCellAt(kQuoteColumns[2], row)->setVisible(others);
    }
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{editor.Label71, editor.Label77,
                                                                      editor.RadioButton1, editor.RadioButton2})
        c->setVisible(others);
}

// Column c of an editor's cost page and the job costing choices, placed where the first quote
// column is whichever kind is shown. The edition marker is read at each call.
template <class Editor>
void showJobColumn(const Editor& editor, bool shown, int cellLeft, int choiceLeft) {
    const bool digital = startup::DigitalEdition();
    for (int row = 0; row < kRowCount; ++row) {
        forms::TEdit* cell = editor.costCellAt(kJobColumn, row);
        cell->setVisible(shown);
        if (!(digital && offsetOnlyRow(row))) cell->setLeft(cellLeft);
    }
    for (forms::TRadioButton* choice : {editor.RadioButton7, editor.RadioButton8}) {
        choice->setVisible(shown);
        choice->setLeft(choiceLeft);
    }
}

}  // namespace

void edoff(bool enabled) {
    for (int column : kQuoteColumns) setComputedCellsEnabled(column, enabled);
}

void edoff2(bool enabled) { setComputedCellsEnabled(kJobColumn, enabled); }

void outt() {
    for (const OutworkLine& line : kOutworkLines) {
        const bool enabled = !noCompany(line);
        (Form2->*line.operation)->setEnabled(enabled);
        for (forms::TEdit* TForm2::*run : line.runs) (Form2->*run)->setEnabled(enabled);
        (Form2->*line.job)->setEnabled(enabled);
    }
}

// Only disables outwork fields: outt, which the loaders run first, enables those of the companies.
// The guided editor shows one quote column; its own quantity handlers show the others.
void boxes(bool quote) {
    layOutworkRuns(quote);
    showQuoteColumns(*Form2, quote, quote);
    layOutworkJob(quote);
    showJobColumn(*Form2, !quote, kRunJobCellLeft, kRunJobChoiceLeft);

    showQuoteColumns(*Form48, quote, false);
    showJobColumn(*Form48, !quote, kGuidedJobCellLeft, kGuidedJobChoiceLeft);
}

}  // namespace jobs
