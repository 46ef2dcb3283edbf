/*
 * Drives the graphic report designer as a user would, from the menu that adds a report to the
 * saved template and back into the designer. The steps run in one coroutine on the Driver: each
 * click is followed by a wait for the window or state it causes, because the next step depends on
 * it. Two texts and a shape are set up in their own property windows, dropped on the canvas and
 * edited there. Results are checked on the live controls, then in the parsed file, then in the
 * designer once it is opened again.
 */
#include "journey_fixture.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_template.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report10.h"
#include "windows/graphic/report17.h"
#include "windows/graphic/report6.h"
#include "windows/text/report15.h"
#include "rtl/file_system.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <string>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

// A note a report command shows while no job sheet is open, answered.
Journey answerNote(Driver& d) {
    // Whether the note comes is not known beforehand, so the program settles first and the answer
    // is given just when a box shows. With no box this does nothing more.
    co_await d.settle();
    if (Driver::boxShowing()) {
        d.answer("OK");
        co_await d.until([] { return !Driver::boxShowing(); }, "the note to close");
    }
}

// The pointer carries the element that is being dragged; a click on the Header canvas drops it
// there. Points are those of the canvas's whole area.
Journey dropAt(Driver& d, QPoint at) {
    // The pointer first stops 20 left of and 10 above the target, then moves onto it, so the
    // canvas sees movement ending at the drop point before the click. For (100, 40) that is (80,
    // 30), then (100, 40).
    d.pointTo(*report1->Frame22, at - QPoint(20, 10));
    d.pointTo(*report1->Frame22, at);
    d.clickAt(*report1->Frame22, at);
    co_await d.idle();
}

class DesignerTextsTest : public JourneyTest {};

