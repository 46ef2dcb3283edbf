/*
 * Opens the costs window Form9 from the menu and the welcome links, plays the user in it and
 * checks what OK and Cancel do to the costs file, the lock file and the boxes on Form4, Form2 and
 * Form1b. The opening call returns only when the window is finally closed, so the callbacks and
 * the answers to message boxes are lined up beforehand. Each whileCostsShown callback serves one
 * showing: when a refused OK or Cancel brings the window back, the next callback takes over, and
 * answers are likewise used in order.
 */
#include "cost_details_fixture.h"
#include "forms/grids.h"
#include "rtl/file_system.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form18.h"
#include "windows/run/form2.h"
#include "windows/run/form38.h"

#include <string>
#include <vector>

namespace {

using settings_test::CostDetailsTest;

constexpr const char* kDisregard = "Disregard changes to Costs?";
constexpr const char* kReprice =
    "Would you like to update your current Job/Quote with the changes to the costs (if applicable) ?";

// Types into a single cost and leaves it for another field, as the user does.
void typeAndLeave(TForm9& f, forms::TEdit* edit, const std::string& text) {
    // The rewriting as money happens when the field loses focus, so focus must really move
    // elsewhere: to Edit24, or to Edit10 when Edit24 is the field being typed into.
    edit->SetFocus();
    edit->userSetText(text);
    (edit == f.Edit24 ? f.Edit10 : f.Edit24)->SetFocus();
}

TEST_F(CostDetailsTest, EveryMenuItemOpensItsPage) {
    struct Case {
        void (TForm1::*item)(forms::TObject*);
        const char* page;
    } cases[] = {
        {&TForm1::Film1Click, "Film"},
        {&TForm1::Plates1Click, "Plates"},
        {&TForm1::Stock1Click, "Stock"},
        {&TForm1::Ink1Click, "Ink"},
        {&TForm1::Printing1Click, "General and Printing"},
        {&TForm1::PressDigitalPrinters1Click, "Press/Digital Printers"},
        {&TForm1::Finishing11Click, "Finish 1"},
        {&TForm1::Finishing1Click, "Finish 2"},
        {&TForm1::Packaging1Click, "Pack and Delivery"},
        {&TForm1::Film1oClick, "Film"},
    };
    for (const Case& c : cases) {
        std::string shown;
        whileCostsShown([&shown](TForm9& f) {
            shown = f.PageControl1->ActivePage()->Caption();
            // Closes the window so that the menu call can return; with the mark cleared by the
            // opener, no question gets in the way.
            pressCostsCancel(f);
        });
        state().SettingsChanged = true;  // a stale mark is cleared by the opener's read
        (Form1->*c.item)(Form1);
        EXPECT_EQ(shown, c.page);
        EXPECT_FALSE(asked(kDisregard)) << c.page;
    }
}

TEST_F(CostDetailsTest, SingleCostsAreRewrittenAsMoneyWhenLeftAndCheckedInOrderOnOk) {
    std::vector<std::string> shown;
    whileCostsShown([&shown](TForm9& f) {
        // Numbers get two decimals, a large one is shortened to seven significant digits with an
        // exponent (12345678 becomes 1.234568E+07), and text that is no number stays as typed.
        // "abc" comes last on purpose of the next step: it is what the first OK rejects.
        const struct {
            const char* typed;
            const char* left;
        } cases[] = {{"1.5", "1.50"}, {"-2", "-2.00"}, {"12345678", "1.234568E+07"}, {"abc", "abc"}};
        for (const auto& c : cases) {
            typeAndLeave(f, f.Edit10, c.typed);
            shown.push_back(f.Edit10->Text());
            EXPECT_EQ(f.Edit10->Text(), c.left) << c.typed;
        }
        // A second bad field on another page. Switching to TabSheet1 first makes sure that the
        // jump to TabSheet7 is the work of OK.
        f.Edit26->setText("");
        f.PageControl1->setActivePage(f.TabSheet1);
        f.Button7->Click();  // Edit10 (checked first) is reported, not the emptied Edit26
        EXPECT_EQ(f.ModalResult(), forms::mrNone);
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet7);
        EXPECT_EQ(f.ActiveControl(), f.Edit10);
        // A negative cost passes the check, so the next OK gets as far as the empty Edit26 and
        // moves to its page.
        typeAndLeave(f, f.Edit10, "-2");
        f.Button7->Click();
        EXPECT_EQ(f.ModalResult(), forms::mrNone);
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet2);
        // Set without leaving the field, yet the file has "3.00" below: the money format is
        // applied on the way to the file too.
        f.Edit26->setText("3");
        f.Button7->Click();
        EXPECT_EQ(f.ModalResult(), forms::mrOk);
    });
    Form1->Ink1Click(Form1);
    // One box per refused OK: the check stops at the first bad field instead of listing them all.
    EXPECT_EQ(newBoxTexts(),
              (std::vector<std::string>{"Invalid Input for Hard Mix", "Invalid Input for Existing Plates Cost"}));
    EXPECT_EQ(linesOf(bytesOf(costsDat()))[0], "-2.00");
    EXPECT_EQ(linesOf(bytesOf(costsDat()))[10], "3.00");
}

