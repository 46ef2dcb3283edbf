/*
 * Tests moving the data folder, first through the functions that rewrite job lists and compute
 * progress, then through the windows. A test picks a folder, which fills Form4's Edit1 and sets
 * DataFolderChanged, queues the answers in the order the questions will come, and runs the move
 * with one timer tick. The checks then compare folder contents, the messages and the folder named
 * in path.dat, which changes only when the new folder can be used. FolderMoveStarted outlives a
 * move, so a test that runs a second one resets it first.
 */
#include "startup/data_folder_move.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "jobs/jobs_fixture.h"
#include "startup/path_file.h"
#include "windows/settings/form22.h"
#include "windows/settings/form26.h"
#include "windows/settings/form4.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using jobs_test::JobsTest;

// Lines split by CR LF, for the job lists the move writes.
std::vector<std::string> crLfLines(const std::string& bytes) {
    // Text after the last CR LF is dropped, and a lone LF stays inside its line. A list whose last
    // line is unterminated therefore comes back one line short.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

// The two numbers passed to repointJobList are the lines in a record and the position, counted
// from 1, of the path line: 10 and 10 for the job list, 8 and 1 for the work in progress.
TEST(JobListRepoint, OnlyThePathLineChangesAndCutRecordsAreCompleted) {
    // Two whole records and five lines of a third, the old folder also in a line that is no path.
    std::string list;
    for (int r = 0; r < 2; ++r)
        for (int k = 1; k <= 10; ++k)
            list += k == 10 ? "/old/A10" + std::to_string(r) + ".pjf||Current Quotes and Jobs\r\n"
                            : (k == 3 ? "/old/ by anna" : "line" + std::to_string(k)) + std::string("\r\n");
    // The fourth line holds a lone LF and the fifth has no line end, the two ways a cut record can
    // be miscounted.
    list += "1\r\n2\r\n3\r\n4\nstill 4\r\n5";
    const std::vector<std::string> lines = crLfLines(startup::repointJobList(list, 10, 10, "/old/", "/new/"));
    // Two records of 10 lines and 5 of a third make 25, completed to 30 with empty lines.
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[9], "/new/A100.pjf||Current Quotes and Jobs");
    EXPECT_EQ(lines[19], "/new/A101.pjf||Current Quotes and Jobs");
    EXPECT_EQ(lines[2], "/old/ by anna");
    EXPECT_EQ(lines[23], "4\nstill 4");
    EXPECT_EQ(lines[24], "5");
    for (std::size_t i = 25; i < 30; ++i) EXPECT_EQ(lines[i], "") << i;

    // The work-in-progress list: its first line is the path; the list ends at a Ctrl-Z.
    const std::vector<std::string> wip = crLfLines(
        startup::repointJobList("/old/x.pjf\r\n/old/finish\r\n\x1a/old/y.pjf\r\n", 8, 1, "/old/", "/new/"));
    // Two lines come before the Ctrl-Z and six empty ones complete the record to eight; the path
    // behind the Ctrl-Z is gone.
    EXPECT_EQ(wip, (std::vector<std::string>{"/new/x.pjf", "/old/finish", "", "", "", "", "", ""}));
    // An empty list stays empty and is not completed to a blank record.
    EXPECT_EQ(startup::repointJobList("", 10, 10, "/old/", "/new/"), "");
}

TEST(JobListRepoint, TheBarReachesAHundredAtTheLastFile) {
    // The first argument is the file's index from 0, measured against the last index: file 1 of 3
    // gives 1 * 100 / 2 = 50. A single file has a last index of 0 and counts as 100 without that
    // division.
    EXPECT_EQ(startup::moveProgress(0, 1), 100);
    EXPECT_EQ(startup::moveProgress(0, 3), 0);
    EXPECT_EQ(startup::moveProgress(1, 3), 50);
    EXPECT_EQ(startup::moveProgress(2, 3), 100);
}

