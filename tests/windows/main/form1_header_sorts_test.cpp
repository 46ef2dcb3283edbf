#include "windows/main/form1.h"
#include "windows/main/header_sorts.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "windows/job/form1b.h"
#include "windows/main/form18.h"
#include "windows/main/form52.h"

#include "forms/ext_controls.h"
#include "forms/grids.h"
#include "forms/menus.h"
#include "program/program.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "startup/web_addresses.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using gridsort::Order;

// The main window with the header flags as start-up leaves them, a home folder of its own for the
// configuration folder, and a job list of four rows (columns 0 to 13, as the job list fills them).
class FrameTest : public ::testing::Test {
protected:
    FrameTest() {
        rtl::setHomeFolderForTests(home_.path());
        program_ = std::make_unique<program::Program>(host);
        rtl::ForceDirectories(configFolder());
        Form1->HeaderSortFlags.fill(true);
    }
    ~FrameTest() override {
        program_.reset();
        rtl::setHomeFolderForTests("");
    }

    std::string configFolder() const { return rtl::ExcludeTrailingPathDelimiter(home_.path()) + "/wexoconfig"; }
    void marker(const std::string& name) const { rtl::writeWholeFile(configFolder() + "/" + name, ""); }

    // Per row: job no., file name, date key, finish key; the other cells follow from the job no.
    static void fillJobList(const std::vector<std::array<std::string, 4>>& rows) {
        forms::TStringGrid& g = *Form1->StringGrid1;
        g.setRowCount(static_cast<int>(rows.size()) + 1);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            g.setCells(2, row, rows[r][0]);
            g.setCells(4, row, "Company " + rows[r][0]);
            g.setCells(10, row, rows[r][1]);
            g.setCells(11, row, rows[r][2]);
            g.setCells(12, row, rows[r][3]);
        }
    }
    static std::vector<std::string> column(int col) {
        std::vector<std::string> cells;
        for (int row = 1; row < Form1->StringGrid1->RowCount(); ++row)
            cells.push_back(Form1->StringGrid1->Cells(col, row));
        return cells;
    }
    static void fillFour() {
        fillJobList({{"9", "c.pjf", "283564800", "283626000"},
                     {"100", "a.pjf", "86400", "291945600"},
                     {"10", "d.pjf", "3155760000", "0"},
                     {"11", "b.pjf", "284169600", "284083200"}});
    }

    std::shared_ptr<testing_support::ScriptedHost> host = std::make_shared<testing_support::ScriptedHost>();

private:
    testing_support::TempFolder home_;
    std::unique_ptr<program::Program> program_;
};

TEST_F(FrameTest, HelpOpensTheEditionsHelpFileInTheConfigurationFolder) {
    struct Case {
        const char* what;
        bool digital;
        bool reseller;
        const char* file;
    };
    const Case cases[] = {
        {"Pressvane", false, false, "wexohelp.chm"},
        {"Pressvane, reseller marker alone", false, true, "wexohelp.chm"},
        {"Digivane", true, false, "zalthelp.chm"},
        {"Quellvane", true, true, "quorhelp.chm"},
    };
    for (const Case& c : cases) marker(c.file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rtl::DeleteFile(configFolder() + "/sys-dll2689.dat");
        if (c.digital) marker("sys-dll2689.dat");
        startup::run().ResellerEdition = c.reseller;
        Form1->Panel1_b->setBevelOuter(forms::TBevelCut::bvLowered);
        Form1->Help2->Click();
        ASSERT_FALSE(host->opened().empty());
        EXPECT_EQ(host->opened().back(), configFolder() + "/" + c.file);
        EXPECT_EQ(Form1->Panel1_b->BevelOuter(), forms::TBevelCut::bvNone);
    }
    // The tool panel runs the same command.
    const std::size_t before = host->opened().size();
    Form1->Panel1_b->Click();
    ASSERT_EQ(host->opened().size(), before + 1);
    EXPECT_EQ(host->opened().back(), configFolder() + "/quorhelp.chm");
}

TEST_F(FrameTest, TheWebSiteItemsOpenTheEditionsPages) {
    Form1->PressvaneWebsite1->Click();
    Form1->KordelinWebsite1->Click();
    marker("sys-dll2689.dat");
    startup::run().ResellerEdition = true;
    Form1->PressvaneWebsite1->Click();
    Form1->KordelinWebsite1->Click();
    EXPECT_EQ(host->opened(),
              (std::vector<std::string>{startup::web::kProductPage, startup::web::kMakerPage,
                                        startup::web::kDigitalProductPage, startup::web::kResellerPage}));
    for (const std::string& address : host->opened()) EXPECT_EQ(address.rfind("https://", 0), 0u) << address;
}

// Nothing that cannot be opened passes in silence: a missing help file, and web pages when no
// browser can be started, are each told in a box that names them.
TEST_F(FrameTest, WhatCannotBeOpenedIsToldByName) {
    host->setAutoOk(true);
    const std::string help = configFolder() + "/wexohelp.chm";
    Form1->Help2->Click();
    EXPECT_TRUE(host->opened().empty());
    host->failOpening(true);
    Form1->PressvaneWebsite1->Click();
    Form1->KordelinWebsite1->Click();
    marker("wexohelp.chm");
    Form1->Help2->Click();
    EXPECT_EQ(host->boxTexts(),
              (std::vector<std::string>{
                  "Unable to open the help file " + help + ". The file does not exist.",
                  std::string("Unable to open the web page ") + startup::web::kProductPage +
                      ". No web browser could be started.",
                  std::string("Unable to open the web page ") + startup::web::kMakerPage +
                      ". No web browser could be started.",
                  "Unable to open the help file " + help + ". No program to show it could be started."}));
    for (const auto& shown : host->boxes()) EXPECT_EQ(shown.request.kind, forms::TMsgDlgType::mtError);
}

