/*
 * Clicks the main window's print entries, its saved paperwork command and its page margin command,
 * and checks which message boxes and modal windows come up. A test sets up a report slot with
 * defineSlot, ticks quote or job items and then clicks. What a window shows is copied by a handler
 * queued on the scripted host, because the window has closed again by the time the click returns.
 * Handlers and answers therefore have to be queued before the click that needs them.
 */
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/jobs_fixture.h"
#include "jobs/sheet_checks.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report1_p.h"
#include "windows/text/form14.h"
#include "windows/text/form36.h"
#include "windows/text/form3b.h"
#include "startup/settings_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kQuote = "Use Quote Variables";
constexpr const char* kJob = "Use Job Variables";
constexpr const char* kNoQuotes = "There are currently no quotes for this report which uses quote based variables";
constexpr const char* kNoJobs = "There are currently no jobs for this report which uses job based variables";
constexpr const char* kNotSuitable =
    "The report you have selected is not suitable for more than one job, and can be misleading with the costs "
    "involved as these are totalled. Do you want to continue?";

// An open job sheet that passes its checks, with quote and job items listed and none ticked.
class PaperworkCommandsTest : public jobs_test::JobsTest {
protected:
    PaperworkCommandsTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
        Form1b->Show();
        Form1b->Edit2->setText("Corner Bakery");
        Form1b->Edit4->setText("0123 456789");
        // Three rows in each list are what the slot 6 test counts on: it expects job boxes 1 to 3
        // ticked and 4 to 6 not.
        for (forms::TListBox* list : {Form1b->ListBox1, Form1b->ListBox2}) {
            list->Items().Clear();
            for (int i = 1; i <= 3; ++i) list->Items().Add("Item " + std::to_string(i));
        }
        for (int s = 1; s <= jobs::kSlotCount; ++s) tick(s, false);
    }

    // Slot n as a report of this kind and variable type; a text slot gets its three bands, the
    // Individual Jobs band holding the text.
    void defineSlot(int n, const std::string& title, const std::string& kind, const std::string& type,
                    const std::string& itemsBand = "Dear ||COMPANY||") {
        startup::ReportSlotTable& slots = startup::reportSlotTable();
        // The table counts from 0, so slot 3 is entry 2. n must be at least 1, or the cast would
        // wrap to a huge index.
        const auto i = static_cast<std::size_t>(n - 1);
        slots.ReportSlotTitle[i] = title;
        slots.ReportSlotKind[i] = kind;
        slots.ReportVariableType[i] = type;
        // Other kinds get no band files; the graphic test uses kind "Y" and handles its template
        // file itself.
        if (kind != "#") return;
        // Slot 4 gets admin4a.rtf, admin4b.rtf and admin4c.rtf. Calling this again for a slot
        // writes back a band that a test has deleted.
        const std::string base = dataFolder() + "admin" + std::to_string(n);
        writeBytes(base + "a.rtf", "{\\rtf1\\ansi Header\\par}");
        writeBytes(base + "b.rtf", "{\\rtf1\\ansi " + itemsBand + "\\par}");
        writeBytes(base + "c.rtf", "{\\rtf1\\ansi Yours Sincerely\\par}");
    }

    // What the View/Edit Report window showed, when it was shown.
    struct Shown {
        bool shown = false;
        std::string caption;
        std::string text;
        int slot = -1;
    };
    // The handler keeps a reference to seen, so the caller's object has to live until the window
    // has been shown. It reads the text and the slot while the window is open, then sets mrCancel
    // as the result so that the modal call ends and the click can return.
    void expectViewEditReport(Shown& seen) {
        host->onModal("TForm14", [&seen](forms::TForm& form) {
            seen = {true, form.Caption(), Form14->RichEdit1->Text(), startup::run().CurrentReportSlot};
            form.setModalResult(forms::mrCancel);
        });
    }

    static forms::TMenuItem* printItem(int n) {
        forms::TMenuItem* const items[] = {Form1->pep1, Form1->pep2,  Form1->pep3,  Form1->pep4,
                                           Form1->pep5, Form1->pep6,  Form1->pep7,  Form1->pep8,
                                           Form1->pep9, Form1->pep10, Form1->pep11, Form1->pep12};
        return items[n - 1];
    }
    // Returns the texts of the message boxes shown during the click, empty when there were none.
    // The item is enabled first because print entries start disabled.
    std::vector<std::string> printEdit(int n) {
        return host->boxTextsDuring([n] {
            printItem(n)->setEnabled(true);
            printItem(n)->userClick();
        });
    }
};

