/*
 * Deletes reports through the menu item and Form15 and compares the outcome with a list of slots
 * kept by the test. A deletion has to move the later slots down by one in settings.dat, in the
 * template files and in the menus together, so most tests check the settings and the files side by
 * side. Others let another copy change settings.dat while the dialog is open, or make a rename or
 * the settings write fail, and then expect the earlier state back. deleteChoice takes the list
 * item counted from 0, while slot numbers count from 1.
 */
#include "paperwork/text/report_slots_fixture.h"

#include "rtl/file_system.h"
#include "startup/run_state.h"

#include <random>

namespace report_slots_test {
namespace {

// The three samples differ in kind: \"Y\" and the empty kind are graphic reports and \"#\" is a
// text one, so a move mixes slots with different sets of files.
const Slot kQuote{"Quote", "Y", "Use Quote Variables"};
const Slot kLetter{"Quote Letter", "#", "Use Quote Variables"};
const Slot kInvoice{"Tax Invoice", "", "Use Job Variables"};

// Variable types alternate between neighbours, so one that stayed behind while its title moved
// would show up. After slot 1 is deleted, for example, \"Report 2\" must bring \"Use Quote
// Variables\" into slot 1.
std::vector<Slot> twelve(const std::string& kind) {
    std::vector<Slot> slots;
    for (int n = 1; n <= 12; ++n)
        slots.push_back({"Report " + std::to_string(n), kind, n % 2 ? "Use Job Variables" : "Use Quote Variables"});
    return slots;
}

// Gives the slots expected after a deletion. k counts from 1 and must name an existing slot: k = 3
// erases index 2. The list is taken by value, so the caller's own stays whole for later checks.
std::vector<Slot> without(std::vector<Slot> slots, int k) {
    slots.erase(slots.begin() + (k - 1));
    return slots;
}

// Only "#" makes a text report; a free slot's menu items are hidden whatever its kind and variable
// type hold.
TEST_F(ReportSlotsTest, TheTableAsReadGivesEachSlotItsKindAndMenuItems) {
    // \"#x\" is there to show that the kind is compared as a whole and not by its first character.
    defineSlots({{"Quote", ""}, {"Quote Letter", "#"}, {"Tax Invoice", "Y"}, {"Order", "#x"}});
    // Slot 5 gets the text kind but no title, which makes it a free slot with leftover data.
    startup::reportSlotTable().ReportSlotKind[4] = "#";
    // Writing and reading back makes the table and the menus come from settings.dat, not from the
    // assignments above.
    startup::settingswrite();
    startup::settingsread2();
    const startup::ReportSlotTable& t = startup::reportSlotTable();
    const bool text[] = {false, true, false, false, true};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(startup::isTextReport(t.ReportSlotKind[i]), text[i]) << i;
    const startup::MainMenus menus = startup::mainMenus();
    EXPECT_EQ(menus.rep[1]->Caption(), "Quote Letter...");
    EXPECT_EQ(menus.pep[1]->Caption(), "Print/Edit Quote Letter...");
    EXPECT_TRUE(menus.rep[3]->Visible() && menus.pep[3]->Visible());
    EXPECT_EQ(menus.rep[4]->Caption(), "...");
    EXPECT_EQ(menus.pep[4]->Caption(), "Print/Edit ...");
    // isTextReport is true for slot 5, yet its items stay hidden, because the missing title
    // decides that.
    EXPECT_FALSE(menus.rep[4]->Visible() || menus.pep[4]->Visible());
}

// Each moved slot keeps its title, kind, variable type, templates and pictures; the freed slot's
// menu items read "..." and "Print/Edit ..." and are hidden.
TEST_F(ReportSlotsTest, DeletingASlotMovesEveryLaterSlotDownWithItsFiles) {
    struct Case {
        const char* what;
        std::vector<Slot> slots;
        int k;
    } cases[] = {
        {"slot 1 of three", {kQuote, kLetter, kInvoice}, 1},
        {"the last used slot", {kQuote, kLetter, kInvoice}, 3},
        {"a text slot between graphic ones", {kQuote, kLetter, kInvoice}, 2},
        {"slot 12 of twelve", twelve("#"), 12},
    };
    for (const Case& c : cases) {
        defineSlots(c.slots);
        // k counts slots from 1 and the list's items count from 0, hence the minus one.
        const auto boxes = host->boxTextsDuring([&] { deleteChoice(c.k - 1, {}); });
        const std::vector<Slot> left = without(c.slots, c.k);
        EXPECT_EQ(boxes, std::vector<std::string>{"Are you sure you want to delete the " + c.slots[c.k - 1].title +
                                                  " report?"})
            << c.what;
        EXPECT_EQ(slotsOnFile(), left) << c.what;
        EXPECT_EQ(slotFilesOnDisk(), filesOf(left)) << c.what;
        // The number of slots left is also the index of the slot just freed. Deleting one of three
        // leaves two, so index 2, slot 3, must be hidden and index 1 must still be visible.
        const std::size_t freed = left.size();
        const startup::MainMenus menus = startup::mainMenus();
        EXPECT_EQ(menus.rep[freed]->Caption(), "...") << c.what;
        EXPECT_EQ(menus.pep[freed]->Caption(), "Print/Edit ...") << c.what;
        EXPECT_FALSE(menus.rep[freed]->Visible() || menus.pep[freed]->Visible()) << c.what;
        EXPECT_TRUE(menus.pep[freed - 1]->Visible()) << c.what;
        // Checks the first menu item against the list. When slot 1 of three is deleted it must
        // change to \"Print/Edit Quote Letter...\"; in the other cases it keeps its caption.
        EXPECT_EQ(menus.pep[0]->Caption(), "Print/Edit " + left[0].title + "...") << c.what;
    }
}

TEST_F(ReportSlotsTest, AnySlotOfTwelveGraphicOrTwelveTextSlotsLeavesElevenInOrder) {
    for (const std::string kind : {"Y", "#"}) {
        for (int k = 1; k <= 12; ++k) {
            // The twelve slots are defined again for each k, since the deletion before left
            // eleven.
            defineSlots(twelve(kind));
            deleteChoice(k - 1, {});
            const std::vector<Slot> left = without(twelve(kind), k);
            EXPECT_EQ(slotsOnFile(), left) << kind << " " << k;
            EXPECT_EQ(slotFilesOnDisk(), filesOf(left)) << kind << " " << k;
        }
    }
}

// The designer's backups keep their numbers; stray files of free slots move down with the rest.
TEST_F(ReportSlotsTest, BackupsStayAndStrayFilesAboveTheLastSlotMoveDown) {
    defineSlots({kQuote, kLetter});
    writeBytes(dataFolder() + "admin_1.bak", "backup 1");
    // Slot 4 is not in use, but its file still moves to admin3a.rtf when slot 1 is deleted: the
    // renaming goes by slot number and not by the last used slot.
    writeBytes(dataFolder() + "admin4a.rtf", "stray 4a");
    deleteChoice(0, {});
    // The expected files are those of the letter in slot 1, plus the backup under its old name and
    // the stray file one number lower.
    auto expected = filesOf({kLetter});
    expected["admin_1.bak"] = "backup 1";
    expected["admin3a.rtf"] = "stray 4a";
    EXPECT_EQ(slotFilesOnDisk(), expected);
}

TEST_F(ReportSlotsTest, TheChoiceIsCheckedAsItChangesAndAtOk) {
    // item is the list index to choose, or -1 when typed is entered as text instead. deleted is
    // the slot expected to go, counted from 1.
    struct Case {
        const char* what;
        std::vector<Slot> slots;
        int item;  // -1: typed
        std::string typed;
        int answer;
        std::vector<std::string> boxes;
        int deleted;  // 0: nothing changes
    } cases[] = {
        {"typed, not an item",
         {kQuote, kLetter},
         -1,
         "Quote Lett",
         forms::mrYes,
         {"Invalid Input for Report", "Invalid Input, please select a report from the drop down list"},
         0},
        {"typed exactly as an item",
         {kQuote, kLetter},
         -1,
         "Quote Letter",
         forms::mrYes,
         {"Are you sure you want to delete the Quote Letter report?"},
         2},
        {"a report titled Please Select...",
         {kQuote, {"Please Select...", "Y"}},
         1,
         {},
         forms::mrYes,
         {"Invalid Input for Variable"},
         0},
        {"a report titled Please select...",
         {kQuote, {"Please select...", "#"}},
         1,
         {},
         forms::mrYes,
         {"Invalid Input for Variable"},
         0},
        {"No at the confirmation",
         {kQuote, kLetter},
         0,
         {},
         forms::mrNo,
         {"Are you sure you want to delete the Quote report?"},
         0},
    };
    // Text that matches no item is refused twice, once as it changes and once at OK. The two
    // titles that read like the list's prompt are refused with one box and no confirmation, so
    // those reports stay.
    for (const Case& c : cases) {
        defineSlots(c.slots);
        // The snapshots are taken after the slots are defined, so a refused choice can be compared
        // byte for byte.
        const std::string settingsBefore = bytesOf(settingsPath());
        const auto filesBefore = slotFilesOnDisk();
        EXPECT_EQ(host->boxTextsDuring([&] { deleteChoice(c.item, c.typed, c.answer); }), c.boxes) << c.what;
        if (c.deleted) {
            EXPECT_EQ(slotsOnFile(), without(c.slots, c.deleted)) << c.what;
        } else {
            EXPECT_EQ(bytesOf(settingsPath()), settingsBefore) << c.what;
            EXPECT_EQ(slotFilesOnDisk(), filesBefore) << c.what;
        }
    }
}

TEST_F(ReportSlotsTest, TheSecondOfTwoSlotsWithOneTitleIsTheOneDeleted) {
    // Both reports have the same title, kind and variable type, so the tags are what tells them
    // apart. A deletion that looked the title up would remove the first one instead.
    Slot first = kQuote, second = kQuote, third = kInvoice;
    first.tag = "first";
    second.tag = "second";
    defineSlots({first, second, third});
    deleteChoice(1, {});
    EXPECT_EQ(slotsOnFile(), (std::vector<Slot>{first, third}));
    EXPECT_EQ(slotFilesOnDisk(), filesOf({first, third}));
}

// Another copy of the program saved a fourth report after this copy filled the list.
TEST_F(ReportSlotsTest, AReportAnotherCopyAddedMovesDownWithItsFiles) {
    defineSlots({kQuote, kLetter, kInvoice});
    const Slot added{"Price Letter", "#", "Use Quote Variables"};
    host->onModal("Form15", [&](forms::TForm&) {
        // The other copy's save is played in this process: the table is changed, written out and
        // then put back, so that this copy still knows three reports while settings.dat holds
        // four.
        startup::ReportSlotTable ours = startup::reportSlotTable();
        startup::reportSlotTable().ReportSlotTitle[3] = added.title;
        startup::reportSlotTable().ReportSlotKind[3] = added.kind;
        startup::reportSlotTable().ReportVariableType[3] = added.variableType;
        startup::settingswrite();
        writeSlotFiles(4, added);
        startup::reportSlotTable() = ours;
        Form15->ComboBox1->userSelect(0);
        Form15->Button1->userClick();
        host->answer(forms::mrYes);
    });
    Form1->DeleteAReport1->userClick();
    // The added report was in slot 4 on disk and must end in slot 3, so the deletion has to work
    // from the settings as they are in the file.
    const std::vector<Slot> left{kLetter, kInvoice, added};
    EXPECT_EQ(slotsOnFile(), left);
    EXPECT_EQ(slotFilesOnDisk(), filesOf(left));
    // Index 2 is slot 3. The menu must show a title that this copy did not have when the dialog
    // opened.
    EXPECT_EQ(startup::mainMenus().rep[2]->Caption(), "Price Letter...");
}

// Another copy deleted the first report meanwhile: its slot holds another title now.
TEST_F(ReportSlotsTest, WhenTheChosenSlotHoldsAnotherTitleNowNothingIsDeleted) {
    defineSlots({kQuote, kLetter, kInvoice});
    host->onModal("Form15", [&](forms::TForm&) {
        startup::ReportSlotTable ours = startup::reportSlotTable();
        startup::ReportSlotTable& t = startup::reportSlotTable();
        // Moves titles and kinds down by one, as a deletion of slot 1 would. The last index read
        // is 11, slot 12, which is free here. Settings.dat then has \"Quote Letter\" in slot 1
        // while this copy's list still offers \"Quote\" there.
        for (std::size_t i = 0; i < 11; ++i) {
            t.ReportSlotTitle[i] = t.ReportSlotTitle[i + 1];
            t.ReportSlotKind[i] = t.ReportSlotKind[i + 1];
        }
        startup::settingswrite();
        t = ours;
        Form15->ComboBox1->userSelect(0);
        Form15->Button1->userClick();
        host->answer(forms::mrYes);
    });
    const auto filesBefore = slotFilesOnDisk();
    std::string settingsBefore;
    // The settings are captured when the confirmation appears. The other copy writes inside the
    // Form15 handler, so a snapshot from before the click would hold the state before their
    // change.
    host->onBox = [&](const forms::MessageRequest& r) {
        if (r.text.rfind("Are you sure", 0) == 0) settingsBefore = bytesOf(settingsPath());
    };
    const auto boxes = host->boxTextsDuring([&] { Form1->DeleteAReport1->userClick(); });
    // The user still confirms the title seen in the list; the mismatch is reported after that, and
    // nothing is deleted.
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"Are you sure you want to delete the Quote report?", kReportsChangedText}));
    EXPECT_EQ(bytesOf(settingsPath()), settingsBefore);
    EXPECT_EQ(slotFilesOnDisk(), filesBefore);
}