// The e-mail links (the job window's button, the welcome window's support address) and the
// feedback form are told the same way; the form stays open with the comments typed.
TEST_F(FrameTest, MailAndFeedbackThatCannotBeOpenedAreToldByName) {
    host->setAutoOk(true);
    host->failOpening(true);
    Form1b->Edit6->setText("ann@example.com");
    Form1b->BitBtn1->Click();
    Form18->Label25->Click();
    Form52->Memo1->setText("Great tool");
    Form52->Button1->Click();
    EXPECT_EQ(Form52->ModalResult(), forms::mrNone);
    EXPECT_EQ(host->boxTexts(),
              (std::vector<std::string>{
                  "Unable to open an e-mail message to ann@example.com. No e-mail program could be started.",
                  std::string("Unable to open an e-mail message to ") + startup::web::kMakerSupportMail +
                      ". No e-mail program could be started.",
                  std::string("Unable to open the feedback page ") + startup::web::kFeedbackPage +
                      ". No web browser could be started."}));
    for (const auto& shown : host->boxes()) EXPECT_EQ(shown.request.kind, forms::TMsgDlgType::mtError);

    host->failOpening(false);
    Form52->Button1->Click();
    EXPECT_EQ(Form52->ModalResult(), forms::mrOk);
    ASSERT_FALSE(host->opened().empty());
    EXPECT_EQ(host->opened().back().rfind(startup::web::kFeedbackPage, 0), 0u);
}

TEST_F(FrameTest, EachHeaderSortsItsColumnAscendingFirstThenTurns) {
    fillFour();
    Form1->Panel1->Click();  // "Date": the date key, oldest first
    EXPECT_EQ(column(2), (std::vector<std::string>{"100", "9", "11", "10"}));
    Form1->Panel1->Click();
    EXPECT_EQ(column(2), (std::vector<std::string>{"10", "11", "9", "100"}));
    Form1->Panel3->Click();  // "Job No.": numbers, not texts
    EXPECT_EQ(column(2), (std::vector<std::string>{"9", "10", "11", "100"}));
    Form1->Panel5->Click();  // "Company": text
    EXPECT_EQ(column(4), (std::vector<std::string>{"Company 10", "Company 100", "Company 11", "Company 9"}));

    // Each header keeps its own direction: "Finish" then "Filename" still sorts names ascending.
    Form1->Panel14->Click();
    EXPECT_EQ(column(12), (std::vector<std::string>{"0", "283626000", "284083200", "291945600"}));
    Form1->Panel15->Click();
    EXPECT_EQ(column(10), (std::vector<std::string>{"a.pjf", "b.pjf", "c.pjf", "d.pjf"}));
    Form1->Panel15->Click();
    EXPECT_EQ(column(10), (std::vector<std::string>{"d.pjf", "c.pjf", "b.pjf", "a.pjf"}));

    // The header row never moves; a grid without rows is left as it is.
    EXPECT_EQ(Form1->StringGrid1->RowCount(), 5);
    fillJobList({});
    Form1->Panel16->Click();
    EXPECT_EQ(Form1->StringGrid1->RowCount(), 1);
}

TEST_F(FrameTest, TheOtherWindowsHeadersShareTheMainWindowsFlags) {
    struct Case {
        std::span<const headersort::SharedHeader> table;
        const char* caption;
        int flag;
    };
    const Case cases[] = {
        {headersort::kWorkInProgressHeaders, "Finish Time and Date", 0},
        {headersort::kWorkInProgressHeaders, "Job Desc.", 3},
        {headersort::kWorkInProgressHeaders, "Total Amount", 6},
        {headersort::kWorkInProgressHeaders, "Status", -1},
        {headersort::kSearchHeaders, "Date", 0},
        {headersort::kSearchHeaders, "Finish", 9},
        {headersort::kSearchHeaders, "Job Cost", 11},
        {headersort::kSearchHeaders, "Folder", -1},
        {headersort::kSearchHeaders, "Filename", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(headersort::flagOf(c.table, c.caption), c.flag) << c.caption;

    // A click on the Work In Progress window's "Job No." sorts that list ascending; the next click on
    // the main window's "Job No." then sorts the job list descending.
    fillFour();
    const int flag = headersort::flagOf(headersort::kWorkInProgressHeaders, "Job No.");
    EXPECT_EQ(headersort::nextOrder(Form1->HeaderSortFlags, flag), Order::Ascending);
    Form1->Panel3->Click();
    EXPECT_EQ(column(2), (std::vector<std::string>{"100", "11", "10", "9"}));
    EXPECT_EQ(headersort::nextOrder(Form1->HeaderSortFlags, flag), Order::Ascending);
    EXPECT_THROW(headersort::nextOrder(Form1->HeaderSortFlags, -1), std::out_of_range);
}

}  // namespace