// A filled data folder that path.dat, Edit1 and PreviousDataFolder agree on, so no move is pending
// when a test begins. The helpers play the user's two steps: pick chooses a folder, confirmAndMove
// carries the move out.
class FolderMoveTest : public JobsTest {
protected:
    FolderMoveTest() {
        startup::run().PreviousDataFolder = dataFolder();
        Form4->Edit1->setText(dataFolder());
        // The two lists differ in layout: joblist3.dat has ten lines a record with the path last,
        // joblist.dat eight with the path first.
        writeBytes(dataFolder() + "joblist3.dat", record("A100.pjf") + record("A101.pjf"));
        writeBytes(dataFolder() + "joblist.dat", dataFolder() + "A100.pjf\r\n5.00pm 5/03/2024\r\nanna\r\n100\r\nFlyers"
                                                                 "\r\nAcme\r\nAnn\r\n120.00\r\n");
        // The job files contain their own names, so a copy stored under the wrong name shows up
        // when the contents are compared.
        for (const char* job : {"A100.pjf", "A101.pjf", "A102.pjf"}) writeBytes(dataFolder() + job, job);
        writeBytes(dataFolder() + "costsettings.lok", "The Settings file is locked by someone.\r\n");
        startup::writepath();
        // Taken once all the files above exist; the tests compare both folders with it.
        before_ = snapshot(dataFolder());
    }

    // The parent of the data folder, ending in a delimiter: "/t/data/" becomes "/t/data" and then
    // "/t/". Without removing the delimiter first, ExtractFilePath would return the data folder
    // itself.
    std::string base() const { return rtl::ExtractFilePath(rtl::ExcludeTrailingPathDelimiter(dataFolder())); }
    std::string record(const std::string& job) const {
        return "100\r\n05/03/24||5.00pm 5/03/2024\r\nanna\r\n\r\nAcme\r\nAnn\r\nFlyers\r\nJob\r\nYes\r\n" +
               dataFolder() + job + "||Current Quotes and Jobs\r\n";
    }
    // Maps file names to their bytes, so one comparison of two snapshots finds missing, extra and
    // altered files.
    static std::map<std::string, std::string> snapshot(const std::string& folder) {
        std::map<std::string, std::string> files;
        for (const std::string& name : rtl::ListFiles(folder, "*")) files[name] = rtl::readWholeFile(folder + name);
        return files;
    }
    std::string pathFileFolder() const { return startup::readPathFile(startup::pathFilePath()).dataFolderLine; }

    // The picker opened from "Select Directory Location...", the folder opened and OK pressed.
    void pick(const std::string& folder) {
        // The script has to be queued before the click, because the click does not return until
        // the picker has closed.
        host->onModal("TForm22", [folder](forms::TForm&) {
            Form22->DirectoryListBox1->setDirectory(folder);
            Form22->setModalResult(forms::mrOk);
        });
        Form4->Button75->Click();
    }
    // The Settings Details window's OK, as far as the move goes: path.dat written, the progress
    // window shown, the move at its timer's first tick.
    void confirmAndMove() {
        // The tick is called directly, so the move has finished when this returns and no test
        // waits for a timer. Answers must be queued before the call.
        startup::writepath();
        Form26->Show();
        ASSERT_TRUE(Form26->Timer1->Enabled());
        Form26->Timer1Timer(nullptr);
    }

    std::map<std::string, std::string> before_;
};

TEST_F(FolderMoveTest, ThePickerChoosesTheOpenedFolderAndCancelChangesNothing) {
    host->onModal("TForm22", [](forms::TForm& f) { f.setModalResult(forms::mrCancel); });
    Form4->Button75->Click();
    EXPECT_EQ(Form4->Edit1->Text(), dataFolder());
    EXPECT_FALSE(startup::run().DataFolderChanged);

    rtl::CreateDir(base() + "new");
    // The folder is picked without a trailing delimiter, and Edit1 receives it with one.
    pick(base() + "new");
    EXPECT_EQ(Form4->Edit1->Text(), base() + "new/");
    EXPECT_TRUE(startup::run().DataFolderChanged);
    EXPECT_TRUE(startup::run().SettingsChanged);
    // While the move is pending path.dat keeps the folder that holds the data.
    startup::writepath();
    EXPECT_EQ(pathFileFolder(), dataFolder());

    // Picking the folder in use again withdraws the pending move, even when it is written without
    // its delimiter.
    pick(rtl::ExcludeTrailingPathDelimiter(dataFolder()));
    EXPECT_FALSE(startup::run().DataFolderChanged);
}

