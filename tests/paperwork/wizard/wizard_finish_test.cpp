#include "paperwork/wizard/wizard_writers_fixture.h"

#include "forms/dialogs.h"
#include "forms/rtf_writer.h"
#include "paperwork/text/report_save.h"
#include "paperwork/wizard/wizard_finish.h"
#include "paperwork/wizard/wizard_writers.h"
#include "rtl/file_system.h"
#include "startup/lock_file.h"
#include "startup/settings_view.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <cstdio>
#include <unistd.h>

#include <algorithm>

namespace paperwork_test {
namespace {

using namespace paperwork;

class WizardFinishTest : public WizardAnswersTest {
protected:
    WizardFinishTest() {
        host->setAutoOk(true);
        startup::run().CurrentReportSlot = 4;  // the first free slot, as "Create Using Wizard..." leaves it
    }

    static WizardSections built(const WizardAnswers& a) { return builtSections(a); }
    static WizardAnswers only(bool header, bool individual, bool footer) {
        WizardAnswers a = presetAnswers(1);
        a.header = header;
        a.individual = individual;
        a.footer = footer;
        return a;
    }
    std::vector<std::string> dataFiles() const {
        std::vector<std::string> names;
        for (const std::string& n : rtl::ListFiles(dataFolder(), "*")) names.push_back(n);
        std::sort(names.begin(), names.end());
        return names;
    }
    std::u32string band(char b) const { return bandText(bandPath(4, b)); }
    static const startup::ReportSlotTable& slots() { return startup::reportSlotTable(); }
};

TEST_F(WizardFinishTest, AFullRunRegistersTheSlotAfterWritingItsThreeTemplates) {
    const std::vector<std::string> before = dataFiles();
    const WizardAnswers a = presetAnswers(1);
    EXPECT_EQ(wizardFinish(a, built(a)), 4);
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{});
    // The Header ends with the top of the Individual Jobs table, the Footer starts by closing it.
    const std::u32string header = band('a');
    EXPECT_EQ(header.rfind(U"Printing Quote\r"), 0u);
    EXPECT_NE(header.find(U"Dear <<First_Name>>"), std::u32string::npos);
    EXPECT_NE(header.find(U"\u250c\u2500"), std::u32string::npos);
    EXPECT_NE(header.find(U"\u2502Details"), std::u32string::npos);
    EXPECT_NE(band('b').find(U"\u251c\u2500"), std::u32string::npos);
    EXPECT_EQ(band('c').rfind(U"\u2514\u2500", 0), 0u);
    EXPECT_NE(band('c').find(U"Yours Sincerely"), std::u32string::npos);
    EXPECT_EQ(Form1->pep4->Caption(), "Print/Edit Quote Letter for 3 Different Runs...");
    startup::reportSlotTable() = {};
    startup::settingsread2();
    EXPECT_EQ(slots().ReportSlotTitle[3], "Quote Letter for 3 Different Runs");
    EXPECT_EQ(slots().ReportSlotKind[3], "#");
    EXPECT_EQ(slots().ReportVariableType[3], "Use Quote Variables");
    // Nothing is new in the data folder but the three templates and what the settings write keeps.
    for (const std::string& name : dataFiles()) {
        if (std::find(before.begin(), before.end(), name) != before.end()) continue;
        const bool settings = name.rfind("settings", 0) == 0 || name == "wexo_settings.php";
        EXPECT_TRUE(settings || name == "admin4a.rtf" || name == "admin4b.rtf" || name == "admin4c.rtf") << name;
    }
}

// A section the run did not build is written fresh: nothing of an earlier run reaches the slot.
TEST_F(WizardFinishTest, SectionsTheRunDidNotBuildAreWrittenFresh) {
    struct Case {
        const char* what;
        WizardAnswers answers;
        std::u32string header, items, footerStart;  // footerStart: what the Footer's text begins with
    } cases[] = {
        {"the Footer alone", only(false, false, true), U"", U"", U"\r\u250c"},
        {"the Header alone", only(true, false, false), U"Printing Quote\r", U"", U""},
        {"Individual details alone", only(false, true, false), U"\u250c", U"\u251c", U"\u2514"},
    };
    for (const Case& c : cases) {
        // An earlier full run left its templates in the slot.
        const WizardAnswers full = presetAnswers(1);
        ASSERT_EQ(wizardFinish(full, built(full)), 4);
        const WizardSections earlier = built(full);
        const WizardAnswers& a = c.answers;
        WizardSections sections = built(a);
        EXPECT_EQ(wizardFinish(a, sections), 4) << c.what;
        EXPECT_EQ(band('a').substr(0, c.header.size()), c.header) << c.what;
        if (c.header.empty()) {
            EXPECT_EQ(band('a'), U"") << c.what;
        }
        EXPECT_EQ(band('b').substr(0, c.items.size()), c.items) << c.what;
        if (c.items.empty()) {
            EXPECT_EQ(band('b'), U"") << c.what;
        }
        EXPECT_EQ(band('c').substr(0, c.footerStart.size()), c.footerStart) << c.what;
        EXPECT_EQ(band('c').find(U"Yours Sincerely") != std::u32string::npos, a.footer) << c.what;
        EXPECT_EQ(band('a').find(U"Dear") != std::u32string::npos, a.header) << c.what;
        // The summaries an earlier run left in the editors are not taken.
        const std::string a1 = bytesOf(bandPath(4, 'a')), b1 = bytesOf(bandPath(4, 'b')),
                          c1 = bytesOf(bandPath(4, 'c'));
        WizardSections stale = sections;
        if (!a.header) stale.header = earlier.header;
        if (!a.individual) stale.items = earlier.items;
        if (!a.footer) stale.footer = earlier.footer;
        EXPECT_EQ(wizardFinish(a, stale), 4);
        EXPECT_EQ(bytesOf(bandPath(4, 'a')), a1) << c.what;
        EXPECT_EQ(bytesOf(bandPath(4, 'b')), b1) << c.what;
        EXPECT_EQ(bytesOf(bandPath(4, 'c')), c1) << c.what;
    }
    // "Individual details" alone: the Footer is the table's closing line alone.
    WizardAnswers a = only(false, true, false);
    ASSERT_EQ(wizardFinish(a, built(a)), 4);
    const std::u32string footer = band('c');
    // The proposed widths, 38 and 15, widened to what the columns hold: the 60 characters of a
    // Description and the 17 of the copies.
    EXPECT_EQ(std::count(footer.begin(), footer.end(), U'\u2500'), 60 + 3 * 17);
    EXPECT_EQ(footer.find_first_not_of(U"\u2514\u2500\u2534\u2518\r"), std::u32string::npos);
}

TEST_F(WizardFinishTest, AnEditedHeaderSummaryReachesTheHeaderJoinedWithTheTableHeading) {
    const WizardAnswers a = presetAnswers(2);
    WizardSections s = built(a);
    s.header =
        forms::writeRtf(forms::readRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\b Edited by hand\\par}").document);
    ASSERT_EQ(wizardFinish(a, s), 4);
    const std::u32string header = band('a');
    EXPECT_EQ(header.rfind(U"Edited by hand\r", 0), 0u);
    EXPECT_NE(header.find(U"\u2502Details"), std::u32string::npos);
    EXPECT_EQ(header.find(U"Printing Quote"), std::u32string::npos);
}

TEST_F(WizardFinishTest, PassingFinishAgainWritesTheSameSlotAgain) {
    WizardAnswers a = presetAnswers(3);
    ASSERT_EQ(wizardFinish(a, built(a)), 4);
    a.headerTitle = "Quotation";
    EXPECT_EQ(wizardFinish(a, built(a)), 4);
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{});
    EXPECT_EQ(band('a').rfind(U"Quotation\r", 0), 0u);
    EXPECT_FALSE(rtl::FileExists(bandPath(5, 'a')));
    EXPECT_TRUE(Form1->rep4->Visible());
    EXPECT_FALSE(Form1->rep5->Visible());
}

