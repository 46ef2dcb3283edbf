#include "graphic_publishing_parts.h"
#include "journey_fixture.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_template.h"
#include "paperwork/graphic/report1.h"
#include "paperwork/graphic/report4.h"
#include "paperwork/text/report15.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

std::vector<int> bounds(const forms::TControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// The Header's first line button dragged onto its canvas, the line stretched to end.x.
Journey drawLine(Driver& d, QPoint drop, QPoint end) {
    co_await drawDesignerLine(d, *report1->BitBtn[0], *report1->Frame22, drop, end.x());
}

class DesignerLinesJourney : public JourneyTest {};

TEST_F(DesignerLinesJourney, ALineIsDrawnEditedMovedAndSavedAndAnotherDeleted) {
    startProgram();
    std::string dat;
    auto d = driver("designer_lines");
    d.run([&](Driver& d) -> Journey {
        d.menu(*Form1, {"Reports", "Add a Report", "Create Using Graphic Interface (Recommended)"});
        co_await d.settle();
        if (Driver::boxShowing()) {
            d.answer("OK");
            co_await d.until([] { return !Driver::boxShowing(); }, "the note to close");
        }
        co_await d.shown(*Report15);
        d.click(*Report15->Button1);
        co_await d.shown(*report1);
        dat = dataFolder() + "admin_" + std::to_string(startup::run().CurrentReportSlot) + ".dat";
        forms::TShape& first = *report1->Sections[0].Shape[1];
        forms::TShape& second = *report1->Sections[0].Shape[2];

        co_await drawLine(d, {50, 60}, {250, 0});
        EXPECT_EQ(bounds(first), (std::vector<int>{50, 60, 200, 1}));

        // Hovered, the hint shows beside it; the right button offers "Edit Line...".
        d.pointTo(*report1->Frame22, {150, 60});
        co_await d.until([&] { return report1->HoveredElement == &first; }, "the line to be hovered");
        d.step("hint");
        d.popupMenuItemAt(*report1->Frame22, {150, 60}, "Edit Line...");
        co_await d.shown(*report4);
        EXPECT_EQ(report4->Caption(), "Horizontal Line Properties");
        d.type(*report4->Edit2, "300");
        d.type(*report4->Edit1, "3");
        d.step("line properties");
        d.click(*report4->Button1);
        co_await d.hidden(*report4);
        co_await d.idle();
        EXPECT_EQ(bounds(first), (std::vector<int>{50, 60, 300, 3}));

        // Dragged with the left button to its new place.
        d.press(*report1->Frame22, {60, 61});
        d.pointTo(*report1->Frame22, {80, 100});
        d.pointTo(*report1->Frame22, {100, 150});
        d.release(*report1->Frame22, {100, 150});
        co_await d.until([&] { return !first.Dragging(); }, "the line to be dropped");
        EXPECT_EQ(bounds(first), (std::vector<int>{100, 150, 300, 3}));

        co_await drawLine(d, {50, 300}, {150, 0});
        EXPECT_EQ(bounds(second), (std::vector<int>{50, 300, 100, 1}));
        d.popupMenuItemAt(*report1->Frame22, {100, 300}, "Delete Line...");
        co_await d.until([&] { return paperwork::isFreeSlot(second); }, "the second line to be deleted");

        // A line button only clicked: told at the next move over the canvas.
        d.clickAt(*report1->BitBtn[0], {12, 12});
        d.pointTo(*report1->Frame22, {400, 350});
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Please note you need to drag a line across the dialog box, not click on this button.");
        d.answer("OK");
        co_await d.until([] { return !Driver::boxShowing(); }, "the message to close");
        co_await d.idle();
        EXPECT_EQ(report1->NewLine, nullptr);

        d.chooseFromList(Driver::widget(*report1->ComboBox1), "Use Quote Variables");
        d.type(*report1->Edit1, "Ruled Sheet");
        co_await d.idle();
        d.click(*report1->Button21);
        co_await d.hidden(*report1);
        co_await d.until([&] { return rtl::FileExists(dat); }, "the template to be written");
        co_await d.idle();
    });
    const paperwork::TemplateParse saved = paperwork::parseGraphicTemplate(rtl::readWholeFile(dat));
    ASSERT_TRUE(saved.ok);
    const auto& lines = saved.model.sections[0].lines;
    EXPECT_EQ((std::vector<int>{lines[1].left, lines[1].top, lines[1].width, lines[1].height}),
              (std::vector<int>{100, 150, 300, 3}));
    EXPECT_LT(lines[2].top, -1999) << "the deleted line is parked";
}

}  // namespace
}  // namespace journeys
