#include "journey_fixture.h"

#include "forms/menus.h"
#include "forms/std_controls.h"
#include "paperwork/wizard/form50.h"
#include "rtl/file_system.h"
#include "startup/main_window_view.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

class ReportWizardJourney : public JourneyTest {
protected:
    std::string bytesOf(const std::string& name) const { return rtl::readWholeFile(dataFolder() + name); }
    std::vector<std::string> files() const { return rtl::ListFiles(dataFolder(), "*"); }
    static std::vector<std::string> printCaptions() {
        std::vector<std::string> captions;
        for (forms::TMenuItem* item : startup::mainMenus().pep) captions.push_back(item->Caption());
        return captions;
    }
};

// Reports > Add a Report > Create Using Wizard..., past the sample-job note.
Journey openWizard(Driver& d) {
    d.menu(*Form1, {"Reports", "Add a Report", "Create Using Wizard..."});
    co_await d.settle();
    if (Driver::boxShowing()) {
        EXPECT_EQ(d.boxText(),
                  "Please note it is best to have a sample job open if possible, when previewing reports.");
        d.answer("OK");
        co_await d.until([] { return !Driver::boxShowing(); }, "the note to close");
    }
    co_await d.shown(*Form50);
}

// "Next >" pressed and the error box it brings up answered.
Journey nextRefused(Driver& d, const std::string& text) {
    d.click(*Form50->Button1);
    co_await d.box();
    EXPECT_EQ(d.boxText(), text);
    d.answer("OK");
    co_await d.until([] { return !Driver::boxShowing(); }, "the error to close");
}

TEST_F(ReportWizardJourney, TheWizardChecksItsFirstPageAndLeavesNothingBehindOnCancel) {
    startProgram();
    const std::string settingsBefore = bytesOf("settings.dat");
    const std::vector<std::string> filesBefore = files();
    const std::vector<std::string> captionsBefore = printCaptions();
    auto d = driver("report_wizard");
    d.run([&](Driver& d) -> Journey {
        co_await openWizard(d);
        EXPECT_TRUE(Form50->Panel1->Visible());
        d.step("report type");
        co_await nextRefused(d, "Invalid Input Report Title");
        d.type(*Form50->Edit1, "Wizard Letter");
        co_await d.idle();
        co_await nextRefused(d, "Please select a Type of Report");

        // The title bar's close: Cancel without a question.
        d.closeWindow(*Form50);
        co_await d.hidden(*Form50);

        co_await openWizard(d);
        EXPECT_EQ(Form50->Edit1->Text(), "");
        for (forms::TPanel* tile :
             {Form50->Panel2, Form50->Panel3, Form50->Panel4, Form50->Panel5, Form50->Panel6, Form50->Panel7})
            EXPECT_EQ(tile->BevelOuter(), forms::TBevelCut::bvRaised);
        d.click(*Form50->Button17);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Are you sure you want to cancel?");
        d.answer("Yes");
        co_await d.hidden(*Form50);
    });
    EXPECT_EQ(files(), filesBefore);
    EXPECT_EQ(bytesOf("settings.dat"), settingsBefore);
    EXPECT_EQ(printCaptions(), captionsBefore);
}

}  // namespace
}  // namespace journeys
