/*
 * Carries out the steps that journeys share, from entering an item and saving its sheet to
 * printing and leaving the program, by working the widgets and waiting for the result. Larger
 * parts are built from smaller ones: a quote is a new sheet, an entered item, a save and a close,
 * in that order. The parts act on the global windows, so each needs its window open or about to
 * open. Questions that may or may not come are looked for after a settle, in loops with a limit
 * where several can follow. Checks use EXPECT, because the plain return inside ASSERT is not
 * allowed in a coroutine.
 */
#include "journey_parts.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/grids.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form14.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

namespace journeys {

using journey::Driver;
using journey::Journey;

// Tests also look up the press as a whole grid cell, so its text must equal the cell's exactly.
const ItemInputs kLetterheads{
    "Letterheads", "Offset Press SRA2 (4 Colour)", "Gloss Art 250gsm SRA3 (320x450mm)", {"1000", "2500", "5000"}, "2"};

int gridRowHolding(const std::string& text) { return gridRowHolding(*Form1->StringGrid1, text); }

// Scans from the first row below the fixed ones, so a heading cannot match, and compares whole
// cells. The first match wins: with one fixed row and the text in rows 3 and 5 the result is 3,
// which clickCell takes unchanged.
int gridRowHolding(const forms::TStringGrid& grid, const std::string& text) {
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            if (grid.Cells(c, r) == text) return r;
    return -1;
}

int gridRowHolding(const forms::TStringGrid& grid, int column, const std::string& text) {
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
        if (grid.Cells(column, r) == text) return r;
    return -1;
}

// Qt counts a widget as visible only when its parents are too, so a control on a step that is not
// showing gives false, as does one without a widget. enterItem tells the steps apart by this.
bool onScreen(const forms::TControl& control) {
    QWidget* w = Driver::widget(control);
    return w && w->isVisible();
}

// Compares 3 runs of 26 rows, 78 cells, as text. A mismatch does not stop the loop, so one run
// reports all that differ.
void expectQuoteCells(const EngineFigures& engine) {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 26; ++r)
            EXPECT_EQ(Form2->costCellAt(c, r)->Text(),
                      engine.cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)])
                << "column " << c << " row " << r;
}

std::array<std::string, 3> quotePrices() {
    return {Form1b->Edit17->Text(), Form1b->Edit18->Text(), Form1b->Edit19->Text()};
}

Journey enterItem(Driver& d, const ItemInputs& item, std::function<void()> eachStep) {
    co_await d.shown(*Form48);
    d.step("item editor");
    d.type(*Form48->ComboBox40, QString::fromStdString(item.quantities[0]));
    d.type(*Form48->ComboBox42, QString::fromStdString(item.quantities[1]));
    d.type(*Form48->ComboBox43, QString::fromStdString(item.quantities[2]));
    d.chooseFromList(Driver::widget(*Form48->ComboBox64), QString::fromStdString(item.originals));
    co_await d.idle();
    bool general = false, stock = false;
    // Button1 is both Next and Finish, and its caption tells when the last step is reached. The
    // limit of 25 presses ends the loop if it never is. The two flags make each choice happen
    // once, even if its control is still visible on a later pass.
    for (int k = 0; k < 25 && Form48->Button1->Caption() != "Finish"; ++k) {
        if (!general && onScreen(*Form48->ComboBox41)) {
            d.chooseFromList(Driver::widget(*Form48->ComboBox41), QString::fromStdString(item.press));
            d.chooseByKeys(Driver::widget(*Form48->ComboBox1), QString::fromStdString(item.product));
            co_await d.idle();
            d.step("general");
            general = true;
        }
        if (!stock && onScreen(*Form48->ComboBox2)) {
            d.chooseFromList(Driver::widget(*Form48->ComboBox2), QString::fromStdString(item.stock));
            co_await slowerStockTaken(d);
            d.step("stock");
            stock = true;
        }
        // An empty function tests false, so the default argument skips this.
        if (eachStep) {
            eachStep();
            co_await d.idle();
        }
        d.click(*Form48->Button1);
        co_await d.idle();
    }
    // Fails when the loop ended without having met both the press step and the stock step.
    EXPECT_TRUE(general && stock);
    d.step("cost page");
    d.click(*Form48->Button1);
    co_await d.box();
    EXPECT_EQ(d.boxText(), "Do you want to add another item to be printed?");
    d.answer("No");
    co_await d.hidden(*Form48);
}

Journey slowerStockTaken(Driver& d) {
    co_await d.settle();
    // rfind from position 0 is a starts-with test. A box with another text stays unanswered for
    // the caller to deal with.
    if (Driver::boxShowing() && d.boxText().rfind(kReduceImpressions, 0) == 0) {
        d.answer("Yes");
        co_await d.idle();
    }
}

Journey saveSheet(Driver& d, const QString& fileName) {
    d.menu(*Form1, {"File", "Save Quote/Job..."});
    co_await d.idle();
    // Each round handles one thing: a file dialog, then a lock question, then the cleared flag
    // would take three of the six. An open dialog or box is answered even when the flag is already
    // clear, as both are tested before the loop is left.
    for (int k = 0; k < 6; ++k) {
        co_await d.until([] { return Driver::boxShowing() || Driver::fileDialogShowing() || !Form1->JobSheetModified; },
                         "the save to end or ask", 10000, true);
        if (Driver::fileDialogShowing()) {
            d.answerFileDialog(fileName);
        } else if (Driver::boxShowing()) {
            EXPECT_EQ(d.boxText().rfind("Would you like to lock the", 0), 0u) << d.boxText();
            // This shop keeps its prices live.
            d.answer("No");
        } else {
            break;
        }
        co_await d.idle();
    }
    EXPECT_FALSE(Form1->JobSheetModified);
    d.step("saved");
}

