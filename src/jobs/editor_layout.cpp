#include "jobs/editor_layout.h"

#include "costing/item_cells.h"
#include "costing/item_view.h"
#include "forms/std_controls.h"
#include "startup/path_file.h"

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

using OutworkLine = costing::RunDetailsView::OutworkLine;

// The outwork companies' lines of the Finishing page.
std::array<OutworkLine, costing::RunDetailsView::kOutworkLines> outworkLines() {
    const costing::RunDetailsView editor;
    return {editor.outworkLine(1), editor.outworkLine(2), editor.outworkLine(3)};
}

// "N.A." exactly: any other spelling names a company.
bool noCompany(const OutworkLine& line) { return line.company->Text() == "N.A."; }

void setComputedCellsEnabled(int column, bool enabled) {
    const costing::RunDetailsView editor;
    for (int row = 0; row < kRowCount; ++row)
        if (CostCells::isComputedRow(row)) editor.costCellAt(column, row)->setEnabled(enabled);
}

// The run columns of the outwork group: shown for a quote, their costs disabled for no company,
// run by run.
void layOutworkRuns(bool quote) {
    const costing::RunDetailsView editor;
    for (const char* heading : {"Label108", "Label128", "Label129", "Label139", "Label140", "Label141"})
        editor.control(heading).setVisible(quote);
    const auto lines = outworkLines();
    for (const OutworkLine& line : lines)
        for (forms::TEdit* run : line.runs) run->setVisible(quote);
    for (std::size_t run = 0; run < 3; ++run)
        for (const OutworkLine& line : lines)
            if (noCompany(line)) line.runs[run]->setEnabled(false);
}

// The job column of the outwork group, in the place of run 1.
void layOutworkJob(bool quote) {
    const costing::RunDetailsView editor;
    for (const char* name : {"Label130", "Label142"}) {
        forms::TControl& heading = editor.control(name);
        heading.setLeft(kOutworkJobLeft);
        heading.setVisible(!quote);
    }
    for (const OutworkLine& line : outworkLines()) {
        forms::TEdit* cost = line.job;
        cost->setLeft(kOutworkJobLeft);
        cost->setVisible(!quote);
        if (noCompany(line)) cost->setEnabled(false);
    }
}

// Columns e, f and g of an editor's cost page: the first shown or hidden on its own, the other two
// with their headings and the quote costing choices.
void showQuoteColumns(const costing::ItemEditorView& editor, bool first, bool others) {
    for (int row = 0; row < kRowCount; ++row) {
        editor.costCellAt(kQuoteColumns[0], row)->setVisible(first);
        editor.costCellAt(kQuoteColumns[1], row)->setVisible(others);
        editor.costCellAt(kQuoteColumns[2], row)->setVisible(others);
    }
    for (const char* name : {"Label71", "Label77", "RadioButton1", "RadioButton2"})
        editor.control(name).setVisible(others);
}

// Column c of an editor's cost page and the job costing choices, placed where the first quote
// column is whichever kind is shown. The edition marker is read at each call.
void showJobColumn(const costing::ItemEditorView& editor, bool shown, int cellLeft, int choiceLeft) {
    const bool digital = startup::DigitalEdition();
    for (int row = 0; row < kRowCount; ++row) {
        forms::TEdit* cell = editor.costCellAt(kJobColumn, row);
        cell->setVisible(shown);
        if (!(digital && offsetOnlyRow(row))) cell->setLeft(cellLeft);
    }
    for (const char* name : {"RadioButton7", "RadioButton8"}) {
        forms::TControl& choice = editor.control(name);
        choice.setVisible(shown);
        choice.setLeft(choiceLeft);
    }
}

}  // namespace

void edoff(bool enabled) {
    for (int column : kQuoteColumns) setComputedCellsEnabled(column, enabled);
}

void edoff2(bool enabled) { setComputedCellsEnabled(kJobColumn, enabled); }

void outt() {
    for (const OutworkLine& line : outworkLines()) {
        const bool enabled = !noCompany(line);
        line.operation->setEnabled(enabled);
        for (forms::TEdit* run : line.runs) run->setEnabled(enabled);
        line.job->setEnabled(enabled);
    }
}

// Only disables outwork fields: outt, which the loaders run first, enables those of the companies.
// The guided editor shows one quote column; its own quantity handlers show the others.
void boxes(bool quote) {
    layOutworkRuns(quote);
    showQuoteColumns(costing::RunDetailsView(), quote, quote);
    layOutworkJob(quote);
    showJobColumn(costing::RunDetailsView(), !quote, kRunJobCellLeft, kRunJobChoiceLeft);

    showQuoteColumns(costing::GuidedView(), quote, false);
    showJobColumn(costing::GuidedView(), !quote, kGuidedJobCellLeft, kGuidedJobChoiceLeft);
}

}  // namespace jobs
