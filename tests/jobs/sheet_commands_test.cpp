/*
 * Plays the user at the main window's New, Open, recent-file, Exit and Close commands and checks
 * what becomes of a changed sheet. The fixture leaves one sheet on disk and another, unsaved, in
 * the open window. A test queues its answers on host before it calls a handler, because the
 * handler asks its questions and takes the answers in order within that one call. allAnswersUsed
 * then shows that no expected question was left out. The forms and the startup state are shared
 * globals, so the flags a check relies on are set just before it.
 */
#include "jobs/sheet_commands.h"

#include "forms/menus.h"
#include "forms/tree_view.h"
#include "new_sheet_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const char* const kNewQuestion = "Do you want to save the existing Quote/Job Sheet?";
const char* const kOpenQuestion = "Do you want to save the existing Job Sheet?";

// The sheet "Posters" saved as posters.pjf, then a changed new sheet "Flyers" in the open window.
class SheetCommandsTest : public jobs_test::NewSheetTest {
protected:
    // Both sheets live in the same controls, so the first must be written to its file before
    // startNewSheet fills them again. JobSheetOpen and Show give the state the handlers meet when
    // a sheet is being worked on.
    SheetCommandsTest() {
        Form1b->Edit11->setText("Posters");
        saveTo(posters());
        startNewSheet("Flyers");
        Form1->JobSheetOpen = true;
        Form1b->Show();
    }
    std::string posters() const { return dataFolder() + "posters.pjf"; }
    // Three signs together mean nothing was lost: the title still stands, the sheet still counts
    // as new, so no file was read into it, and it is still marked as changed.
    static void expectSheetKept() {
        EXPECT_EQ(Form1b->Edit11->Text(), "Flyers");
        EXPECT_EQ(Form1b->Label27->Caption(), "new");
        EXPECT_TRUE(Form1->JobSheetModified);
    }
    // A sheet read from a file shows "existing" and starts unmodified, so closing it straight away
    // has nothing to ask about.
    static void expectPostersOpen() {
        EXPECT_EQ(Form1b->Edit11->Text(), "Posters");
        EXPECT_EQ(Form1b->Label27->Caption(), "existing");
        EXPECT_FALSE(Form1->JobSheetModified);
        EXPECT_TRUE(Form1b->Visible());
    }
};

TEST_F(SheetCommandsTest, NewOnAClosedWindowSetsUpTheHeaderAndShowsTheWindow) {
    // With the flag cleared, Close has no changed sheet to ask about, which is why newBoxTexts can
    // be expected empty further down.
    Form1->JobSheetModified = false;
    Form1b->Close();
    Form1b->Edit11->setText("");
    // New takes its job number from this file: the 1050 written here must turn up in Edit14.
    writeBytes(dataFolder() + "jobnofile.dat", "1050\r\n");
    Form1->New1Click(nullptr);
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{});
    EXPECT_TRUE(Form1->JobSheetOpen && Form1b->Visible());
    EXPECT_EQ(Form1b->Label27->Caption(), "new");
    EXPECT_EQ(Form1b->Edit14->Text(), "1050");
    EXPECT_EQ(Form1b->ComboBox18->Text(), "5.00pm");
    // New on a closed window ends with this flag false, while on an open one it ends true, even if
    // the user cancels.
    EXPECT_FALSE(startup::run().QuietLocks);
    EXPECT_FALSE(Form1->tv_eg1->Enabled() || Form1->NewFolder2->Enabled() || Form1->FolderRefresh1->Enabled());
    EXPECT_TRUE(Form1->AddQuote1->Enabled() && Form1->Job61->Enabled() && Form1->pep12->Enabled() &&
                Form1->Panel5_b->Enabled() && Form1->EmailCustomer1->Enabled());
}

