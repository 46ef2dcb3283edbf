/*
 * Checks how path.dat is read into the run state and the settings window, and how it is written
 * back. Its first line is the data folder, the second the user, and the next fourteen are column
 * widths. When the stored folder does not exist, readpath opens TForm69 to ask for it, so those
 * tests queue their window handlers and box answers on host before the call. A false result from
 * readpath means the program is to end.
 */
#include "startup/path_file.h"

#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "startup_fixture.h"
#include "windows/main/form69.h"
#include "windows/settings/form4.h"

#include <array>

namespace {

using startup_test::StartupTest;

class PathFileTest : public StartupTest {
protected:
    // Clears the folder so that a value found in DataFolder after readpath was put there by the
    // read, and an empty one shows that a failed read left it alone.
    PathFileTest() { startup::run().DataFolder.clear(); }

    std::string pathDat() const { return configFolder() + "/path.dat"; }
    void writePathDat(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& l : lines) bytes += l + "\r\n";
        writeBytes(pathDat(), bytes);
    }
    std::vector<std::string> pathDatLines() const { return rtl::readAllLines(pathDat()); }
};

TEST_F(PathFileTest, ReadsTheDataFolderUserAndColumnWidths) {
    // Widths start at the third line. 10, 0 and 200 are taken, while the empty line, 7x and -3
    // fall back to the defaults of their own positions: 42, 60 and 108. The eight widths with no
    // line get their defaults too.
    writePathDat({dataFolder(), "admin", "10", "0", "", "7x", "-3", "200"});
    ASSERT_TRUE(startup::readpath());
    const auto& state = startup::run();
    EXPECT_EQ(state.ConfigFolder, configFolder());
    EXPECT_EQ(state.DataFolder, dataFolder());
    EXPECT_EQ(state.UserName, "admin");
    const std::array<int, 14> widths = {10, 0, 42, 60, 108, 200, 99, 55, 40, 130, 177, 4, 4, 90};
    EXPECT_EQ(state.JobListColumnWidths, widths);
    EXPECT_EQ(Form4->Edit1->Text(), dataFolder());
    EXPECT_EQ(Form4->ComboBox25->Text(), "admin");
    EXPECT_TRUE(host->boxes().empty());
}

TEST_F(PathFileTest, TwoLinesGiveTheDefaultWidths) {
    writePathDat({dataFolder(), "JS"});
    ASSERT_TRUE(startup::readpath());
    const std::array<int, 14> widths = {49, 49, 42, 60, 108, 141, 99, 55, 40, 130, 177, 4, 4, 90};
    EXPECT_EQ(startup::run().JobListColumnWidths, widths);
}

TEST_F(PathFileTest, OneLineGivesAnEmptyUser) {
    // The bytes carry no line ending, so this also covers a last line that is not closed by CR LF.
    writeBytes(pathDat(), dataFolder());
    ASSERT_TRUE(startup::readpath());
    EXPECT_EQ(startup::run().UserName, "");
    EXPECT_EQ(startup::run().JobListColumnWidths, startup::defaultColumnWidths());
}

TEST_F(PathFileTest, TheDataFolderGetsExactlyOneFinalSeparator) {
    // dataFolder() already ends in one separator. Taking it off first lets the three spellings
    // with none, one and two separators all be compared with the same expected value.
    const std::string bare = rtl::ExcludeTrailingPathDelimiter(dataFolder());
    for (const std::string& line : {bare, bare + "/", bare + "//"}) {
        SCOPED_TRACE(line);
        writePathDat({line, "admin"});
        ASSERT_TRUE(startup::readpath());
        EXPECT_EQ(startup::run().DataFolder, dataFolder());
        EXPECT_EQ(Form4->Edit1->Text(), dataFolder());
    }
    EXPECT_EQ(startup::normaliseDataFolder("  /srv/Shop Data \t"), "/srv/Shop Data/");
    // A path made of separators alone shrinks to a single one and does not become empty.
    EXPECT_EQ(startup::normaliseDataFolder("//"), "/");
}

