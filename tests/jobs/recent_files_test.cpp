#include "jobs/recent_files.h"
#include "forms/menus.h"
#include "jobs_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using Entries = std::array<std::string, 4>;

class RecentFilesTest : public jobs_test::JobsTest {
protected:
    // The path reaches the list through the dialog's FileName, so it must be set before menusave()
    // runs.
    void save(const std::string& path) {
        Form1->SaveDialog1->FileName = path;
        jobs::menusave();
    }
    std::string history() const { return bytesOf(dataFolder() + "history.dat"); }
    // Ordered like the entries, so index 0 is the menu's first item.
    static std::array<bool, 4> shown() {
        return {Form1->Filename11->Visible(), Form1->Filename21->Visible(), Form1->Filename31->Visible(),
                Form1->Filename41->Visible()};
    }
};

TEST_F(RecentFilesTest, SavingMovesTheFileToTheTop) {
    struct Case {
        Entries before;
        std::string saved;
        Entries after;
        std::string file;
    };
    // A saved path leaves its old place and goes on top, and entries that stood above it move down
    // one: /c in third place pushes /a and /b down while /d stays. A new path pushes the fourth
    // entry out, or the gap there.
    const Case cases[] = {
        {{"/a", "/b", "/c", "/d"}, "/c", {"/c", "/a", "/b", "/d"}, "/c\r\n/a\r\n/b\r\n/d\r\n"},
        {{"/a", "/b", "/c", "/d"}, "/e", {"/e", "/a", "/b", "/c"}, "/e\r\n/a\r\n/b\r\n/c\r\n"},
        {{"/a", "/b", "/c", "/d"}, "/a", {"/a", "/b", "/c", "/d"}, "/a\r\n/b\r\n/c\r\n/d\r\n"},
        // The gap of a file missing at start-up stays in place; only entries are written.
        {{"/a", "", "/c", ""}, "/e", {"/e", "/a", "", "/c"}, "/e\r\n/a\r\n/c\r\n"},
        // Paths are compared as exact text.
        {{"/A", "", "", ""}, "/a", {"/a", "/A", "", ""}, "/a\r\n/A\r\n"},
    };
    for (const Case& c : cases) {
        // Set directly, so that no case depends on the list the case before it left.
        Form1->RecentFiles = c.before;
        save(c.saved);
        EXPECT_EQ(Form1->RecentFiles, c.after) << c.saved;
        EXPECT_EQ(history(), c.file) << c.saved;
    }
}

TEST_F(RecentFilesTest, AFifthSaveKeepsTheFourMostRecent) {
    for (const char* path : {"/j1.pjf", "/j2.pjf", "/j3.pjf", "/j4.pjf", "/j5.pjf"}) save(path);
    EXPECT_EQ(history(), "/j5.pjf\r\n/j4.pjf\r\n/j3.pjf\r\n/j2.pjf\r\n");
    // After five saves j1 has dropped out and j2 is the oldest left. The number in the caption is
    // the index plus 1.
    EXPECT_EQ(Form1->Filename41->Caption(), "4. /j2.pjf");
}

// The menu follows the entries after every save, not only at start-up.
TEST_F(RecentFilesTest, MenuItemsShowExactlyTheEntries) {
    EXPECT_EQ(shown(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_FALSE(Form1->N4->Visible());

    const std::string longPath = "/home/print shops/jobs/acme holdings/2024/spring/Flyers5.pjf";
    // Guards the length the caption check relies on, should the path be edited: this one must be
    // long enough to be shortened.
    ASSERT_EQ(longPath.size(), 60u);
    save(longPath);
    EXPECT_EQ(shown(), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_TRUE(Form1->N4->Visible());
    // Shortening takes out the middle folders and keeps the file name whole.
    EXPECT_EQ(Form1->Filename11->Caption(), "1. /home/... /Flyers5.pjf");

    // Saving /d moves it from fourth to first and pushes the gap from third to fourth, giving /d,
    // /a, /b and an empty entry. The fourth item must then be hidden and its caption hold no old
    // path.
    Form1->RecentFiles = {"/a", "/b", "", "/d"};
    save("/d");
    EXPECT_EQ(shown(), (std::array<bool, 4>{true, true, true, false}));
    EXPECT_EQ(Form1->Filename41->Caption(), "4. ");
    EXPECT_EQ(Form1->Filename21->Caption(), "2. /a");
}

// Lines that start with "/gone" stand for job files moved or deleted since they were saved.
bool present(const std::string& path) { return !path.empty() && path.rfind("/gone", 0) != 0; }

TEST(RecentFilesRead, TheFirstFourLinesAreTheEntriesWithGapsForMissingFiles) {
    struct Case {
        const char* name;
        std::string bytes;
        Entries entries;
    };
    // CR ends a line with or without LF after it, while LF alone does not. A last line without an
    // ending still counts, and nothing after Ctrl-Z is read. A missing file leaves a gap instead
    // of moving later entries up, so /c stays third.
    const Case cases[] = {
        {"four entries", "/a\r\n/b\r\n/c\r\n/d\r\n", {"/a", "/b", "/c", "/d"}},
        {"lines past the fourth are not read", "/a\r\n/b\r\n/c\r\n/d\r\n/e\r\n", {"/a", "/b", "/c", "/d"}},
        {"a missing file keeps the numbers after it", "/a\r\n/gone\r\n/c\r\n", {"/a", "", "/c", ""}},
        {"an empty line is a gap", "\r\n/b\r\n", {"", "/b", "", ""}},
        {"a lone LF stays in the path", "/a\nb\r\n/c", {"/a\nb", "/c", "", ""}},
        {"a lone CR ends a line", "/a\r/b\r\n", {"/a", "/b", "", ""}},
        {"Ctrl-Z ends the file", "/a\r\n\x1a/b\r\n", {"/a", "", "", ""}},
        {"an empty file", "", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file check is passed in, so no job files need to exist for the test.
        const jobs::RecentFileList entries = jobs::readRecentFiles(c.bytes, present);
        EXPECT_EQ(entries, c.entries);
        // What the save writes for them reads back with the gaps closed.
        Entries closed{};
        // Entries /a, gap, /c, gap become /a, /c and two empty ones, because the written text has
        // no line for a gap.
        std::copy_if(entries.begin(), entries.end(), closed.begin(), [](const std::string& e) { return !e.empty(); });
        EXPECT_EQ(jobs::readRecentFiles(jobs::recentFilesText(entries), present), closed);
    }
}

}  // namespace