TEST_F(CostDetailsTest, DefaultsMustBeItemsOfTheirListsButTheInkDefaultMayBeNone) {
    whileCostsShown([this](TForm9& f) {
        // Not an error for the ink default: the first OK goes on to complain about ComboBox12, and
        // no box in the final list mentions ink.
        f.ComboBox3->userSetText("N.A.");
        f.ComboBox12->userSetText("No such process");
        f.Button7->Click();
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet4);
        f.ComboBox12->userSetText(f.ComboBox12->Items()[0]);
        f.ComboBox5->Items().Clear();  // a stock list whose every item was deleted
        f.Button7->Click();
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet3);
        EXPECT_EQ(f.ModalResult(), forms::mrNone);
        // Has to be lined up before Cancel is pressed, because the changed defaults make it ask at
        // once.
        host->answer(forms::mrYes);
        pressCostsCancel(f);
    });
    Form1->Film1Click(Form1);
    EXPECT_EQ(newBoxTexts(), (std::vector<std::string>{"Invalid Input for Custom Processes Default",
                                                       "Invalid Input for Stock Details Default", kDisregard}));
}

// A default chosen here is a setting: Cancel offers to discard it, and the job sheet is untouched.
TEST_F(CostDetailsTest, ADefaultChangedAloneIsCopiedToItsTwinAndCancelAsks) {
    std::string chosen;
    whileCostsShown([&chosen](TForm9& f) {
        chosen = f.ComboBox9->Items()[1];
        f.ComboBox9->userSetText(chosen);
        // The twin on Form4 follows immediately, before any OK, which is why a discarded change
        // has to be undone there as well.
        EXPECT_EQ(Form4->ComboBox3->Text(), chosen);
        EXPECT_TRUE(state().SettingsChanged);
        pressCostsCancel(f);
    });
    // No answers the first Cancel and brings the window back with the choice intact; the Yes below
    // answers the second and ends the call.
    host->answer(forms::mrNo);
    whileCostsShown([&chosen](TForm9& f) {
        EXPECT_EQ(f.ComboBox9->Text(), chosen);
        pressCostsCancel(f);
    });
    host->answer(forms::mrYes);
    const std::string before = Form4->ComboBox3->Text();
    Form1->Packaging1Click(Form1);
    EXPECT_EQ(newBoxTexts(), (std::vector<std::string>{kDisregard, kDisregard}));
    EXPECT_FALSE(Form1->JobSheetModified);
    // Yes restored the stored default. This relies on the stored default not being the item at
    // index 1, which was the one chosen.
    EXPECT_NE(Form9->ComboBox9->Text(), chosen);
    EXPECT_EQ(Form4->ComboBox3->Text(), Form9->ComboBox9->Text());
}

