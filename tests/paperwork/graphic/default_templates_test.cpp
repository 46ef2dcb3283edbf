#include "paperwork/graphic/default_templates.h"
#include "costing/job_columns.h"
#include "costing/job_totals.h"
#include "costing/stored_totals.h"
#include "costing/tallies.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "jobs/item_slot.h"
#include "jobs/new_sheet_fixture.h"
#include "paperwork/graphic/publish_layout.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report1_p.h"
#include "reliability/child_process.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "startup/settings_load.h"
#include "support/temp_folder.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using default_templates::defaultReports;
using default_templates::templateFileName;
using Fields = std::vector<std::pair<std::string, std::string>>;

std::string defaultData(const std::string& name) { return std::string(PRESSVANE_DEFAULT_DATA) + "/" + name; }

// Two everyday items of a small shop, as the item editors store them.
const Fields kBusinessCards = {
    {"ComboBox41", "Digital Colour Press"},
    {"ComboBox1", "Business Cards"},
    {"ComboBox40", "250"},
    {"ComboBox42", "500"},
    {"ComboBox43", "1000"},
    {"ComboBox5", "Double Sided"},
    {"ComboBox56", "Color"},
    {"ComboBox2", "Gloss Art 250gsm SRA3 (320x450mm)"},
    {"ComboBox48", "Business Card (85x55mm)"},
    {"ComboBox49", "16"},
    {"ComboBox46", "2"},
    {"ComboBox51", "8"},
};
const Fields kLetterheads = {
    {"ComboBox41", "Offset Press SRA2 (4 Colour)"},
    {"ComboBox1", "Letterheads"},
    {"ComboBox40", "500"},
    {"ComboBox42", "1000"},
    {"ComboBox43", "2500"},
    {"ComboBox5", "Single Sided"},
    {"ComboBox29", "Sheetwork"},
    {"ComboBox35", "2"},
    {"ComboBox47", "0"},
    {"ComboBox2", "Uncoated Bond 100gsm SRA3 (320x450mm)"},
    {"Ink1_5", "Black"},
    {"Ink2_5", "Pantone 185 Red"},
    {"Ink1_6", "5"},
    {"Ink2_6", "5"},
    {"Ink1_15", "2"},
    {"Ink2_15", "2"},
    {"Edit158", "8000"},
    {"ComboBox46", "0"},
    {"ComboBox51", "1"},
};

// A new sheet of a new installation for the customer Acme with both items as quotes 1 and 2 and
// as jobs 1 and 2, priced on the default data folder alone.
class DefaultTemplatesTest : public jobs_test::NewSheetTest {
protected:
    DefaultTemplatesTest() { startup::run().CurrentReportSlot = 0; }

    static void priceTwoItems() {
        const Fields* items[] = {&kBusinessCards, &kLetterheads};
        for (const bool quote : {true, false}) {
            for (int k = 1; k <= 2; ++k) {
                const int s = jobs::SlotNumber(quote, k);
                for (const auto& [field, text] : *items[k - 1]) jobs::slotStore().slot(s).setText(field, text);
                if (!quote) jobs::slotStore().slot(s).setText("ComboBox21", k == 1 ? "500" : "1000");
                jobs::slotStore().slot(s).setFlag("RadioButton1", true);
                tick(s);
            }
        }
        for (const char* item : {"Quote 1", "Quote 2"}) Form1b->ListBox1->Items().Add(item);
        Form1b->ListBox2->Items().Add("Job 2");
        costing::etall();
        costing::estr_ext();
        costing::est_tally();
    }

    // The texts of the preview's page while it is shown by the report's Print/Edit command; empty
    // when the preview did not show.
    std::vector<std::string> printEdit(int slot) {
        std::vector<std::string> texts;
        host->onModal("report1_p", [&texts](forms::TForm& f) {
            for (const auto& e : report1_p->PreviewTexts)
                if (e->Top() > -2000) texts.push_back(e->Text());
            f.setModalResult(forms::mrCancel);
        });
        Form1->printEditSlot(slot);
        return texts;
    }

    static std::string pageOf(const std::vector<std::string>& texts) {
        std::string all;
        for (const std::string& t : texts) all += t + "\n";
        return all;
    }
};

