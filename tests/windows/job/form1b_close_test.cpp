/*
 * Drives the job window through closing and showing and checks what it leaves in the main window's
 * menus, panels, timers and status bar. Each test starts on a shown, changed sheet. Answers for
 * dialogs are queued on the host first, because a click runs its dialogs to their end before it
 * returns. Form1->JobSheetModified decides whether Button29 closes at once or opens the form1d
 * prompt, so tests set it just before the step they check. Many checks first plant a wrong value,
 * such as "999.99", so that a pass proves the handler ran.
 */
#include "forms/com_controls.h"
#include "forms/grids.h"
#include "forms/menus.h"
#include "forms/timer.h"
#include "jobs/new_sheet_fixture.h"
#include "startup/lock_file.h"
#include "windows/guided/form48.h"
#include "windows/job/form1d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// This question is a message box and lands in host->boxes(), while the prompt behind Button29 is
// the modal form form1d and adds nothing there.
const char* const kQuestion = "Do you want to save the existing File?";

// The changed new sheet "Flyers" (job no. 1046, one job item) open in the job window.
class JobWindowCloseTest : public jobs_test::NewSheetTest {
protected:
    JobWindowCloseTest() { openSheet(); }

    // Also called inside the case loops, after a case has closed the sheet. It leaves the sheet
    // marked as changed, so a test that wants a silent close must clear JobSheetModified after
    // this call, not before.
    void openSheet() {
        startNewSheet("Flyers");
        Form1b->Show();
    }
    std::string settingsLock() const { return dataFolder() + "costsettings.lok"; }
    // Presses one of the save prompt's buttons when "Close" opens it; counts the prompts shown.
    void answerPrompt(forms::TButton* Tform1d::*button) {
        // One call serves one showing of the prompt, and several calls are used up in the order
        // they were made. Counting inside the handler means that `prompts` holds the prompts
        // really shown, not the answers queued.
        host->onModal("form1d", [this, button](forms::TForm&) {
            ++prompts;
            (form1d->*button)->userClick();
        });
    }
    // True only when both timers run. A false result can mean that just one is stopped, so the
    // tests that need both stopped check them with || instead.
    static bool timersRunning() { return Form1->Timer1->Enabled() && Form1->Timer2->Enabled(); }
    int prompts = 0;
};

TEST_F(JobWindowCloseTest, AnUnchangedSheetClosesAtOnceIntoAFreshSheet) {
    Form1->JobSheetModified = false;
    // Both timers stand still while a sheet is open, which gives the later timersRunning() check
    // its meaning: closing has to start them.
    EXPECT_FALSE(Form1->Timer1->Enabled() || Form1->Timer2->Enabled());
    Form1b->Button29->userClick();
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{});
    EXPECT_FALSE(Form1b->Visible() || Form1->JobSheetOpen);
    EXPECT_EQ(Form1b->Edit11->Text(), "");
    EXPECT_FALSE(Form1->CloseFile1->Enabled() || Form1->SaveFile1->Enabled() || Form1->SaveAs1->Enabled());
    EXPECT_TRUE(timersRunning());
    EXPECT_EQ(Form1->StatusBar1->Panels()[0]->Text(), "");
    // Two groups of controls swap over. The ones checked here are on while no sheet is open, and
    // the ones on the next line are on while one is.
    EXPECT_TRUE(Form1->EditCosts1->Enabled() && Form1->Panel9_b->Enabled() && Form1->Label14->Enabled());
    EXPECT_FALSE(Form1->Panel6_b->Enabled() || Form1->Label4->Enabled() || Form1->pep1->Enabled());
}

