#include "forms/grids.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "jobs/jobs_fixture.h"
#include "jobs/new_sheet_fixture.h"
#include "jobs/sample_company.h"
#include "jobs/wip_window.h"
#include "rtl/errors.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"
#include "windows/main/form6.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const char* const kOtherLine = "The Job List file is locked by bob on 5/3/2024 at 2:07pm.";

struct Job {
    std::string no, desc, amount, finish, file, company = "ACME";
};

class WipWindowTest : public jobs_test::JobsTest {
protected:
    WipWindowTest() {
        Form4->ComboBox30->setText("Day Month Year");
        Form4->Edit141->setText("$");
        Form4->Edit8->setText("GST");
        Form4->RadioButton3->setChecked(true);
        startup::run().QuietLocks = false;
        Form1->WelcomeShown = true;
        host->setAutoOk(true);
        writeBytes(listFile(), "");
    }

    std::string wipFile() const { return dataFolder() + "joblist.dat"; }
    std::string listFile() const { return dataFolder() + "joblist3.dat"; }
    std::string lockFile() const { return dataFolder() + "joblist.lok"; }

    std::string wipRecord(const Job& j) const {
        return joined({dataFolder() + j.file, j.finish, "admin", j.no, j.desc, j.company, "Ann Lee", j.amount});
    }
    void writeWip(const std::vector<Job>& list) const {
        std::string bytes;
        for (const Job& j : list) bytes += wipRecord(j);
        writeBytes(wipFile(), bytes);
    }
    static std::string listRecord(const std::string& no, const std::string& line10) {
        return joined(
            {no, "01/12/08||5.00pm Thu 25/12/2008", "admin", "", "ACME", "Ann Lee", "Desc", "Job", "Yes", line10});
    }
    // A job file: line 7 the price, line 8 the status.
    void writeJobFile(const std::string& file) const {
        writeBytes(dataFolder() + file, joined({"1", "2", "3", "4", "5", "6", "100.00", "Work in Progress", "9"}));
    }

    // Opens the window through the command, with script run while it shows.
    void openWindow(std::function<void()> script) {
        host->onModal("TForm6", [script](forms::TForm&) { script(); });
        Form1->JobsPending1Click(nullptr);
    }
    static Lines column(int c) {
        Lines cells;
        for (int r = 1; r < Form6->StringGrid1->RowCount(); ++r) cells.push_back(Form6->StringGrid1->Cells(c, r));
        return cells;
    }
    static void doneRow(int row) {
        Form6->StringGrid1->setRow(row);
        Form6->Button1->userClick();
    }
    bool lockPresent() const { return rtl::FileExists(lockFile()); }

    const Job flyers{"12", "Flyers", "100.00", "5.00pm Thu 25/12/2008", "job12.pjf"};
    const Job cards{"7", "Cards", "20.00", "9.00am Mon 05/01/2009", "job7.pjf"};
    const Job sample{"3", "Sample", "50.00", "9.00am Mon 05/01/2009", "job3.pjf", jobs::HiddenSampleCompany};
};

