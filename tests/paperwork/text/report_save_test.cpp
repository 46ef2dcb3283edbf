/*
 * Types a report into the editor form as a user would, presses OK and checks what the save left
 * behind: the three band files, settings.dat, the slot table in memory and the menu items. A test
 * queues a handler for the modal form first and then clicks the Form1 item, because the handler
 * runs inside that click. Slots are numbered from 1 in file names and menu items but from 0 in the
 * table, so slot 4 is index 3. Several tests change settings.dat or the data folder while the
 * editor is open, to check that a save works from what is on disk at OK and that a refused or
 * failed one leaves things as they were.
 */
#include "paperwork/text/text_report_editor_fixture.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1.h"
#include "windows/text/form14.h"
#include "paperwork/text/report_save.h"
#include "startup/settings_change.h"
#include "startup/settings_view.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <cstdio>
#include <unistd.h>

namespace paperwork_test {
namespace {

// The same text is typed into ComboBox1 and later read back from the slot's ReportVariableType, so
// it must match the program's wording exactly.
constexpr const char* kQuote = "Use Quote Variables";
constexpr const char* kJob = "Use Job Variables";

class ReportSaveTest : public TextReportEditorTest {
protected:
    // OpenfromJobList1 is enabled while no job is open. Disabling it here makes the program act as
    // if one were, which keeps the sample job hint out of the box lists that the tests compare.
    ReportSaveTest() {
        host->setAutoOk(true);
        Form1->OpenfromJobList1->setEnabled(false);
    }

    // Reports > Add a Report > "Create Manually...": the title and type typed, the bands written,
    // then OK; whileOpen runs when OK left the editor open, before Cancel.
    void createManually(const std::string& title, const std::string& type,
                        const std::function<void()>& whileOpen = {}) {
        // The handler has to be registered before the click below, since CreateManually1Click
        // shows the form and the handler runs during that call.
        host->onModal("Form3b", [=](forms::TForm&) {
            Form3b->Edit1->userSetText(title);
            Form3b->ComboBox1->userSetText(type);
            // Editor supplies band a and Editor1 band b. The third band is left untouched, so a
            // test can see how an empty one is saved.
            Form3b->Editor->userType("Dear <<First_Name>>");
            Form3b->Editor1->userType("||QTY_1||");
            pressOk(whileOpen);
        });
        Form1->CreateManually1Click(nullptr);
    }

    // Settings.dat as another copy of the program wrote it: this copy's settings with change made,
    // while this copy's own settings stay as they were.
    void anotherCopyWrites(const std::function<void()>& change) {
        // The change is made in this copy's memory, turned into file text, and then undone by
        // reading settings.dat, which still holds the old settings. Their text goes to disk last:
        // written before settingsread2, it would be loaded here too. The reload also drops unsaved
        // settings, so memory and file must agree before the call.
        change();
        const std::string theirs = startup::settingsFileContent();
        startup::settingsread2();
        rtl::writeWholeFile(settingsPath(), theirs);
    }

