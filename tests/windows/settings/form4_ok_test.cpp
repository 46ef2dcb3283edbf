#include "forms/grids.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "settings_details_fixture.h"
#include "startup/lock_file.h"
#include "startup/path_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

namespace {

using settings_test::SettingsDetailsTest;

constexpr const char* kReprice =
    "Would you like to update your current Job/Quote with the changes to the costs (if applicable) ?";
constexpr const char* kDisregard = "Disregard changes to settings?";

class SettingsOkTest : public SettingsDetailsTest {
protected:
    // A new job sheet on show, dated in day-month-year order.
    void openDatedSheet() {
        Form1->datedropdown();
        Form1->newjob();
        if (!Form1b->Visible()) Form1b->Show();
        Form1b->Edit13->setText("05 March 2024");
    }
    bool asked(const std::string& text) const {
        for (const std::string& t : newBoxTexts())
            if (t == text) return true;
        return false;
    }
};

TEST_F(SettingsOkTest, OkWithoutAJobAsksNothingAndWritesBothFilesAndThePathFile) {
    const std::string settingsBefore = bytesOf(settingsDat());
    whileShown([](TForm4& f) {
        f.Edit3->userSetText("7.5");
        f.ComboBox25->setText(f.ListBox10->Items()[0]);
        f.Button4->Click();
    });
    Form1->General1Click(Form1);
    EXPECT_TRUE(newBoxTexts().empty()) << newBoxTexts().front();
    EXPECT_NE(bytesOf(settingsDat()), settingsBefore);
    EXPECT_NE(bytesOf(settingsDat()).find("\r\n7.5\r\n"), std::string::npos);
    const std::vector<std::string> path = linesOf(bytesOf(configFolder() + "/path.dat"));
    ASSERT_EQ(path.size(), 16u);
    EXPECT_EQ(path[0], Form4->Edit1->Text());
    EXPECT_EQ(path[1], Form4->ComboBox25->Text());
    EXPECT_EQ(path[2], rtl::IntToStr(Form1->StringGrid1->ColWidths(0)));
    EXPECT_FALSE(rtl::FileExists(lockFile()));
}

TEST_F(SettingsOkTest, RepricingOnlyOnYesAndTheDateFollowsTheDateFormat) {
    for (const int answer : {forms::mrNo, forms::mrYes}) {
        openDatedSheet();
        const auto slots = jobs::slotStore().Slots;
        whileShown([](TForm4& f) {
            f.ComboBox30->setText("Year Month Day");
            f.Button4->Click();
        });
        host->answer(answer);
        Form1->General1Click(Form1);
        EXPECT_TRUE(asked(kReprice));
        if (answer == forms::mrNo) {
            EXPECT_TRUE(jobs::slotStore().Slots == slots);
        }
        EXPECT_EQ(Form1b->Edit13->Text(), answer == forms::mrYes ? "2024 March 05" : "05 March 2024");
    }
}

// Slots that cannot be priced stop the re-pricing at their row: the error is shown and the
// settings are saved all the same.
TEST_F(SettingsOkTest, ARepricingErrorIsReportedAndTheSettingsAreStillSaved) {
    openDatedSheet();
    fillSlots();
    whileShown([](TForm4& f) {
        f.Edit3->userSetText("6.5");
        f.Button4->Click();
    });
    host->answer(forms::mrYes);
    Form1->General1Click(Form1);
    ASSERT_EQ(newBoxTexts().size(), 2u);
    EXPECT_EQ(newBoxTexts()[0], kReprice);
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
    EXPECT_NE(bytesOf(settingsDat()).find("\r\n6.5\r\n"), std::string::npos);
}

TEST_F(SettingsOkTest, DestinationChoiceFollowsTheShippingMethodAfterOk) {
    Form1b->ComboBox2->setText("Ship by Courier");
    for (const auto& [method, offered] : {std::pair{"Destination", true}, std::pair{"Weight", false}}) {
        whileShown([method = method](TForm4& f) {
            f.ComboBox35->setText(method);
            f.Button4->Click();
        });
        Form1->Shipping1Click(Form1);
        EXPECT_EQ(Form1b->ComboBox11->Enabled(), offered) << method;
        EXPECT_EQ(Form1b->Label52->Enabled(), offered) << method;
    }
}

TEST_F(SettingsOkTest, CancelYesRestoresFromDiskAndNoShowsTheWindowAgain) {
    const std::string removed = Form4->ListBox1->Items()[0];
    const std::string cell = Form4->priceCell(1, 1)->Text();
    auto change = [](TForm4& f) {
        f.ListBox1->Items().Delete(0);
        f.ComboBox5->userSetText("Something else");
        f.priceCell(1, 1)->userSetText("99.00");
        pressCancel(f);
    };
    whileShown(change);
    host->answer(forms::mrYes);
    Form1->Stock3Click(Form1);
    EXPECT_TRUE(asked(kDisregard));
    EXPECT_EQ(Form4->ListBox1->Items()[0], removed);
    EXPECT_NE(Form4->ComboBox5->Text(), "Something else");
    EXPECT_EQ(Form4->priceCell(1, 1)->Text(), cell);
    EXPECT_EQ(settings_test::unevenParallelColumns(), std::vector<std::string>{});

    // No: the window comes back with the change in it, and OK saves it.
    whileShown([](TForm4& f) {
        f.Edit3->userSetText("8.5");
        pressCancel(f);
    });
    host->answer(forms::mrNo);
    whileShown([](TForm4& f) {
        EXPECT_EQ(f.Edit3->Text(), "8.5");
        f.Button4->Click();
    });
    Form1->Stock3Click(Form1);
    EXPECT_NE(bytesOf(settingsDat()).find("\r\n8.5\r\n"), std::string::npos);
}

// Another user holds the settings lock: the read goes on read-only, Cancel asks nothing, and the
// other user's lock file is never deleted, neither by Cancel nor by an OK that cannot take it.
TEST_F(SettingsOkTest, AnotherUsersLockStaysAndReadOnlyCancelAsksNothing) {
    writeBytes(lockFile(), "The settings file is locked by bob on 5/3/2024 at 2:00pm.\r\n");
    host->answer(forms::mrNo);  // do not break the lock
    whileShown([](TForm4& f) {
        EXPECT_FALSE(f.Button4->Enabled());
        f.Edit3->userSetText("9");
        pressCancel(f);
    });
    Form1->General1Click(Form1);
    EXPECT_FALSE(asked(kDisregard));
    EXPECT_FALSE(state().SettingsChanged);
    EXPECT_TRUE(state().QuietLocks);
    EXPECT_TRUE(rtl::FileExists(lockFile()));
}

TEST_F(SettingsOkTest, OkThatCannotTakeTheLockSavesNothingAndKeepsTheChanges) {
    const std::string before = bytesOf(settingsDat());
    whileShown([this](TForm4& f) {
        writeBytes(lockFile(), "The settings file is locked by bob on 5/3/2024 at 2:00pm.\r\n");
        f.Edit3->userSetText("9");
        f.Button4->Click();
    });
    host->answer(forms::mrNo);  // do not break bob's lock at OK
    whileShown([](TForm4& f) {
        EXPECT_EQ(f.Edit3->Text(), "9");
        pressCancel(f);
    });
    host->answer(forms::mrNo);  // keep the changes? No: show again
    whileShown(pressCancel);
    host->answer(forms::mrYes);  // disregard
    host->answer(forms::mrNo);   // the read does not break the lock either
    Form1->General1Click(Form1);
    EXPECT_EQ(bytesOf(settingsDat()), before);
    EXPECT_TRUE(rtl::FileExists(lockFile()));
}

// A write that fails re-prices nothing: the sheet keeps the prices and the date of the settings it
// was priced with, and the question comes only after a write that succeeded.
TEST_F(SettingsOkTest, AFailedWriteLeavesTheSheetAsItWas) {
    openDatedSheet();
    const auto slots = jobs::slotStore().Slots;
    const std::string before = bytesOf(settingsDat());
    whileShown([this](TForm4& f) {
        writeBytes(lockFile(), "The settings file is locked by bob on 5/3/2024 at 2:00pm.\r\n");
        f.ComboBox30->setText("Year Month Day");
        f.Button4->Click();
    });
    host->answer(forms::mrNo);  // do not break bob's lock at OK: nothing is written
    whileShown([this](TForm4& f) {
        EXPECT_FALSE(asked(kReprice));
        EXPECT_EQ(Form1b->Edit13->Text(), "05 March 2024");
        rtl::DeleteFile(lockFile());  // bob is done
        host->answer(forms::mrNo);    // the question after the write that succeeded: no re-pricing
        f.Button4->Click();
    });
    Form1->General1Click(Form1);
    EXPECT_TRUE(asked(kReprice));
    EXPECT_NE(bytesOf(settingsDat()), before);
    EXPECT_TRUE(jobs::slotStore().Slots == slots);
    EXPECT_EQ(Form1b->Edit13->Text(), "05 March 2024");
}

// Two users on one folder: the second to confirm learns that the first saved in between.
TEST_F(SettingsOkTest, OkAsksBeforeReplacingSettingsSavedByAnotherUser) {
    whileShown([this](TForm4& f) {
        writeBytes(costsDat(), bytesOf(costsDat()));  // unchanged bytes ask nothing
        std::string changed = bytesOf(settingsDat());
        changed.replace(changed.find("Box (Small)"), 11, "Box (Tiny) ");
        writeBytes(settingsDat(), changed);
        f.Button4->Click();
    });
    host->answer(forms::mrNo);
    whileShown(pressCancel);
    Form1->General1Click(Form1);
    ASSERT_EQ(newBoxTexts().size(), 1u);
    EXPECT_NE(newBoxTexts()[0].find("Another user"), std::string::npos);
    EXPECT_NE(bytesOf(settingsDat()).find("Box (Tiny)"), std::string::npos);

    whileShown([this](TForm4& f) {
        std::string changed = bytesOf(settingsDat());
        changed.replace(changed.find("Box (Tiny) "), 11, "Box (Small)");
        writeBytes(settingsDat(), changed);
        f.Button4->Click();
    });
    host->answer(forms::mrYes);
    Form1->General1Click(Form1);
    EXPECT_EQ(newBoxTexts().size(), 2u);
    EXPECT_NE(bytesOf(settingsDat()).find("Box (Tiny)"), std::string::npos);
}

TEST_F(SettingsOkTest, AValueTheFileCannotCarryKeepsTheWindowOpen) {
    const std::string before = bytesOf(settingsDat());
    whileShown([](TForm4& f) {
        f.ListBox1a->Items().setStrings(0, "#");
        f.Button4->Click();
        EXPECT_EQ(f.ModalResult(), forms::mrNone);
        pressCancel(f);
    });
    host->answer(forms::mrYes);
    Form1->Stock3Click(Form1);
    EXPECT_EQ(bytesOf(settingsDat()), before);
    ASSERT_GE(newBoxTexts().size(), 1u);
    EXPECT_NE(newBoxTexts()[0], kDisregard);
}

}  // namespace