TEST_F(WipWindowTest, AnEmptyListOrOnlySampleRecordsShowsTheNoJobsPanel) {
    for (const std::vector<Job>& list : {std::vector<Job>{}, std::vector<Job>{sample}}) {
        writeWip(list);
        openWindow([] {
            EXPECT_TRUE(Form6->Panel1->Visible());
            EXPECT_EQ(Form6->Label3->Caption(), "There are no current Work in Progress jobs to display");
            EXPECT_FALSE(Form6->StringGrid1->Visible());
            EXPECT_FALSE(Form6->Panel2->Visible());
            EXPECT_EQ(Form6->Label2->Caption(), "Total no. of Work in Progress jobs: 0");
            EXPECT_EQ(Form6->Label1->Caption(), "Total cost of Work in Progress jobs : $ 0.00");
            EXPECT_FALSE(Form6->Button1->Enabled());
            EXPECT_FALSE(Form6->Button2->Enabled());
            EXPECT_TRUE(Form6->Button4->Enabled());
            EXPECT_TRUE(Form6->Timer1->Enabled());
            Form6->Button5->userClick();
        });
        EXPECT_FALSE(lockPresent());
        EXPECT_FALSE(Form6->Button4->Enabled());
        EXPECT_FALSE(Form6->Timer1->Enabled());
    }
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(WipWindowTest, TheTotalFollowsTheTaxModeAndSkipsAmountsThatAreNoNumber) {
    Job odd = cards;
    odd.amount = "n/a";
    writeWip({flyers, cards, odd});
    const struct {
        forms::TRadioButton* TForm4::*mode;
        const char* text;
    } cases[] = {
        {&TForm4::RadioButton1, "Total cost of Work in Progress jobs (including GST): $ 120.00"},
        {&TForm4::RadioButton2, "Total cost of Work in Progress jobs (excluding GST): $ 120.00"},
        {&TForm4::RadioButton3, "Total cost of Work in Progress jobs : $ 120.00"},
    };
    for (const auto& c : cases) {
        (Form4->*c.mode)->setChecked(true);
        Form1->joblistread2();
        EXPECT_EQ(Form6->Label1->Caption(), c.text);
        EXPECT_EQ(Form6->Label2->Caption(), "Total no. of Work in Progress jobs: 3");
    }
}

TEST_F(WipWindowTest, ReadingStopsAtAnEndMarkerAndKeysEachFinishDate) {
    Job undated = cards;
    undated.finish = "";
    writeBytes(wipFile(), wipRecord(flyers) + wipRecord(undated) + "#\r\n" + wipRecord(cards));
    const jobs::WipListRead read = jobs::readWipList(bytesOf(wipFile()), jobs::DateOrder::DayMonthYear);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0][jobs::kWipKey], "283564800");
    EXPECT_EQ(read.rows[0][jobs::kWipFileName], dataFolder() + "job12.pjf");
    EXPECT_EQ(read.rows[0][jobs::kWipName], "Ann Lee");
    EXPECT_EQ(read.rows[1][jobs::kWipKey], "0");
}

