/*
 * Checks the publishing of a graphic template twice: as plain arithmetic on section heights,
 * offsets, text sizes and page counts, then through the preview window itself. For the window,
 * publish() writes an in-memory template to a data file, chooses the variable kind, arms a
 * recorder and runs readinput. The recorder copies the page while the modal preview is up, because
 * closing it parks the elements again. Captions, flags and slots live in global forms and the run
 * state, so tests set them before the call that reads them. The last tests drive the preview's
 * buttons, menus and colour helpers directly.
 */
#include "paperwork/graphic/publish.h"
#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "paperwork/graphic/graphic_merge.h"
#include "paperwork/graphic/graphic_template.h"
#include "paperwork/graphic/publish_layout.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report12.h"
#include "windows/graphic/report1_p.h"
#include "paperwork/graphic/graphic_merge_fixture.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using paperwork::GraphicTemplate;
using paperwork::kJobVariables;
using paperwork::kQuoteVariables;
using paperwork::SectionHeights;

// Indexes into GraphicTemplate::sections, in page order; the middle section is the one repeated
// for each job.
constexpr int kHeader = 0, kJobs = 1, kFooter = 2;

// A template with every record parked.
GraphicTemplate emptyTemplate() {
    // A top of -3000 takes a record off the page. Tests then fill just the slots they need, and
    // the -2000 limit in recordPage leaves the others out.
    GraphicTemplate t;
    for (auto& s : t.sections) {
        for (auto& x : s.lines) x.top = -3000;
        for (auto& x : s.images) x.top = -3000;
        for (auto& x : s.texts) x.top = -3000;
        for (auto& x : s.shapes) x.top = -3000;
    }
    return t;
}

// A section whose lowest element ends at bottom (a line from bottom - 10).
void reach(GraphicTemplate& t, int section, int bottom, int slot = 0) {
    t.sections[static_cast<std::size_t>(section)].lines[static_cast<std::size_t>(slot)] = {100, 10, bottom - 10, 20};
}

// The anchor is the point the alignment works from, not the finished left edge; publishedTextLeft
// turns one into the other.
paperwork::TemplateText text(std::vector<std::string> lines, int top, int anchor,
                             const std::string& alignment = "left") {
    paperwork::TemplateText x;
    x.lines = std::move(lines);
    x.fontName = "Arial";
    x.fontSize = 10;
    x.top = top;
    x.anchor = anchor;
    x.alignment = alignment;
    return x;
}

// --- Where the sections go ---

TEST(PublishLayout, CopiesAndTheFooterStandWhereTheSectionHeightsAndFlagsPutThem) {
    // A section's height is its lowest bottom less 4. Without flags copy k stands at header + (k -
    // 1) * jobs and the Footer at header + copies * jobs. Bottoms of 300 and 200 give heights of
    // 296 and 196, so the third copy is at 296 + 2 * 196 = 688 and the Footer at 884.
    struct Case {
        const char* what;
        int header, jobs;  // lowest bottoms, 0 for an empty section
        bool headerFlag, jobsFlag;
        int copies;
        // The header flag stretches a short Header to 1198, so the first copy starts there and the
        // Footer at 1198 + 196 = 1394. An empty Header still loses its 4, which puts the first
        // copy at -4 and the Footer at 192. With no copies the Footer takes the place of the first
        // one, 296, whether or not the jobs flag is set.
        std::vector<int> expectedCopies;
        int expectedFooter;
    } cases[] = {
        {"no flags", 300, 200, false, false, 3, {296, 492, 688}, 884},
        {"jobs flag, short sections", 300, 500, false, true, 3, {296, 1198, 2396}, 2396},
        {"jobs flag, tall sections", 700, 600, false, true, 3, {696, 696 + 1198, 696 + 2 * 1198}, 696 + 3 * 1198},
        {"header flag", 300, 200, true, false, 1, {1198}, 1198 + 196},
        {"empty header", 0, 200, false, false, 1, {-4}, 192},
        {"six copies", 300, 200, false, false, 6, {296, 492, 688, 884, 1080, 296 + 5 * 196}, 296 + 6 * 196},
        {"no copy under the jobs flag", 300, 500, false, true, 0, {}, 296},
        {"no copy", 300, 200, false, false, 0, {}, 296},
    };
    for (const Case& c : cases) {
        GraphicTemplate t = emptyTemplate();
        // Zero leaves the section's records parked. Calling reach with 0 would put a real line at
        // top -10, which is not an empty section.
        if (c.header) reach(t, kHeader, c.header);
        if (c.jobs) reach(t, kJobs, c.jobs);
        reach(t, kFooter, 5000);  // the Footer never counts
        t.pageBreakHeader = c.headerFlag;
        t.pageBreakJobs = c.jobsFlag;
        const SectionHeights h = paperwork::sectionHeights(t);
        std::vector<int> copies;
        // Copies are numbered from 1. With no copies the list stays empty and the Footer's place
        // is the real check.
        for (int k = 1; k <= c.copies; ++k) copies.push_back(paperwork::copyOffset(h, k));
        EXPECT_EQ(copies, c.expectedCopies) << c.what;
        EXPECT_EQ(paperwork::footerOffset(h, c.copies), c.expectedFooter) << c.what;
    }
}