// A directory where slot 3's template must go stops the deletion after many renames: all are
// undone, and the box names the file.
TEST_F(ReportSlotsTest, ARenameThatFailsUndoesEveryRenameAndChangesNothing) {
    defineSlots({kQuote, kLetter, kInvoice});
    // Slot 2 is a text report and has no admin_2.dat, so the name is free for the directory. The
    // invoice's admin_3.dat has to move there when slot 1 goes, and that rename fails.
    rtl::CreateDir(dataFolder() + "admin_2.dat");
    const std::string settingsBefore = bytesOf(settingsPath());
    const auto filesBefore = slotFilesOnDisk();
    const auto boxes = host->boxTextsDuring([&] { deleteChoice(0, {}); });
    ASSERT_EQ(boxes.size(), 2u);
    // The box must name both ends of the failed rename, the file that was to move and the name it
    // was to get.
    EXPECT_NE(boxes[1].find("\"" + dataFolder() + "admin_3.dat\""), std::string::npos) << boxes[1];
    EXPECT_NE(boxes[1].find("\"" + dataFolder() + "admin_2.dat\""), std::string::npos) << boxes[1];
    EXPECT_EQ(bytesOf(settingsPath()), settingsBefore);
    EXPECT_EQ(slotFilesOnDisk(), filesBefore);
    // The table and the menus must be back as well. A table left shifted would be written to
    // settings.dat by a later save while the files kept their old numbers.
    EXPECT_EQ(startup::reportSlotTable().ReportSlotTitle[0], "Quote");
    EXPECT_EQ(startup::mainMenus().pep[2]->Caption(), "Print/Edit Tax Invoice...");
    EXPECT_TRUE(startup::mainMenus().pep[2]->Visible());
    // The lock must be released after a failure too, or the next change would find the settings
    // locked.
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "costsettings.lok"));
}