Journey newSheetForCornerBakery(Driver& d) {
    d.menu(*Form1, {"File", "New Quote/Job..."});
    co_await d.shown(*Form1b);
    d.type(*Form1b->Edit2, "Corner Bakery");
    d.type(*Form1b->Edit23, "Ann");
    d.type(*Form1b->Edit4, "555 0101");
    // Returns without waiting for the item editor; enterItem begins with that wait.
    d.click(*Form1b->Button15);
}

Journey quoteForCornerBakery(Driver& d, const ItemInputs& item, const QString& fileName) {
    co_await newSheetForCornerBakery(d);
    co_await enterItem(d, item);
    co_await d.shown(*Form1b);
    // Saved before closing, as no save question is expected or answered below.
    co_await saveSheet(d, fileName);
    d.click(*Form1b->Button29);
    co_await d.hidden(*Form1b);
}

Journey openFromList(Driver& d, const std::string& company) {
    // The wait holds a reference to company while suspended. A temporary passed by the caller
    // lives until the end of its co_await expression, which is long enough.
    co_await d.until([&company] { return gridRowHolding(company) > 0; }, "the job's row in the job list");
    d.clickCell(*Form1->StringGrid1, gridRowHolding(company), 1);
    d.click(*Form1->Button12);
    co_await d.shown(*Form1b);
    d.step("opened");
}

// The Cost Details window's OK: the re-pricing question, when it comes, answered Yes.
Journey costsOk(Driver& d) {
    d.click(*Form9->Button7);
    co_await d.settle();
    if (Driver::boxShowing()) {
        EXPECT_EQ(d.boxText(),
                  "Would you like to update your current Job/Quote with the changes to the costs (if applicable) ?");
        d.answer("Yes");
    }
    co_await d.hidden(*Form9);
}

Journey settingsOk(Driver& d) {
    d.click(*Form4->Button4);
    co_await d.settle();
    for (int k = 0; k < 3 && Driver::boxShowing(); ++k) {
        // A box here is a failure, yet it is still answered so that the window can close and the
        // journey go on.
        ADD_FAILURE() << "the settings' OK asked: " << d.boxText();
        d.answer("OK");
        co_await d.settle();
    }
    co_await d.hidden(*Form4);
}

// The Run Details window cancelled, its discard question answered Yes; then the job window
// closed, its save question answered No.
Journey closeEditorAndJob(Driver& d) {
    d.click(*Form2->Button2);
    co_await d.settle();
    if (Driver::boxShowing()) d.answer("Yes");
    // The editor has to be gone before the job window's own button is pressed.
    co_await d.hidden(*Form2);
    d.click(*Form1b->Button29);
    co_await d.settle();
    if (Driver::boxShowing()) d.answer("No");
    co_await d.hidden(*Form1b);
}

Journey typeLineAndSave(Driver& d, const std::string& line, const std::string& path) {
    d.type(*Form14->RichEdit1, QString::fromStdString(line), false);
    d.key(Driver::widget(*Form14->RichEdit1), Qt::Key_Return);
    co_await d.until([&line] { return Form14->RichEdit1->Text().find(line) != std::string::npos; },
                     "the typed line in the document");
    d.click(*Form14->ToolButton53);
    co_await d.fileDialog();
    d.answerFileDialog(QString::fromStdString(path));
    // The file's existence alone does not show that the save is complete, and a file already at
    // the path passes at once, so the window's own mark is awaited as well.
    co_await d.until([&path] { return QFileInfo::exists(QString::fromStdString(path)); }, "the saved document");
    co_await d.until([] { return Form14->DocumentUnchanged; }, "the document marked saved");
}

Journey printViewEditToPdf(Driver& d, const QString& pdf) {
    d.click(*Form14->Button1);
    co_await d.until(&Driver::printDialogShowing, "the print dialog");
    d.answerPrintDialogToFile(pdf);
    co_await d.until([] { return !Driver::printDialogShowing(); }, "the print dialog to close");
    // A new QFileInfo on each check avoids a remembered size, and a missing file counts as 0. The
    // path should not hold an older file, whose size would end the wait early.
    co_await d.until([&pdf] { return QFileInfo(pdf).size() > 0; }, "the printed pages");
}

Journey answerBoxes(Driver& d, std::vector<std::string>& boxes) {
    co_await d.settle();
    // Texts are added after those already in boxes, in the order shown. Settling after each answer
    // lets a following box appear, up to eight.
    for (int k = 0; k < 8 && Driver::boxShowing(); ++k) {
        boxes.push_back(d.boxText());
        d.answer("OK");
        co_await d.settle();
    }
}

Journey exitProgram(Driver& d) {
    d.menu(*Form1, {"File", "Exit"});
    // Both conditions are those programEnded() checks after the run.
    co_await d.until([] { return forms::Application->Terminated() && !Form1->Visible(); }, "the program to end");
}

}  // namespace journeys