// Yes goes on only when the sheet was written: a cancelled save dialog keeps the sheet as it was.
TEST_F(SheetCommandsTest, NewOnAnOpenSheetFollowsTheSaveQuestion) {
    struct Case {
        const char* name;
        bool modified;
        std::function<void()> answer;
        // True when New is expected to leave an empty new sheet in the window, false when the old
        // one must survive.
        bool reset;
        // True when defaultPath() is expected to exist after the pass.
        bool saved;
    };
    // The one case that writes defaultPath() stands last, so the file it leaves can't be found by
    // the FileExists check of an earlier pass.
    const Case cases[] = {
        {"unchanged", false, [] {}, true, false},
        {"Cancel", true, [&] { host->answer(forms::mrCancel); }, false, false},
        {"No", true, [&] { host->answer(forms::mrNo); }, true, false},
        {"Yes, dialog cancelled", true,
         [&] {
             host->answer(forms::mrYes);
             host->answerFile("");
         },
         false, false},
        {"Yes, saved", true,
         [&] {
             host->answer(forms::mrYes);
             host->answerFile(defaultPath());
             // Three answers are used in this order: the save question, the file dialog, and one
             // more box that follows the dialog.
             host->answer(forms::mrNo);
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startNewSheet("Flyers");
        Form1->JobSheetModified = c.modified;
        // New leaves this true, so it is cleared for each pass; otherwise the check below would
        // pass on the value of the pass before.
        startup::run().QuietLocks = false;
        // The list of boxes grows over all passes, so its size now is the index of the first box
        // this pass raises.
        const std::size_t before = host->boxes().size();
        c.answer();
        Form1->New1Click(nullptr);
        EXPECT_TRUE(host->allAnswersUsed());
        // The size is compared first, so an unchanged sheet, which raises no box, doesn't read
        // past the end of the list.
        EXPECT_EQ(host->boxes().size() > before && host->boxes()[before].request.text == kNewQuestion, c.modified);
        EXPECT_TRUE(startup::run().QuietLocks);
        EXPECT_EQ(rtl::FileExists(defaultPath()), c.saved);
        if (c.reset) {
            EXPECT_EQ(Form1b->Edit11->Text(), "");
            EXPECT_EQ(Form1b->Label27->Caption(), "new");
            // The number moves on only with a save: dropping the unsaved sheet gives 1046 again,
            // while after a save the next sheet gets 1047.
            EXPECT_EQ(Form1b->Edit14->Text(), c.saved ? "1047" : "1046");
        } else {
            expectSheetKept();
        }
        EXPECT_TRUE(Form1b->Visible());
    }
}

TEST_F(SheetCommandsTest, OpenAsksForAChangedSheetThenReadsTheChosenFile) {
    // Cancel ends the command at the question, so no answer for a file dialog is queued.
    host->answer(forms::mrCancel);
    Form1->OpenFile1Click(nullptr);
    expectSheetKept();

    // No alone does not give the sheet up: with the file dialog cancelled it is still there, still
    // marked as changed. It goes only when another file is read.
    host->answer(forms::mrNo);
    host->answerFile("");
    Form1->OpenFile1Click(nullptr);
    expectSheetKept();

    host->answer(forms::mrNo);
    host->answerFile(posters());
    Form1->OpenFile1Click(nullptr);
    expectPostersOpen();
    EXPECT_EQ(newBoxTexts(), (std::vector<std::string>{kOpenQuestion, kOpenQuestion, kOpenQuestion}));
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(SheetCommandsTest, OpenOnAClosedWindowShowsItOnlyWhenAFileWasRead) {
    Form1->JobSheetModified = false;
    Form1b->Close();
    // The sheet is unchanged, so the file dialog is the first thing to come up. An empty name
    // stands for a cancelled dialog.
    host->answerFile("");
    Form1->OpenFile1Click(nullptr);
    EXPECT_FALSE(Form1b->Visible());
    EXPECT_EQ(Form1b->Label27->Caption(), "new");

    host->answerFile(posters());
    Form1->OpenFile1Click(nullptr);
    expectPostersOpen();
    EXPECT_TRUE(Form1->JobSheetOpen);
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{});
}

// The save question comes before the file is looked for.
TEST_F(SheetCommandsTest, RecentFileEntriesOpenTheirFileOrReportItGone) {
    // Entries count from 1 but this list from 0: entry 1 is posters(), entry 2 a file that does
    // not exist and entry 3 an empty name.
    Form1->RecentFiles = {posters(), dataFolder() + "gone.pjf", "", ""};
    // A missing file and an empty entry end in the same message, and in both cases the sheet
    // survives although the user had answered No.
    for (int entry : {2, 3}) {
        host->answer(forms::mrNo);
        jobs::openRecentFile(entry);
        EXPECT_EQ(newBoxTexts().back(),
                  "File Error: Unable to find this file. This file may have been deleted or moved");
        expectSheetKept();
    }
    EXPECT_EQ(newBoxTexts().front(), kOpenQuestion);

    host->answer(forms::mrNo);
    jobs::openRecentFile(1);
    expectPostersOpen();
    EXPECT_EQ(Form1->RecentFiles[0], posters());
    EXPECT_TRUE(host->allAnswersUsed());
}

// The program closes with a changed sheet only when it was saved or the user let it go.
TEST_F(SheetCommandsTest, ExitKeepsAChangedSheetThatWasNotSaved) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        bool closes;
    } cases[] = {
        {"Cancel", [&] { host->answer(forms::mrCancel); }, false},
        {"Yes, dialog cancelled",
         [&] {
             host->answer(forms::mrYes);
             host->answerFile("");
         },
         false},
        {"No", [&] { host->answer(forms::mrNo); }, true},
        {"Yes, saved",
         [&] {
             host->answer(forms::mrYes);
             host->answerFile(defaultPath());
             host->answer(forms::mrNo);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each pass, so that every case starts with a changed sheet whatever the one
        // before did to it.
        Form1->JobSheetModified = true;
        c.answer();
        // Starts as false, so a true can only have come from the handler.
        bool canClose = false;
        Form1->FormCloseQuery(nullptr, canClose);
        EXPECT_EQ(canClose, c.closes);
        EXPECT_TRUE(host->allAnswersUsed());
    }
    EXPECT_TRUE(rtl::FileExists(defaultPath()));
}

// The job window asks about a changed sheet; a sheet that stays unsaved keeps the window open,
// one dropped is reset and the main window gets its folders and menus back.
TEST_F(SheetCommandsTest, CloseHandsTheSheetToTheJobWindowsOwnClose) {
    // Taken before closing, so that the disabled menus at the end are known to be a change.
    EXPECT_TRUE(Form1->SaveFile1->Enabled() && Form1->CloseFile1->Enabled());
    startup::run().QuietLocks = false;
    host->answer(forms::mrCancel);
    Form1->CloseFile1Click(nullptr);
    EXPECT_TRUE(startup::run().QuietLocks);
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{"Do you want to save the existing File?"});
    expectSheetKept();
    EXPECT_TRUE(Form1b->Visible());

    // After the cancelled close the sheet is still open and changed, so the same command asks
    // again.
    host->answer(forms::mrNo);
    Form1->CloseFile1Click(nullptr);
    EXPECT_FALSE(Form1b->Visible());
    EXPECT_EQ(Form1b->Edit11->Text(), "");
    EXPECT_FALSE(Form1->JobSheetOpen || Form1->JobSheetModified);
    EXPECT_FALSE(Form1->SaveFile1->Enabled() || Form1->SaveAs1->Enabled() || Form1->AddQuote1->Enabled());
    EXPECT_TRUE(Form1->tv_eg1->Enabled() && Form1->NewFolder2->Enabled());
}

}  // namespace