TEST_F(ReportSlotsTest, ASettingsWriteThatFailsUndoesTheRenames) {
    defineSlots({kQuote, kLetter, kInvoice});
    rtl::DeleteFile(dataFolder() + "settings.bak");
    // A directory in place of settings.bak makes the settings write fail, this time with the
    // template files themselves free to move.
    rtl::CreateDir(dataFolder() + "settings.bak");
    const std::string settingsBefore = bytesOf(settingsPath());
    const auto filesBefore = slotFilesOnDisk();
    const auto boxes = host->boxTextsDuring([&] { deleteChoice(0, {}); });
    EXPECT_EQ(boxes.size(), 2u);  // the confirmation and the write's error
    EXPECT_EQ(bytesOf(settingsPath()), settingsBefore);
    EXPECT_EQ(slotFilesOnDisk(), filesBefore);
    EXPECT_EQ(startup::reportSlotTable().ReportSlotTitle[0], "Quote");
    EXPECT_EQ(startup::mainMenus().rep[0]->Caption(), "Quote...");
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "costsettings.lok"));
}

// Creates take the next free slot and deletes close the gap: the used slots stay 1..M.
TEST_F(ReportSlotsTest, UsedSlotsStayWithoutGapsAcrossCreatesAndDeletes) {
    // The model lists the reports that should exist, in slot order. Each step changes it and the
    // program in the same way and then compares the two.
    std::vector<Slot> model;
    defineSlots(model);
    // The fixed seed gives the same sequence in each run, so a failing step can be repeated.
    std::mt19937 random(78);
    int made = 0;
    for (int step = 0; step < 40; ++step) {
        // An empty model must create and a full one must delete. In between, two of three random
        // remainders lead to a create, so the number of slots tends to grow.
        if (model.empty() || (model.size() < 12 && random() % 3 != 0)) {
            ASSERT_TRUE(Form1->nextFreeReportSlot());
            const int n = startup::run().CurrentReportSlot;
            // With no gaps the next free slot follows the last used one: three reports in the
            // model mean slot 4.
            ASSERT_EQ(n, static_cast<int>(model.size()) + 1);
            // The running number keeps titles unique across the test, so an old report cannot pass
            // for a new one that took over its slot.
            const Slot s{"R" + std::to_string(++made), random() % 2 ? "#" : "Y", "Use Job Variables"};
            writeSlotFiles(n, s);
            // Title, kind, variable type and menu items are set inside the one callback, so they
            // are saved as a single change. The slot number is lowered by one for the table, while
            // setReportMenuItems takes it as it is.
            startup::saveSettingsChange([&] {
                startup::ReportSlotTable& t = startup::reportSlotTable();
                t.ReportSlotTitle[static_cast<std::size_t>(n - 1)] = s.title;
                t.ReportSlotKind[static_cast<std::size_t>(n - 1)] = s.kind;
                t.ReportVariableType[static_cast<std::size_t>(n - 1)] = s.variableType;
                startup::setReportMenuItems(n, s.title);
                return true;
            });
            model.push_back(s);
        } else {
            // The model is not empty in this branch, so the remainder is a valid index. It serves
            // as the list item and as the position to erase.
            const int item = static_cast<int>(random() % model.size());
            deleteChoice(item, {});
            model.erase(model.begin() + item);
        }
        // ASSERT ends the test at the first difference, because later steps would build on a state
        // that no longer matches the model.
        ASSERT_EQ(slotsOnFile(), model) << "step " << step;
        ASSERT_EQ(slotFilesOnDisk(), filesOf(model)) << "step " << step;
    }
}

}  // namespace
}  // namespace report_slots_test
