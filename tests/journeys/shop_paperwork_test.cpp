/*
 * Drives the running program through its own windows in three end-to-end tests, then checks what
 * was left on disk. Each test starts the program and hands a driver a coroutine that clicks, types
 * and waits, with small shared coroutines for opening a report, printing it and leaving. Checks on
 * windows happen inside the coroutine while the program is alive. Checks on saved files, settings
 * and PDF text follow once run has returned and the program has ended. The PDF checks come last,
 * because they skip the test when no text can be read.
 */
#include "journey_fixture.h"
#include "journey_parts.h"
#include "wizard_parts.h"

#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/rich_document.h"
#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "forms/std_controls.h"
#include "windows/text/form14.h"
#include "windows/text/form15.h"
#include "windows/wizard/form50.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// A shop's day with the paperwork of a fresh installation: the default quote letter typed into and
// saved, a report made with the wizard and printed from the File menu, and a report deleted while
// a saved quote still prints its letter.
namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

// Looked for in the merged quote letter on screen, in the saved file and in the printed PDF.
constexpr const char* kShop = "Morgan Print Works Ltd";
constexpr const char* kTypedLine = "Collection from our counter is free of charge.";

class ShopPaperworkJourney : public JourneyTest {
protected:
    // The name is appended to the folder as it stands, so dataFolder() must end with a separator.
    std::string bytesOf(const std::string& name) const { return rtl::readWholeFile(dataFolder() + name); }
    bool exists(const std::string& name) const { return rtl::FileExists(dataFolder() + name); }
    std::u32string documentText(const std::string& name) const {
        return forms::readRtf(bytesOf(name)).document.flatText();
    }
    // The reports' files of the data folder with their bytes.
    std::map<std::string, std::string> reportFiles() const {
        std::map<std::string, std::string> out;
        // The key is the bare file name, so a snapshot taken before a deletion can be compared
        // with one taken after it, slot by slot.
        for (const std::string& name : rtl::ListFiles(dataFolder(), "admin*")) out[name] = bytesOf(name);
        return out;
    }
    // Hidden entries are left out, so the result is the list a user would see, in menu order. It
    // reads the live menu and is therefore called from inside a journey.
    static std::vector<std::string> printCaptions() {
        std::vector<std::string> captions;
        for (forms::TMenuItem* item : startup::mainMenus().pep)
            if (item->Visible()) captions.push_back(item->Caption());
        return captions;
    }
    // The text pdftotext reads from the PDF; empty when poppler-utils is missing.
    static std::string pdfText(const QString& pdf) {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        // An empty result lets the calling test skip its PDF checks. The skip has to be in the
        // test body, because GTEST_SKIP returns from the function it stands in.
        if (pdftotext.isEmpty()) return {};
        QProcess run;
        // The final "-" sends the text to standard output instead of a file, and "-layout" keeps
        // the words placed as on the page.
        run.start(pdftotext, {"-layout", pdf, "-"});
        run.waitForFinished();
        return run.readAllStandardOutput().toStdString();
    }
};

// Widens one byte to one character, which is right for ASCII only; UTF-8 text with longer
// sequences would come out as separate wrong characters.
std::u32string u32(const std::string& ascii) { return std::u32string(ascii.begin(), ascii.end()); }

// The open quote's File menu entry of the report: the View/Edit Report window with the merge done.
Journey printEdit(Driver& d, const std::string& title) {
    d.menu(*Form1, {"File", QString::fromStdString("Print/Edit " + title + "...")});
    co_await d.shown(*Form14);
    // The window being shown is not taken as proof that the letter is filled in, so this waits for
    // the customer's name to appear. The helper thus works only with a quote for Corner Bakery.
    co_await d.until([] { return Form14->RichEdit1->Text().find("Corner Bakery") != std::string::npos; },
                     "the merged letter");
    // Journeys use EXPECT and not ASSERT: a failed ASSERT does a plain return, which a coroutine
    // does not allow.
    EXPECT_EQ(Form14->Caption(), title);
    d.step(QString::fromStdString("merged " + title));
}

// "Print" into a PDF, then the window left (it asks nothing, the document being unchanged).
Journey printToPdfAndLeave(Driver& d, const QString& pdf) {
    co_await printViewEditToPdf(d, pdf);
    d.click(*Form14->Button3);
    co_await d.hidden(*Form14);
}