    // Returns the live table by reference, so an expectation after a save or a reread sees the
    // current values. Slot n is at index n - 1.
    static const startup::ReportSlotTable& slots() { return startup::reportSlotTable(); }
};

TEST_F(ReportSaveTest, CreateManuallyWritesTheThreeBandsAndRegistersSlot4AsATextReport) {
    // Undoes the constructor's setting, so that the program sees no open job and shows the hint
    // checked next.
    Form1->OpenfromJobList1->setEnabled(true);
    createManually("Quote Letter", kQuote);
    EXPECT_EQ(host->boxTexts(),
              std::vector<std::string>{"Please note it is best to have a sample job open if possible, when previewing "
                                       "reports."});
    EXPECT_EQ(bandText(bandPath(4, 'a')), U"Dear <<First_Name>>");
    EXPECT_EQ(bandText(bandPath(4, 'b')), U"||QTY_1||");
    // The empty Footer band is written all the same.
    ASSERT_TRUE(rtl::FileExists(bandPath(4, 'c')));
    EXPECT_EQ(bandText(bandPath(4, 'c')), U"");
    EXPECT_EQ(Form1->rep4->Caption(), "Quote Letter...");
    EXPECT_EQ(Form1->pep4->Caption(), "Print/Edit Quote Letter...");
    EXPECT_TRUE(Form1->rep4->Visible());
    EXPECT_TRUE(Form1->pep4->Visible());
    // What settings.dat holds, read back.
    startup::reportSlotTable() = {};
    // The table has just been emptied, so the values expected below can come only from
    // settings.dat and not from what the save left in memory.
    startup::settingsread2();
    EXPECT_EQ(slots().ReportSlotTitle[3], "Quote Letter");
    EXPECT_EQ(slots().ReportSlotKind[3], "#");
    EXPECT_EQ(slots().ReportVariableType[3], kQuote);
    // Slot 3 was in use before the create. Its title shows that the save kept the neighbouring
    // slot when it wrote the whole file.
    EXPECT_EQ(slots().ReportSlotTitle[2], "Tax Invoice");
    // CurrentReportSlot counts from 1, unlike the table index 3 used above for the same slot.
    EXPECT_EQ(startup::run().CurrentReportSlot, 4);
}

TEST_F(ReportSaveTest, CreateTakesTheSlotAfterTheLastUsedOneAndWithTwelveOnlyWarns) {
    // With slots 1 to 3 filled by the fixture and 4 and 5 filled here, the next free one is slot
    // 6, index 5.
    for (int n = 4; n <= 5; ++n) setSlot(n, "Report " + std::to_string(n), "#", kJob);
    createManually("Sixth", kJob);
    EXPECT_EQ(slots().ReportSlotTitle[5], "Sixth");
    EXPECT_TRUE(rtl::FileExists(bandPath(6, 'a')));

    // Slot 6 was taken by the create above, so filling 7 to 12 leaves no free slot.
    for (int n = 7; n <= 12; ++n) setSlot(n, "Report " + std::to_string(n), "#", kJob);
    // An unchanged count of shown forms proves that the warning came instead of the editor, not
    // after it.
    const std::size_t shown = host->shownForms().size();
    const auto boxes = host->boxTextsDuring([] { Form1->CreateManually1Click(nullptr); });
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "Please note you cannot add any more reports, as you have reached the maximum of 12"});
    EXPECT_EQ(host->shownForms().size(), shown);
    EXPECT_EQ(slots().ReportSlotTitle[11], "Report 12");
}

// A freed slot that still holds the designer's kind becomes a text report, and opens as one.
TEST_F(ReportSaveTest, AReportSavedInASlotOfTheDesignersKindBecomesTextAndModifyOpensTheEditor) {
    // An empty title makes the slot free even though its kind is still \"Y\". The create must
    // therefore overwrite the kind as well as the title, or the report would open in the designer.
    setSlot(4, "", "Y", "Please Select...");
    createManually("Delivery Note", kJob);
    EXPECT_EQ(slots().ReportSlotKind[3], "#");

    // Checks that the title, variable type and first band saved above are loaded again when the
    // report is opened from its menu item.
    host->onModal("Form3b", [](forms::TForm& f) {
        EXPECT_EQ(f.Caption(), "Delivery Note");
        EXPECT_EQ(Form3b->Edit1->Text(), "Delivery Note");
        EXPECT_EQ(Form3b->ComboBox1->Text(), kJob);
        EXPECT_EQ(Form3b->Editor->Text(), "Dear <<First_Name>>");
        Form3b->Button2->userClick();
    });
    Form1->rep4Click(nullptr);

    // A graphic slot opens the designer, which loads its own template.
    report1->NewDesign = true;
    // Expectations inside a handler that is not called cannot fail, so this flag records that the
    // designer was really shown.
    bool designer = false;
    host->onModal("report1", [&designer](forms::TForm& f) {
        designer = true;
        EXPECT_EQ(Form3b->Edit1->Text(), "Job Sheet");
        EXPECT_EQ(report1->Edit1->Text(), "Job Sheet");
        // NewDesign was set to true before the click, so false here shows that opening an existing
        // report cleared it.
        EXPECT_FALSE(report1->NewDesign);
        f.setModalResult(forms::mrCancel);
    });
    Form1->rep2Click(nullptr);
    EXPECT_TRUE(designer);
}