TEST_F(PaperworkCommandsTest, AReportNeedsATickedItemOfItsVariableType) {
    struct Case {
        const char* type;
        std::vector<int> ticked;
        std::vector<std::string> boxes;
        bool shows;
    };
    // A ticked job doesn't serve a quote report: kQuote with just slot 7 ticked gives the no
    // quotes message, and kJob with slots 1 and 2 the no jobs one. A type that names neither kind
    // opens nothing and shows no box, even with an item of each kind ticked.
    const std::vector<Case> cases = {
        {kQuote, {7}, {kNoQuotes}, false}, {kJob, {1, 2}, {kNoJobs}, false}, {"Please Select...", {1, 7}, {}, false},
        {"", {1, 7}, {}, false},           {kQuote, {2}, {}, true},          {kJob, {12}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + testing::PrintToString(c.ticked));
        for (int s = 1; s <= jobs::kSlotCount; ++s) tick(s, false);
        for (int s : c.ticked) tick(s);
        defineSlot(3, "Letter", "#", c.type);
        Shown seen;
        if (c.shows) expectViewEditReport(seen);
        EXPECT_EQ(printEdit(3), c.boxes);
        EXPECT_EQ(seen.shown, c.shows);
        // The slot becomes current and the window takes the title even when the report is refused:
        // the first case opens nothing and still expects both.
        EXPECT_EQ(startup::run().CurrentReportSlot, 3);
        EXPECT_EQ(Form14->Caption(), "Letter");
        EXPECT_EQ(seen.caption, c.shows ? "Letter" : "");
    }
}

// The quote total adds every ticked quote together: printing two or more asks first.
TEST_F(PaperworkCommandsTest, AReportNamingTheQuoteTotalAsksBeforeMergingSeveralQuotes) {
    struct Case {
        const char* band;
        const char* type;
        std::vector<int> ticked;
        bool asks;
        int answer;
        bool shows;
    };
    // The question comes when the band names ||Total_Quote|| in this exact case, the type is
    // kQuote and two or more quotes are ticked. The last three cases break one condition each: a
    // single quote, lower-case letters, the job type. Of the two cases that ask, No leaves the
    // report closed and Yes opens it.
    const std::vector<Case> cases = {
        {"Total ||Total_Quote||", kQuote, {1, 2}, true, forms::mrNo, false},
        {"Total ||Total_Quote||", kQuote, {1, 2}, true, forms::mrYes, true},
        {"Total ||Total_Quote||", kQuote, {2}, false, 0, true},
        {"Total ||total_quote||", kQuote, {1, 2, 3}, false, 0, true},
        {"Total ||Total_Quote||", kJob, {7, 8}, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.band) + " " + c.type + " " + testing::PrintToString(c.ticked));
        for (int s = 1; s <= jobs::kSlotCount; ++s) tick(s, false);
        for (int s : c.ticked) tick(s);
        defineSlot(4, "Quote Letter", "#", c.type, c.band);
        if (c.asks) host->answer(c.answer);
        Shown seen;
        if (c.shows) expectViewEditReport(seen);
        const std::vector<std::string> boxes = printEdit(4);
        EXPECT_EQ(boxes, c.asks ? std::vector<std::string>{kNotSuitable} : std::vector<std::string>{});
        EXPECT_EQ(seen.shown, c.shows);
    }
}

// The job sheet report lists the sheet's jobs: its boxes follow the job list, whatever was ticked.
TEST_F(PaperworkCommandsTest, SlotSixReticksTheJobBoxesFromTheJobList) {
    auto jobBoxes = [] {
        std::vector<bool> on;
        for (int k = 1; k <= jobs::kItemsPerKind; ++k) on.push_back(jobs::slotPresent(jobs::SlotNumber(false, k)));
        return on;
    };
    // Slot 7 has to run second. Slot 6 resets the boxes to jobs 1 to 3, dropping the tick on job
    // 5; slot 7 then leaves the boxes alone, so it expects those three from before plus job 5.
    for (int n : {6, 7}) {
        defineSlot(n, "Job Sheet", "#", kJob);
        tick(jobs::SlotNumber(false, 5));
        Shown seen;
        expectViewEditReport(seen);
        EXPECT_TRUE(printEdit(n).empty());
        EXPECT_TRUE(seen.shown);
        const std::vector<bool> expected = n == 6 ? std::vector<bool>{true, true, true, false, false, false}
                                                  : std::vector<bool>{true, true, true, false, true, false};
        EXPECT_EQ(jobBoxes(), expected) << "slot " << n;
    }
}