// "Close" on a changed sheet hides the window and opens the prompt, which shows the window again
// (on "General", freshly totalled); the answer decides.
TEST_F(JobWindowCloseTest, TheSavePromptsAnswerDecidesWhetherAChangedSheetCloses) {
    // The order of the cases matters little, but the window carries over: "Cancel" and the refused
    // save leave it open for the next case, while "No" closes it, so openSheet() runs again before
    // "Yes, saved".
    struct Case {
        const char* name;
        // A pointer to member lets the table name a button while form1d itself is looked up later,
        // when the handler presses it.
        forms::TButton* Tform1d::*button;
        const char* number;
        std::vector<std::string> files;  // answers of the save dialog
        std::vector<int> answers;        // answers of later boxes
        bool closes;
    } cases[] = {
        {"Cancel", &Tform1d::Button3, "1046", {}, {}, false},
        {"Yes, the save refuses an empty job no.", &Tform1d::Button1, "", {}, {}, false},
        {"No", &Tform1d::Button2, "1046", {}, {}, true},
        {"Yes, saved", &Tform1d::Button1, "1046", {defaultPath()}, {forms::mrNo}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!Form1b->Visible()) openSheet();
        Form1b->Edit14->setText(c.number);
        // Leaves the "General" page and plants a total, so that the two checks for a sheet that
        // stays open can tell that the prompt's showing of the window reset both.
        Form1b->PageControl1->setActivePage(Form1b->TabSheet3);
        Form1b->Edit47->setText("999.99");
        const std::size_t boxesBefore = host->boxes().size();
        // File names and box answers must be queued before the click. allAnswersUsed() then fails
        // the case if a dialog that should have come did not.
        for (const std::string& f : c.files) host->answerFile(f);
        for (int a : c.answers) host->answer(a);
        answerPrompt(c.button);
        Form1b->Button29->userClick();
        EXPECT_TRUE(host->allAnswersUsed());
        EXPECT_EQ(Form1b->Visible(), !c.closes);
        EXPECT_EQ(Form1->JobSheetModified, !c.closes);
        // Only "Cancel" leaves its mark in Label2. After "Yes" the label is empty even when the
        // save was refused and the sheet is still open, so the label alone does not tell whether
        // the sheet closed.
        EXPECT_EQ(form1d->Label2->Caption(), c.button == &Tform1d::Button3 ? "form1dcancel" : "");
        EXPECT_EQ(Form1b->Edit11->Text(), c.closes ? "" : "Flyers");
        EXPECT_EQ(timersRunning(), c.closes);
        if (!c.closes) {
            EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet1);
            EXPECT_NE(Form1b->Edit47->Text(), "999.99");
        }
        const bool refused = std::string(c.number).empty();
        // The prompt itself is no box, so "Cancel" and "No" add none. The refused save adds its
        // error, and the successful save adds the later box that is answered with mrNo.
        EXPECT_EQ(host->boxes().size() > boxesBefore, refused || !c.files.empty());
        if (refused) {
            EXPECT_EQ(host->boxes().back().request.text, "Invalid Input for Job No");
        }
    }
    EXPECT_EQ(prompts, 4);
    // Only the last case names a file, so the file's existence proves that its "Yes" went through
    // the save.
    EXPECT_TRUE(rtl::FileExists(defaultPath()));
}

TEST_F(JobWindowCloseTest, CancelKeepsTheSheetAndTheNextCloseAsksAgain) {
    // Both answers are queued up front: the first click takes "Cancel", the second takes "No". The
    // second prompt appears only because "Cancel" left JobSheetModified set.
    answerPrompt(&Tform1d::Button3);
    answerPrompt(&Tform1d::Button2);
    Form1b->Button29->userClick();
    EXPECT_TRUE(Form1b->Visible() && Form1->JobSheetModified);
    Form1b->Button29->userClick();
    EXPECT_EQ(prompts, 2);
    EXPECT_FALSE(Form1b->Visible());
}

// The main window's command asks its own question, also after an earlier answer of the prompt.
TEST_F(JobWindowCloseTest, CloseQuoteJobAsksTheExistingFileQuestion) {
    for (int answer : {int(forms::mrCancel), int(forms::mrNone)}) {
        SCOPED_TRACE(answer);
        // Plants an old "No" of the prompt and switches QuietLocks off. The command must still
        // ask, empty the label and switch QuietLocks on, whatever an earlier close left behind.
        form1d->Label2->setCaption("form1dno");
        startup::run().QuietLocks = false;
        host->answer(answer);
        Form1->CloseFile1Click(nullptr);
        // ASSERT, not EXPECT, because back() on an empty list of boxes would be undefined.
        ASSERT_FALSE(host->boxes().empty());
        EXPECT_EQ(host->boxes().back().request.text, kQuestion);
        EXPECT_EQ(host->boxes().back().request.buttons, forms::mbYesNoCancel);
        EXPECT_TRUE(Form1b->Visible() && Form1->JobSheetModified && startup::run().QuietLocks);
        EXPECT_EQ(form1d->Label2->Caption(), "");
    }
    host->answer(forms::mrNo);
    Form1->CloseFile1Click(nullptr);
    EXPECT_FALSE(Form1b->Visible());
    EXPECT_EQ(prompts, 0);
}