// The tables counted are the file's own, whatever the designer holds.
TEST(PublishLayout, TheTemplatesOwnTablesAndTextsRaiseTheSections) {
    GraphicTemplate t = emptyTemplate();
    // Field 0 names the sections a table belongs to, and the numbers are held as text. For the
    // Header table, fields 8 and 10 add up to its bottom: 174 + 200 = 374, less the 4.
    paperwork::TableRecord header{}, spanning{}, jobsOnly{};
    header[0] = "Header Only", header[8] = "174", header[10] = "200";
    jobsOnly[0] = "Individual Jobs Only", jobsOnly[8] = "20", jobsOnly[10] = "90";
    spanning[0] = "Spanning the Header, Individual Jobs & the Footer", spanning[8] = "100", spanning[9] = "50",
    spanning[10] = "150";
    t.tables = {header};
    EXPECT_EQ(paperwork::sectionHeights(t).header, 374 - 4);
    // The spanning table raises the Header and the Individual Jobs alike to 150 - 4 = 146. The
    // jobs table ends at 20 + 90 = 110 by the Header table's sum, so it changes nothing although
    // it comes later: the lowest bottom decides, not the last record.
    t.tables = {spanning, jobsOnly};
    EXPECT_EQ(paperwork::sectionHeights(t).header, 146);
    EXPECT_EQ(paperwork::sectionHeights(t).jobs, 146);
    // A text of three lines at size 10 reaches Trunc(1.6 * 10 * 2 + 10 + 9) = 51 below its top.
    t.tables.clear();
    t.sections[kHeader].texts[4] = text({"a", "b", "c"}, 100, 0);
    EXPECT_EQ(paperwork::sectionHeights(t).header, 151 - 4);
}

TEST(PublishLayout, TextSizesAnchorsPagesAndChartCaptions) {
    // The height is Trunc(1.6 * size * (lines - 1) + size + 8): 10 + 8 = 18 for one line and 32 +
    // 18 = 50 for three. It is one less than the 51 that the section heights count for the same
    // text.
    EXPECT_EQ(paperwork::publishedTextHeight(10, 1), 18);
    EXPECT_EQ(paperwork::publishedTextHeight(10, 3), 50);
    // Centre takes off half the width in whole pixels, 400 - 50 = 350 for a width of 101, and
    // right takes off all of it, 299. The left case passes 290 in place of 280 and lands ten to
    // the right of the anchor.
    EXPECT_EQ(paperwork::publishedTextLeft(400, 101, "centre", 280), 350);
    EXPECT_EQ(paperwork::publishedTextLeft(400, 101, "right", 280), 299);
    EXPECT_EQ(paperwork::publishedTextLeft(400, 101, "left", 290), 410);
    // A page is 1180 high and counted from 0, so a bottom of 1179 is still on page one and 1180
    // opens page two. An empty page counts as one.
    EXPECT_EQ(paperwork::pageCount(0), 1);
    EXPECT_EQ(paperwork::pageCount(1179), 1);
    EXPECT_EQ(paperwork::pageCount(1180), 2);
    for (const char* chart : {"Top 10 Companies by Sales", "Total Monthly Sales for 2014", "Total Sales per Year"})
        EXPECT_TRUE(paperwork::isChartCaption(chart)) << chart;
    // "Top 1" and "Total Sales" are the beginnings of chart captions but not charts themselves, so
    // the test for a chart has to look at more than those few characters.
    for (const char* other : {"Top 1", "Total Sales", "Quote", ""})
        EXPECT_FALSE(paperwork::isChartCaption(other)) << other;
}