TEST_F(ReportSaveTest, TheSampleJobHintFollowsTheVariableTypeAndSwitchesTheDesignersPreview) {
    struct Case {
        bool jobOpen;
        const char* type;
        std::vector<std::string> boxes;
    };
    // An unchosen type gets the wording for a job, the same as kJob; only kQuote asks for a sample
    // quote. With a job open no box appears.
    const Case cases[] = {
        {false,
         kQuote,
         {"Please note it is best to have a sample quote open if possible, so that you can preview your report."}},
        {false,
         kJob,
         {"Please note it is best to have a sample job open if possible, so that you can preview your report."}},
        {false,
         "Please Select...",
         {"Please note it is best to have a sample job open if possible, so that you can preview your report."}},
        {true, kQuote, {}},
    };
    for (const Case& c : cases) {
        Form1->OpenfromJobList1->setEnabled(!c.jobOpen);
        // Button36 starts in the opposite state to the one expected, so repppp has to switch it in
        // each case. With no job open, for example, it starts enabled and must end disabled.
        report1->Button36->setEnabled(!c.jobOpen);
        EXPECT_EQ(host->boxTextsDuring([&] { Form1->repppp(c.type); }), c.boxes) << c.type;
        EXPECT_EQ(report1->Button36->Enabled(), c.jobOpen) << c.type;
    }
}

TEST_F(ReportSaveTest, ANewReportWhoseSlotAnotherCopyTookIsSavedInTheNextSlotAndKeepsTheirs) {
    // The other copy takes slot 4 and also adds a paper stock to the Form4 lists. The stock lets
    // the test check that this copy's save keeps settings that have nothing to do with reports.
    anotherCopyWrites([] {
        setSlot(4, "Delivery Note", "#", kJob);
        Form4->ListBox1->Items().Add("Bond 90gsm SRA3");
        Form4->ListBox1a->Items().Add("Bond 90gsm SRA3");
        Form4->ListBox1b->Items().Add("12.00");
        Form4->ListBox1c->Items().Add("SRA3 (320x450mm)");
        Form4->ListBox1d->Items().Add("5000");
        Form4->ListBox1e->Items().Add("90");
    });
    // This copy must still believe slot 4 is free, otherwise the create would pick slot 5 at once
    // and no move would be tested.
    ASSERT_FALSE(Form1->rep4->Visible());
    createManually("Quote Letter", kQuote);
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{paperwork::movedReportText(4, 5)});
    EXPECT_EQ(paperwork::movedReportText(4, 5),
              "Another user has added a report in slot 4; this report is saved as slot 5.");
    // The other copy wrote settings only and no bands, so a band file for slot 4 could only have
    // come from this save.
    EXPECT_FALSE(rtl::FileExists(bandPath(4, 'a')));
    EXPECT_EQ(bandText(bandPath(5, 'a')), U"Dear <<First_Name>>");
    EXPECT_EQ(startup::run().CurrentReportSlot, 5);
    startup::reportSlotTable() = {};
    startup::settingsread2();
    EXPECT_EQ(slots().ReportSlotTitle[3], "Delivery Note");
    EXPECT_EQ(slots().ReportSlotTitle[4], "Quote Letter");
    EXPECT_EQ(slots().ReportSlotKind[4], "#");
    EXPECT_EQ(Form1->pep5->Caption(), "Print/Edit Quote Letter...");
    // Their stock is still listed after our save and a reread. Had the save written this copy's
    // older settings over the file, it would be gone.
    EXPECT_GE(Form4->ListBox1a->Items().IndexOf("Bond 90gsm SRA3"), 0);
}

