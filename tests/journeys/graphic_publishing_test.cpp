/*
 * Follows one report from the designer into its template file and onto the page, by two routes:
 * the designer's preview and the File menu's print command. Both must publish the same page, so
 * the same check runs after each. In between, the saved template is parsed to show that what was
 * drawn with the pointer was stored with the right positions.
 */
#include "graphic_publishing_parts.h"
#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_template.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report12.h"
#include "windows/graphic/report1_p.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"
#include "windows/job/form1d.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

// The page of Corner Bakery's two quotes: the Header, a copy of the Individual Jobs text per quote,
// the Footer's line below the second copy.
void expectBakeryPage() {
    EXPECT_EQ(pageTexts(), kBakeryPage);
    // Comparing the whole list demands exactly one line on the page, so an extra or repeated
    // Footer line fails as well as a misplaced one. Parked lines are left out by the same -2000
    // limit as in pageTexts.
    std::vector<int> lineTops;
    for (const auto& e : report1_p->PreviewLines)
        if (e->Top() > -2000) lineTops.push_back(e->Top());
    EXPECT_EQ(lineTops, std::vector<int>{kBakeryFooterLineTop});
    EXPECT_FALSE(report12->Visible());
}

class GraphicPublishingTest : public JourneyTest {};

TEST_F(GraphicPublishingTest, TheDesignersPreviewAndThePrintCommandPublishTheQuoteForEachItem) {
    startProgram();
    auto d = driver("graphic_publishing");
    d.run([&](Driver& d) -> Journey {
        co_await graphicQuoteReport(d);
        // The template's file name carries the report's slot number, so it is read from the
        // running program: slot 3 would give "admin_3.dat".
        const int slot = startup::run().CurrentReportSlot;
        const std::string dat = dataFolder() + "admin_" + std::to_string(slot) + ".dat";

        d.click(*report1->Button36);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "To preview, this needs to be saved. Save Now?");
        d.answer("Yes");
        co_await d.shown(*report1_p);
        d.step("preview");
        // The file is read only after the preview shows, because the template is saved on the
        // "Yes" just before it.
        const paperwork::TemplateParse saved = paperwork::parseGraphicTemplate(rtl::readWholeFile(dat));
        EXPECT_TRUE(saved.ok);
        EXPECT_EQ(saved.model.sections[0].texts[0].lines, std::vector<std::string>{"<<Company_Name>>"});
        EXPECT_EQ(saved.model.sections[1].texts[0].lines, std::vector<std::string>{"<<QTY_1>>"});
        // Sections 0, 1 and 2 are the Header, the Individual Jobs and the Footer. The anchor of
        // both texts is their drop point's x, 100, and their tops are 40 and 10 within their own
        // section.
        for (const int s : {0, 1}) {
            const paperwork::TemplateText& text = saved.model.sections[s].texts[0];
            EXPECT_EQ((std::vector<int>{text.anchor, text.top}), (std::vector<int>{100, s == 0 ? 40 : 10})) << s;
        }
        // The width is the distance from the drop at x = 100 to the click at x = 500.
        const paperwork::TemplateLine& line = saved.model.sections[2].lines[1];
        EXPECT_EQ((std::vector<int>{line.left, line.top, line.width, line.height}),
                  (std::vector<int>{100, 20, 400, 1}));
        EXPECT_FALSE(saved.model.pageBreakHeader);
        EXPECT_EQ(report1_p->Caption(), kBakeryQuoteTitle);
        expectBakeryPage();
        // The pointer over a text counts as an edit: "Close" asks before the page is dropped.
        d.pointTo(*report1_p->Frame31, QPoint(110, 45));
        co_await d.until([] { return !report1_p->PreviewUnchanged; }, "the text under the pointer");
        d.click(*report1_p->Button21);
        co_await d.box();
        EXPECT_EQ(d.boxText(),
                  "Do you want to exit without saving? This is only necessary if you have edited the contents of this "
                  "dialog box and you want to keep a copy or your costs are not locked and you want to keep a copy "
                  "of this report.");
        d.answer("Yes");
        co_await d.hidden(*report1_p);
        // Closing the preview leads back to the designer, which stayed open behind it and has to
        // be closed on its own.
        EXPECT_TRUE(report1->Visible());
        d.click(*report1->Button21);
        co_await d.hidden(*report1);

        d.menu(*Form1, {"File", QString::fromStdString(std::string("Print/Edit ") + kBakeryQuoteTitle + "...")});
        co_await d.shown(*report1_p);
        d.step("printed");
        expectBakeryPage();
        // The pointer has not been moved over a text this time, so the window is expected to close
        // without the question.
        d.closeWindow(*report1_p);
        co_await d.hidden(*report1_p);

        d.click(*Form1b->Button29);
        co_await d.shown(*form1d);
        d.click(*form1d->Button2);  // not saved
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