// --- Publishing onto the preview ---

// What the page held while the preview was up.
struct Page {
    // Tells a preview that was not shown from one shown empty; the lists below are empty in both
    // cases.
    int shown = 0;
    std::vector<std::string> texts;
    std::vector<forms::TPoint> textPlaces;
    std::vector<forms::TRect> lines;
    std::vector<std::string> pictures;
    std::vector<int> markers;
};

class PublishTest : public paperwork_test::GraphicMergeTest {
protected:
    PublishTest() {
        // The picture files in these tests are named for this slot, as in 1_img3.bmp.
        startup::run().CurrentReportSlot = 1;
        // The job sheet here holds no prices: ticking an item must not re-total it.
        Form1->RetallyEnabled = false;
        host->setAutoOk(true);
    }

    // The preview's next showing records the page and closes with OK.
    void recordPage() {
        // The handler runs while ShowModal is waiting, the one moment when the page is filled.
        // Setting mrOk at its end closes the preview and lets readinput return to the test.
        host->onModal("report1_p", [this](forms::TForm& f) {
            ++page.shown;
            // Text and place are pushed together, so one index means the same element in both
            // lists.
            for (const auto& e : report1_p->PreviewTexts)
                if (e->Top() > -2000) {
                    page.texts.push_back(e->Text());
                    page.textPlaces.push_back({e->Left(), e->Top()});
                }
            for (const auto& e : report1_p->PreviewLines)
                if (e->Top() > -2000) page.lines.push_back(e->BoundsRect());
            // The source file tells which picture was loaded, so tests can match pictures to slots
            // without comparing pixels.
            for (const auto& e : report1_p->PreviewImages)
                if (e->Top() > -2000) page.pictures.push_back(e->Picture().Bitmap().SourceFile());
            // A marker in use stands at left 0; the others are skipped.
            for (forms::TControl* m : report1_p->pageBreakMarkers())
                if (m->Left() == 0) page.markers.push_back(m->Top());
            f.setModalResult(forms::mrOk);
        });
    }

    // The file, the kind and the recorder have to be in place before readinput, which reads the
    // template and shows the preview before it returns. A recorder armed later would miss the
    // page.
    std::string publish(const GraphicTemplate& t, const std::string& kind) {
        const std::string path = dataFolder() + "admin_1.dat";
        writeBytes(path, paperwork::writeGraphicTemplate(t));
        report1_p->ComboBox1->setText(kind);
        recordPage();
        report1_p->readinput(path);
        return path;
    }

    // This overload hides the fixture's own tick, so the call has to name JobsTest. SlotNumber
    // turns the quote flag and the item number into the single number that one takes.
    static void tick(bool quote, int item) { JobsTest::tick(jobs::SlotNumber(quote, item)); }

    // The recorder appends to this and does not clear it, so a test that compares the lists after
    // several publications resets it before each.
    Page page;
};

