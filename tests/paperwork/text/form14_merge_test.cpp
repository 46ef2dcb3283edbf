/*
 * Drives the report window's FormShow to test the text merge from end to end: three RTF band files
 * are read from the data folder, their tokens are filled in from the job sheet, and the result
 * lands in RichEdit1. The fixture prepares the slot table, the sheet values and the length
 * settings; a test then writes its bands, queues an answer for a message box it expects, and calls
 * FormShow. Results are read back from the window's text, captions and boxes. DocumentUnchanged
 * tells a finished merge (true) from a stopped one (false).
 */
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "jobs/jobs_fixture.h"
#include "jobs/sheet_view.h"
#include "windows/text/form14.h"
#include "paperwork/text/text_merge.h"
#include "rtl/file_system.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The View/Edit Report window's merge over the program's job sheet, slot 4 a quote letter.
class Form14MergeTest : public jobs_test::JobsTest {
protected:
    Form14MergeTest() {
        // Slot numbers count from 1 but the table is indexed from 0, so slot 4 is entry 3, and its
        // bands are admin4a.rtf, admin4b.rtf and admin4c.rtf.
        startup::reportSlotTable().ReportSlotTitle[3] = "Quote Letter";
        startup::reportSlotTable().ReportSlotKind[3] = "#";
        startup::reportSlotTable().ReportVariableType[3] = "Use Quote Variables";
        startup::run().CurrentReportSlot = 4;
        Form14->setCaption("Quote Letter");
        jobs::SheetView::company().setText("A/B Print");
        jobs::SheetView::firstName().setText("Ann");
        // Every value the passes form computes: numbers in the lengths, quote slot 1 and the totals.
        const auto setLength = [](int n) {
            dynamic_cast<forms::TEdit*>(Form4->FindComponent("Edit" + std::to_string(n)))->setText("20");
        };
        for (int n = 10; n <= 43; ++n) setLength(n);
        for (int n = 142; n <= 157; ++n) setLength(n);
        jobs::ItemSlot& slot = jobs::slotStore().slot(jobs::SlotNumber(true, 1));
        for (std::size_t i = 0; i < jobs::ItemSlot::fieldNames().size(); ++i) slot.setText(static_cast<int>(i), "2");
        for (int column = 0; column < jobs::kSheetColumns; ++column) {
            const jobs::SheetColumn c = jobs::SheetView::column(column);
            for (forms::TEdit* cell :
                 {c.printingTotal, c.adjustments, c.discount, c.shipping, c.excludingTax, c.tax, c.total})
                cell->setText("2.00");
        }
    }
    // The body goes into the RTF unescaped, so a test can pass control words, such as a picture
    // group, along with its tokens. The font table holds only f0; a test that needs another font
    // or a page header has to write its files itself.
    void writeBands(const std::string& header, const std::string& jobs, const std::string& footer) {
        const auto band = [](const std::string& body) {
            return "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\r\n\\pard\\f0 " + body + "\\par\r\n}\r\n";
        };
        writeBytes(dataFolder() + "admin4a.rtf", band(header));
        writeBytes(dataFolder() + "admin4b.rtf", band(jobs));
        writeBytes(dataFolder() + "admin4c.rtf", band(footer));
    }
    static std::string shown() { return Form14->RichEdit1->Text(); }
};

TEST_F(Form14MergeTest, MergedDocumentWithCaretAtStart) {
    writeBands("For <<Company_Name>>", "Item", "Yours Sincerely");
    tick(jobs::SlotNumber(true, 1));
    // Starts from false so that the true expected below can only have been set by FormShow.
    Form14->DocumentUnchanged = false;
    Form14->FormShow(nullptr);
    EXPECT_FALSE(Form14->RichEdit1->PlainText());
    EXPECT_NE(shown().find("For A/B Print"), std::string::npos) << shown();
    EXPECT_NE(shown().find("Yours Sincerely"), std::string::npos) << shown();
    EXPECT_EQ(Form14->RichEdit1->SelStart(), 0);
    EXPECT_TRUE(Form14->DocumentUnchanged);
    EXPECT_TRUE(newBoxTexts().empty());
}