TEST_F(PathFileTest, AMissingPathFileEndsTheProgramAndWritesNothing) {
    // The error box needs a queued answer. The directory listing further down shows that readpath
    // does not create a path.dat to replace the one it failed to find.
    host->answer(forms::mrOk);
    EXPECT_FALSE(startup::readpath());
    ASSERT_EQ(host->boxes().size(), 1u);
    EXPECT_EQ(host->boxes()[0].request.kind, forms::TMsgDlgType::mtError);
    EXPECT_EQ(host->boxes()[0].request.buttons, forms::mbOK);
    EXPECT_EQ(host->boxTexts()[0],
              "The '" + configFolder() + "/path.dat' file could not be found. This program will terminate.");
    EXPECT_TRUE(rtl::ListFiles(configFolder(), "*").empty());
    EXPECT_EQ(startup::run().DataFolder, "");
}

TEST_F(PathFileTest, AMissingDataFolderIsAskedForUntilItExists) {
    writePathDat({home() + "/gone/", "old", "12"});
    const std::string answer = home() + "/Shop Files";
    rtl::CreateDir(answer);
    host->onModal("TForm69", [&](forms::TForm&) {
        // The folder does not exist and no name has been typed yet. The first click is stopped by
        // the name check, which leaves ModalResult at mrNone and moves the focus to Edit1. Once
        // the name is given, the second click closes the window even though the folder is still
        // wrong.
        Form69->Edit2->userSetText(home() + "/nowhere");
        Form69->Button1->userClick();
        EXPECT_EQ(Form69->ModalResult(), forms::mrNone);
        EXPECT_EQ(Form69->ActiveControl(), Form69->Edit1);
        Form69->Edit1->userSetText("Jo");
        Form69->Button1->userClick();
    });
    // readpath finds that /nowhere does not exist and opens the window a second time, with the
    // name from the first round still filled in.
    host->onModal("TForm69", [&](forms::TForm&) {
        EXPECT_EQ(Form69->Edit1->Text(), "Jo");
        Form69->Edit2->userSetText(answer);
        Form69->Button1->userClick();
    });
    host->answer(forms::mrOk);
    ASSERT_TRUE(startup::readpath());
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{"Invalid Input for Your Name"});
    // The file is rewritten with two lines only, the folder with its final separator and the name.
    // The old width 12 is gone, which is why the default widths are expected below.
    EXPECT_EQ(pathDatLines(), (std::vector<std::string>{answer + "/", "Jo"}));
    EXPECT_EQ(startup::run().DataFolder, answer + "/");
    EXPECT_EQ(startup::run().UserName, "Jo");
    EXPECT_EQ(startup::run().JobListColumnWidths, startup::defaultColumnWidths());
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(PathFileTest, TheExistenceTestRunsOnTheLineAsStored) {
    // Trimming the line would give an existing folder, but the test for existence uses it with its
    // trailing space and fails, so the window opens. The name made of one space is accepted and
    // stored untrimmed.
    writePathDat({dataFolder() + " ", "admin"});
    host->onModal("TForm69", [&](forms::TForm&) {
        Form69->Edit1->userSetText(" ");
        Form69->Edit2->userSetText(dataFolder());
        Form69->Button1->userClick();
    });
    ASSERT_TRUE(startup::readpath());
    EXPECT_EQ(pathDatLines(), (std::vector<std::string>{dataFolder(), " "}));
}

TEST_F(PathFileTest, TheMissingInformationWindowRefusesAnEmptyFolder) {
    writePathDat({home() + "/gone/", "admin"});
    host->onModal("TForm69", [&](forms::TForm&) {
        Form69->Edit1->userSetText("Jo");
        // Two spaces count as empty here. The name is valid, so the refusal comes from the folder
        // field and the focus goes to Edit2.
        Form69->Edit2->userSetText("  ");
        Form69->Button1->userClick();
        EXPECT_EQ(Form69->ModalResult(), forms::mrNone);
        EXPECT_EQ(Form69->ActiveControl(), Form69->Edit2);
        Form69->Edit2->userSetText(dataFolder());
        Form69->Button1->userClick();
    });
    host->answer(forms::mrOk);
    ASSERT_TRUE(startup::readpath());
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{"Invalid Input for Filepath for working files"});
    EXPECT_EQ(startup::run().DataFolder, dataFolder());
}

