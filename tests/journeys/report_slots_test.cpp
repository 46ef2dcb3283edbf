/*
 * Drives the program through its windows and then checks the settings, the band files and the menu
 * captions it leaves. The fixture's constructor edits the data folder, so its reports are in place
 * before a test calls startProgram(). Each journey is a coroutine handed to d.run: a click only
 * starts something, and the co_await after it holds the next step back until the window, box or
 * file it needs is there. Report slots count from 1, while the RadioButton arrays of the choosing
 * windows count from 0.
 */
#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form14.h"
#include "windows/text/form15.h"
#include "windows/text/form3b.h"
#include "windows/text/form57.h"
#include "windows/text/form58.h"
#include "windows/text/report15.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The report slots of a shop with five reports: one deleted from the Reports menu, one printed from
// the tool bar's "Print Report", and the tool bar's "Setup Reports" leaving a new design and opening
// an existing text report.
namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

// A band as the text report editor writes it.
std::string band(const std::string& text) {
    // The text goes in as raw RTF, so a brace or backslash in it would act as markup. The deletion
    // test compares moved files with this result byte for byte.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 " + text +
           "\\par\r\n}\r\n";
}

// The default shop's three reports, and text reports 4 "Quote Letter" and 5 "Price Letter" with
// quote variables and their bands, added before start-up.
class ReportSlotsJourney : public JourneyTest {
protected:
    ReportSlotsJourney() {
        const std::string path = dataFolder() + "settings.dat";
        std::vector<std::string> lines = rtl::readAllLines(path);
        std::size_t third = 0;
        while (third + 1 < lines.size() && !(lines[third] == "Tax Invoice" && lines[third + 1] == "Y")) ++third;
        // A slot takes two lines, its title and a flag, so slot 1's title is four lines above slot
        // 3's "Tax Invoice". With that at index 10, the titles start at 6 and the types at 30;
        // slot 4 then has its title at 12, its flag at 13 and its type at 36.
        const std::size_t firstTitle = third - 4, firstType = firstTitle + 24;
        const struct {
            std::size_t slot;
            const char* title;
        } added[] = {{4, "Quote Letter"}, {5, "Price Letter"}};
        for (const auto& a : added) {
            lines[firstTitle + 2 * (a.slot - 1)] = a.title;
            // Text reports carry "#" where "Tax Invoice" has "Y"; the deletion test expects the
            // flag to move along with its title.
            lines[firstTitle + 2 * (a.slot - 1) + 1] = "#";
            lines[firstType + 2 * (a.slot - 1)] = "Use Quote Variables";
            const std::string n = std::to_string(a.slot);
            rtl::writeWholeFile(dataFolder() + "admin" + n + "a.rtf",
                                band(std::string(a.title) + " for <<Company_Name>>"));
            // The slot number in the item and footer bands lets a test tell from the merged text
            // which slot's files were used.
            rtl::writeWholeFile(dataFolder() + "admin" + n + "b.rtf", band("Item " + n));
            rtl::writeWholeFile(dataFolder() + "admin" + n + "c.rtf", band("Footer " + n));
        }
        std::string bytes;
        // The lines were read without their ends, so each gets its CR LF back; the deletion test
        // searches for these very bytes.
        for (const std::string& line : lines) bytes += line + "\r\n";
        rtl::writeWholeFile(path, bytes);
    }
    std::string bytesOf(const std::string& name) const { return rtl::readWholeFile(dataFolder() + name); }
};

// A question that start-up's job list may bring up when a job is selected: the sample-job note.
Journey passSampleJobNote(Driver& d) {
    // The note may not come at all, so the program is left to settle first and the box is then
    // looked for, where waiting for a box could wait in vain.
    co_await d.settle();
    if (Driver::boxShowing()) {
        EXPECT_EQ(d.boxText(),
                  "Please note it is best to have a sample job open if possible, when previewing reports.");
        d.answer("OK");
        // The next step must not start while the note is still up, or it would meet this box
        // instead of its own window.
        co_await d.until([] { return !Driver::boxShowing(); }, "the note to close");
    }
}

TEST_F(ReportSlotsJourney, DeletingAReportMovesTheLaterReportsDown) {
    startProgram();
    auto d = driver("report_slots_delete");
    d.run([&](Driver& d) -> Journey {
        d.menu(*Form1, {"Reports", "Delete a Report..."});
        co_await d.shown(*Form15);
        d.chooseFromList(Driver::widget(*Form15->ComboBox1), "Job Sheet");
        co_await d.idle();
        d.step("chosen");
        d.click(*Form15->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Are you sure you want to delete the Job Sheet report?");
        d.answer("Yes");
        co_await d.hidden(*Form15);
        // The hidden window does not show that the files have moved, so the test waits for slot
        // 5's first band to disappear before it reads the folder.
        co_await d.until([this] { return !QFile::exists(QString::fromStdString(dataFolder() + "admin5a.rtf")); },
                         "the last report's bands to move");
        co_await d.idle();
        d.step("deleted");
    });
    EXPECT_EQ(bytesOf("admin3a.rtf"), band("Quote Letter for <<Company_Name>>"));
    EXPECT_EQ(bytesOf("admin4a.rtf"), band("Price Letter for <<Company_Name>>"));
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "admin5a.rtf"));
    const std::string settings = bytesOf("settings.dat");
    // The titles and flags must stand in this order without a gap. The blank line that ends the
    // text is the fifth slot's title, now empty.
    EXPECT_NE(settings.find("\r\nQuote\r\nY\r\nTax Invoice\r\nY\r\nQuote Letter\r\n#\r\nPrice Letter\r\n#\r\n\r\n"),
              std::string::npos);
    // A hidden item may keep its old caption, so only one that is both visible and named for the
    // job sheet is a failure.
    for (forms::TMenuItem* item : {Form1->pep1, Form1->pep2, Form1->pep3, Form1->pep4, Form1->pep5})
        EXPECT_FALSE(item->Visible() && item->Caption() == "Print/Edit Job Sheet...");
    EXPECT_EQ(Form1->pep2->Caption(), "Print/Edit Tax Invoice...");
    EXPECT_FALSE(Form1->pep5->Visible());
}