TEST_F(Form14MergeTest, TheSaveTitleTheFontBoxAndTheStatusLineFollowTheMergedDocument) {
    // The second font is named only in the header band, so finding it in the font box shows that
    // the box follows the merged document's font table.
    writeBytes(dataFolder() + "admin4a.rtf",
               "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Zebra Serif;}}{\\header Page top}\r\n"
               "\\pard\\f1 Head\\par\r\n}\r\n");
    writeBytes(dataFolder() + "admin4b.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\r\n\\pard x\\par\r\n}\r\n");
    writeBytes(dataFolder() + "admin4c.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\r\n\\pard y\\par\r\n}\r\n");
    Form14->FormShow(nullptr);
    // The message after the assertion is evaluated only when it fails, so indexing the first box
    // is fine while the list is empty.
    ASSERT_TRUE(newBoxTexts().empty()) << newBoxTexts()[0];
    EXPECT_EQ(Form14->SaveDialog1->Title, "Save Quote Letter");
    EXPECT_EQ(Form14->ToolButton53->Hint(), "Save Quote Letter");
    // IndexOf gives -1 for an absent item, so 0 or more means the font is listed.
    EXPECT_GE(Form14->Fontname->Items().IndexOf("Zebra Serif"), 0);
    EXPECT_EQ(Form14->StatusBar1->SimpleText(), "This document's headers are kept but not shown.");

    // The next document without a page header takes the note away.
    writeBands("Head", "x", "y");
    // The same window is shown a second time, so the status line still holds the first document's
    // note unless FormShow clears it.
    Form14->FormShow(nullptr);
    EXPECT_EQ(Form14->StatusBar1->SimpleText(), "");
}

TEST_F(Form14MergeTest, LeftoverTokensWarnOnceAndTheDocumentShows) {
    writeBands("<<UNKNOWN>> ||UNKNOWN|| %%X%% &&Y&&", "x", "y");
    // The box opens inside FormShow, so its answer has to be queued before the call.
    host->answer(forms::mrOk);
    Form14->FormShow(nullptr);
    EXPECT_EQ(newBoxTexts(), std::vector<std::string>{paperwork::kLeftoverWarning});
    EXPECT_NE(shown().find("<<UNKNOWN>>"), std::string::npos);
    // Leftover tokens only warn: the merge still counts as finished, unlike one stopped by an
    // error.
    EXPECT_TRUE(Form14->DocumentUnchanged);
}

TEST_F(Form14MergeTest, APictureInTheTemplateIsToldOnce) {
    // Two bands carry a picture, yet one box is expected, so the notice is given per merge and not
    // per band.
    writeBands("Head{\\pict\\pngblip 89504e47}", "x", "Foot{\\pict\\pngblip 89504e47}");
    host->answer(forms::mrOk);
    Form14->FormShow(nullptr);
    ASSERT_EQ(newBoxTexts().size(), 1u);
    EXPECT_NE(newBoxTexts()[0].find("Pictures"), std::string::npos);
    EXPECT_NE(shown().find("Foot"), std::string::npos);
}

TEST_F(Form14MergeTest, SavedPaperworkIsNotMerged) {
    writeBands("Head", "x", "Foot");
    startup::run().CurrentReportSlot = 0;
    Form14->RichEdit1->setText("saved letter");
    Form14->DocumentUnchanged = false;
    // Slot 0 means the text came from saved paperwork. The listing is taken after the bands are
    // written, so a file that FormShow added or removed would make the two listings differ.
    const auto before = rtl::ListFiles(dataFolder(), "*");
    Form14->FormShow(nullptr);
    EXPECT_EQ(shown(), "saved letter");
    EXPECT_TRUE(Form14->DocumentUnchanged);
    EXPECT_EQ(rtl::ListFiles(dataFolder(), "*"), before);
}