TEST_F(CostDetailsTest, CancelYesReloadsEverythingAndAnUnchangedCancelAsksNothing) {
    const std::string hardMix = linesOf(bytesOf(costsDat()))[0];
    whileCostsShown([](TForm9& f) {
        typeAndLeave(f, f.Edit10, "99");
        // Removed from the list alone, not from its columns or the grid, so the checks below hold
        // only if all of them are filled again after the Yes.
        Form4->ListBox4->Items().Delete(0);
        pressCostsCancel(f);
    });
    host->answer(forms::mrYes);
    Form1->Ink1Click(Form1);
    EXPECT_TRUE(asked(kDisregard));
    EXPECT_EQ(Form9->Edit10->Text(), hardMix);
    // One row more than there are items, for the header.
    EXPECT_EQ(Form9->StringGrid7->RowCount(), Form4->ListBox4->Items().Count() + 1);
    EXPECT_EQ(Form2->ComboBox9->Items().items(), Form4->ListBox4->Items().items());

    // A second opening right after the reload: the count stays at the one question already asked.
    whileCostsShown(pressCostsCancel);
    Form1->Ink1Click(Form1);
    EXPECT_EQ(newBoxTexts().size(), 1u);
}

// Another user holds the lock: OK is disabled, Cancel asks nothing and the lock file stays.
TEST_F(CostDetailsTest, ReadOnlyCancelAsksNothingAndLeavesTheLock) {
    // In place before the menu click, so the opener meets the lock and asks about it; refusing
    // gives the read-only window.
    writeBytes(lockFile(), "The settings file is locked by bob on 5/3/2024 at 2:00pm.\r\n");
    host->answer(forms::mrNo);  // do not break the lock
    whileCostsShown([](TForm9& f) {
        EXPECT_FALSE(f.Button7->Enabled());
        // An edit made while read-only neither raises SettingsChanged nor makes Cancel ask.
        typeAndLeave(f, f.Edit10, "9");
        pressCostsCancel(f);
    });
    Form1->Ink1Click(Form1);
    EXPECT_FALSE(asked(kDisregard));
    EXPECT_FALSE(state().SettingsChanged);
    EXPECT_TRUE(state().QuietLocks);
    EXPECT_TRUE(rtl::FileExists(lockFile()));
}

TEST_F(CostDetailsTest, OkThatCannotWriteKeepsTheWindowAndAnotherUsersSaveIsAskedAbout) {
    const std::string before = bytesOf(costsDat());
    whileCostsShown([this](TForm9& f) {
        // Written only once the window is open with OK enabled, so it is the save that runs into
        // the lock. The refused save shows the window again with the typed value kept.
        writeBytes(lockFile(), "The settings file is locked by bob on 5/3/2024 at 2:00pm.\r\n");
        typeAndLeave(f, f.Edit10, "9");
        f.Button7->Click();
    });
    host->answer(forms::mrNo);  // do not break bob's lock at OK
    whileCostsShown([this](TForm9& f) {
        EXPECT_EQ(f.Edit10->Text(), "9.00");
        // With the lock gone the save gets further and meets the second obstacle, a costs file
        // that changed under the open window. The new file is "1.00" plus everything after the old
        // first line; the + 2 skips that line's "\r\n".
        rtl::DeleteFile(lockFile());
        // Another user saves in between.
        writeBytes(costsDat(), "1.00\r\n" + bytesOf(costsDat()).substr(bytesOf(costsDat()).find("\r\n") + 2));
        f.Button7->Click();
    });
    host->answer(forms::mrNo);  // keep theirs: the window comes back
    // Nothing is typed again: the 9.00 from the first showing survives both refusals and is what
    // the Yes finally writes.
    whileCostsShown([](TForm9& f) { f.Button7->Click(); });
    host->answer(forms::mrYes);  // replace theirs
    Form1->Ink1Click(Form1);
    EXPECT_NE(bytesOf(costsDat()), before);
    EXPECT_EQ(linesOf(bytesOf(costsDat()))[0], "9.00");
    EXPECT_FALSE(rtl::FileExists(lockFile()));
}