// Another user deleted or moved the open report (its slot now empty, or holding another report)
// before OK: the save asks first. No writes nothing and keeps the editor open; Yes saves into the
// slot as the user asked.
TEST_F(ReportSaveTest, AReportWhoseSlotAnotherUserChangedIsSavedOnlyWhenTheUserSaysSo) {
    const std::string old = "{\\rtf1 old\\par}";
    struct Case {
        const char* what;
        const char* theirTitle;  // slot 4 as the other user left it
    };
    // Two changes by the other user times two answers give four rounds. An empty title stands for
    // a deleted report.
    for (const Case& c : {Case{"moved", "Price List"}, Case{"deleted", ""}}) {
        for (const int answer : {forms::mrNo, forms::mrYes}) {
            SCOPED_TRACE(answer);
            // A Yes round changes the slot, the settings and the bands, so each round sets them up
            // afresh. Settings.dat is written from memory here because anotherCopyWrites reloads
            // it and would otherwise lose slot 4.
            setSlot(4, "Delivery Note", "#", kJob);
            rtl::writeWholeFile(settingsPath(), startup::settingsFileContent());
            for (char band : {'a', 'b', 'c'}) rtl::writeWholeFile(bandPath(4, band), old);
            std::string theirs;
            bool stayedOpen = false;
            host->onModal("Form3b", [&](forms::TForm&) {
                anotherCopyWrites([&] { setSlot(4, c.theirTitle, *c.theirTitle ? "#" : "", kJob); });
                // Taken after the other user's write, since a No must leave their version of the
                // file and not the one from the start of the round.
                theirs = bytesOf(settingsPath());
                Form3b->Editor->userType("new ");
                // The answer is queued before OK is pressed, because the question is asked while
                // pressOk runs.
                host->answer(answer);
                pressOk([&] { stayedOpen = true; });
            });
            const auto boxes = host->boxTextsDuring([] { Form1->rep4Click(nullptr); });
            EXPECT_EQ(boxes, std::vector<std::string>{paperwork::slotChangedQuestion(4, c.theirTitle)});
            if (answer == forms::mrNo) {
                EXPECT_TRUE(stayedOpen);
                for (char band : {'a', 'b', 'c'}) EXPECT_EQ(bytesOf(bandPath(4, band)), old);
                EXPECT_EQ(bytesOf(settingsPath()), theirs);
            } else {
                EXPECT_FALSE(stayedOpen);
                // The search with position 0 is a test for a prefix. Typing puts \"new \" in front
                // of the loaded text, so the saved band begins with \"new old\".
                EXPECT_EQ(bandText(bandPath(4, 'a')).rfind(U"new old", 0), 0u);
                EXPECT_EQ(slots().ReportSlotTitle[3], "Delivery Note");
            }
        }
    }
    EXPECT_EQ(paperwork::slotChangedQuestion(4, "Price List"),
              "Another user has changed the reports since you opened this one: slot 4 now holds \"Price List\". "
              "Replace that report with yours?");
    EXPECT_EQ(paperwork::slotChangedQuestion(4, ""),
              "Another user has deleted this report since you opened it. Save it in slot 4 again?");
}

