/*
 * Checks what the wizard's six report type tiles fill in, and how the three summary editors work
 * with their tool bars. The tile tests click a tile and compare the controls it wrote, including
 * what is carried over from the tile clicked before. The editor tests start from a small document
 * loaded into each editor, then move the selection and look at the buttons, or use the buttons and
 * look at the text. Tax names and variable types come from other forms and are read at the click,
 * so they have to be set first.
 */
#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form13.h"
#include "windows/text/form3b.h"
#include "windows/wizard/form50.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"

#include "paperwork/wizard/wizard_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using wizard_test::WizardTest;

// Shown each time the job sheet tile is clicked, and compared word for word.
const char* const kJobSheetNote =
    "Please note this wizard will only make a basic job sheet. For a comprehensive job sheet it is best to use the "
    "example supplied with this software, then adjusted to suit.";

std::vector<std::string> linesOf(const forms::TRichEdit& e) { return e.Lines().items(); }

// Every answer a tile presets, read back as one text for comparing two states.
std::string presetState() {
    // The bars keep neighbouring values apart, so that text moving from one box to the next cannot
    // give the same string.
    std::string s = Form50->Edit1->Text() + "|" + Form50->Edit4->Text() + "|" + Form50->Label11->Caption() + "|" +
                    Form50->WizardVariableType + "|" + Form50->RunColumnCount() + "|" +
                    std::to_string(Form50->WizardReportType) + "|" + Form50->RichEdit1->Text() + "|" +
                    Form50->RichEdit4->Text() + "|" + (Form50->CheckBox4->Checked() ? "table" : "none") + "|" +
                    Form50->columnWidths[0]->Text() + "|" + Form3b->ComboBox1->Text();
    for (int n = 1; n <= 19; ++n)
        if (n != 5) s += "|" + Form50->variableCombo(n).Text();
    for (forms::TEdit* e : Form50->leftPrefixes) s += "|" + e->Text();
    for (forms::TEdit* e : Form50->rightPrefixes) s += "|" + e->Text();
    for (forms::TPanel* t :
         {Form50->Panel2, Form50->Panel3, Form50->Panel4, Form50->Panel5, Form50->Panel6, Form50->Panel7})
        s += t->BevelOuter() == forms::TBevelCut::bvLowered ? "L" : "R";
    return s;
}

// A second click must neither add text again nor release the tile. The tiles run on without a new
// start(), so each also begins from what the one before left.
TEST_F(WizardTest, EachTileClickedTwiceGivesTheStateOfOneClick) {
    start();
    for (int type = 1; type <= 6; ++type) {
        clickTile(type);
        const std::string once = presetState();
        // These are the boxes of the second click alone, which shows that the note is not limited
        // to the first.
        const std::vector<std::string> boxes = clickTile(type);
        EXPECT_EQ(presetState(), once) << type;
        if (type == 5) {
            EXPECT_EQ(boxes, std::vector<std::string>{kJobSheetNote});
        }
    }
}

TEST_F(WizardTest, TheTilesPresetTheirReportType) {
    start();
    clickTile(1);
    EXPECT_EQ(Form50->Edit1->Text(), "Quote Letter for 3 Different Runs");
    EXPECT_EQ(Form50->Edit4->Text(), "Printing Quote");
    EXPECT_EQ(Form50->WizardVariableType, "Use Quote Variables");
    EXPECT_EQ(Form50->RunColumnCount(), "3");
    EXPECT_EQ(linesOf(*Form50->RichEdit1),
              (std::vector<std::string>{"Dear <<First_Name>>", "", "Quote for Printing", "",
                                        "Thank you for your interest in our printing services. We are pleased to "
                                        "quote for the following: ",
                                        ""}));
    // Kept for the job sheet check further down. The last of its 13 lines is counted but its text
    // is not compared.
    const std::vector<std::string> quoteFooter = linesOf(*Form50->RichEdit4);
    ASSERT_EQ(quoteFooter.size(), 13u);
    EXPECT_EQ(
        std::vector<std::string>(quoteFooter.begin(), quoteFooter.end() - 1),
        (std::vector<std::string>{"", "Please note Value Added Tax (VAT) is currently at <<Tax_Rate_For_Job>>%", "",
                                  "Please do not hesitate to contact us regarding this quote.", "",
                                  "We look forward from hearing from you.", "", "", "Yours Sincerely", "", "", ""}));

    clickTile(4);
    EXPECT_EQ(Form50->Edit1->Text(), "Tax Invoice");
    EXPECT_EQ(Form50->Label19->Caption(), "your Tax Invoice");
    EXPECT_EQ(Form50->RunColumnCount(), "1");
    EXPECT_EQ(Form50->RichEdit1->Text(), "");

    // The job sheet keeps the footer text of the letter and the indicator's mark.
    clickTile(1);
    clickTile(5);
    EXPECT_EQ(linesOf(*Form50->RichEdit4), quoteFooter);
    EXPECT_EQ(Form50->Edit4->Text(), "Job Sheet - Digital");
    EXPECT_EQ(Form50->RunColumnCount(), "0");
    EXPECT_FALSE(Form50->CheckBox4->Checked());
    // The choice goes grey because this tile has switched the footer table off.
    EXPECT_FALSE(Form50->RadioButton19->Enabled());
    EXPECT_EQ(Form50->columnWidths[0]->Text(), "50");
    EXPECT_TRUE(Form50->RadioButton15->Checked());
    EXPECT_EQ(Form50->leftPrefixes[2]->Text(), "Init By:");
    EXPECT_EQ(Form50->ComboBox3->Text(), "Initiated By");
    EXPECT_EQ(Form50->rightPrefixes[2]->Text(), "Payment:");
    EXPECT_EQ(Form50->ComboBox13->Text(), "Payment");
    // Joining the two prefixes tests both at once: the sum is empty only if the left and the right
    // one are.
    for (std::size_t i = 3; i < 9; ++i)
        EXPECT_EQ(Form50->leftPrefixes[i]->Text() + Form50->rightPrefixes[i]->Text(), "");
    EXPECT_EQ(Form50->currentStep(), "Report Type");
    // rfind with position 0 can match only at the very start, so this tests how the text begins.
    EXPECT_EQ(Form50->RichEdit7->Text().rfind("Report Type", 0), 0u);

    // Other empties the title, the header lines and the footer text; "Next >" wants a title.
    clickTile(6);
    EXPECT_EQ(Form50->Edit1->Text(), "");
    EXPECT_EQ(Form50->Edit4->Text(), "");
    EXPECT_EQ(Form50->RichEdit4->Text(), "");
    for (int n : {1, 2, 3, 7, 12, 19}) EXPECT_EQ(Form50->variableCombo(n).Text(), "");
    EXPECT_EQ(next(), std::vector<std::string>{"Invalid Input Report Title"});
}