// The journey covers the paths where an element could lose something: a variable chosen but not
// added, an edit after placing, and a save followed by a reopening.
TEST_F(DesignerTextsTest, AVariableTextAndACaptionedShapeAreWrittenPlacedEditedAndSaved) {
    startProgram();
    std::string dat;
    auto d = driver("designer_texts");
    d.run([&](Driver& d) -> Journey {
        d.menu(*Form1, {"Reports", "Add a Report", "Create Using Graphic Interface (Recommended)"});
        co_await answerNote(d);
        co_await d.shown(*Report15);
        d.click(*Report15->Button1);
        co_await d.shown(*report1);
        d.chooseFromList(Driver::widget(*report1->ComboBox1), "Use Quote Variables");
        d.type(*report1->Edit1, "Designed Quote");
        co_await d.idle();
        // The file name depends on the slot the new report was given, so it is built while that
        // report is current: slot 3 would give admin_3.dat.
        dat = dataFolder() + "admin_" + std::to_string(startup::run().CurrentReportSlot) + ".dat";
        // A reference to the live section, not a copy. The checks after each drop, and those after
        // the reopening, read the controls the designer holds at that moment.
        const Treport1::Section& header = report1->Sections[0];

        d.clickAt(*report1->Button14, QPoint(20, 10));
        co_await d.shown(*report6);
        EXPECT_EQ(report6->Editor->Text(), Treport6::kPlaceholder);
        d.type(*report6->Editor, "Quote for ", false);
        d.chooseFromList(Driver::widget(*report6->ComboBox3), "Company Name");
        co_await d.idle();
        // Choosing in the list does not change the text; this button inserts the variable.
        // "Company Name" goes in as <<Company_Name>>, with the space turned into an underscore.
        d.click(*report6->Button4);
        d.click(*report6->BoldButton);
        co_await d.idle();
        EXPECT_EQ(report6->Editor->Text(), "Quote for <<Company_Name>>");
        d.step("text properties");
        d.click(*report6->Button1);
        co_await d.hidden(*report6);
        // The element already exists once the properties window has closed, before it is dropped,
        // so it can be bound here and its position read afterwards.
        forms::TRichEdit& first = *header.RichEdit[0];
        co_await dropAt(d, QPoint(100, 40));
        EXPECT_EQ(paperwork::storedPosition(*header.Shapeend, first), (forms::TPoint{100, 40}));

        d.clickAt(*report1->Button14, QPoint(20, 10));
        co_await d.shown(*report6);
        d.type(*report6->Editor, "Total: ");
        d.chooseFromList(Driver::widget(*report6->ComboBox3), "Date");
        co_await d.idle();
        // "Date" is chosen but not added, so accepting the window now must raise the question.
        d.click(*report6->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(),
                  "You have selected a variable, but not clicked on the \"Add Variable button\". Do you want to save "
                  "the current text without this variable?");
        // "No" leaves the properties window open with its text, so the variable can still be added
        // and the window accepted a second time.
        d.answer("No");
        co_await d.until([] { return !Driver::boxShowing(); }, "the question to close");
        d.click(*report6->Button4);
        co_await d.idle();
        d.click(*report6->Button1);
        co_await d.hidden(*report6);
        co_await dropAt(d, QPoint(100, 120));
        EXPECT_EQ(header.RichEdit[1]->Text(), "Total: <<Date>>");

        d.popupMenuItemAt(first, QPoint(5, 5), "Edit Text/Variable...");
        co_await d.shown(*report6);
        // The position boxes are filled from the drop at (100, 40): left in Edit3, top in Edit4.
        EXPECT_EQ(report6->Edit3->Text(), "100");
        EXPECT_EQ(report6->Edit4->Text(), "40");
        // Alignment is set in this second visit, while bold was set in the first. The saved file
        // must show both, which proves that an edit keeps the earlier properties.
        d.click(*report6->CenterAlign);
        d.click(*report6->Button3);
        co_await d.shown(*report10);
        d.step("variable type");
        d.click(*report10->Button2);
        co_await d.hidden(*report10);
        d.click(*report6->Button1);
        co_await d.hidden(*report6);
        co_await d.idle();

        d.clickAt(*report1->BitBtn[38], QPoint(10, 10));
        co_await d.shown(*report17);
        EXPECT_EQ(report17->Caption(), "Add Rectangle");
        d.type(*report17->Edit2, "120");
        d.type(*report17->Edit5, "Total");
        co_await d.idle();
        d.step("shape properties");
        d.click(*report17->Button1);
        co_await d.hidden(*report17);
        forms::TShape& shape = *header.Shapec[0];
        co_await dropAt(d, QPoint(300, 200));
        EXPECT_EQ(paperwork::storedPosition(*header.Shapeend, shape), (forms::TPoint{300, 200}));

        // The menu is opened on the shape's caption label, not on the shape itself, so the label
        // must lead to the same rectangle.
        d.popupMenuItemAt(*header.Labelc[0], QPoint(3, 3), "Edit Rectangle...");
        co_await d.shown(*report17);
        EXPECT_EQ(report17->Caption(), "Edit Rectangle");
        EXPECT_EQ(report17->Edit3->Text(), "300");
        d.chooseFromList(Driver::widget(*report17->ComboBox3), "Cross");
        co_await d.idle();
        d.click(*report17->Button1);
        co_await d.hidden(*report17);
        co_await d.idle();
        // Changing the fill must not move the rectangle, nor the first text edited before it.
        EXPECT_EQ(paperwork::storedPosition(*header.Shapeend, shape), (forms::TPoint{300, 200}));
        EXPECT_EQ(paperwork::storedPosition(*header.Shapeend, first).Y, 40);
        d.step("designer");

        d.click(*report1->Button21);
        co_await d.hidden(*report1);
        // The window being hidden does not prove that the file is there, so its appearance is
        // awaited before it is read.
        co_await d.until([&] { return rtl::FileExists(dat); }, "the template to be written");
        co_await d.idle();
        // Parsing the file checks what was stored without relying on the designer's controls.
        // "Cross" from the list is stored as bsCross, and the rectangle as stRectangle.
        const paperwork::TemplateParse saved = paperwork::parseGraphicTemplate(rtl::readWholeFile(dat));
        EXPECT_TRUE(saved.ok);
        const paperwork::TemplateText& text = saved.model.sections[0].texts[0];
        EXPECT_EQ(text.lines, std::vector<std::string>{"Quote for <<Company_Name>>"});
        EXPECT_TRUE(text.bold);
        EXPECT_EQ(text.alignment, "centre");
        const paperwork::TemplateShape& saw = saved.model.sections[0].shapes[0];
        EXPECT_EQ(saw.kind, "stRectangle");
        EXPECT_EQ(saw.left, 300);
        EXPECT_EQ(saw.top, 200);
        EXPECT_EQ(saw.brushStyle, "bsCross");
        EXPECT_EQ(saw.caption, "Total");

        // The name typed for the report has become a menu entry, with three dots added.
        d.menu(*Form1, {"Reports", "Modify a Report", "Designed Quote..."});
        co_await answerNote(d);
        co_await d.shown(*report1);
        EXPECT_EQ(header.RichEdit[0]->Text(), "Quote for <<Company_Name>>");
        EXPECT_EQ(header.Labelc[0]->Caption(), "Total");
        d.step("reopened");
        d.click(*report1->Button22);
        co_await d.hidden(*report1);
        co_await d.idle();
    });
}

}  // namespace
}  // namespace journeys