// A template that cannot be written (a folder in the Footer's place; a file in the data folder's
// place): the user is told, no template is written, nothing is registered.
TEST_F(WizardFinishTest, ATemplateThatCannotBeWrittenSavesNothingAndRegistersNothing) {
    const std::string settingsBefore = bytesOf(settingsPath());
    const WizardAnswers a = presetAnswers(1);
    rtl::CreateDir(bandPath(4, 'c'));
    EXPECT_EQ(wizardFinish(a, built(a)), 0);
    rtl::RemoveDir(bandPath(4, 'c'));
    // A file where the data folder should be: nothing can be created in it, the superuser included.
    const std::string folder = dataFolder().substr(0, dataFolder().size() - 1);
    ASSERT_EQ(::rename(folder.c_str(), (folder + ".away").c_str()), 0);
    rtl::writeWholeFile(folder, "not a folder");
    EXPECT_EQ(wizardFinish(a, built(a)), 0);
    ::unlink(folder.c_str());
    ASSERT_EQ(::rename((folder + ".away").c_str(), folder.c_str()), 0);
    EXPECT_FALSE(host->boxTexts().empty());
    EXPECT_NE(host->boxTexts()[0].find(bandPath(4, 'c')), std::string::npos);
    EXPECT_FALSE(Form1->rep4->Visible());
    EXPECT_EQ(bytesOf(settingsPath()), settingsBefore);
    for (char b : {'a', 'b', 'c'}) EXPECT_FALSE(rtl::FileExists(bandPath(4, b)));
    EXPECT_EQ(dataFiles(), std::vector<std::string>{"settings.dat"});
}