// Closing shows the job list as it stands: the grid when it lists a job, else the empty-list panel.
TEST_F(JobWindowCloseTest, ClosingShowsTheGridOrTheEmptyListPanel) {
    // A row count of 1 stands for an empty list, since the first row is no job, and 3 for a list
    // with jobs. The first pass closes the sheet, so the second has to open it again.
    for (int rows : {1, 3}) {
        SCOPED_TRACE(rows);
        if (!Form1b->Visible()) openSheet();
        Form1->JobSheetModified = false;
        Form1->StringGrid1->setRowCount(rows);
        Form1b->Button29->userClick();
        const bool listed = rows > 1;
        EXPECT_EQ(Form1->StringGrid1->Visible(), listed);
        EXPECT_EQ(Form1->Panel10->Visible(), !listed);
        for (forms::TControl* c : {Form1->Panel1, Form1->Panel9, Form1->Panel14, Form1->Panel17})
            EXPECT_EQ(c->Visible(), listed);
        for (auto* item :
             {Form1->OpenfromJobList1, Form1->RegenerateJobList1, Form1->ExportQuotesJobstoAnotherLocation1,
              Form1->ExportSettingstoanotherLocation1, Form1->DeleteFromJobList1})
            EXPECT_EQ(item->Enabled(), listed) << item->Name();
        // The imports need no rows, only a closed sheet.
        for (auto* item : {Form1->ImportJobsFromAnotherLocation1, Form1->ImportSettingsfromanotherLocation1})
            EXPECT_TRUE(item->Enabled()) << item->Name();
        for (forms::TButton* b : {Form1->Button12, Form1->Button13, Form1->Button1}) EXPECT_EQ(b->Enabled(), listed);
    }
}

TEST_F(JobWindowCloseTest, EveryShowingNarrowsTheWindowAndSetsTheMainWindowsState) {
    // The constructor has already shown the window, so it is hidden first to make the later Show()
    // a new showing that runs the set-up again.
    Form1b->Hide();
    Form1b->Edit14->setText("57");
    Form1b->Edit11->setText("Flyers");
    Form1b->ComboBox18->setText("5.00pm");
    Form1b->Edit10->setText("12 October");
    Form1->Timer1->setEnabled(true);
    Form1->Timer2->setEnabled(true);
    // Rows in the grid bring the list commands on first. When they are found off below, the open
    // sheet is the reason and not an empty list.
    Form1->StringGrid1->setRowCount(3);
    Form1->setListState();
    // Ticks and list disagree on purpose. With quote 2 ticked and ListBox1 empty, Button14 is off
    // but Buttons 16, 23, 25 and 26 are on. The second half turns this round, showing that
    // Button14 follows the list and the others follow the ticks, here even the job buttons from a
    // quote's tick.
    tick(jobs::SlotNumber(true, 2));
    Form1b->ListBox1->Items().Clear();
    Form1b->Show();
    EXPECT_EQ(Form1->StatusBar1->Panels()[0]->Text(), "Job No : 57");
    EXPECT_EQ(Form1->StatusBar1->Panels()[1]->Text(), "Job Description: Flyers");
    EXPECT_EQ(Form1b->PageControl1->Width(), 660);
    EXPECT_EQ(Form1b->Width(), 694);
    EXPECT_EQ(Form1b->Edit9->Text(), "5.00pm 12 October");
    EXPECT_FALSE(Form1->Timer1->Enabled() || Form1->Timer2->Enabled());
    EXPECT_FALSE(Form1b->Button14->Enabled());
    EXPECT_TRUE(Form1b->Button16->Enabled() && Form1b->Button23->Enabled());
    EXPECT_TRUE(Form1b->Button25->Enabled() && Form1b->Button26->Enabled());
    EXPECT_TRUE(Form1->CloseFile1->Enabled() && Form1->SaveAs1->Enabled() && Form1->JobSheetOpen);
    EXPECT_TRUE(Form1->Panel6_b->Enabled() && Form1->Label5->Enabled() && Form1->Panel4_b->Enabled());
    EXPECT_FALSE(Form1->EditCosts1->Enabled() || Form1->Panel9_b->Enabled() || Form1->Label10->Enabled() ||
                 Form1->Panel19_b->Enabled());
    EXPECT_FALSE(Form1->OpenfromJobList1->Enabled() || Form1->DeleteFromJobList1->Enabled() ||
                 Form1->Button12->Enabled() || Form1->Button1->Enabled());
    EXPECT_FALSE(Form1->NewFolder2->Enabled() || Form1->FolderRefresh1->Enabled());
    EXPECT_TRUE(Form1->pep12->Enabled() && Form1->AddJob1->Enabled());

    Form1b->Hide();
    Form1b->ListBox1->Items().Add("Quote 1");
    for (int s = 1; s <= jobs::kSlotCount; ++s) tick(s, false);
    Form1b->Show();
    EXPECT_TRUE(Form1b->Button14->Enabled());
    EXPECT_FALSE(Form1b->Button16->Enabled() || Form1b->Button25->Enabled());
}