// The heights are 296 and 196, so the text at 50 lands at 346, 542 and 738 and the Footer's text
// at 10 + 884 = 894. Its two lines are 34 high and end at 928, still on the first page, hence the
// single marker.
TEST_F(PublishTest, EachIncludedJobGetsItsCopyBetweenTheHeaderAndTheFooter) {
    for (const char* item : {"Leaflets", "Posters", "Menus"}) Form1b->ListBox2->Items().Add(item);
    GraphicTemplate t = emptyTemplate();
    reach(t, kHeader, 300);
    reach(t, kJobs, 200);
    t.sections[kJobs].texts[0] = text({"Item"}, 50, 100);
    t.sections[kFooter].texts[0] = text({"Thank you", "for your order"}, 10, 400, "centre");
    publish(t, kJobVariables);

    ASSERT_EQ(page.shown, 1);
    // No box was ticked: the job sheet's three job items are.
    EXPECT_EQ(page.texts, (std::vector<std::string>{"Item", "Item", "Item", "Thank you\r\nfor your order"}));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(page.textPlaces[static_cast<std::size_t>(k)].Y, 50 + 296 + 196 * k);
    EXPECT_EQ(page.textPlaces[3].Y, 10 + 884);
    // Lines: the Header's, then the Individual Jobs line once per copy, record by record.
    ASSERT_EQ(page.lines.size(), 4u);
    EXPECT_EQ(page.lines[1].Top, 190 + 296);
    EXPECT_EQ(page.lines[3].Top, 190 + 296 + 2 * 196);
    // Control names count from 1 while the lists count from 0.
    EXPECT_EQ(report1_p->PreviewTexts[0]->Name(), "Richedit1");
    EXPECT_EQ(report1_p->PreviewLines[3]->Name(), "Shape4");
    EXPECT_EQ(page.markers, std::vector<int>{1180});
    EXPECT_FALSE(report12->Visible());
    // Closed, the page is empty again.
    for (const auto& e : report1_p->PreviewTexts) EXPECT_EQ(e->Top(), -3000);
}

// Item 2 is left unticked, so the second copy has to take quote 3: a copy's number is its place
// among the ticked items, not the item's own number.
TEST_F(PublishTest, CopyKTakesTheKthTickedQuotesValues) {
    quote(1).setText("ComboBox1", "Leaflets");
    quote(3).setText("ComboBox1", "Posters");
    tick(true, 1);
    tick(true, 3);
    GraphicTemplate t = emptyTemplate();
    t.sections[kJobs].texts[0] = text({"<<Description>>"}, 50, 100);
    publish(t, kQuoteVariables);
    EXPECT_EQ(page.texts, (std::vector<std::string>{"Leaflets", "Posters"}));
}

TEST_F(PublishTest, TokensLeftInTheTextsAreToldOnceBeforeThePageShows) {
    GraphicTemplate t = emptyTemplate();
    t.sections[kHeader].texts[0] = text({"a &&Nonesuch&& b"}, 10, 10);
    t.sections[kFooter].texts[0] = text({"<<Nonesuch>>"}, 10, 10);
    // Two leftover tokens, one in each spelling and in different sections, must raise a single
    // box.
    const std::vector<std::string> boxes = host->boxTextsDuring([&] { publish(t, kJobVariables); });
    EXPECT_EQ(boxes, std::vector<std::string>{paperwork::kLeftoverTokenWarning});
    EXPECT_EQ(page.shown, 1);
    // The breaks in this warning are a line feed followed by a carriage return, and the search
    // holds them to that order.
    EXPECT_NE(std::string(paperwork::kLeftoverTokenWarning).find(".\n\r\n\rIf you"), std::string::npos);
}

// Pictures keep the designer's slot numbers, whatever the gaps; Individual Jobs pictures are not
// published.
TEST_F(PublishTest, PicturesAreTakenBySlotAndAnUnreadableOneIsTold) {
    // Header index 2 reads 1_img3.bmp and Footer index 0 reads 1_img21.bmp. The file 1_img11.bmp
    // is unreadable too, so publishing the Individual Jobs picture would raise a third box.
    for (const char* name : {"1_img3.bmp", "1_img21.bmp", "1_img11.bmp"}) writeBytes(dataFolder() + name, "not a bmp");
    GraphicTemplate t = emptyTemplate();
    t.sections[kHeader].images[2] = {40, 40, 10, 10};
    t.sections[kJobs].images[0] = {40, 40, 10, 10};
    t.sections[kFooter].images[0] = {40, 40, 10, 10};
    t.sections[kFooter].images[1] = {40, 40, 10, 10};  // its file is missing: empty, no message
    // One job is ticked so that the Individual Jobs section has a copy; without it the section's
    // picture would be absent for a different reason.
    Form1b->ListBox2->Items().Add("Leaflets");
    tick(false, 1);
    const std::vector<std::string> boxes = host->boxTextsDuring([&] { publish(t, kJobVariables); });
    // One Header and two Footer pictures: a picture that is unreadable or missing still gets its
    // image control.
    ASSERT_EQ(report1_p->PreviewImages.size(), 3u);
    EXPECT_EQ(report1_p->PreviewImages[0]->Name(), "image1");
    // Such files cannot be read: each present one is told by name, the missing one is not.
    ASSERT_EQ(boxes.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const std::string file = dataFolder() + (k == 0 ? "1_img3.bmp" : "1_img21.bmp");
        EXPECT_EQ(boxes[k].substr(0, boxes[k].find('\n')),
                  "There is a problem reading the Image File \"" + file + "\".");
        EXPECT_NE(boxes[k].find("Bitmap image is not valid: no bitmap file header"), std::string::npos) << boxes[k];
    }
}