TEST_F(DefaultTemplatesTest, TheDefaultDataHoldsWhatTheDesignerWritesForEachReport) {
    const testing_support::TempFolder written;
    const startup::ReportSlotTable& table = startup::reportSlotTable();
    for (const default_templates::DefaultReport& r : defaultReports()) {
        const std::size_t i = static_cast<std::size_t>(r.slot - 1);
        EXPECT_EQ(table.ReportSlotTitle[i], r.title);
        EXPECT_EQ(table.ReportSlotKind[i], "Y") << r.title;
        EXPECT_EQ(table.ReportVariableType[i], r.variableType) << r.title;
        default_templates::writeDefaultTemplate(r.slot, written.path());
        const std::string name = templateFileName(r.slot);
        ASSERT_TRUE(rtl::FileExists(defaultData(name))) << name << " is missing from data/default";
        EXPECT_TRUE(rtl::readWholeFile(written / name) == rtl::readWholeFile(defaultData(name)))
            << name << " differs from what the designer writes now: run "
            << "default_templates_writer data/default/ (see default_templates.h)";
        // Opened in the designer ("Modify") and saved unchanged, the report stays as it was.
        ASSERT_TRUE(report1->readinput(defaultData(name))) << name;
        report1->writeoutput(written / "again.dat");
        EXPECT_TRUE(rtl::readWholeFile(written / "again.dat") == rtl::readWholeFile(defaultData(name))) << name;
    }
}

// Each report prints the priced sheet with every token filled: the letterhead from the settings,
// the customer, the numbers, each included item with its quantities and prices (the Job Sheet
// with its press, stock and sheets) and the totals with tax, as the job window holds them.
TEST_F(DefaultTemplatesTest, EachReportPrintsThePricedSheetWithEveryTokenFilled) {
    priceTwoItems();
    const auto quote = [](int k) -> const jobs::ItemSlot& { return jobs::slotStore().slot(jobs::SlotNumber(true, k)); };
    const auto job = [](int k) -> const jobs::ItemSlot& { return jobs::slotStore().slot(jobs::SlotNumber(false, k)); };
    const std::vector<std::string> letterhead = {
        "Morgan Print Works Ltd", "Unit 4, Mill Lane", "NT1 4AB", "Tel 01632 960123", "GB 123 4567 89", "Acme", "1046"};
    std::map<int, std::vector<std::string>> expected = {
        {1, letterhead}, {2, {"Morgan Print Works Ltd", "Job No.: 1046", "Customer: Acme"}}, {3, letterhead}};
    for (int k = 1; k <= 2; ++k) {
        for (const char* field : {"ComboBox1", "ComboBox40", "ComboBox42", "ComboBox43", "Edit9", "Edit10", "Edit11"})
            expected[1].push_back(quote(k).text(field));
        expected[2].push_back("Quantity: " + job(k).text("ComboBox21"));
        expected[2].push_back("Press: " + job(k).text("ComboBox41"));
        expected[2].push_back("Stock: " + job(k).text("ComboBox2"));
        for (const char* field : {"ComboBox1", "ComboBox21", "Edit8"}) expected[3].push_back(job(k).text(field));
    }
    for (int c = 0; c < costing::kColumns; ++c) {
        const costing::JobColumn column = costing::jobColumn(c);
        for (const forms::TEdit* total : {column.total, column.excludingTax, column.tax})
            expected[c == costing::kJobColumn ? 3 : 1].push_back(total->Text());
    }
    expected[3].push_back("VAT at 20%");

    for (const default_templates::DefaultReport& r : defaultReports()) {
        std::vector<std::string> texts;
        const std::vector<std::string> boxes = host->boxTextsDuring([&] { texts = printEdit(r.slot); });
        EXPECT_EQ(boxes, std::vector<std::string>{}) << r.title;
        const std::string page = pageOf(texts);
        EXPECT_FALSE(paperwork::holdsLeftoverToken(page)) << r.title << ":\n" << page;
        for (const std::string& value : expected[r.slot]) {
            ASSERT_FALSE(value.empty()) << r.title;
            EXPECT_NE(page.find(value), std::string::npos) << r.title << " lacks \"" << value << "\" in\n" << page;
        }
    }
    // The Job Sheet carries no price.
    EXPECT_EQ(pageOf(printEdit(2)).find(job(1).text("Edit8")), std::string::npos);
}

// --- Bad input ---

// The sheet's state, the settings and every default template, to show nothing else changed.
struct Untouched {
    std::string settings;
    std::map<int, std::string> templates;
    std::vector<std::string> sheet;
};