// A column is live while one of its slots holds an item: its totals, labels and inputs follow.
TEST_F(JobWindowCloseTest, PageChangesEnableTheColumnsThatHoldItems) {
    for (int s = 1; s <= jobs::kSlotCount; ++s) jobs::slotStore().slot(s).setText("ComboBox1", "Please Select...");
    // Quote 3 alone holds an item, yet Label150, the label of quote 1, comes on as well: a column
    // is switched as a whole. The job column, with Label84, stays off.
    jobs::slotStore().slot(jobs::SlotNumber(true, 3)).setText("ComboBox1", "Letterheads");
    Form1b->Edit47->setText("999.99");
    Form1b->PageControl1->userSelectPage(2);
    EXPECT_TRUE(Form1b->GroupBox11->Enabled() && Form1b->Label186->Enabled() && Form1b->Label150->Enabled() &&
                Form1b->Label203->Enabled() && Form1b->Edit30->Enabled() && Form1b->Edit35->Enabled());
    EXPECT_FALSE(Form1b->GroupBox12->Enabled() || Form1b->Label193->Enabled() || Form1b->Label84->Enabled() ||
                 Form1b->Label206->Enabled() || Form1b->Edit44->Enabled() || Form1b->Edit45->Enabled());
    EXPECT_NE(Form1b->Edit47->Text(), "999.99");
}

// Keys and picks of the user mark the sheet changed; values written by code and a sheet read from
// its file do not.
TEST_F(JobWindowCloseTest, TheUsersKeysAndPicksMarkTheSheetChanged) {
    const char* keyed[] = {"Edit11",    "Edit14",    "Edit12",     "Edit13",     "Edit23",    "Edit1",     "Edit2",
                           "Edit3",     "Edit15",    "Edit20",     "Edit21",     "Edit4",     "Edit5",     "Edit6",
                           "Edit85",    "Edit8",     "Edit60",     "Edit22",     "Edit50",    "Edit30",    "Edit31",
                           "Edit32",    "Edit33",    "Edit34",     "Edit35",     "Edit44",    "Edit45",    "ComboBox10",
                           "ComboBox4", "ComboBox5", "ComboBox2",  "ComboBox11", "ComboBox7", "ComboBox9", "ComboBox6",
                           "ComboBox8", "ComboBox3", "ComboBox18", "Edit10",     "Memo2"};
    for (const char* name : keyed) {
        // Cleared for every control, so that each one has to set the flag itself and cannot pass
        // on its predecessor's change.
        Form1->JobSheetModified = false;
        // Each name must belong to a windowed control of Form1b, because the result of the lookup
        // is used at once.
        dynamic_cast<forms::TWinControl*>(Form1b->FindComponent(name))->userKeyPress('7');
        EXPECT_TRUE(Form1->JobSheetModified) << name;
    }
    const char* clicked[] = {"ComboBox10", "ComboBox2", "ComboBox11", "ComboBox4", "ComboBox5",  "ComboBox7",
                             "ComboBox9",  "ComboBox6", "ComboBox8",  "ComboBox3", "ComboBox18", "Edit10"};
    for (const char* name : clicked) {
        Form1->JobSheetModified = false;
        auto* list = dynamic_cast<forms::TControl*>(Form1b->FindComponent(name));
        list->setEnabled(true);  // some lists are off until the sheet calls for them
        list->userClick();
        EXPECT_TRUE(Form1->JobSheetModified) << name;
    }

    Form1->JobSheetModified = false;
    Form1b->Edit2->setText("Other Company");
    Form1b->ComboBox4->setText("Done");
    Form1b->Memo2->Lines().Add("by code");
    EXPECT_FALSE(Form1->JobSheetModified);

    saveTo(jobPath());
    // Set by hand so that the check after open() proves that reading a file clears the flag,
    // rather than finding it still clear.
    Form1->JobSheetModified = true;
    ASSERT_TRUE(open(jobPath()));
    EXPECT_FALSE(Form1->JobSheetModified);
    EXPECT_EQ(Form1b->Edit2->Text(), "Other Company");
}

