// A text report's band that is missing, cut short or not Rich Text at all stops the merge with an
// error naming the file, and leaves the job, the settings and the other templates as they were.
#include "forms/rich_edit.h"
#include "jobs/jobs_fixture.h"
#include "jobs/sheet_view.h"
#include "windows/text/form14.h"
#include "paperwork/text/text_merge.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

TEST(TextBandDamageTest, OnlyABandWhoseOutermostGroupClosesIsWhole) {
    // What counts is whether the first brace finds its partner. In the \bin3 case the three bytes
    // "}}{" after the blank are data, and the two braces left close the inner and the outer group;
    // \bin99 asks for more bytes than follow. Bytes after the closing brace do not matter, so the
    // line break at the end of this letter passes.
    const std::string letter = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Dear <<First_Name>>\\par\r\n}\r\n";
    const struct {
        const char* what;
        std::string bytes;
        bool whole;
    } cases[] = {
        {"a band as the editors write it", letter, true},
        {"escaped braces and backslashes are text", "{\\rtf1 a \\{ b \\} c \\\\}", true},
        {"binary data may hold braces", "{\\rtf1{\\*\\blip\\bin3 }}{}}", true},
        {"bytes after the outermost group", letter + std::string("\0\x1a", 2), true},
        {"an empty file", "", false},
        {"a file cut short", letter.substr(0, letter.size() / 2), false},
        {"the last brace missing", letter.substr(0, letter.rfind('}')), false},
        {"not Rich Text", "Dear <<First_Name>>\r\n", false},
        {"binary data longer than the file", "{\\rtf1\\bin99 }", false},
        {"an escaped closing brace", "{\\rtf1 text\\}", false},
    };
    for (const auto& c : cases) EXPECT_EQ(paperwork::isWholeRtf(c.bytes), c.whole) << c.what;
}

// The default shop's quote letter, slot 4, merged over a quote with its first item ticked.
class DamagedBandTest : public jobs_test::JobsTest {
protected:
    DamagedBandTest() {
        // Counts from 1: the bands of slot 4 are admin4a to admin4c, and its title is at index 3
        // of the slot table.
        startup::run().CurrentReportSlot = 4;
        Form14->setCaption("Quote Letter");
        jobs::SheetView::company().setText("Corner Bakery");
        // Every value the passes read as a number holds one: the item's fields and the totals.
        jobs::ItemSlot& slot = jobs::slotStore().slot(jobs::SlotNumber(true, 1));
        for (std::size_t i = 0; i < jobs::ItemSlot::fieldNames().size(); ++i) slot.setText(static_cast<int>(i), "2");
        for (int column = 0; column < jobs::kSheetColumns; ++column) {
            const jobs::SheetColumn c = jobs::SheetView::column(column);
            for (forms::TEdit* cell :
                 {c.printingTotal, c.adjustments, c.discount, c.shipping, c.excludingTax, c.tax, c.total})
                cell->setText("2.00");
        }
        tick(jobs::SlotNumber(true, 1));
    }
    std::string band(char b) const { return dataFolder() + "admin4" + b + ".rtf"; }
    // Every file of the data folder with its bytes.
    std::map<std::string, std::string> files() const {
        // Keyed by name with the bytes as value, so comparing two maps finds an added, a removed
        // and a changed file alike.
        std::map<std::string, std::string> out;
        for (const std::string& name : rtl::ListFiles(dataFolder(), "*")) out[name] = bytesOf(dataFolder() + name);
        return out;
    }
};

TEST_F(DamagedBandTest, TheDefaultLetterMergesOverTheQuote) {
    // The undamaged letter has to merge without a box, so that a box in the next test can be put
    // down to the damage. One that did appear here would be answered with OK and then fail the
    // check.
    host->setAutoOk(true);
    Form14->FormShow(nullptr);
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{}) << Form14->RichEdit1->Text();
    EXPECT_NE(Form14->RichEdit1->Text().find("Corner Bakery"), std::string::npos);
    EXPECT_TRUE(Form14->DocumentUnchanged);
}

TEST_F(DamagedBandTest, ADamagedBandIsToldByNameAndNothingElseChanges) {
    const struct {
        const char* what;
        // Null means that the band is removed, as no bytes can stand for an absent file. A plain
        // function pointer takes only lambdas without captures.
        std::string (*damage)(const std::string& bytes);
    } damages[] = {
        {"removed", nullptr},
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut short", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
        {"overwritten", [](const std::string& b) { return std::string(b.size(), '\xff'); }},
    };
    // Boxes add up over the rounds: each of the 3 bands with each of the 4 damages adds exactly
    // one, 12 in the end.
    std::size_t told = 0;
    for (const char b : {'a', 'b', 'c'}) {
        for (const auto& d : damages) {
            SCOPED_TRACE(std::string(1, b) + " " + d.what);
            const std::string intact = bytesOf(band(b));
            if (d.damage)
                writeBytes(band(b), d.damage(intact));
            else
                std::filesystem::remove(band(b));
            // Taken after the damage, so a removed band must still be absent after the merge and a
            // damaged one not rewritten.
            const auto before = files();
            const std::string company = jobs::SheetView::company().Text();
            // The answer must be in place before FormShow, which runs the merge and brings up the
            // box.
            host->answer(forms::mrOk);
            Form14->FormShow(nullptr);
            ASSERT_EQ(newBoxTexts().size(), ++told);
            EXPECT_NE(newBoxTexts().back().find(band(b)), std::string::npos) << newBoxTexts().back();
            // The exact wording is checked for a band that is there but damaged; for a removed one
            // the path in the text is enough.
            if (d.damage) {
                EXPECT_EQ(newBoxTexts().back(), paperwork::damagedTemplateText(band(b)));
            }
            EXPECT_FALSE(Form14->DocumentUnchanged);
            EXPECT_EQ(files(), before);
            EXPECT_EQ(jobs::SheetView::company().Text(), company);
            EXPECT_EQ(startup::reportSlotTable().ReportSlotTitle[3], "Quote Letter");
            // Puts the band back, so that each round has a single damaged band.
            writeBytes(band(b), intact);
        }
    }
}

}  // namespace
