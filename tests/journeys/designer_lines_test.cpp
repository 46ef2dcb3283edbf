#include "designer_table_parts.h"
#include "graphic_publishing_parts.h"
#include "journey_fixture.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_template.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report4.h"
#include "windows/text/report15.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"

#include <QRect>
#include <QWidget>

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

// The designer's "OK", until its template file is written.
Journey saveDesigner(Driver& d, const std::string& dat) {
    d.click(*report1->Button21);
    co_await d.hidden(*report1);
    co_await d.until([&] { return rtl::FileExists(dat); }, "the template to be written");
    co_await d.idle();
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
        co_await saveDesigner(d, dat);
    });
    const paperwork::TemplateParse saved = paperwork::parseGraphicTemplate(rtl::readWholeFile(dat));
    ASSERT_TRUE(saved.ok);
    const auto& lines = saved.model.sections[0].lines;
    EXPECT_EQ((std::vector<int>{lines[1].left, lines[1].top, lines[1].width, lines[1].height}),
              (std::vector<int>{100, 150, 300, 3}));
    EXPECT_LT(lines[2].top, -1999) << "the deleted line is parked";
}

std::vector<std::string> statusTexts() {
    return {report1->StatusBar1->Panels()[0]->Text(), report1->StatusBar1->Panels()[1]->Text()};
}

std::vector<int> widgetBounds(const forms::TControl& c) {
    const QRect r = Driver::widget(c)->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

// Every step of drawing a line as a hand does it: the line follows the held button, lengthens
// while the pointer crosses another line (which takes the drop), stretches from the first move
// after the drop but not over an element, turns back past its start, and is made whole by the
// next move after the closing click. A vertical line carried across a line grows in length, never
// in thickness.
TEST_F(DesignerLinesJourney, ANewLineFollowsThePointerLengthensAcrossALineAndEndsWhereTheClickSays) {
    startProgram();
    std::string dat;
    auto d = driver("designer_line_steps");
    d.run([&](Driver& d) -> Journey {
        co_await newQuoteReport(d, QStringLiteral("Crossed Lines"));
        dat = dataFolder() + "admin_" + std::to_string(startup::run().CurrentReportSlot) + ".dat";
        forms::TScrollBox& canvas = *report1->Frame22;
        forms::TShape& rule = *report1->Sections[0].Shape[1];
        forms::TShape& line = *report1->Sections[0].Shape[2];
        forms::TShape& upright = *report1->Sections[0].Shape[3];

        // A rule 5 pixels thick across the canvas for the others to cross.
        co_await drawDesignerLine(d, *report1->BitBtn[4], canvas, {50, 100}, 400);
        EXPECT_EQ(bounds(rule), (std::vector<int>{50, 100, 350, 5}));

        // The press takes the slot and drags it at once; the line's corner follows the pointer,
        // which the status bar reads out.
        d.press(*report1->BitBtn[0], {12, 12});
        co_await d.until([&] { return report1->NewLine == &line && line.Dragging(); }, "the new line to be dragged");
        EXPECT_EQ(report1->LineSizingState, 1);
        d.pointTo(canvas, {80, 40});
        d.pointTo(canvas, {100, 40});
        co_await d.until([&] { return line.Left() == 100 && line.Top() == 40; }, "the line to follow the pointer");
        EXPECT_EQ(statusTexts(),
                  (std::vector<std::string>{"Left (No. of Screen Pixels): 100", "Top (No. of Screen Pixels): 40"}));
        EXPECT_EQ(bounds(line), (std::vector<int>{100, 40, 30, 1}));

        // Over the rule the line stays put and reaches the pointer; the rule takes the drop.
        d.pointTo(canvas, {160, 102});
        co_await d.until([&] { return line.Width() == 60; }, "the line to reach the pointer over the rule");
        d.pointTo(canvas, {260, 102});
        co_await d.until([&] { return line.Width() == 160; }, "the line to lengthen along the rule");
        d.step("across the rule");
        d.release(canvas, {260, 102});
        co_await d.until([&] { return !line.Dragging(); }, "the line to be dropped on the rule");
        co_await d.idle();
        EXPECT_EQ(bounds(line), (std::vector<int>{100, 40, 160, 1}));
        EXPECT_EQ(bounds(rule), (std::vector<int>{50, 100, 350, 5}));
        EXPECT_EQ(report1->LineSizingState, 1);

        // The first move after the drop only starts the stretching; over the rule nothing
        // stretches; past the start to the left the width turns negative.
        d.pointTo(canvas, {200, 60});
        co_await d.until([] { return report1->LineSizingState == 2; }, "the stretching to start");
        EXPECT_EQ(line.Width(), 160);
        d.pointTo(canvas, {350, 60});
        co_await d.until([&] { return line.Width() == 250; }, "the line to stretch");
        d.pointTo(canvas, {300, 102});
        co_await d.idle();
        EXPECT_EQ(line.Width(), 250) << "a move over the rule stretches nothing";
        d.pointTo(canvas, {30, 60});
        co_await d.until([&] { return line.Width() == -70; }, "the line to turn back past its start");
        d.clickAt(canvas, {30, 60});
        co_await d.until([] { return report1->LineSizingState == 0 && !report1->NewLine; }, "the line to be ended");
        d.pointTo(canvas, {500, 300});
        co_await d.until([&] { return line.Width() > 0; }, "the line to be made whole");
        EXPECT_EQ(bounds(line), (std::vector<int>{30, 40, 70, 1}));
        co_await d.idle();
        EXPECT_EQ(widgetBounds(line), bounds(line)) << "the screen shows the line where it is";

        // A vertical line carried across the rule grows downwards and keeps its thickness; dropped
        // on the bare canvas it is stretched and ended there.
        d.press(*report1->BitBtn[5], {12, 12});
        d.pointTo(canvas, {280, 50});
        d.pointTo(canvas, {300, 50});
        co_await d.until([&] { return upright.Left() == 300 && upright.Top() == 50; }, "the upright to follow");
        d.pointTo(canvas, {320, 102});
        co_await d.until([&] { return upright.Height() == 52; }, "the upright to reach the pointer");
        EXPECT_EQ(upright.Width(), 1);
        d.pointTo(canvas, {330, 200});
        d.release(canvas, {330, 200});
        co_await d.until([&] { return !upright.Dragging(); }, "the upright to be dropped");
        EXPECT_EQ(bounds(upright), (std::vector<int>{330, 200, 1, 52}));
        d.pointTo(canvas, {330, 260});
        d.pointTo(canvas, {330, 300});
        d.clickAt(canvas, {330, 300});
        co_await d.until([] { return report1->LineSizingState == 0; }, "the upright to be ended");
        EXPECT_EQ(bounds(upright), (std::vector<int>{330, 200, 1, 100}));
        d.step("lines drawn");

        co_await saveDesigner(d, dat);
    });
    const paperwork::TemplateParse saved = paperwork::parseGraphicTemplate(rtl::readWholeFile(dat));
    ASSERT_TRUE(saved.ok);
    const auto& lines = saved.model.sections[0].lines;
    const auto stored = [&](std::size_t k) {
        return std::vector<int>{lines[k].left, lines[k].top, lines[k].width, lines[k].height};
    };
    EXPECT_EQ(stored(1), (std::vector<int>{50, 100, 350, 5}));
    EXPECT_EQ(stored(2), (std::vector<int>{30, 40, 70, 1}));
    EXPECT_EQ(stored(3), (std::vector<int>{330, 200, 1, 100}));
}

}  // namespace
}  // namespace journeys