TEST_F(WizardTest, TheTaxNoteFollowsTheTaxNames) {
    start();
    // With this name the note loses the "(VAT)" that follows the tax name in the default settings.
    Form4->Edit8->setText("Value Added Tax");
    clickTile(4);
    EXPECT_EQ(linesOf(*Form50->RichEdit4),
              (std::vector<std::string>{"", "Please note Value Added Tax is currently at <<Tax_Rate_For_Job>>%"}));
    // No tax: the invoice keeps its note, a quote letter has none.
    Form4->RadioButton3->setChecked(true);
    clickTile(4);
    EXPECT_EQ(linesOf(*Form50->RichEdit4).size(), 2u);
    clickTile(2);
    EXPECT_EQ(linesOf(*Form50->RichEdit4)[1], "");
    // In the taxed letter of the first tile this sentence stands at index 3. Without the note it
    // moves up to index 2.
    EXPECT_EQ(linesOf(*Form50->RichEdit4)[2], "Please do not hesitate to contact us regarding this quote.");
}

// The summary editors with a loaded document: a plain paragraph, a partly bold one, a right-aligned one.
class WizardSummaryTest : public WizardTest {
protected:
    WizardSummaryTest() {
        start();
        // RTF counts font sizes in half points, so \fs20 is the size 10 the tool bar test expects.
        // After \b0 the first space only ends the control word and the second is text, which gives
        // "bold half"; \qr aligns the last paragraph to the right.
        for (forms::TRichEdit* e : {Form50->Editor4, Form50->editor5, Form50->editor6})
            e->loadRtf(
                "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 plain words\\par "
                "\\b bold\\b0  half\\par \\qr right side\\par}");
    }
};

TEST_F(WizardSummaryTest, StylesActOnTheSelectionOrOnTheDefaults) {
    forms::TRichEdit& e = *Form50->Editor4;
    // With nothing selected the button changes the default attributes, and the words already there
    // stay as they are.
    e.select(0, 0);
    Form50->BoldButton->Click();
    EXPECT_TRUE(Form50->BoldButton->Down());
    EXPECT_TRUE(e.DefAttributes().Style() & forms::fsBold);
    e.select(0, 5);
    EXPECT_FALSE(e.SelAttributes().Style() & forms::fsBold);
    EXPECT_FALSE(Form50->BoldButton->Down());

    // "bold half": partly bold shows as the selection reports it; a click sets it on all.
    const int start = static_cast<int>(std::string("plain words\r").size());
    // "plain words" has 11 characters and the paragraph end counts as one, so start is 12. The
    // nine characters from there are "bold half", and start + 5 is where "half" begins.
    e.select(start, 9);
    EXPECT_EQ(Form50->BoldButton->Down(), (e.SelAttributes().Style() & forms::fsBold) != 0);
    // If the mixed selection already shows as bold, this click clears it, so that the next one
    // sets bold and does not remove it.
    if (Form50->BoldButton->Down()) Form50->BoldButton->Click();
    Form50->BoldButton->Click();
    e.select(start + 5, 4);
    EXPECT_TRUE(e.SelAttributes().Style() & forms::fsBold);
    EXPECT_TRUE(Form50->BoldButton->Down());
}