TEST_F(CostDetailsTest, OkOffersRepricingOnlyWithAJobOpenAndRefillsThePackagingChoices) {
    auto addPackagingFirstInOrder = [](TForm9& f) {
        // Appended at the end, with a "0" in each of the twelve columns a to l to keep the indexes
        // parallel. After OK the item is expected at index 0, so saving also puts the list in
        // order.
        Form4->ListBox4->Items().Add("Aardvark crate");
        for (char c = 'a'; c <= 'l'; ++c)
            dynamic_cast<forms::TListBox*>(Form4->FindComponent(std::string("ListBox4") + c))->Items().Add("0");
        f.Button7->Click();
    };
    whileCostsShown(addPackagingFirstInOrder);
    Form1->Packaging1Click(Form1);
    EXPECT_FALSE(asked(kReprice));
    EXPECT_EQ(Form4->ListBox4->Items()[0], "Aardvark crate");
    EXPECT_EQ(Form2->ComboBox9->Items().items(), Form4->ListBox4->Items().items());

    Form1->datedropdown();
    Form1->newjob();
    // From here on a job counts as open, and the same OK that asked nothing above now offers
    // repricing.
    Form1->JobSheetOpen = true;
    for (const int answer : {forms::mrNo, forms::mrYes}) {
        // A known price to start each round from, since the Yes round is recognised by this value
        // being replaced.
        Form1b->Edit16->setText("12.00");
        whileCostsShown([](TForm9& f) { f.Button7->Click(); });
        host->answer(answer);
        Form1->Packaging1Click(Form1);
        EXPECT_TRUE(asked(kReprice));
        // Compares two truth values, so it checks both ways: after No the price must still be
        // 12.00, after Yes it must not be.
        EXPECT_EQ(Form1b->Edit16->Text() == "12.00", answer == forms::mrNo);
        EXPECT_EQ(Form2->ComboBox9->Items().items(), Form4->ListBox4->Items().items());
    }
}

TEST_F(CostDetailsTest, TheLabourCalculatorWritesThePrePressRate) {
    // Registered ahead of the costs window, because Button27 opens this dialog from inside it.
    host->onModal("Form38", [](forms::TForm& f) {
        auto& c = dynamic_cast<TForm38&>(f);
        EXPECT_EQ(c.Label8->Caption(), "form9");
        c.Edit1->setText("42.50");
        c.setModalResult(forms::mrOk);
    });
    whileCostsShown([](TForm9& f) {
        f.Button27->Click();
        EXPECT_EQ(f.Edit7->Text(), "42.50");
        EXPECT_TRUE(state().SettingsChanged);
        pressCostsCancel(f);
    });
    host->answer(forms::mrYes);
    Form1->Printing1Click(Form1);
    EXPECT_TRUE(asked(kDisregard));
}

TEST_F(CostDetailsTest, TheDigivanePressGridShowsClickRatesInWiderColumns) {
    // Has to exist before the window opens, as the headers are read as soon as it is shown.
    writeBytes(configFolder() + "/sys-dll2689.dat", "");
    whileCostsShown([](TForm9& f) {
        std::vector<std::string> headers;
        std::vector<int> widths;
        for (int c = 0; c < 6; ++c) headers.push_back(f.StringGrid1->Cells(c, 0));
        for (int c = 0; c < 5; ++c) widths.push_back(f.StringGrid1->ColWidths(c));
        EXPECT_EQ(headers, (std::vector<std::string>{"Description", "B/W CTR (5%)", "B/W CTR (100%)", "Color CTR (5%)",
                                                     "Color CTR (100%)", "Press Type"}));
        EXPECT_EQ(widths, (std::vector<int>{108, 110, 110, 110, 110}));
        // The same menu item leads to the "Film" page in the ordinary setup; here it lands on
        // TabSheet3.
        EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet3);
        pressCostsCancel(f);
    });
    Form1->Film1oClick(Form1);
}