TEST_F(PathFileTest, TheUserMayEndTheProgramFromTheMissingInformationWindow) {
    const std::vector<std::string> original = {home() + "/gone/", "admin", "12"};
    const std::vector<std::function<void()>> ways = {
        [] { Form69->Button2->userClick(); },
        [] { Form69->userClose(); },
    };
    for (const auto& leave : ways) {
        writePathDat(original);
        host->onModal("TForm69", [&](forms::TForm&) {
            // Both fields hold acceptable values before the window is left, so only the way of
            // leaving it can explain that path.dat and DataFolder stay as they were.
            Form69->Edit1->userSetText("Jo");
            Form69->Edit2->userSetText(dataFolder());
            leave();
        });
        EXPECT_FALSE(startup::readpath());
        EXPECT_EQ(pathDatLines(), original);
        EXPECT_EQ(startup::run().DataFolder, "");
    }
    EXPECT_TRUE(host->boxes().empty());
}

TEST_F(PathFileTest, TheMissingInformationWindowPresetsTheDefaultFolder) {
    EXPECT_EQ(Form69->Edit2->Text(), home() + "/pjf");
    EXPECT_EQ(Form69->Label7->Caption(), "The file location of your working files. By default this was set to " +
                                             home() + "/pjf, but you may have changed this.");
    EXPECT_EQ(Form69->Button1->Caption(), "OK");
}

TEST_F(PathFileTest, WritesSixteenLines) {
    // Only two widths are stored, so the write has to fill in the other twelve from the run state:
    // 2 lines plus 14 widths make 16.
    writePathDat({dataFolder(), "admin", "10", "0"});
    ASSERT_TRUE(startup::readpath());
    startup::writepath();
    const std::vector<std::string> expected = {dataFolder(), "admin", "10", "0",   "42",  "60", "108", "141",
                                               "99",         "55",    "40", "130", "177", "4",  "4",   "90"};
    EXPECT_EQ(pathDatLines(), expected);
    EXPECT_EQ(bytesOf(pathDat()).substr(0, dataFolder().size() + 2), dataFolder() + "\r\n");
    // Nothing but path.dat may remain in the folder, so a temporary file left behind by the write
    // would fail here.
    EXPECT_EQ(rtl::ListFiles(configFolder(), "*"), std::vector<std::string>{"path.dat"});
}

TEST_F(PathFileTest, WritingFallsBackToTheRunStateForEmptyFields) {
    struct Case {
        std::string edit1, combo25, line1, line2;
    } cases[] = {
        {"", "", "/run/data/", "runner"},
        {"/srv", "Kim", "/srv", "Kim"},
        {"/mnt/Shop Data//", "", "/mnt/Shop Data//", "runner"},
    };
    // The run state is set once, outside the loop. The third case expects runner again after Kim
    // was written in the second, so writing must not copy the user field into the run state.
    startup::run().DataFolder = "/run/data/";
    startup::run().UserName = "runner";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit1);
        Form4->Edit1->setText(c.edit1);
        Form4->ComboBox25->setText(c.combo25);
        startup::writepath();
        const auto lines = pathDatLines();
        ASSERT_EQ(lines.size(), 16u);
        EXPECT_EQ(lines[0], c.line1);
        EXPECT_EQ(lines[1], c.line2);
        // An empty Edit1 is filled with the folder that was written. Text already there is stored
        // as typed: /srv gets no separator and the double one in /mnt/Shop Data// stays.
        EXPECT_EQ(Form4->Edit1->Text(), c.line1);
    }
}

TEST_F(PathFileTest, EditionMarkersCountByTheirExistence) {
    EXPECT_FALSE(startup::DigitalEdition());
    startup::readResellerEdition();
    EXPECT_FALSE(startup::run().ResellerEdition);
    // Both files are empty, so their content cannot matter. DigitalEdition sees its file without a
    // reload, while the reseller flag is only looked at after readResellerEdition has run again.
    writeBytes(configFolder() + "/sys-dll2689.dat", "");
    writeBytes(configFolder() + "/qm562955778.dll", "");
    EXPECT_TRUE(startup::DigitalEdition());
    startup::readResellerEdition();
    EXPECT_TRUE(startup::run().ResellerEdition);
}

}  // namespace