TEST_F(WizardSummaryTest, TheToolBarsFollowTheCaret) {
    // Ties an editor to the controls of its own tool bar, so the same steps can run on all three.
    struct Bar {
        forms::TRichEdit* editor;
        forms::TToolButton *left, *centre, *right, *cut, *copy, *paste, *undo;
        forms::TEdit* size;
        forms::TComboBox* name;
    };
    const Bar bars[] = {
        {Form50->Editor4, Form50->LeftAlign, Form50->CenterAlign, Form50->RightAlign, Form50->CutButton,
         Form50->CopyButton, Form50->PasteButton, Form50->UndoButton, Form50->FontSize, Form50->FontName},
        {Form50->editor5, Form50->ToolButton19, Form50->ToolButton21, Form50->ToolButton22, Form50->ToolButton4,
         Form50->ToolButton5, Form50->ToolButton7, Form50->ToolButton6, Form50->Edit52, Form50->ComboBox35},
        {Form50->editor6, Form50->ToolButton58, Form50->ToolButton59, Form50->ToolButton60, Form50->ToolButton47,
         Form50->ToolButton48, Form50->ToolButton50, Form50->ToolButton49, Form50->Edit65, Form50->ComboBox73},
    };
    for (const Bar& b : bars) {
        const std::string text = b.editor->Text();
        const int right = static_cast<int>(text.find("right"));
        // A bare caret inside the right-aligned paragraph is enough for the bar to show its
        // alignment, size and font. Cut and copy need a selection as well, while paste and undo
        // are on without one.
        b.editor->select(right + 1, 0);
        EXPECT_TRUE(b.right->Down());
        EXPECT_FALSE(b.left->Down());
        EXPECT_FALSE(b.centre->Down());
        EXPECT_EQ(b.size->Text(), "10");
        EXPECT_EQ(b.name->Text(), "Arial");
        // Filling the size and name boxes from the caret must not be taken for input and change
        // the document.
        EXPECT_EQ(b.editor->Text(), text);
        EXPECT_FALSE(b.cut->Enabled());
        EXPECT_FALSE(b.copy->Enabled());
        EXPECT_TRUE(b.paste->Enabled());
        EXPECT_TRUE(b.undo->Enabled());
        b.editor->select(right, 1);
        EXPECT_TRUE(b.cut->Enabled());
        EXPECT_TRUE(b.copy->Enabled());
        // Centre on the paragraph, then a name and sizes that select nothing change nothing.
        b.centre->Click();
        EXPECT_EQ(b.editor->Paragraph().Alignment(), forms::TAlignment::taCenter);
        EXPECT_FALSE(b.right->Down());
        b.name->userSetText("No Such Font");
        // An empty size or one like "1x" occurs while typing, so it is passed over without a
        // message and the old size stays.
        b.size->userSetText("");
        b.size->userSetText("1x");
        EXPECT_EQ(b.editor->SelAttributes().Name(), "Arial");
        EXPECT_EQ(b.editor->SelAttributes().Size(), 10);
        EXPECT_TRUE(host->boxTexts().empty());
        b.size->userSetText("14");
        EXPECT_EQ(b.editor->SelAttributes().Size(), 14);
        // Each tool bar has its own flag, and none may still be set once the handlers have
        // returned.
        EXPECT_FALSE(Form50->ToolbarUpdating(0) || Form50->ToolbarUpdating(1) || Form50->ToolbarUpdating(2));
    }
}

TEST_F(WizardSummaryTest, ClearEmptiesTheEditorWithOnlyAWordSelected) {
    Form50->Editor4->select(0, 5);
    Form50->Delete1->Click();
    EXPECT_EQ(Form50->Editor4->Text(), "");
}

TEST_F(WizardSummaryTest, InsertVariableOffersTheRunListOfTheVariableType) {
    struct Case {
        const char* variableType;
        const char* entry;
    };
    for (const Case& c :
         {Case{"Use Quote Variables", "Individual Quote 2 Price"}, Case{"Use Job Variables", "Individual Job Price"}}) {
        Form3b->ComboBox1->setText(c.variableType);
        std::vector<std::string> offered;
        // Runs inside the click below while Form13 is shown, so the references to offered and c
        // are still valid. The list is copied there, before an entry is chosen and the dialog
        // confirmed.
        host->onModal("Form13", [&offered, &c](forms::TForm& f) {
            offered = Form13->ComboBox1->Items().items();
            Form13->ComboBox1->setText(c.entry);
            f.setModalResult(forms::mrOk);
        });
        // In the first round this selects "plain", which the inserted variable replaces while "
        // words" stays. The second round works on the text left by the first.
        Form50->editor5->select(0, 5);
        Form50->ToolButton26->Click();
        EXPECT_EQ(startup::run().InsertVariableTarget, "Tabsheet5");
        EXPECT_NE(std::find(offered.begin(), offered.end(), c.entry), offered.end()) << c.variableType;
        EXPECT_NE(Form50->editor5->Text().find(" words"), std::string::npos);
        EXPECT_EQ(Form50->editor5->Text().find("plain"), std::string::npos);
    }
}

}  // namespace