// The job window closed, its save question (if any) answered No, and the program left.
Journey closeJobAndExit(Driver& d) {
    d.click(*Form1b->Button29);
    // Settling comes before the look for a box, so that a save question has had time to appear.
    // The question is optional, so it is tested for and not awaited.
    co_await d.settle();
    if (Driver::boxShowing()) d.answer("No");
    co_await d.hidden(*Form1b);
    co_await exitProgram(d);
}

TEST_F(ShopPaperworkJourney, TheQuoteLetterTypedIntoIsSavedAsRichTextAndReopensWithTheLine) {
    startProgram();
    // One path serves three times: for saving, for the file dialog on reopening, and for reading
    // the file after the program has ended.
    const std::string saved = dataFolder() + "corner bakery quote.rtf";
    auto d = driver("shop_paperwork_letter");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
        co_await openFromList(d, "Corner Bakery");
        co_await printEdit(d, "Quote Letter");
        EXPECT_NE(Form14->RichEdit1->Text().find(kShop), std::string::npos);

        co_await typeLineAndSave(d, kTypedLine, saved);
        d.click(*Form14->Button3);
        co_await d.hidden(*Form14);

        // Reopening through the menu shows that the program can read back its own file; the check
        // after the run reads the same file directly with readRtf.
        d.menu(*Form1, {"File", "Open Saved Paperwork", "Text Based Paperwork..."});
        co_await d.fileDialog();
        d.answerFileDialog(QString::fromStdString(saved));
        co_await d.shown(*Form14);
        d.step("reopened");
        EXPECT_NE(Form14->RichEdit1->Text().find(kTypedLine), std::string::npos);
        d.click(*Form14->Button3);
        co_await d.hidden(*Form14);
        co_await closeJobAndExit(d);
    });
    EXPECT_TRUE(programEnded());
    const std::u32string text = forms::readRtf(rtl::readWholeFile(saved)).document.flatText();
    for (const std::string& words : {std::string(kTypedLine), std::string(kShop), std::string("Corner Bakery"),
                                     kLetterheads.quantities[0], kLetterheads.quantities[2]})
        EXPECT_NE(text.find(u32(words)), std::u32string::npos) << words;
    // Neither "<<" nor "||" may be left anywhere in the merged letter.
    EXPECT_EQ(text.find(U"<<"), std::u32string::npos);
    EXPECT_EQ(text.find(U"||"), std::u32string::npos);
}

TEST_F(ShopPaperworkJourney, AReportMadeWithTheWizardPrintsTheOpenQuoteFromTheFileMenu) {
    startProgram();
    const QString pdf = QString::fromStdString(dataFolder() + "price letter.pdf");
    // Declared outside the coroutine, which fills it by reference, so the value is still there for
    // the PDF check after the run.
    std::string price;
    auto d = driver("shop_paperwork_wizard");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
        co_await openFromList(d, "Corner Bakery");
        // Read while the quote is open; the first price goes with quantities[0], the quantity
        // looked for in the printed letter.
        price = quotePrices()[0];
        co_await openWizard(d);
        // The tile of a letter for one run.
        d.click(*Form50->Panel4);
        co_await d.until([] { return Form50->Panel4->BevelOuter() == forms::TBevelCut::bvLowered; },
                         "the one-run letter tile");
        // This name comes back as the menu entry "Print/Edit Price Letter...", as the caption of
        // the report window and as a line in settings.dat.
        d.type(*Form50->Edit1, "Price Letter");
        co_await d.idle();
        co_await nextTo(d, *Form50->Panel30);
        d.click(*Form50->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Would you like to preview your report first?");
        d.answer("No");
        co_await d.hidden(*Form50);
        d.step("finished");

        co_await printEdit(d, "Price Letter");
        co_await printToPdfAndLeave(d, pdf);
        co_await closeJobAndExit(d);
    });
    EXPECT_TRUE(programEnded());
    // The wizard took the first free slot, after the default shop's four reports.
    for (const char* band : {"admin5a.rtf", "admin5b.rtf", "admin5c.rtf"}) EXPECT_TRUE(exists(band)) << band;
    // Matching both names in one string proves that the new report directly follows the Quote
    // Letter in the settings.
    EXPECT_NE(bytesOf("settings.dat").find("\r\nQuote Letter\r\n#\r\nPrice Letter\r\n#\r\n"), std::string::npos);

    const std::string printed = pdfText(pdf);
    if (printed.empty()) GTEST_SKIP() << "poppler-utils is not installed (scripts/setup)";
    // An empty price would be found in any text, so the search below would pass without proving
    // anything.
    ASSERT_FALSE(price.empty());
    for (const std::string& words :
         {std::string("Printing Quote"), std::string("Corner Bakery"), kLetterheads.quantities[0], price})
        EXPECT_NE(printed.find(words), std::string::npos) << words << " in " << printed;
    EXPECT_EQ(printed.find("<<"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("||"), std::string::npos) << printed;
}