TEST_F(FolderMoveTest, YesCopiesEveryFileButTheLocksAndPointsPathFileAtTheNewFolder) {
    const std::string target = base() + "new/";
    rtl::CreateDir(target);
    pick(target);
    // Yes is for the question whether to copy, OK for the closing note.
    host->answer(forms::mrYes);
    host->answer(forms::mrOk);
    confirmAndMove();

    const std::vector<std::string> texts = host->boxTexts();
    ASSERT_EQ(texts.size(), 2u);
    // Searching backwards from position 0 can only match at the start, so this checks how the
    // question begins and leaves the rest open.
    EXPECT_EQ(texts[0].rfind("Do you want to copy your existing files to the " + target + " folder.", 0), 0u);
    EXPECT_EQ(texts[1], "Please note your data files have been copied to '" + target +
                            "' folder. You may want to delete your old files from the '" + dataFolder() +
                            "' location.\n\rYou MUST close down this program, then restart Pressvane or Digivane for "
                            "this change to be effective.");
    // The files are copied, not moved: the old folder, lock file included, is unchanged.
    EXPECT_EQ(snapshot(dataFolder()), before_);
    std::map<std::string, std::string> moved = snapshot(target);
    EXPECT_EQ(moved.count("costsettings.lok"), 0u);
    for (const auto& [name, bytes] : before_) {
        if (name == "costsettings.lok") continue;
        ASSERT_EQ(moved.count(name), 1u) << name;
        // These two lists contain paths and so differ from their originals; their path lines are
        // checked below.
        if (name != "joblist3.dat" && name != "joblist.dat") {
            EXPECT_EQ(moved[name], bytes) << name;
        }
    }
    EXPECT_EQ(crLfLines(moved["joblist3.dat"])[9], target + "A100.pjf||Current Quotes and Jobs");
    EXPECT_EQ(crLfLines(moved["joblist.dat"])[0], target + "A100.pjf");
    EXPECT_EQ(pathFileFolder(), target);
    EXPECT_EQ(Form4->Edit1->Text(), target);
    EXPECT_FALSE(Form26->Visible());
    EXPECT_EQ(Form26->ProgressBar1->Position(), 0);
    // The program closes: it would otherwise go on saving into the old folder.
    EXPECT_TRUE(forms::Application->Terminated());
}

TEST_F(FolderMoveTest, AMissingFolderIsCreatedOnYesAndAMissingParentKeepsTheOldFolder) {
    // The pick marks the folder as changed; the path written into Edit1 afterwards is the one the
    // move uses, and it does not exist yet.
    pick(base());
    Form4->Edit1->setText(base() + "made/");
    host->answer(forms::mrYes);
    host->answer(forms::mrOk);
    confirmAndMove();
    EXPECT_EQ(host->boxTexts().front(), "The folder " + base() + "made/ does not exist, do you want to create this folder?");
    EXPECT_TRUE(rtl::FileExists(base() + "made/settings.dat"));
    EXPECT_EQ(pathFileFolder(), base() + "made/");

    // Lets a second move start. The changed flag is set by hand because this time the path goes
    // into Edit1 without the picker.
    startup::run().FolderMoveStarted = false;
    startup::run().DataFolderChanged = true;
    Form4->Edit1->setText(base() + "a/b/");
    host->answer(forms::mrYes);
    host->answer(forms::mrOk);
    host->answer(forms::mrOk);
    // Counted before the second move: the box at seen is the question whether to create the
    // folder, seen + 1 the failure and seen + 2 the closing note.
    const std::size_t seen = host->boxTexts().size();
    Form26->Show();
    Form26->Timer1Timer(nullptr);
    const std::vector<std::string> texts = host->boxTexts();
    ASSERT_EQ(texts.size(), seen + 3);
    EXPECT_EQ(texts[seen + 1], "Cannot create folder " + base() + "a/b/");
    EXPECT_EQ(Form4->Edit1->Text(), dataFolder());
    // Only the last level of a path is created. With "a" missing, "a/b/" fails and leaves no
    // half-made "a" behind.
    EXPECT_FALSE(rtl::DirectoryExists(base() + "a"));
}