TEST_F(CostDetailsTest, TheTaxNoteFollowsTheTaxMode) {
    Form4->RadioButton2->setChecked(true);
    whileCostsShown([](TForm9& f) {
        // Name, short form and rate come from three Form4 fields: "Tax", "T" and "10" would give
        // "Please note all prices exclude Tax (T) at 10%".
        EXPECT_EQ(f.Label7->Caption(), "Please note all prices exclude " + Form4->Edit7->Text() + " (" +
                                           Form4->Edit8->Text() + ") at " + Form4->Edit9->Text() + "%");
        EXPECT_EQ(Form4->Label148->Caption(), f.Label7->Caption());
        pressCostsCancel(f);
    });
    // Lowers any mark raised while arranging, so that Cancel in the callback closes without a
    // question.
    startup::run().SettingsChanged = false;
    Form9->PageControl1->setActivePage(Form9->TabSheet1);
    showCostDetails(Form9->TabSheet1);
}

TEST_F(CostDetailsTest, WelcomeLinksShowTheWindowsOnlyWhileTheSettingsMayBeWritten) {
    std::string shown;
    whileShown([&shown](TForm4& f) {
        shown = f.PageControl1->ActivePage()->Caption();
        f.Edit3->userSetText("7.5");
        f.Button4->Click();
    });
    Form18->Label4Click(Form18);
    EXPECT_EQ(shown, "General");
    // The line breaks on both sides make this match a whole line, not the tail of a longer number
    // such as 17.5. The value is stored as typed, without the two decimals that costs get.
    EXPECT_NE(bytesOf(settingsDat()).find("\r\n7.5\r\n"), std::string::npos);
    EXPECT_TRUE(newBoxTexts().empty());

    whileCostsShown([&shown](TForm9& f) {
        shown = f.PageControl1->ActivePage()->Caption();
        pressCostsCancel(f);
    });
    state().SettingsChanged = false;
    Form18->Label5Click(Form18);
    EXPECT_EQ(shown, "Film");

    state().ReadWriteMode = false;
    // Raised by hand so that the check below can see the links lower it even though they open no
    // window.
    state().QuietLocks = true;
    const std::size_t windowsShown = host->shownForms().size();
    Form18->Label4Click(Form18);
    Form18->Label5Click(Form18);
    EXPECT_FALSE(state().QuietLocks);
    EXPECT_EQ(host->shownForms().size(), windowsShown);
    EXPECT_EQ(Form4->PageControl1->ActivePage(), Form4->TabSheet7);
}

// A colleague saves the settings and the costs after this copy read them at start-up, while the
// welcome window is up: its links show the colleague's values, and their OK keeps them.
TEST_F(CostDetailsTest, WelcomeLinksShowWhatAColleagueSavedSinceTheStartUpRead) {
    // Replaces the first match only, so from must be distinctive enough to hit the intended line.
    // The ASSERT leaves just this lambda; the test itself would carry on.
    const auto colleagueSaves = [](const std::string& path, const std::string& from, const std::string& to) {
        std::string bytes = bytesOf(path);
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        writeBytes(path, bytes.replace(at, from.size(), to));
    };
    colleagueSaves(settingsDat(), "Box (Small)\r\n", "Box (Tiny)\r\n");
    whileShown([](TForm4& f) {
        EXPECT_EQ(f.ListBox4->Items().IndexOf("Box (Tiny)"), 0);
        f.Button4->Click();
    });
    Form18->Label4Click(Form18);
    EXPECT_NE(bytesOf(settingsDat()).find("Box (Tiny)"), std::string::npos);

    // Enclosed in line breaks to match a complete line; the last check expects that line at index
    // 110, counted from 0.
    colleagueSaves(costsDat(), "\r\n45.00\r\n", "\r\n77.00\r\n");
    whileCostsShown([](TForm9& f) {
        EXPECT_EQ(f.Edit7->Text(), "77.00");
        // Saves without a question, although the file changed since start-up: the link read it
        // again before showing the window. A change made while the window is open does lead to
        // one, as in the lock test above.
        f.Button7->Click();
    });
    Form18->Label5Click(Form18);
    EXPECT_EQ(linesOf(bytesOf(costsDat()))[110], "77.00");
    EXPECT_TRUE(newBoxTexts().empty()) << newBoxTexts().front();
}

}  // namespace