// The title and first name put the window back on top; a pick in the title list lets the guided
// item editor lie under other windows for the rest of the run.
TEST_F(JobWindowCloseTest, TitleAndFirstNameKeysPutTheWindowOnTop) {
    EXPECT_EQ(Form1b->FormStyle(), forms::TFormStyle::fsStayOnTop);
    EXPECT_EQ(Form1b->BorderIcons(), 0);
    // The casts give both list entries one type. A braced list of a combo box pointer and an edit
    // pointer would not compile in this loop.
    for (forms::TWinControl* c :
         {static_cast<forms::TWinControl*>(Form1b->ComboBox10), static_cast<forms::TWinControl*>(Form1b->Edit23)}) {
        Form1b->setFormStyle(forms::TFormStyle::fsNormal);
        c->userKeyPress('a');
        EXPECT_EQ(Form1b->FormStyle(), forms::TFormStyle::fsStayOnTop) << c->Name();
    }
    Form48->setFormStyle(forms::TFormStyle::fsStayOnTop);
    // The counter-example: a click in another list leaves Form48 on top, so the change after the
    // next click is due to ComboBox10 alone.
    Form1b->ComboBox4->userClick();
    EXPECT_EQ(Form48->FormStyle(), forms::TFormStyle::fsStayOnTop);
    Form1b->ComboBox10->userClick();
    EXPECT_EQ(Form48->FormStyle(), forms::TFormStyle::fsNormal);
}

// The close question removes a settings lock only when this copy created it and failed to
// release it; a lock of another copy stays, even one with this user's line of the same minute.
TEST_F(JobWindowCloseTest, TheCloseQuestionRemovesOnlyThisCopysLeftoverSettingsLock) {
    const std::string line = startup::LockLine("Cost/Settings", startup::run().UserName, rtl::Now());
    // Written straight to disk, not through takeLock, so this run does not count as its creator
    // although user and minute match its own line.
    writeBytes(settingsLock(), line + "\r\n");
    host->answer(forms::mrCancel);
    Form1->CloseFile1Click(nullptr);
    EXPECT_EQ(bytesOf(settingsLock()), line + "\r\n");
    // The planted file has to go first, because the takeLock below must end in Taken.
    std::remove(settingsLock().c_str());

    {
        startup::LockTake take = startup::takeLock(startup::kCostSettingsLock, settingsLock());
        ASSERT_EQ(take.outcome, startup::LockOutcome::Taken);
        // Makes the release fail so that the file stays behind, as after a real failure. The
        // switch goes back at once, or the clean-up under test and later releases would fail too.
        startup::failLockReleasesForTests(true);
        take.guard.release();
        startup::failLockReleasesForTests(false);
    }
    ASSERT_TRUE(rtl::FileExists(settingsLock()));
    const std::size_t boxesBefore = host->boxes().size();
    host->answer(forms::mrCancel);
    Form1->CloseFile1Click(nullptr);
    EXPECT_TRUE(Form1b->Visible());
    EXPECT_FALSE(rtl::FileExists(settingsLock()));
    // Just one more box, the question itself: the leftover lock is removed without a message, and
    // even though the answer is Cancel.
    EXPECT_EQ(host->boxes().size(), boxesBefore + 1);
}

}  // namespace