TEST_F(FolderMoveTest, NoCopiesNothingAndPointsOnlyAtAFolderHoldingAWholeSetOfDataFiles) {
    const std::string empty = base() + "empty/";
    rtl::CreateDir(empty);
    pick(empty);
    host->answer(forms::mrNo);
    host->answer(forms::mrOk);
    confirmAndMove();
    EXPECT_TRUE(rtl::ListFiles(empty, "*").empty());
    // After No, the empty folder is not taken over, because it lacks the required data files.
    EXPECT_EQ(pathFileFolder(), dataFolder());
    EXPECT_EQ(Form4->Edit1->Text(), dataFolder());
    EXPECT_NE(host->boxTexts().back().find("have not been moved"), std::string::npos);

    const std::string full = base() + "full/";
    rtl::CreateDir(full);
    // Empty files are enough here: what counts is that the required names are present, not what is
    // in them.
    for (const char* name : startup::kRequiredDataFiles) writeBytes(full + name, "");
    startup::run().FolderMoveStarted = false;
    pick(full);
    host->answer(forms::mrNo);
    host->answer(forms::mrOk);
    confirmAndMove();
    EXPECT_EQ(pathFileFolder(), full);
    EXPECT_EQ(snapshot(dataFolder()), before_);
}

TEST_F(FolderMoveTest, AFileThatFailsIsNamedAndThePathFileKeepsTheOldFolder) {
    const std::string target = base() + "new/";
    // A folder where a file is to go: that one copy fails, the others go on.
    std::filesystem::create_directories(target + "A101.pjf");
    pick(target);
    host->answer(forms::mrYes);
    host->answer(forms::mrOk);
    // One OK more than a clean copy takes, for the message about the failed file.
    host->answer(forms::mrOk);
    confirmAndMove();
    const std::vector<std::string> texts = host->boxTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "The file A101.pjf failed to transfer across");
    EXPECT_TRUE(rtl::FileExists(target + "A102.pjf"));
    // One failed file is enough to keep path.dat and Edit1 on the old folder, although the other
    // files have been copied.
    EXPECT_EQ(pathFileFolder(), dataFolder());
    EXPECT_EQ(Form4->Edit1->Text(), dataFolder());
}

TEST_F(FolderMoveTest, TheSameFolderByALinkIsNoMoveAndTicksDuringAQuestionStartNoSecond) {
    // The link's path differs as text but leads to the same directory, so the folders cannot be
    // told apart by comparing strings.
    std::filesystem::create_directory_symlink(dataFolder(), base() + "link");
    pick(base() + "link");
    EXPECT_FALSE(startup::run().DataFolderChanged);
    EXPECT_EQ(Form4->Edit1->Text(), dataFolder());
    confirmAndMove();
    EXPECT_TRUE(host->boxTexts().empty());
    EXPECT_EQ(pathFileFolder(), dataFolder());

    const std::string target = base() + "new/";
    rtl::CreateDir(target);
    startup::run().FolderMoveStarted = false;
    pick(target);
    int questions = 0;
    // Runs while a box is open and ticks the timer again, as a real timer could. If
    // FolderMoveStarted did not stop the nested tick, the copy question would come up again and
    // the count would pass 1.
    host->onBox = [&](const forms::MessageRequest& r) {
        if (r.text.starts_with("Do you want to copy")) ++questions;
        Form26->Timer1Timer(nullptr);
    };
    host->answer(forms::mrYes);
    host->answer(forms::mrOk);
    confirmAndMove();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(pathFileFolder(), target);
}

TEST_F(FolderMoveTest, CreateFolderNeedsAWholeNewPath) {
    Form22->openAt(base());
    // One OK for each of the three refusals below; the input boxes take their replies from
    // answerInput.
    for (int k = 0; k < 3; ++k) host->answer(forms::mrOk);
    host->answerInput(base());
    Form22->Button3->Click();
    // Cancelling the input leads to the same message as entering the open folder itself.
    host->answerInputCancel();
    Form22->Button3->Click();
    host->answerInput("relative/x");
    Form22->Button3->Click();
    host->answerInput(base() + "made");
    Form22->Button3->Click();
    const std::vector<std::string> texts = host->boxTexts();
    // The input prompts are recorded too: four prompts and three refusals make seven texts, with
    // the refusals at 1, 3 and 5.
    EXPECT_EQ(texts[1], "Cannot create Folder " + base());
    EXPECT_EQ(texts[3], "Cannot create Folder " + base());
    // The message shows the path with the delimiter that was added before the check.
    EXPECT_EQ(texts[5], "Cannot create Folder relative/x/");
    EXPECT_EQ(texts.size(), 7u);
    EXPECT_EQ(Form22->DirectoryListBox1->Directory(), base() + "made");
    EXPECT_TRUE(rtl::DirectoryExists(base() + "made"));
}

}  // namespace
