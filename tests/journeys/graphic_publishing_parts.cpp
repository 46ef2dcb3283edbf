/*
 * Holds the steps that build the shared graphic report and the readers that check its result. The
 * building steps are coroutines that a journey must co_await, because each waits for windows or
 * states of the program; graphicQuoteReport strings them together, working through the designer's
 * sections from Header to Footer. The two readers are plain functions that wait for nothing, so
 * the caller must first see to it that the page or the PDF is ready.
 */
#include "graphic_publishing_parts.h"

#include "journey_parts.h"

#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report1_p.h"
#include "windows/graphic/report6.h"
#include "windows/text/report15.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace journeys {

using journey::Driver;
using journey::Journey;

const char* const kBakeryQuoteTitle = "Bakery Quote";

namespace {

// The second item's details. Its first quantity, 750, is what "<<QTY_1>>" becomes in that item's
// copy on the published page.
const ItemInputs kMenus{
    "Letterheads", "Offset Press SRA2 (4 Colour)", "Gloss Art 250gsm SRA3 (320x450mm)", {"750", "1500", "3000"}, "2"};

// A note that a command may show first, answered.
Journey answerIfAsked(Driver& d, const QString& button) {
    // Settling first gives a note the time to appear; if none does, the step ends without pressing
    // anything.
    co_await d.settle();
    if (Driver::boxShowing()) {
        d.answer(button);
        co_await d.settle();
    }
}

// "Insert Text/Variable..." of a section's toolbar, the text typed into "Text Properties", OK; the
// text then follows the pointer and a click on the section's canvas drops it there.
Journey insertText(Driver& d, forms::TButton& insert, forms::TScrollBox& canvas, const QString& text, QPoint at) {
    d.clickAt(insert, QPoint(20, 10));
    co_await d.shown(*report6);
    d.type(*report6->Editor, text);
    co_await d.idle();
    d.click(*report6->Button1);
    co_await d.hidden(*report6);
    // Two moves make the text travel to its place as under a real hand: for (100, 40) the pointer
    // passes (80, 30) first.
    d.pointTo(canvas, at - QPoint(20, 10));
    d.pointTo(canvas, at);
    d.clickAt(canvas, at);
    co_await d.idle();
}

}  // namespace

Journey drawDesignerLine(Driver& d, forms::TControl& button, forms::TControl& canvas, QPoint drop, int endX) {
    d.press(button, QPoint(12, 12));
    d.pointTo(canvas, drop - QPoint(20, 20));
    d.pointTo(canvas, drop);
    d.release(canvas, drop);
    // NewLine may still be null at first, so the wait asks for a line that exists and is no longer
    // being dragged. Only then do the pointer moves below size the line instead of carrying it.
    co_await d.until([] { return report1->NewLine && !report1->NewLine->Dragging(); }, "the new line to be dropped");
    d.pointTo(canvas, drop + QPoint(0, 10));
    // The end point sets the length: dropped at x = 100 with endX 500, the line becomes 400 wide.
    // The row 10 below the drop does not change its top.
    d.pointTo(canvas, QPoint(endX, drop.y() + 10));
    d.clickAt(canvas, QPoint(endX, drop.y() + 10));
    co_await d.until([] { return report1->LineSizingState == 0; }, "the line to be finished");
}

std::vector<Placed> pageTexts() {
    std::vector<Placed> texts;
    // Texts at -2000 or higher up are parked and not part of the page. The rest keep the order of
    // PreviewTexts, which matters to callers that compare whole vectors.
    for (const auto& e : report1_p->PreviewTexts)
        if (e->Top() > -2000) texts.push_back({e->Text(), e->Left(), e->Top()});
    return texts;
}

std::optional<std::string> pdfText(const QString& pdf) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("page.txt"));
    // A missing tool and a failed run both give nullopt. The text is read before the temporary
    // folder goes away at the return.
    if (program.isEmpty() || QProcess::execute(program, {pdf, text}) != 0) return std::nullopt;
    return rtl::readWholeFile(text.toStdString());
}

Journey graphicQuoteReport(Driver& d) {
    co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
    co_await openFromList(d, "Corner Bakery");
    d.click(*Form1b->Button15);
    co_await enterItem(d, kMenus);
    co_await d.shown(*Form1b);
    // A click toggles the box, so one that is already ticked must be left alone.
    for (forms::TCheckBox* box : {Form1b->CheckBox6, Form1b->CheckBox7})
        if (!box->Checked()) d.click(*box);
    co_await d.idle();
    d.step("two quotes");

    d.menu(*Form1, {"Reports", "Add a Report", "Create Using Graphic Interface (Recommended)"});
    co_await answerIfAsked(d, "OK");
    co_await d.shown(*Report15);
    d.click(*Report15->Button1);
    co_await d.shown(*report1);
    d.chooseFromList(Driver::widget(*report1->ComboBox1), "Use Quote Variables");
    // The title typed here later names the report's "Print/Edit" item in the File menu, which is
    // why the tests build that menu text from the same constant.
    d.type(*report1->Edit1, kBakeryQuoteTitle);
    co_await d.idle();
    co_await insertText(d, *report1->Button14, *report1->Frame22, "<<Company_Name>>", QPoint(100, 40));
    // A new report's Header ends with a page break; this short quote keeps to one sheet.
    EXPECT_TRUE(report1->CheckBox1->Checked());
    d.click(*report1->CheckBox1);
    co_await d.until([] { return !report1->CheckBox1->Checked(); }, "the Header's page break to be cleared");
    // Each section has its canvas on its own tab, so the tab is brought up before anything is
    // dropped there.
    d.chooseTab(*report1->PageControl1, "Individual Jobs");
    co_await d.idle();
    co_await insertText(d, *report1->Button25, *report1->Frame23, "<<QTY_1>>", QPoint(100, 10));
    d.chooseTab(*report1->PageControl1, "Footer");
    co_await d.idle();
    co_await drawDesignerLine(d, *report1->BitBtn[20], *report1->Frame24, QPoint(100, 20), 500);
    d.step("designed");
}

}  // namespace journeys