// A band file that cannot be replaced (a folder in its place, a band whose path leads through a
// file, a file where the data folder should be), each a failure the superuser meets too: the user is
// told, and the report's old bands, its slot and settings.dat stay as they were while the editor
// stays open with the new bands.
TEST_F(ReportSaveTest, AFailedWriteLeavesTheOldBandsTheSlotsAndSettingsAndTheEditorOpen) {
    setSlot(4, "Delivery Note", "#", kJob);
    rtl::writeWholeFile(settingsPath(), startup::settingsFileContent());
    const std::string old = "{\\rtf1 old\\par}";
    struct Case {
        const char* what;
        // spoil makes the write fail while the editor is open, and mend restores the folder so
        // that the checks and the next case can use it.
        std::function<void()> spoil, mend;
        std::string message;  // empty: any message
    };
    const std::string footer = bandPath(4, 'c');
    const std::string items = bandPath(4, 'b');
    // The path without its final separator, so that a plain file can take the folder's name.
    const std::string folder = dataFolder().substr(0, dataFolder().size() - 1);
    const Case cases[] = {
        {"a folder in the footer's place",
         [&] {
             // The footer file has to go first, as a directory cannot be created under a name in
             // use.
             rtl::DeleteFile(footer);
             rtl::CreateDir(footer);
         },
         [&] {
             rtl::RemoveDir(footer);
             rtl::writeWholeFile(footer, old);
         },
         "Cannot write file \"" + footer + "\": Is a directory"},
        {"a band that leads through a file",
         [&] {
             rtl::DeleteFile(items);
             // The link's target treats settings.dat as a directory, so opening the band through
             // it fails with \"Not a directory\". The link must be unlinked before the band is
             // written again, or that write would fail the same way.
             ASSERT_EQ(::symlink((settingsPath() + "/admin4b.rtf").c_str(), items.c_str()), 0);
         },
         [&] {
             ::unlink(items.c_str());
             rtl::writeWholeFile(items, old);
         },
         "Cannot write file \"" + items + "\": Not a directory"},
        {"a file where the data folder should be",
         [&] {
             // Moving the whole folder aside makes paths below it unusable, settings.dat and the
             // lock file included. The message is left open for this case.
             ASSERT_EQ(::rename(folder.c_str(), (folder + ".away").c_str()), 0);
             rtl::writeWholeFile(folder, "not a folder");
         },
         [&] {
             ::unlink(folder.c_str());
             ASSERT_EQ(::rename((folder + ".away").c_str(), folder.c_str()), 0);
         },
         ""},
    };
    for (char band : {'a', 'b', 'c'}) rtl::writeWholeFile(bandPath(4, band), old);
    for (const Case& c : cases) {
        const std::string settingsBefore = bytesOf(settingsPath());
        bool stayedOpen = false;
        host->onModal("Form3b", [&](forms::TForm&) {
            Form3b->Edit1->userSetText("Renamed");
            Form3b->Editor->userType("new ");
            c.spoil();  // while the editor is open, with the old bands read
            pressOk([&] {
                stayedOpen = true;
                EXPECT_EQ(Form3b->Editor->Text().rfind("new old", 0), 0u) << c.what;
            });
        });
        const auto boxes = host->boxTextsDuring([] { Form1->rep4Click(nullptr); });
        // The folder is mended before anything is compared, because in the last case the files
        // cannot be read until it has its name back.
        c.mend();
        EXPECT_TRUE(stayedOpen) << c.what;
        // One failure must give exactly one box. The assertion also guards the access to boxes[0]
        // below.
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        if (!c.message.empty()) {
            EXPECT_EQ(boxes[0], c.message);
        }
        for (char band : {'a', 'b', 'c'}) EXPECT_EQ(bytesOf(bandPath(4, band)), old) << c.what;
        EXPECT_EQ(bytesOf(settingsPath()), settingsBefore) << c.what;
        EXPECT_EQ(slots().ReportSlotTitle[3], "Delivery Note") << c.what;
        EXPECT_EQ(Form1->rep4->Caption(), "Delivery Note...") << c.what;
        // No file matching this pattern may remain in the data folder after the failed save.
        EXPECT_TRUE(rtl::ListFiles(dataFolder(), "*.~*").empty()) << c.what;
    }
}

TEST_F(ReportSaveTest, WithTheLockHeldElsewhereAndBreakingItDeclinedNothingIsWrittenAndTheEditorStaysOpen) {
    const std::string lockPath = dataFolder() + "costsettings.lok";
    const std::string theirLock = "The Cost/Settings file is locked by maria on 5/3/2024 at 1:00pm.\r\n";
    rtl::writeWholeFile(lockPath, theirLock);
    const std::string settingsBefore = bytesOf(settingsPath());
    // Automatic OK is switched off so that the two boxes get the answers queued below, in that
    // order: No to breaking the lock, then OK to the notice.
    host->setAutoOk(false);
    bool stayedOpen = false;
    host->onModal("Form3b", [&](forms::TForm&) {
        Form3b->Edit1->userSetText("Quote Letter");
        Form3b->ComboBox1->userSetText(kQuote);
        Form3b->Editor->userType("Dear ");
        host->answer(forms::mrNo);  // do not break their lock
        host->answer(forms::mrOk);  // the change is not saved
        pressOk([&] {
            stayedOpen = true;
            EXPECT_EQ(Form3b->Editor->Text(), "Dear ");
        });
    });
    Form1->CreateManually1Click(nullptr);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(bytesOf(settingsPath()), settingsBefore);
    // The lock file must still hold the other user's text, which shows that it was neither removed
    // nor replaced by ours.
    EXPECT_EQ(bytesOf(lockPath), theirLock);
    EXPECT_FALSE(rtl::FileExists(bandPath(4, 'a')));
    EXPECT_FALSE(Form1->rep4->Visible());
    // The title typed in the editor must not stay in the table in memory either, or a later save
    // would write it to settings.dat.
    EXPECT_EQ(slots().ReportSlotTitle[3], "");
    EXPECT_EQ(host->boxTexts().back(), startup::kSettingsChangeNotSavedText);
}

}  // namespace
}  // namespace paperwork_test