TEST_F(PublishTest, APictureInSlotThreeAndFooterPictureOneShowTheirOwnFiles) {
    forms::TPicture picture;
    picture.Bitmap().SetSize(4, 4);
    picture.SaveToFile(dataFolder() + "1_img3.bmp");
    picture.SaveToFile(dataFolder() + "1_img21.bmp");
    GraphicTemplate t = emptyTemplate();
    t.sections[kHeader].images[2] = {40, 40, 10, 10};
    t.sections[kFooter].images[0] = {40, 40, 10, 10};
    publish(t, kJobVariables);
    EXPECT_EQ(page.pictures, (std::vector<std::string>{dataFolder() + "1_img3.bmp", dataFolder() + "1_img21.bmp"}));
}

TEST_F(PublishTest, ADamagedTemplateIsToldAndNothingIsShown) {
    const std::string path = dataFolder() + "admin_1.dat";
    writeBytes(path, "#\r\n// table1\r\n");
    report1_p->ComboBox1->setText(kJobVariables);
    // Calls readinput directly, because publish() would write a sound template over the damaged
    // file.
    const std::vector<std::string> boxes = host->boxTextsDuring([&] { report1_p->readinput(path); });
    ASSERT_EQ(boxes.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // message begins and leaves the line number open.
    EXPECT_EQ(boxes[0].rfind("The report template \"" + path + "\" is damaged (line ", 0), 0u) << boxes[0];
    EXPECT_EQ(page.shown, 0);
    EXPECT_FALSE(report12->Visible());
}

// A merge that cannot form a value stops the publication: what was made is parked, no page.
TEST_F(PublishTest, AMergeThatStopsOnAValueShowsNoPage) {
    job(1).setText("ComboBox1", "Leaflets");
    job(1).setText("ComboBox21", "1000");
    job(1).setText("ComboBox20", "two");
    job(1).setText("ComboBox49", "0");
    job(1).setText("ComboBox58", "N.A.");
    job(1).setText("Edit26", "5");
    Form1b->ListBox2->Items().Add("Leaflets");
    GraphicTemplate t = emptyTemplate();
    t.sections[kHeader].texts[0] = text({"Header"}, 10, 10);
    t.sections[kJobs].texts[0] = text({"<<No._of_Stock_Sheets_Required>>"}, 10, 10);
    const std::vector<std::string> boxes = host->boxTextsDuring([&] { publish(t, kJobVariables); });
    EXPECT_EQ(boxes.size(), 1u);
    // publish() armed the recorder, so a preview that did show would have been counted.
    EXPECT_EQ(page.shown, 0);
    ASSERT_FALSE(report1_p->PreviewTexts.empty());
    // The check above keeps this loop from passing on an empty list: texts were made before the
    // merge stopped, and they have to leave the page.
    for (const auto& e : report1_p->PreviewTexts) EXPECT_EQ(e->Top(), -3000);
    EXPECT_FALSE(report12->Visible());
}

// A kind the publication makes keeps exactly its new entries; another keeps its parked ones, and
// the chart drawn next reaches only live controls.
TEST_F(PublishTest, TheListsAreRebuiltKindByKind) {
    GraphicTemplate t = emptyTemplate();
    for (int k = 0; k < 10; ++k) reach(t, kHeader, 100 + k, k);
    t.sections[kHeader].images[0] = {40, 40, 10, 10};
    publish(t, kJobVariables);
    ASSERT_EQ(report1_p->PreviewLines.size(), 10u);
    // These are raw pointers to a line that the list owns. The next publication destroys it, so
    // the pointers have to be cleared, and the sizing under way ended, or a later mouse action
    // would reach a dead control.
    report1_p->CurrentElement = report1_p->PreviewLines[9].get();
    report1_p->HoveredElement = report1_p->NewLine = report1_p->PreviewLines[9].get();
    report1_p->LineSizingState = 2;

    GraphicTemplate small = emptyTemplate();
    for (int k = 0; k < 3; ++k) reach(small, kHeader, 100 + k, k);
    publish(small, kJobVariables);
    EXPECT_EQ(report1_p->PreviewLines.size(), 3u);
    EXPECT_EQ(report1_p->CurrentElement, nullptr);  // it was destroyed with the old lines
    EXPECT_EQ(report1_p->HoveredElement, nullptr);
    EXPECT_EQ(report1_p->NewLine, nullptr);
    EXPECT_EQ(report1_p->LineSizingState, 0) << "the placement ended with its line";
    // The second template has no picture, so the image list is not rebuilt and its old entry
    // stays, off the page.
    ASSERT_EQ(report1_p->PreviewImages.size(), 1u);
    EXPECT_EQ(report1_p->PreviewImages[0]->Top(), -3000);

    report1_p->drawbargraph("Total Monthly Sales for 2014", {"1", "2"}, {"Jan", "Feb"}, 2, 0);
    EXPECT_GT(report1_p->PreviewLines.size(), 3u);
}

TEST_F(PublishTest, ThePageBreakBoxesOfTheDesignerFollowThePublishedTemplate) {
    GraphicTemplate t = emptyTemplate();
    t.pageBreakHeader = true;
    // Ticked beforehand, against the template, so that finding it clear proves it was written and
    // not just left at its default.
    report1->CheckBox2->setChecked(true);
    publish(t, kJobVariables);
    EXPECT_TRUE(report1->CheckBox1->Checked());
    EXPECT_FALSE(report1->CheckBox2->Checked());
}

// --- The window ---

TEST_F(PublishTest, MarkersStandAtTheFootOfEveryPageSevenAtMost) {
    // A bottom of 9000 needs 9000 / 1180 + 1 = 8 pages in whole numbers, but the markers stop at
    // seven, the last at 7 * 1180 = 8260.
    struct Case {
        int bottom;  // 0: nothing on the page
        std::vector<int> markers;
    } cases[] = {
        {0, {1180}},
        {1179, {1180}},
        {1180, {1180, 2360}},
        {9000, {1180, 2360, 3540, 4720, 5900, 7080, 8260}},
    };
    for (const Case& c : cases) {
        GraphicTemplate t = emptyTemplate();
        if (c.bottom) reach(t, kHeader, c.bottom);
        // Without this reset each case would also see the markers recorded for the cases before
        // it.
        page = {};
        publish(t, kJobVariables);
        EXPECT_EQ(page.markers, c.markers) << c.bottom;
    }
}

TEST_F(PublishTest, CloseAsksOnlyAfterChangesAndNeverForACharts) {
    const std::string slotQuestion =
        "Do you want to exit without saving? This is only necessary if you have edited the contents of this dialog "
        "box and you want to keep a copy or your costs are not locked and you want to keep a copy of this report.";
    // An unchanged page closes silently, and so does a chart even after changes. "Top 1" is not a
    // chart caption, so it asks like any other report.
    struct Case {
        const char* caption;
        bool unchanged;
        int slot;
        std::vector<std::string> asked;
    } cases[] = {
        {"Quote", true, 1, {}},
        {"Quote", false, 1, {slotQuestion}},
        {"Open Saved Paperwork", false, 0, {"Do you want to exit without saving?"}},
        {"Total Sales per Year 2014", false, 1, {}},
        {"Top 1", false, 1, {slotQuestion}},
    };
    for (const Case& c : cases) {
        report1_p->setCaption(c.caption);
        report1_p->PreviewUnchanged = c.unchanged;
        startup::run().CurrentReportSlot = c.slot;
        // The case before left mrOk here, which would hide a close that did nothing.
        report1_p->setModalResult(forms::mrNone);
        host->answerWhenAsked("Do you want to exit", forms::mrYes);
        EXPECT_EQ(host->boxTextsDuring([] { report1_p->Button21Click(nullptr); }), c.asked) << c.caption;
        EXPECT_EQ(report1_p->ModalResult(), forms::mrOk) << c.caption;
    }
}

TEST_F(PublishTest, AChartCaptionHidesOpenAndSaveAndMovesTheTools) {
    host->onModal("report1_p", [](forms::TForm& f) {
        EXPECT_TRUE(report1_p->PreviewUnchanged);
        EXPECT_FALSE(report1_p->BitBtn11->Visible());
        EXPECT_FALSE(report1_p->BitBtn12->Visible());
        // With Open and Save hidden the tools move left into the gap: this button goes from 52 to
        // 4.
        EXPECT_EQ(report1_p->BitBtn13->Left(), 4);
        EXPECT_EQ(report1_p->Button14->Left(), 56);
        EXPECT_EQ(report1_p->ToolButtons.back()->Left(), 576);
        EXPECT_EQ(report1_p->Width(), 865);
        f.setModalResult(forms::mrOk);
    });
    report1_p->setCaption("Total Sales per Year 2014");
    report1_p->ShowModal();
    // The same form object is shown a second time, so the chart layout has to be undone on
    // showing, not just applied: Open returns and the button is back at 52.
    host->onModal("report1_p", [](forms::TForm& f) {
        EXPECT_TRUE(report1_p->BitBtn11->Visible());
        EXPECT_EQ(report1_p->BitBtn13->Left(), 52);
        f.setModalResult(forms::mrOk);
    });
    report1_p->setCaption("Top 1");
    report1_p->ShowModal();
}

TEST_F(PublishTest, ToolsFollowButtonenabledButOpenNeverDoes) {
    report1_p->buttonenabled(false);
    EXPECT_TRUE(report1_p->BitBtn11->Enabled());
    // The casts give the braced list one element type, which the loop needs to work out what it
    // runs over.
    for (forms::TControl* c :
         {static_cast<forms::TControl*>(report1_p->BitBtn12), static_cast<forms::TControl*>(report1_p->Button17)})
        EXPECT_FALSE(c->Enabled());
    for (forms::TControl* c : report1_p->ToolButtons) EXPECT_FALSE(c->Enabled());
    report1_p->buttonenabled(true);
    for (forms::TControl* c : report1_p->ToolButtons) EXPECT_TRUE(c->Enabled());
}

TEST_F(PublishTest, EitherMouseButtonOnTheMarginsButtonOpensPageMargins) {
    for (const forms::TMouseButton button : {forms::TMouseButton::mbLeft, forms::TMouseButton::mbRight}) {
        bool shown = false;
        // The handler answers one showing, so it is armed anew for each button. It runs inside
        // userMouseDown, while the local flag it refers to is still alive.
        host->onModal("Form36", [&shown](forms::TForm& f) {
            shown = true;
            f.setModalResult(forms::mrCancel);
        });
        report1_p->BitBtn14->userMouseDown(button, 0, 2, 2);
        EXPECT_TRUE(shown);
    }
}

// No element of the page belongs to a table: the table items never show, also before any press.
TEST_F(PublishTest, TheMenusNeverOfferTableCommands) {
    // The menus are opened with no element pressed first, so the items have to be hidden even when
    // there is no current element to judge by.
    for (forms::TPopupMenu* menu : {report1_p->PopupMenu1, report1_p->PopupMenu2}) menu->Popup(10, 10);
    for (forms::TMenuItem* item :
         {report1_p->EditTable1, report1_p->DeleteTable1, report1_p->MenuItem2, report1_p->MenuItem4})
        EXPECT_FALSE(item->Visible()) << item->Caption();
    EXPECT_FALSE(report1_p->Button4->Visible());
}

TEST(PreviewColours, RgbToColourAndBackTakeTheLowEightBits) {
    EXPECT_EQ(Treport1_p::RGBToColor(1, 2, 3), forms::TColor(1 + 2 * 256 + 3 * 65536));
    EXPECT_EQ(Treport1_p::RGBToColor(257, 0, 0), forms::TColor(1));
    EXPECT_EQ(Treport1_p::GetByte(Treport1_p::RGBToColor(10, 20, 30), 8), 20);
    EXPECT_EQ(Treport1_p::GetByte(Treport1_p::RGBToColor(10, 20, 30), 16), 30);
}

}  // namespace