// The settings lock held by another user and not broken: nothing is saved, the wizard stays.
TEST_F(WizardFinishTest, ALockNotTakenSavesNothing) {
    const std::string settingsBefore = bytesOf(settingsPath());
    const startup::LockGuard held = startup::LockGuard::tryTake(dataFolder() + startup::kCostSettingsLock.file,
                                                                startup::LockLine("Costs", "ben", rtl::Now()));
    ASSERT_TRUE(held.held());
    for (int i = 0; i < 4; ++i) host->answer(forms::mrNo);
    const WizardAnswers a = presetAnswers(1);
    EXPECT_EQ(wizardFinish(a, built(a)), 0);
    EXPECT_FALSE(Form1->rep4->Visible());
    EXPECT_EQ(bytesOf(settingsPath()), settingsBefore);
    for (char b : {'a', 'b', 'c'}) EXPECT_FALSE(rtl::FileExists(bandPath(4, b)));
}

// Another copy of the program registered slot 4 and added a stock after this copy read the
// settings: this report moves on to slot 5, and their slot and stock stay.
TEST_F(WizardFinishTest, ASlotAnotherCopyTookMovesTheReportOnAndKeepsTheirChanges) {
    setSlot(4, "Delivery Note", "#", "Use Job Variables");
    Form4->ListBox1->Items().Add("Bond 90gsm SRA3");
    Form4->ListBox1a->Items().Add("Bond 90gsm SRA3");
    Form4->ListBox1b->Items().Add("12.00");
    Form4->ListBox1c->Items().Add("SRA3 (320x450mm)");
    Form4->ListBox1d->Items().Add("5000");
    Form4->ListBox1e->Items().Add("90");
    const std::string theirs = startup::settingsFileContent();
    startup::settingsread2();
    rtl::writeWholeFile(settingsPath(), theirs);
    for (char b : {'a', 'b', 'c'}) rtl::writeWholeFile(bandPath(4, b), "{\\rtf1 theirs\\par}");
    ASSERT_FALSE(Form1->rep4->Visible());

    const WizardAnswers a = presetAnswers(4);
    EXPECT_EQ(wizardFinish(a, built(a)), 5);
    EXPECT_EQ(host->boxTexts(), std::vector<std::string>{movedReportText(4, 5)});
    EXPECT_EQ(bandText(bandPath(4, 'a')), U"theirs");
    EXPECT_EQ(bandText(bandPath(5, 'a')).rfind(U"Tax Invoice\r", 0), 0u);
    startup::reportSlotTable() = {};
    startup::settingsread2();
    EXPECT_EQ(slots().ReportSlotTitle[3], "Delivery Note");
    EXPECT_EQ(slots().ReportSlotTitle[4], "Tax Invoice");
    EXPECT_EQ(slots().ReportSlotKind[4], "#");
    EXPECT_GE(Form4->ListBox1a->Items().IndexOf("Bond 90gsm SRA3"), 0);
}

TEST_F(WizardFinishTest, PreviewShowsTheViewerCaptionedWithTheTitle) {
    const WizardAnswers a = presetAnswers(3);
    ASSERT_EQ(wizardFinish(a, built(a)), 4);
    for (forms::TModalResult result : {forms::mrOk, forms::mrCancel}) {
        std::string caption;
        host->onModal("Form14", [&](forms::TForm& f) {
            caption = f.Caption();
            f.setModalResult(result);
        });
        host->answerWhenAsked("Do you want to exit without saving?", forms::mrYes);
        const std::vector<std::string> boxes = host->boxTextsDuring([&] { wizardPreview(a.title); });
        EXPECT_EQ(caption, "Quote Letter for 1 Different Runs");
        // Its OK or Cancel routine ran: both ask before the merged letter is let go.
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().rfind("Do you want to exit without saving?", 0), 0u);
    }
}

}  // namespace
}  // namespace paperwork_test