TEST_F(PaperworkCommandsTest, AGraphicSlotGoesToThePreviewAndAMissingTemplateIsTold) {
    defineSlot(2, "Tax Invoice", "Y", kJob);
    tick(7);
    // Scrolled away from the top, so that the 0 checked below shows that opening the slot resets
    // the scroll bar.
    report1_p->Frame31->VertScrollBar().setRange(5000);
    report1_p->Frame31->VertScrollBar().setPosition(300);
    const std::string path = dataFolder() + "admin_2.dat";
    rtl::DeleteFile(path);  // a new data folder has one
    EXPECT_EQ(printEdit(2), std::vector<std::string>{"The report file \"" + path + "\" does not exist."});
    // Title and type reach the three graphic forms although the template couldn't be read.
    for (forms::TEdit* name : {Form3b->Edit1, report1->Edit1, report1_p->Edit1}) EXPECT_EQ(name->Text(), "Tax Invoice");
    for (forms::TComboBox* type : {Form3b->ComboBox1, report1->ComboBox1, report1_p->ComboBox1})
        EXPECT_EQ(type->Text(), kJob);
    EXPECT_EQ(report1_p->Caption(), "Tax Invoice");
    EXPECT_EQ(report1_p->Frame31->VertScrollBar().Position(), 0);
    EXPECT_FALSE(report1_p->Edit1->Visible());
    EXPECT_EQ(startup::run().CurrentReportSlot, 2);

    writeBytes(path, "");
    EXPECT_EQ(printEdit(2),
              std::vector<std::string>{"The report template \"" + path + "\" is damaged (line 1) and cannot be opened."});
}

TEST_F(PaperworkCommandsTest, AnUnreadableBandOrAFailedSheetCheckPrintsNothing) {
    defineSlot(5, "Delivery Note", "#", kJob);
    tick(7);
    const std::string band = dataFolder() + "admin5b.rtf";
    rtl::DeleteFile(band);
    const std::vector<std::string> missing = printEdit(5);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find(band), std::string::npos) << missing[0];

    // Writes the deleted band again, so that the slash in the company name is the one thing left
    // to stop the report.
    defineSlot(5, "Delivery Note", "#", kJob);
    Form1b->Edit2->setText("A/B");
    EXPECT_EQ(printEdit(5), std::vector<std::string>{jobs::nameCharactersMessage("Company Name")});
    EXPECT_EQ(startup::run().CurrentReportSlot, 5);
}

TEST_F(PaperworkCommandsTest, SavedTextPaperworkOpensAsSlotZeroWithoutAMerge) {
    defineSlot(4, "Quote Letter", "#", kQuote);
    tick(1);
    Shown seen;
    expectViewEditReport(seen);
    printEdit(4);
    ASSERT_EQ(startup::run().CurrentReportSlot, 4);

    const std::string saved = dataFolder() + "letter.rtf";
    writeBytes(saved, "{\\rtf1\\ansi Dear Corner Bakery\\par}");
    // After this answer the slot is still 4, so it is the saved file chosen next that makes it 0.
    host->answerFile("");
    Form1->TextBasedPaperwork1->userClick();
    EXPECT_EQ(startup::run().CurrentReportSlot, 4);

    // A touched document asks the short exit question of saved paperwork when the window closes.
    host->answerFile(saved);
    host->onModal("TForm14", [&seen](forms::TForm& form) {
        seen = {true, form.Caption(), Form14->RichEdit1->Text(), startup::run().CurrentReportSlot};
        Form14->DocumentUnchanged = false;
        form.setModalResult(forms::mrCancel);
    });
    host->answer(forms::mrYes);
    EXPECT_EQ(host->boxTextsDuring([] { Form1->TextBasedPaperwork1->userClick(); }),
              std::vector<std::string>{"Do you want to exit without saving?"});
    EXPECT_EQ(seen.caption, "Saved Paperwork - [" + saved + "]");
    EXPECT_EQ(seen.slot, 0);
    EXPECT_EQ(seen.text, "Dear Corner Bakery");
    EXPECT_FALSE(Form14->RichEdit1->PlainText());
    ASSERT_FALSE(host->fileRequests().empty());
    EXPECT_EQ(host->fileRequests().back().filter, "Saved Paperwork Files (*.rtf)|*.rtf");
}

TEST_F(PaperworkCommandsTest, PageMarginsOpensWithTheSettingsMarginsAndUnit) {
    Form4->Edit137->setText("12.5");
    Form4->ComboBox32->setText("Metric");
    std::string left, unit;
    // Copies both texts while the window is up, as the click returns only after it closes.
    // "Metric" in the settings has to come out as millimeters in the label.
    host->onModal("Form36", [&](forms::TForm& form) {
        left = Form36->Edit1->Text();
        unit = Form36->Label5->Caption();
        form.setModalResult(forms::mrCancel);
    });
    Form1->PrinterSetup1->userClick();
    EXPECT_EQ(left, "12.5");
    EXPECT_EQ(unit, "Page Margins are in Millimeters");
}

}  // namespace