TEST_F(DefaultTemplatesTest, ABrokenTemplateIsToldByNameAndTheRestIsLeftAlone) {
    priceTwoItems();
    const std::string path = dataFolder() + templateFileName(1);
    const std::string good = bytesOf(path);
    // The first line of the Header's first text record after its own lines: its font name, then
    // its font size, which must be a whole number.
    const std::vector<std::string> lines = linesOf(good);
    std::size_t fontSize = 0;
    while (fontSize < lines.size() && lines[fontSize] != "#richedit lines end") ++fontSize;
    fontSize += 2;
    ASSERT_LT(fontSize, lines.size());
    std::vector<std::string> damaged = lines;
    damaged[fontSize] = "ten";
    const std::string prefix = "The report template \"" + path + "\" is damaged (line ";

    struct Case {
        const char* what;
        bool remove;
        std::string bytes;
        std::string expected;  // the message, or its start when it ends with the damage's line
    } cases[] = {
        {"removed", true, {}, "The report file \"" + path + "\" does not exist."},
        {"truncated", false, good.substr(0, good.size() / 2), prefix},
        {"damaged record", false, joined(damaged), prefix + std::to_string(fontSize + 1) + ") and cannot be opened."},
    };
    for (const Case& c : cases) {
        if (c.remove)
            rtl::DeleteFile(path);
        else
            writeBytes(path, c.bytes);
        const auto state = [&] {
            Untouched u{bytesOf(dataFolder() + "settings.dat"), {}, {}};
            for (const default_templates::DefaultReport& r : defaultReports())
                if (r.slot != 1) u.templates[r.slot] = bytesOf(dataFolder() + templateFileName(r.slot));
            for (int s = 1; s <= jobs::kSlotCount; ++s)
                for (const char* field : {"ComboBox1", "ComboBox40", "Edit9", "Edit8"})
                    u.sheet.push_back(jobs::slotStore().slot(s).text(field));
            u.sheet.push_back(Form1b->Edit2->Text());
            return u;
        };
        const Untouched before = state();
        // No script answers the preview: showing it would fail the test.
        const std::vector<std::string> boxes = host->boxTextsDuring([&] { Form1->printEditSlot(1); });
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        if (c.expected == prefix) {
            EXPECT_TRUE(boxes[0].starts_with(prefix) && boxes[0].ends_with(") and cannot be opened.")) << boxes[0];
        } else {
            EXPECT_EQ(boxes[0], c.expected) << c.what;
        }
        const Untouched after = state();
        EXPECT_EQ(after.settings, before.settings) << c.what;
        EXPECT_EQ(after.templates, before.templates) << c.what;
        EXPECT_EQ(after.sheet, before.sheet) << c.what;
        EXPECT_EQ(c.remove ? !rtl::FileExists(path) : bytesOf(path) == c.bytes, true) << c.what;
        // The Job Sheet still prints.
        EXPECT_FALSE(printEdit(2).empty()) << c.what;
    }
}

// --- A fresh install ---

// scripts/run's preparation of an empty home: the program's own data folder then prints the Quote
// of a saved job at once, with no box of any kind.
TEST_F(DefaultTemplatesTest, AFreshInstallPrintsTheQuoteOfASavedJobWithNoBox) {
    const testing_support::TempFolder home;
    reliability::ChildProcess prepare;
    prepare.start({"/usr/bin/env", "HOME=" + home.path().substr(0, home.path().size() - 1), "/bin/bash",
                   std::string(PRESSVANE_SOURCE_ROOT) + "/scripts/prepare-first-run", PRESSVANE_PROGRAM},
                  {}, home / "prepared.txt");
    ASSERT_EQ(reliability::exitCode(prepare.wait()), 0) << bytesOf(home / "prepared.txt");
    const std::string data = home / "Pressvane Data/";
    for (const default_templates::DefaultReport& r : defaultReports())
        ASSERT_TRUE(rtl::FileExists(data + templateFileName(r.slot))) << r.title;

    startup::run().DataFolder = data;
    startup::settingsread();
    writeBytes(data + "jobnofile.dat", "1046\r\n");
    startNewSheet("Cards");
    priceTwoItems();
    host->answerFile(data + "Acme - Cards - 1046.pjf");
    host->answerWhenAsked("Would you like to lock", forms::mrNo);
    ASSERT_TRUE(Form1->saveroutine());
    Form1->OpenDialog1->FileName = data + "Acme - Cards - 1046.pjf";
    ASSERT_TRUE(jobs::OpenFile3());

    std::vector<std::string> texts;
    const std::vector<std::string> boxes = host->boxTextsDuring([&] { texts = printEdit(1); });
    EXPECT_EQ(boxes, std::vector<std::string>{});
    const std::string page = pageOf(texts);
    EXPECT_FALSE(paperwork::holdsLeftoverToken(page)) << page;
    for (const char* filled : {"Morgan Print Works Ltd", "Quote No.: 1046", "Acme", "Business Cards", "Letterheads"})
        EXPECT_NE(page.find(filled), std::string::npos) << filled << " in\n" << page;
}

}  // namespace