TEST_F(Form14MergeTest, AMissingBandIsToldWithItsPathAndTheHeaderSourceShows) {
    writeBands("For <<Company_Name>>", "x", "y");
    std::filesystem::remove(dataFolder() + "admin4b.rtf");
    host->answer(forms::mrOk);
    Form14->FormShow(nullptr);
    ASSERT_EQ(newBoxTexts().size(), 1u);
    EXPECT_NE(newBoxTexts()[0].find(dataFolder() + "admin4b.rtf"), std::string::npos) << newBoxTexts()[0];
    EXPECT_TRUE(Form14->RichEdit1->PlainText());
    // The band on disk begins with rtf1 where the shown text has dtf1. With that one letter
    // changed the text no longer opens with the RTF signature, which fits its being shown as plain
    // source.
    EXPECT_TRUE(shown().starts_with("{\\dtf1\\ansi")) << shown();
    // The company name is already filled in, so the header band was merged before the absent jobs
    // band stopped the work.
    EXPECT_NE(shown().find("For A/B Print"), std::string::npos);
}

// What the window shows is not the finished letter: leaving asks, and the steps after the failing
// one (the save title among them) did not run.
TEST_F(Form14MergeTest, AFailedMergeLeavesTheDocumentTouchedAndTheSaveTitleAsItWas) {
    std::size_t told = 0;
    for (const char* band : {"admin4a.rtf", "admin4b.rtf", "admin4c.rtf"}) {
        SCOPED_TRACE(band);
        // All three bands are written again in each round, so only the one removed next is absent.
        writeBands("Head", "x", "y");
        std::filesystem::remove(dataFolder() + band);
        // A finished merge would change this to "Save Quote Letter", so the old title surviving
        // shows that the later step was not reached.
        Form14->SaveDialog1->Title = "Save Report";
        host->answer(forms::mrOk);
        Form14->FormShow(nullptr);
        // The list keeps the boxes of earlier rounds: the count goes 1, 2, 3, and this round's box
        // is the last one.
        ASSERT_EQ(newBoxTexts().size(), ++told);
        EXPECT_NE(newBoxTexts().back().find(dataFolder() + band), std::string::npos) << newBoxTexts().back();
        EXPECT_FALSE(Form14->DocumentUnchanged);
        EXPECT_EQ(Form14->SaveDialog1->Title, "Save Report");
    }
}

// A damaged length (an older settings file's "12.5" for the customer VAT number) stops only the
// merge of a template that pads that name; the others merge as ever. Its merge tells once which
// setting is wrong and where to mend it.
TEST_F(Form14MergeTest, ADamagedLengthStopsOnlyTheTemplatesThatUseIt) {
    Form4->Edit157->setText("12.5");
    tick(jobs::SlotNumber(true, 1));
    // The damaged name appears here only in the << and && forms, which do not pad and so never
    // read its length. The padded QTY_1 token reads a different length, which is still 20.
    writeBands("For <<Company_Name>> <<Customer_VAT_No.>> &&Customer_VAT_No.&&", "Item ||QTY_1||", "Yours");
    Form14->FormShow(nullptr);
    EXPECT_TRUE(newBoxTexts().empty()) << newBoxTexts()[0];
    EXPECT_NE(shown().find("For A/B Print"), std::string::npos) << shown();
    EXPECT_TRUE(Form14->DocumentUnchanged);

    // These are the two padded forms, so either one alone is enough to make the merge read the
    // damaged length.
    for (const char* token : {"||Customer_VAT_No.||", "%%Customer_VAT_No.%%"}) {
        SCOPED_TRACE(token);
        writeBands(std::string("For <<Company_Name>> ") + token, "Item ||QTY_1||", "Yours");
        host->answer(forms::mrOk);
        EXPECT_EQ(host->boxTextsDuring([] { Form14->FormShow(nullptr); }), std::vector<std::string>{
                                     "The Variable Length for Customer VAT No. is \"12.5\", which is not a whole "
                                     "number, so a report that uses it cannot be merged. Please enter a whole number "
                                     "for it on the \"Variable Lengths\" page of the Settings."});
        // The successful merge above left this true, so the failing merge must clear it itself.
        EXPECT_FALSE(Form14->DocumentUnchanged);
    }
}

}  // namespace
