/*
 * Walks through the table dialog without ever building a table, to show that cancelling leaves no
 * trace. The chooser report14c sets the kind of table, report7 takes its measures on page 1 and
 * its cell texts on page 2, and report6 edits one cell. After the cancel the designer is saved all
 * the same, so that the template can be searched for leftovers.
 */
#include "journey_fixture.h"

#include "designer_table_parts.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_template.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report14c.h"
#include "windows/graphic/report6.h"
#include "windows/graphic/report7.h"
#include "rtl/file_system.h"
#include "startup/run_state.h"

#include <gtest/gtest.h>

#include <string>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

class DesignerTableDialogTest : public JourneyTest {};

TEST_F(DesignerTableDialogTest, TheTableDialogDrawsChecksAndEditsACellAndCancelBuildsNothing) {
    startProgram();
    std::string dat;
    auto d = driver("designer_table_dialog");
    d.run([&](Driver& d) -> Journey {
        co_await newQuoteReport(d, "Table Dialog");
        dat = dataFolder() + "admin_" + std::to_string(startup::run().CurrentReportSlot) + ".dat";

        d.step("insert table");
        d.clickAt(*report1->Button4, QPoint(20, 10));
        co_await d.shown(*report14c);
        // The chooser works directly on report7's list, which is why the kind can be read here
        // before that dialog has been shown.
        EXPECT_EQ(report7->ComboBox1->Text(), paperwork::kSpanningTable);
        d.step("chooser");
        d.click(*report14c->BitBtn2);
        co_await d.idle();
        EXPECT_EQ(report7->ComboBox1->Text(), "Header Only");
        d.click(*report14c->Button1);
        co_await d.shown(*report7);
        // The drawing is made on a timer, so the canvas may have no operations recorded until the
        // first tick is over.
        co_await d.until([] { return report7->TimerPaintDone; }, "the preview's first tick");
        EXPECT_FALSE(report7->PaintBox1->Canvas().ops().empty());
        d.step("table properties");

        // The height has to be in place before the choice below, which needs 230 pixels. The
        // message names both numbers, and the field must then hold the larger one.
        d.type(*report7->Edit8, "209");
        co_await d.idle();
        d.chooseFromList(Driver::widget(*report7->ComboBox6), "8");
        co_await d.box();
        EXPECT_EQ(d.boxText(),
                  "The height of the table has been increased from 209 pixels to 230 pixels to fit the text in.");
        d.answer("OK");
        co_await d.idle();
        EXPECT_EQ(report7->Edit8->Text(), "230");

        d.click(*report7->Button1);
        // The pages are told apart by where Panel1 stands: left 8 means page 2 is in view, left
        // 1000 means page 1 is.
        co_await d.until([] { return report7->Panel1->Left() == 8; }, "page 2");
        d.step("text inside tables");
        d.click(*report7->cellButton(1, 1));
        co_await d.shown(*report6);
        EXPECT_EQ(report6->Label2->Caption(), "richedit1");
        d.type(*report6->Editor, "Widget");
        co_await d.idle();
        // The text reaches the cell only through OK, so the cell is checked in this branch alone;
        // without such a button the window is just closed.
        if (forms::TButton* ok = textPropertiesOk()) {
            d.click(*ok);
            co_await d.hidden(*report6);
            co_await d.idle();
            EXPECT_EQ(report7->cell(1, 1)->Text(), "Widget");
        } else {
            d.closeWindow(*report6);
            co_await d.hidden(*report6);
        }

        d.click(*report7->Button43);
        co_await d.until([] { return report7->Panel1->Left() == 1000; }, "page 1");
        d.click(*report7->Button2);
        co_await d.hidden(*report7);
        co_await d.idle();
        // The cell text and the new height were entered in the dialog only; after Button2 the
        // designer must have no table registered.
        EXPECT_TRUE(report1->TableRegistry.empty());

        d.click(*report1->Button21);
        co_await d.hidden(*report1);
        co_await d.until([&] { return rtl::FileExists(dat); }, "the template to be written");
        co_await d.idle();
        const paperwork::TemplateParse saved = paperwork::parseGraphicTemplate(rtl::readWholeFile(dat));
        EXPECT_TRUE(saved.ok);
        EXPECT_TRUE(saved.model.tables.empty());
        // A free slot is still written to the template, parked with a top below -1999. An element
        // at -2000 is thus ignored, while one at -1999 or lower down the page counts as placed and
        // makes the flag stay true.
        bool placed = false;
        for (const auto& s : saved.model.sections) {
            for (const auto& t : s.texts) placed = placed || t.top >= -1999;
            for (const auto& l : s.lines) placed = placed || l.top >= -1999;
        }
        EXPECT_FALSE(placed);
    });
}

}  // namespace
}  // namespace journeys