TEST_F(WipWindowTest, SettingTheOnlyJobDoneThenOkWritesAllThreeFiles) {
    writeWip({flyers, sample});
    writeJobFile("job12.pjf");
    // The job's record is in another folder, one record names it under a data folder that has moved,
    // and another job's record stays as it is.
    const std::string listBefore = listRecord("12", dataFolder() + "job12.pjf||Work") +
                                   listRecord("12", "/old/place/job12.pjf") +
                                   listRecord("99", dataFolder() + "job99.pjf||Work");
    writeBytes(listFile(), listBefore);
    const std::string jobBefore = bytesOf(dataFolder() + "job12.pjf");
    host->answer(forms::mrYes);
    openWindow([] {
        doneRow(1);
        EXPECT_TRUE(Form6->Panel1->Visible());
        EXPECT_FALSE(Form6->Button1->Enabled());
        EXPECT_FALSE(Form6->Button2->Enabled());
        EXPECT_EQ(Form6->Label2->Caption(), "Total no. of Work in Progress jobs: 0");
        Form6->Button4->userClick();
    });
    EXPECT_EQ(host->boxes().back().request.text, "Do you want to change \"12 Flyers\" to done?");
    EXPECT_EQ(bytesOf(wipFile()), "");
    std::string expected = listBefore;
    const std::string yes = "Job\r\nYes\r\n";
    for (int i = 0; i < 2; ++i) expected.replace(expected.find(yes), yes.size(), "Job\r\nNo\r\n");
    EXPECT_EQ(bytesOf(listFile()), expected);
    std::string jobAfter = jobBefore;
    jobAfter.replace(jobAfter.find("Work in Progress"), 16, "Done");
    EXPECT_EQ(bytesOf(dataFolder() + "job12.pjf"), jobAfter);
    EXPECT_FALSE(lockPresent());
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(WipWindowTest, OkWithoutChangesKeepsTheJobListAndWritesTheGridOrder) {
    writeWip({flyers, sample, cards});
    const std::string list = listRecord("12", dataFolder() + "job12.pjf||Work");
    writeBytes(listFile(), list);
    openWindow([] { Form6->Button4->userClick(); });
    EXPECT_EQ(bytesOf(listFile()), list);
    // Newest finish first; the sample record, never shown, is not written back.
    EXPECT_EQ(bytesOf(wipFile()), wipRecord(cards) + wipRecord(flyers));
}

TEST_F(WipWindowTest, CancelAfterADoneJobSavesOnNoAndDropsOnYes) {
    for (const int answer : {forms::mrNo, forms::mrYes}) {
        writeWip({flyers, cards});
        writeJobFile("job12.pjf");
        const std::string wipBefore = bytesOf(wipFile());
        host->answer(forms::mrYes);
        host->answer(answer);
        openWindow([] {
            doneRow(2);  // Flyers: the grid shows the newest finish first
            Form6->Button5->userClick();
        });
        EXPECT_EQ(host->boxes().back().request.text, "Disregard changes to jobs Work in Progress?");
        if (answer == forms::mrNo)
            EXPECT_EQ(bytesOf(wipFile()), wipRecord(cards));
        else
            EXPECT_EQ(bytesOf(wipFile()), wipBefore);
        EXPECT_EQ(linesOf(bytesOf(dataFolder() + "job12.pjf"))[7], answer == forms::mrNo ? "Done" : "Work in Progress");
        EXPECT_FALSE(lockPresent());
    }
}

// The question closed with its close box answers neither: nothing is written and nothing dropped,
// the window shows again with the job still set to done, and its OK then writes it.
TEST_F(WipWindowTest, CancelWhoseQuestionIsClosedUnansweredShowsTheWindowAgainWithTheDoneJob) {
    writeWip({flyers, cards});
    writeJobFile("job12.pjf");
    const std::string wipBefore = bytesOf(wipFile());
    host->answer(forms::mrYes);
    host->answerDismissed();
    host->onModal("TForm6", [](forms::TForm&) {
        doneRow(2);
        Form6->Button5->userClick();
    });
    host->onModal("TForm6", [&](forms::TForm&) {
        EXPECT_EQ(host->boxes().back().request.text, "Disregard changes to jobs Work in Progress?");
        EXPECT_EQ(bytesOf(wipFile()), wipBefore);
        EXPECT_TRUE(lockPresent());
        EXPECT_EQ(column(jobs::kWipJobNo), (Lines{"7"}));
        EXPECT_EQ(Form6->ListBox1->Items().Count(), 1);
        Form6->Button4->userClick();
    });
    Form1->JobsPending1Click(nullptr);
    EXPECT_EQ(bytesOf(wipFile()), wipRecord(cards));
    EXPECT_EQ(linesOf(bytesOf(dataFolder() + "job12.pjf"))[7], "Done");
    EXPECT_FALSE(lockPresent());
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(WipWindowTest, HeadingsSortOnTheMainWindowsFlags) {
    writeWip({flyers, cards});
    Form1->HeaderSortFlags.fill(true);  // as start-up leaves them
    openWindow([] {
        EXPECT_EQ(column(jobs::kWipJobNo), (Lines{"7", "12"}));  // newest finish first
        Form6->Panel8->userClick();
        EXPECT_EQ(column(jobs::kWipAmount), (Lines{"20.00", "100.00"}));
        Form6->Panel8->userClick();
        EXPECT_EQ(column(jobs::kWipAmount), (Lines{"100.00", "20.00"}));
        // The first click on "Finish Time and Date" sorts ascending, the next descending.
        Form6->Panel2->userClick();
        EXPECT_EQ(column(jobs::kWipJobNo), (Lines{"12", "7"}));
        Form6->Panel2->userClick();
        EXPECT_EQ(column(jobs::kWipJobNo), (Lines{"7", "12"}));
        // "Job No." turns the flag of the main window's "Job No." header.
        EXPECT_TRUE(Form1->HeaderSortFlags[2]);
        Form6->Panel4->userClick();
        EXPECT_EQ(column(jobs::kWipJobNo), (Lines{"7", "12"}));
        EXPECT_FALSE(Form1->HeaderSortFlags[2]);
        Form6->Button5->userClick();
    });
}

TEST_F(WipWindowTest, HeadingPanelsFollowTheColumnWidths) {
    Form6->StringGrid1->setColWidths(0, 150);
    Form6->StringGrid1->setColWidths(3, 100);
    Form6->res();
    EXPECT_EQ(Form6->Panel2->Left(), 15);
    EXPECT_EQ(Form6->Panel2->Width(), 143);
    EXPECT_EQ(Form6->Panel3->Left(), 150 + 17);
    EXPECT_EQ(Form6->Panel5->Left(), 150 + 76 + 85 + 17);
    EXPECT_EQ(Form6->Panel6->Left(), 150 + 76 + 85 + 100 + 20);
    EXPECT_EQ(Form6->Panel5->Width(), 90);
    EXPECT_EQ(Form6->Panel8->Left(), 150 + 76 + 85 + 100 + 111 + 77 + 20);
}

TEST_F(WipWindowTest, AListLockKeptByAnotherCopyOpensReadOnlyOnNo) {
    writeWip({flyers});
    writeBytes(lockFile(), std::string(kOtherLine) + "\r\n");
    host->answer(forms::mrNo);
    openWindow([] {
        EXPECT_FALSE(Form6->Button4->Enabled());
        EXPECT_FALSE(Form6->Button1->Enabled());
        EXPECT_TRUE(Form6->Button2->Enabled());
        Form6->Button5->userClick();
    });
    const std::string question = host->boxes().back().request.text;
    EXPECT_EQ(question.rfind(kOtherLine, 0), 0u);
    EXPECT_TRUE(question.ends_with("otherwise this please press 'Cancel' if you want to read the Job details only."));
    EXPECT_EQ(linesOf(bytesOf(lockFile())), (Lines{kOtherLine}));

    // Yes breaks it: this copy holds it while the window shows and gives it up after.
    host->answer(forms::mrYes);
    openWindow([this] {
        EXPECT_TRUE(Form6->Button4->Enabled());
        EXPECT_NE(bytesOf(lockFile()).find("locked by admin"), std::string::npos);
        Form6->Button5->userClick();
    });
    EXPECT_FALSE(lockPresent());
}

TEST_F(WipWindowTest, AJobWhoseLockIsKeptStaysInProgressAndIsNamed) {
    writeWip({flyers, cards});
    writeJobFile("job12.pjf");
    writeJobFile("job7.pjf");
    writeBytes(listFile(), listRecord("12", dataFolder() + "job12.pjf||Work"));
    writeBytes(dataFolder() + "job12.lok", "The Job file is locked by bob on 5/3/2024 at 2:07pm.\r\n");
    const std::string listBefore = bytesOf(listFile()), jobBefore = bytesOf(dataFolder() + "job12.pjf");
    host->answer(forms::mrYes);
    host->answer(forms::mrYes);
    host->answer(forms::mrNo);  // do not break the job's lock
    openWindow([] {
        doneRow(1);
        doneRow(1);
        Form6->Button4->userClick();
    });
    EXPECT_EQ(bytesOf(listFile()), listBefore);
    EXPECT_EQ(bytesOf(dataFolder() + "job12.pjf"), jobBefore);
    EXPECT_EQ(linesOf(bytesOf(dataFolder() + "job7.pjf"))[7], "Done");
    EXPECT_EQ(bytesOf(wipFile()), wipRecord(flyers));
    const std::vector<std::string> texts = newBoxTexts();
    EXPECT_NE(texts.back().find("12 Flyers"), std::string::npos);
    EXPECT_EQ(texts.back().find("7 Cards"), std::string::npos);
    EXPECT_FALSE(lockPresent());
}

TEST_F(WipWindowTest, TheListLockIsReleasedWhenReadingOrWritingFails) {
    rtl::DeleteFile(wipFile());
    host->setAutoOk(false);
    EXPECT_THROW(Form1->JobsPending1Click(nullptr), rtl::EInOutError);
    EXPECT_FALSE(lockPresent());

    // OK gives up after ten retries 100 ms apart: joblist.dat cannot be replaced.
    host->setAutoOk(true);
    writeWip({flyers});
    openWindow([this] {
        rtl::DeleteFile(wipFile());
        rtl::ForceDirectories(wipFile() + "/blocked");
        Form6->Button4->userClick();
    });
    EXPECT_EQ(newBoxTexts().back(), "Unable to open the job list lock file");
    EXPECT_FALSE(lockPresent());
}

using WipSaveTest = jobs_test::NewSheetTest;

TEST_F(WipSaveTest, SavingASheetTakesTheListLockAndEnablesTheWorkInProgressOk) {
    Form6->Button4->setEnabled(false);
    host->answerFile(defaultPath());
    host->answer(forms::mrNo);
    ASSERT_TRUE(Form1->saveroutine());
    EXPECT_TRUE(Form6->Button4->Enabled());
}

}  // namespace
