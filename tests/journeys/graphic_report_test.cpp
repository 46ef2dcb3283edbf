/*
 * Drives the running program's report designer as a user would, through menus, buttons and message
 * boxes, and checks the files this leaves in the data folder. The small coroutines open the
 * designer by its two menu routes, and the test body awaits them in turn. A blank report is saved
 * first, which gives it a slot, a title and a menu entry. The fixture's layout then replaces that
 * template on disk and is opened twice, once cancelled and once saved, and its bytes must survive
 * both.
 */
#include "journey_fixture.h"

#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_template.h"
#include "windows/graphic/report1.h"
#include "windows/text/form3b.h"
#include "windows/text/report15.h"
#include "rtl/file_system.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "startup/settings_load.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <string>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

std::string fixture() { return rtl::readWholeFile(std::string(PRESSVANE_FIXTURES) + "/graphic_template/admin_1.dat"); }

// A note a report command shows while no job sheet is open, answered.
Journey answerNote(Driver& d, const std::string& text) {
    // Waits first, so that a note still on its way is not missed. With no box showing this simply
    // returns, so a missing note is no failure.
    co_await d.settle();
    if (Driver::boxShowing()) {
        EXPECT_EQ(d.boxText(), text);
        d.answer("OK");
        co_await d.until([] { return !Driver::boxShowing(); }, "the note to close");
    }
}

// Reports > Add a Report > Create Using Graphic Interface (Recommended): the sample-job note, then
// "Next" on the Report Setup page.
Journey newGraphicReport(Driver& d) {
    d.menu(*Form1, {"Reports", "Add a Report", "Create Using Graphic Interface (Recommended)"});
    co_await answerNote(d, "Please note it is best to have a sample job open if possible, when previewing reports.");
    co_await d.shown(*Report15);
    // Returns without waiting for the designer, so the caller has to await report1 itself.
    d.click(*Report15->Button1);
}

// Reports > Modify a Report > the report's title: the sample-quote note, then the designer.
Journey modifyReport(Driver& d, const std::string& title) {
    d.menu(*Form1, {"Reports", "Modify a Report", QString::fromStdString(title + "...")});
    co_await answerNote(
        d, "Please note it is best to have a sample quote open if possible, so that you can preview your report.");
}

class GraphicReportTest : public JourneyTest {};

TEST_F(GraphicReportTest, ANewGraphicReportIsSavedAndItsLayoutComesBackWhole) {
    startProgram();
    // Declared outside the lambda, which captures them by reference, and filled in once the slot
    // is known.
    std::string dat, bak;
    int slot = 0;
    auto d = driver("graphic_report");
    d.run([&](Driver& d) -> Journey {
        co_await newGraphicReport(d);
        co_await d.shown(*report1);
        EXPECT_TRUE(report1->NewDesign);
        // The next free slot after the default shop's reports.
        slot = startup::run().CurrentReportSlot;
        dat = dataFolder() + "admin_" + std::to_string(slot) + ".dat";
        bak = dataFolder() + "admin_" + std::to_string(slot) + ".bak";
        d.step("new report");
        // Pressed with no variable type chosen: the save is refused with a message, and the same
        // window is then filled in and saved.
        d.click(*report1->Button21);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Please select a Variable Type");
        d.answer("OK");
        co_await d.idle();
        d.chooseFromList(Driver::widget(*report1->ComboBox1), "Use Quote Variables");
        d.type(*report1->Edit1, "Quote Sheet");
        co_await d.idle();
        d.click(*report1->Button21);
        co_await d.hidden(*report1);
        co_await d.until([&] { return rtl::FileExists(dat); }, "the template to be written");
        co_await d.idle();

        const paperwork::TemplateParse saved = paperwork::parseGraphicTemplate(rtl::readWholeFile(dat));
        EXPECT_TRUE(saved.ok);
        // A text counts as placed from a top of -1999 upwards: one at -2000 is ignored, one at
        // -1999 would fail the test.
        bool placed = false;
        for (const auto& s : saved.model.sections)
            for (const auto& t : s.texts) placed = placed || t.top >= -1999;
        EXPECT_FALSE(placed);
        EXPECT_TRUE(saved.model.tables.empty());
        startup::settingsread2();
        // Slots count from 1 and these tables from 0, so slot 5 is admin_5.dat but entry 4.
        const auto n = static_cast<std::size_t>(slot - 1);
        EXPECT_EQ(startup::reportSlotTable().ReportSlotTitle[n], "Quote Sheet");
        EXPECT_EQ(startup::reportSlotTable().ReportSlotKind[n], "Y");
        EXPECT_TRUE(startup::mainMenus().rep[n]->Visible());
        EXPECT_EQ(startup::mainMenus().rep[n]->Caption(), "Quote Sheet...");

        // Only the template's content is swapped; slot and title stay, so the same menu entry now
        // opens the fixture's layout.
        rtl::writeWholeFile(dat, fixture());
        co_await modifyReport(d, "Quote Sheet");
        co_await d.shown(*report1);
        EXPECT_FALSE(report1->NewDesign);
        d.step("header");
        d.chooseTab(*report1->PageControl1, "Individual Jobs");
        co_await d.idle();
        d.step("individual jobs");
        d.chooseTab(*report1->PageControl1, "Footer");
        co_await d.idle();
        d.step("footer");
        EXPECT_TRUE(Driver::widget(*report1->Sections[0].RichEdit[0]) != nullptr);
        // Fails if opening a report gives every entry of the array a widget.
        EXPECT_TRUE(Driver::widget(*report1->Sections[0].RichEdit[150]) == nullptr);
        d.click(*report1->Button22);
        co_await d.hidden(*report1);
        co_await d.idle();
        // Compared inside EXPECT_TRUE so that a failure prints the path, not two whole templates.
        EXPECT_TRUE(rtl::readWholeFile(dat) == fixture()) << "Cancel changed " << dat;

        co_await modifyReport(d, "Quote Sheet");
        co_await d.shown(*report1);
        EXPECT_FALSE(report1->NewDesign);
        d.click(*report1->Button21);
        co_await d.hidden(*report1);
        co_await d.idle();
        EXPECT_TRUE(rtl::readWholeFile(dat) == fixture()) << dat << " differs from the fixture";
        // The backup must hold what the template held before this save, which is the fixture and
        // not the blank report saved earlier.
        EXPECT_TRUE(rtl::readWholeFile(bak) == fixture()) << bak << " differs from the fixture";
    });
}

}  // namespace
}  // namespace journeys