TEST_F(ReportSlotsJourney, PrintReportPrintsTheQuoteLetterOfTheOpenQuote) {
    // Looked up before the program starts, so that a machine without the tool skips the test
    // without running the journey.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    startProgram();
    const QString pdf = QString::fromStdString(dataFolder() + "letter.pdf");
    auto d = driver("report_slots_print");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
        co_await openFromList(d, "Corner Bakery");
        d.click(*Form1->Panel4_b);
        co_await d.shown(*Form58);
        // Index 3 is slot 4, the first of the two added text reports.
        EXPECT_EQ(Form58->RadioButton[3]->Caption(), "Print/Edit Quote Letter");
        d.click(*Form58->RadioButton[3]);
        co_await d.idle();
        d.step("print reports");
        d.click(*Form58->Button1);
        co_await d.shown(*Form14);
        // The footer band closes the letter. Waiting for its text, not just for the window, keeps
        // the checks below from reading a letter still being merged.
        co_await d.until([] { return Form14->RichEdit1->Text().find("Footer 4") != std::string::npos; },
                         "the merged letter");
        // The band holds <<Company_Name>>, so finding the customer's name here shows that the
        // variable was filled from the open quote.
        EXPECT_NE(Form14->RichEdit1->Text().find("Quote Letter for Corner Bakery"), std::string::npos);
        EXPECT_NE(Form14->RichEdit1->Text().find("Item 4"), std::string::npos);
        d.step("merged");
        d.click(*Form14->Button1);
        co_await d.until(&Driver::printDialogShowing, "the print dialog");
        d.answerPrintDialogToFile(pdf);
        co_await d.until([] { return !Driver::printDialogShowing(); }, "the print dialog to close");
        // The file can exist before anything is written to it, so its size is awaited as well.
        co_await d.until([&pdf] { return QFile::exists(pdf) && QFileInfo(pdf).size() > 0; }, "the printed letter");
        d.click(*Form14->Button3);
        co_await d.hidden(*Form14);
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
    });
    QProcess run;
    run.start(pdftotext, {pdf, "-"});
    run.waitForFinished();
    // The name is in the letter only through the merge, so finding it in the PDF shows that the
    // merged text was printed and not the raw band.
    EXPECT_TRUE(QString::fromUtf8(run.readAllStandardOutput()).contains("Corner Bakery"));
}

TEST_F(ReportSlotsJourney, SetupReportsLeavesANewDesignUnsavedAndOpensAnExistingTextReport) {
    startProgram();
    const std::string settingsBefore = bytesOf("settings.dat");
    auto d = driver("report_slots_setup");
    d.run([&](Driver& d) -> Journey {
        d.click(*Form1->Panel3_b);
        co_await d.shown(*Form57);
        d.click(*Form57->RadioButton13);
        co_await d.idle();
        d.click(*Form57->Button1);
        co_await passSampleJobNote(d);
        co_await d.shown(*Report15);
        d.step("report setup");
        d.click(*Report15->Button2);
        co_await d.hidden(*Report15);
        // Checked here, before the second visit to the setup window, so that a change could only
        // come from the design just left.
        EXPECT_EQ(bytesOf("settings.dat"), settingsBefore);

        d.click(*Form1->Panel3_b);
        co_await d.shown(*Form57);
        EXPECT_EQ(Form57->RadioButton[4]->Caption(), "Price Letter");
        d.click(*Form57->RadioButton[4]);
        co_await d.idle();
        d.step("price letter chosen");
        d.click(*Form57->Button1);
        co_await d.hidden(*Form57);
        co_await d.settle();
        // This note speaks of a sample quote, not a sample job, so passSampleJobNote would reject
        // its text. It too may stay away, hence the settling before the test for a box.
        if (Driver::boxShowing()) {
            EXPECT_EQ(d.boxText(),
                      "Please note it is best to have a sample quote open if possible, so that you can preview your "
                      "report.");
            d.answer("OK");
            co_await d.until([] { return !Driver::boxShowing(); }, "the note to close");
        }
        co_await d.shown(*Form3b);
        d.step("price letter bands");
        EXPECT_EQ(Form3b->Caption(), "Price Letter");
        // The editor shows the band as stored, with its variable still a token; only the merged
        // letter has the company's name.
        EXPECT_NE(Form3b->Editor->Text().find("Price Letter for <<Company_Name>>"), std::string::npos);
        d.click(*Form3b->Button2);
        co_await d.hidden(*Form3b);
    });
    // The window is hidden by now but its controls still exist, and the choice made in it must
    // have been kept.
    EXPECT_TRUE(Form57->RadioButton[4]->Checked());
}

}  // namespace
}  // namespace journeys