TEST_F(ShopPaperworkJourney, ADeletedReportMovesTheLaterOnesDownAndASavedQuoteStillPrintsItsLetter) {
    startProgram();
    const std::map<std::string, std::string> before = reportFiles();
    const QString pdf = QString::fromStdString(dataFolder() + "letter.pdf");
    std::vector<std::string> captions;
    auto d = driver("shop_paperwork_delete");
    d.run([&](Driver& d) -> Journey {
        // The quote is made while the letter is still in slot 4 and opened again after the letter
        // has moved to slot 3, so printing it must find the letter in its new place.
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));

        d.menu(*Form1, {"Reports", "Delete a Report..."});
        co_await d.shown(*Form15);
        d.chooseFromList(Driver::widget(*Form15->ComboBox1), "Job Sheet");
        co_await d.idle();
        d.click(*Form15->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Are you sure you want to delete the Job Sheet report?");
        d.answer("Yes");
        co_await d.hidden(*Form15);
        // The window closing does not show that the files have moved, so the wait is for the last
        // slot's first band to vanish. Only then are the menu captions read.
        co_await d.until([this] { return !exists("admin4a.rtf"); }, "the quote letter's bands to move");
        co_await d.idle();
        captions = printCaptions();
        d.step("deleted");

        co_await openFromList(d, "Corner Bakery");
        co_await printEdit(d, "Quote Letter");
        co_await printToPdfAndLeave(d, pdf);
        co_await closeJobAndExit(d);
    });
    EXPECT_TRUE(programEnded());
    // Slot 3 holds what slot 4 held, slot 2 what slot 3 held; slot 4 is free.
    const std::map<std::string, std::string> after = reportFiles();
    // Works out where each old file should be now. For example, admin4b.rtf is expected as
    // admin3b.rtf and admin_3.dat as admin_2.dat, while a file outside slots 3 and 4 keeps its
    // name. The test is on the original name, so a file moves by one slot at most.
    for (const auto& [name, bytes] : before) {
        std::string moved = name;
        for (const std::string from : {"3", "4"}) {
            const std::string to = std::to_string(std::stoi(from) - 1);
            if (name == "admin" + from + "a.rtf" || name == "admin" + from + "b.rtf" ||
                name == "admin" + from + "c.rtf" || name == "admin_" + from + ".dat")
                moved.replace(name.find(from), 1, to);
        }
        // Slot 2 held the deleted Job Sheet, so its old bytes are not expected anywhere; its names
        // now hold what came from slot 3.
        if (name.starts_with("admin2") || name == "admin_2.dat") continue;
        // Stops the test here if the file is absent, since at() below would throw.
        ASSERT_TRUE(after.contains(moved)) << name << " as " << moved;
        EXPECT_EQ(after.at(moved), bytes) << name << " as " << moved;
    }
    // The loop proves only that the moved files arrived; these two lines prove that slot 4 did not
    // keep a copy.
    EXPECT_FALSE(exists("admin4a.rtf"));
    EXPECT_FALSE(exists("admin_4.dat"));
    EXPECT_EQ(captions, (std::vector<std::string>{"Print/Edit Quote...", "Print/Edit Tax Invoice...",
                                                  "Print/Edit Quote Letter..."}));
    // The empty line after the last entry shows that no fourth report name follows the Quote
    // Letter.
    EXPECT_NE(bytesOf("settings.dat").find("\r\nQuote\r\nY\r\nTax Invoice\r\nY\r\nQuote Letter\r\n#\r\n\r\n"),
              std::string::npos);

    const std::string printed = pdfText(pdf);
    if (printed.empty()) GTEST_SKIP() << "poppler-utils is not installed (scripts/setup)";
    for (const std::string& words : {std::string(kShop), std::string("Corner Bakery"), kLetterheads.quantities[0]})
        EXPECT_NE(printed.find(words), std::string::npos) << words << " in " << printed;
}

}  // namespace
}  // namespace journeys
