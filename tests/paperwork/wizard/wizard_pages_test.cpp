/*
 * Drives the report wizard Form50 through its pages the way a user would and checks which page,
 * message box or drawing results. A test opens the wizard with the fixture's start(), or goes on
 * to the page after the first with pastReportType(), then fills controls and presses on; next()
 * hands back the texts of the boxes that press raised, so an empty list means the page let go.
 * Answers to questions have to be given to host before the press that asks them. The wizard and
 * the forms it reads and writes, such as Form1b, Form3b and Form4, are global, so settings like
 * the country code must be in place before the step that uses them.
 */
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form14.h"
#include "windows/text/form3b.h"
#include "windows/wizard/form50.h"
#include "startup/main_window_view.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include "paperwork/wizard/wizard_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds two readers of the step indicator in RichEdit7 to the fixture: one gives its text, the
// other only the part drawn in red, which marks the current step.
class WizardPagesTest : public wizard_test::WizardTest {
protected:
    static std::string indicator() { return Form50->RichEdit7->Text(); }
    // The text of the step indicator in red.
    static std::string redText() {
        std::string red;
        const std::string text = Form50->RichEdit7->Text();
        // SelAttributes describes the current selection, so the colour is read by selecting one
        // character at a time. This moves the indicator's selection and leaves it on the last
        // character.
        for (int i = 0; i < static_cast<int>(text.size()); ++i) {
            Form50->RichEdit7->select(i, 1);
            if (Form50->RichEdit7->SelAttributes().Color() == forms::clRed) red += text[static_cast<std::size_t>(i)];
        }
        return red;
    }
};

// Each refused press reports one box only, and correcting that fault brings up the next check. The
// page is left only when the title is filled in, unused, and a tile is chosen.
TEST_F(WizardPagesTest, TheReportTypePageChecksTitleNameAndTileInThatOrder) {
    start();
    EXPECT_EQ(next(), std::vector<std::string>{"Invalid Input Report Title"});
    EXPECT_EQ(Form50->ActiveControl(), Form50->Edit1);
    // An existing title, also on a print item that is not shown, is refused; case matters.
    startup::mainMenus().pep[11]->setCaption("Print/Edit Price List...");
    startup::mainMenus().pep[11]->setVisible(false);
    // The menu caption is "Print/Edit Price List...", so the clash is found on the title inside
    // it, without the leading "Print/Edit " and the trailing dots.
    Form50->Edit1->setText("Price List");
    EXPECT_EQ(next(), std::vector<std::string>{"There is currently a Report Title with the same name"});
    Form50->Edit1->setText("price list");
    EXPECT_EQ(next(), std::vector<std::string>{"Please select a Type of Report"});
    EXPECT_EQ(step(), "Report Type");

    Form50->Panel5->Click();
    // The title is typed after the tile is clicked, because a tile click writes a title of its own
    // into Edit1.
    Form50->Edit1->setText("My Invoice");
    EXPECT_TRUE(next().empty());
    EXPECT_EQ(Form50->Caption(), "Report Wizard - My Invoice");
    // Leaving the page also hands the title on to Form3b.
    EXPECT_EQ(Form3b->Edit1->Text(), "My Invoice");
    EXPECT_EQ(step(), "Structure");
    EXPECT_TRUE(Form50->Button2->Enabled());
}

// This type has one page more than the others tested here, between the first page and Structure,
// and it is passed in both directions. Its tile leaves the title empty, so the first press is
// refused although a tile is chosen.
TEST_F(WizardPagesTest, TypeOtherGoesByTheVariableTypePage) {
    start();
    Form50->Panel7->Click();
    EXPECT_EQ(next(), std::vector<std::string>{"Invalid Input Report Title"});
    Form50->Edit1->setText("Notes");
    next();
    EXPECT_EQ(step(), "Variable Type");
    EXPECT_EQ(Form50->Label19->Caption(), "your Notes");
    EXPECT_EQ(indicator(),
              "Report Type > Variable Type > Structure > H1 > H2 > H3 > H4 > H5 > H6 > I1 > I2 > I3 > I4 > I5 > I6 > "
              "F1 > F5 > F6 > Finish");
    // Quote with two columns, then job, gives the job list and count; quote again three.
    Form50->RadioButton7->userCheck();
    Form50->Edit24->setText("2");
    Form50->RadioButton8->userCheck();
    EXPECT_EQ(Form50->Edit24->Items().items(), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(Form50->Edit24->Text(), "1");
    // The 2 typed earlier is not remembered: returning to quote puts the count at 3.
    Form50->RadioButton7->userCheck();
    EXPECT_EQ(Form50->Edit24->Text(), "3");
    next();
    EXPECT_EQ(Form3b->ComboBox1->Text(), "Use Quote Variables");
    EXPECT_EQ(step(), "Structure");
    Form50->Button2->Click();
    EXPECT_EQ(step(), "Variable Type");
    Form50->Button2->Click();
    EXPECT_EQ(step(), "Report Type");
    // The first page has nothing before it, so the back button must be off there.
    EXPECT_FALSE(Form50->Button2->Enabled());
}

TEST_F(WizardPagesTest, TheStepIndicatorFollowsTheAnswersAndMarksTheStepInRed) {
    pastReportType(1);
    Form50->Edit24->setText("0");
    // Two toggles run the check box's handling and leave its answer as it was, so the indicator is
    // rebuilt with the new run column count. With a count of 0 the step I4 drops out.
    Form50->CheckBox2->userToggle();
    Form50->CheckBox2->userToggle();
    EXPECT_EQ(indicator(),
              "Report Type > Structure > H1 > H2 > H3 > H4 > H5 > H6 > I1 > I2 > I3 > I5 > I6 > F1 > F2 > F3 > F4 > "
              "F5 > F6 > Finish");
    EXPECT_EQ(redText(), "Structure");
    // Taking the header section out removes H1 to H6 together.
    Form50->CheckBox1->userToggle();
    EXPECT_EQ(indicator(), "Report Type > Structure > I1 > I2 > I3 > I5 > I6 > F1 > F2 > F3 > F4 > F5 > F6 > Finish");
    // Without the footer table F2, F3 and F4 go, while F1, F5 and F6 stay.
    Form50->CheckBox4->setChecked(false);
    EXPECT_EQ(indicator(), "Report Type > Structure > I1 > I2 > I3 > I5 > I6 > F1 > F5 > F6 > Finish");
}

// The columns are tested from left to right and the first fault ends the press. A width that is no
// number is refused outright, while one that is too small raises a question.
TEST_F(WizardPagesTest, WidthsAreCheckedColumnByColumnHiddenOnesIncluded) {
    pastReportType(1);
    nextUntil("I2");
    struct Case {
        std::array<const char*, 4> widths;
        // 0 stands for a box that asks nothing, so no answer is prepared for it.
        int answer;
        std::string box;
        std::string column1After;
    };
    const std::string ask30 =
        "It is recommended to have a minimum width of 30 characters for Column 1, as some variables may not fit in "
        "the column. Do you want to increase the width to 30 characters?";
    // In the last row column 1 holds exactly 30 and column 2 exactly 15, and neither raises a
    // question, so the 14 in column 3 is the first fault met.
    const Case cases[] = {
        {{"14", "15", "15", "15"}, forms::mrYes, ask30, "30"},
        {{"14", "15", "15", "15"}, forms::mrNo, ask30, "14"},
        {{"", "15", "15", "15"}, 0, "Invalid Input for Column 1 Width", ""},
        {{"abc", "15", "15", "15"}, 0, "Invalid Input for Column 1 Width", "abc"},
        {{"30", "15", "14", "15"},
         forms::mrNo,
         "It is recommended to have a minimum width of 15 characters for Column 3, as some variables may not fit in "
         "the column. Do you want to increase the width to 15 characters??",
         "30"},
    };
    for (const Case& c : cases) {
        // All four widths are written anew for each case, since a Yes in the case before has
        // changed column 1 to 30.
        for (std::size_t k = 0; k < 4; ++k) Form50->columnWidths[k]->setText(c.widths[k]);
        if (c.answer) host->answer(c.answer);
        EXPECT_EQ(next(), std::vector<std::string>{c.box}) << c.widths[0];
        // Even a Yes, which corrects the width, keeps the page; the user has to press again.
        EXPECT_EQ(step(), "I2");
        EXPECT_EQ(Form50->columnWidths[0]->Text(), c.column1After);
    }
    // An invalid hidden column 4 still stops the press.
    Form50->Edit24->setText("1");
    for (std::size_t k = 0; k < 4; ++k) Form50->columnWidths[k]->setText(k == 3 ? "x" : "30");
    EXPECT_EQ(next(), std::vector<std::string>{"Invalid Input for Column 4 Width"});
    Form50->columnWidths[3]->setText("15");
    // With one run column, 15 in column 1 passes without a question.
    Form50->columnWidths[0]->setText("15");
    EXPECT_TRUE(next().empty());
    EXPECT_EQ(step(), "I3");
}

// An empty box is accepted, but text that is not in the list is refused with its line, and in the
// tables also its run. Each box is emptied again before the next is tried, or its own message
// would come first.
TEST_F(WizardPagesTest, VariableBoxesMustHoldAnEntryOfTheirList) {
    pastReportType(1);
    nextUntil("H2");
    Form50->ComboBox3->setText("Not A Variable");
    EXPECT_EQ(next(), std::vector<std::string>{"Invalid Input for Variable, Line 3"});
    Form50->ComboBox3->setText("");
    EXPECT_TRUE(next().empty());
    EXPECT_EQ(step(), "H3");
    nextUntil("I4");
    Form50->ComboBox37->setText("Typed");
    EXPECT_EQ(next(), std::vector<std::string>{"Invalid Input for Variable, Line 2, Run 2"});
    Form50->ComboBox37->setText("");
    Form50->ComboBox41->setText("Typed");
    EXPECT_EQ(next(), std::vector<std::string>{"Invalid Input for Variable, Line 2, Run 3"});
    Form50->ComboBox41->setText("");
    nextUntil("F3");
    // Run 2 of the footer table is tested only for two run columns or more.
    Form50->Edit24->setText("1");
    // Unlike the widths on I2, a box belonging to a run that is not in use does not hold up the
    // press. The same "Typed" is refused as soon as the count is raised to 2.
    Form50->ComboBox64->setText("Typed");
    next();
    EXPECT_EQ(step(), "F4");
    Form50->Button2->Click();
    Form50->Edit24->setText("2");
    EXPECT_EQ(next(), std::vector<std::string>{"Invalid Input for Variable, Line 2, Run 2"});
}

// The proposal is written by the press that leaves Structure, from the tax setting in Form4 at
// that moment. Passing Structure again therefore overwrites the user's own footer texts.
TEST_F(WizardPagesTest, StructureWritesTheFooterProposalEveryTime) {
    pastReportType(1);
    next();
    EXPECT_EQ(Form50->footerPrefixes[4]->Text(), "Total Price excluding VAT:");
    EXPECT_EQ(Form50->footerPrefixes[5]->Text(), "Value Added Tax (VAT):");
    EXPECT_EQ(Form50->footerPrefixes[6]->Text(), "Total Price including (Inc VAT):");
    EXPECT_EQ(Form50->ComboBox50->Text(), "Total Quote 1 Price (including VAT)");
    EXPECT_EQ(Form50->ComboBox54->Text(), "Total Quote 3 Printing Price");
    // Going back and forward replaces what was typed; no tax gives one total line.
    Form50->footerPrefixes[4]->setText("typed");
    Form4->RadioButton3->setChecked(true);
    Form50->Button2->Click();
    next();
    EXPECT_EQ(Form50->footerPrefixes[4]->Text(), "Total Price:");
    EXPECT_EQ(Form50->footerPrefixes[5]->Text(), "");
    EXPECT_EQ(Form50->footerPrefixes[6]->Text(), "");
    EXPECT_EQ(Form50->ComboBox48->Text(), "Total Quote 1 Price");
}

TEST_F(WizardPagesTest, AJobSheetInTheUsSpellsColorAndContinuesItsLines) {
    // The country code has to be set before the wizard opens, because the opening presets texts by
    // it.
    Form1b->Label7->setCaption("us");
    pastReportType(5);
    nextUntil("I3");
    EXPECT_EQ(Form50->detailPrefixes[4]->Text(), "Color Option:  ");
    for (int line : {2, 4, 6, 8, 10}) EXPECT_EQ(Form50->detailLabels[line - 1]->Caption(), "Continued");
    EXPECT_EQ(Form50->detailLabels[2]->Caption(), "Line 2:");
    // The job sheet has no run columns: I4 is skipped both ways.
    next();
    EXPECT_EQ(step(), "I5");
    Form50->Button2->Click();
    EXPECT_EQ(step(), "I3");
}

// With the three sections off, Structure leads straight to Finish and back again. Arriving this
// way asks nothing, so the button still reads "Next >" and the preview question waits for another
// press.
TEST_F(WizardPagesTest, WithNoSectionTheFinishPageAsksOnTheNextPress) {
    pastReportType(1);
    for (forms::TCheckBox* c : {Form50->CheckBox1, Form50->CheckBox2, Form50->CheckBox3}) c->setChecked(false);
    EXPECT_TRUE(next().empty());
    EXPECT_EQ(step(), "Finish");
    EXPECT_EQ(Form50->Button1->Caption(), "Next >");
    host->answer(forms::mrNo);
    EXPECT_EQ(next(), std::vector<std::string>{"Would you like to preview your report first?"});
    EXPECT_EQ(Form50->ModalResult(), forms::mrOk);
    // The press before has set a result, so it is cleared before going back, as if the dialog were
    // still open.
    Form50->setModalResult(forms::mrNone);
    Form50->Button2->Click();
    EXPECT_EQ(step(), "Structure");
}

// Here the press that reaches Finish also asks about the preview. Once that is answered with Yes,
// the wizard stays open with its button reading "Finish", and the following press closes it
// without asking again.
TEST_F(WizardPagesTest, FromTheFooterSummaryOnePressFinishesAndAsks) {
    pastReportType(4);
    nextUntil("F6");
    host->answer(forms::mrYes);
    // The viewer of the report just saved asks before it drops what might have been edited.
    host->answerWhenAsked("Do you want to exit without saving?", forms::mrYes);
    // The viewer is modal, so the press would not return unless something inside it sets a result.
    host->onModal("Form14", [](forms::TForm& f) { f.setModalResult(forms::mrCancel); });
    const std::vector<std::string> boxes = next();
    // Only the first box is compared, since the viewer may add its own question after it.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], "Would you like to preview your report first?");
    EXPECT_EQ(Form50->Button1->Caption(), "Finish");
    EXPECT_EQ(Form14->Caption(), Form50->Edit1->Text());
    EXPECT_EQ(Form50->ModalResult(), forms::mrNone);
    EXPECT_EQ(step(), "Finish");
    EXPECT_TRUE(next().empty());
    EXPECT_EQ(Form50->ModalResult(), forms::mrOk);
    Form50->setModalResult(forms::mrNone);
    Form50->Button2->Click();
    EXPECT_EQ(step(), "F6");
    EXPECT_EQ(Form50->Button1->Caption(), "Next >");
}

// Answering No must leave the dialog open with no result set. Closing by the title bar gives the
// same mrCancel as the button, but without the question.
TEST_F(WizardPagesTest, CancelAsksAndTheTitleBarCloseDoesNot) {
    start();
    host->answer(forms::mrNo);
    EXPECT_EQ(host->boxTextsDuring([] { Form50->Button17->Click(); }),
              std::vector<std::string>{"Are you sure you want to cancel?"});
    EXPECT_EQ(Form50->ModalResult(), forms::mrNone);
    host->answer(forms::mrYes);
    Form50->Button17->Click();
    EXPECT_EQ(Form50->ModalResult(), forms::mrCancel);

    host->onModal("Form50", [](forms::TForm& f) { f.userClose(); });
    std::vector<std::string> boxes = host->boxTextsDuring([] { EXPECT_EQ(Form50->ShowModal(), forms::mrCancel); });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WizardPagesTest, EveryOpeningStartsAlike) {
    pastReportType(1);
    // The first round leaves a chosen tile, a title and a different justification behind, so that
    // the second start() has something to reset.
    Form50->RadioButton6->userCheck();
    start();
    EXPECT_EQ(step(), "Report Type");
    EXPECT_EQ(Form50->Edit1->Text(), "");
    for (forms::TPanel* tile :
         {Form50->Panel2, Form50->Panel3, Form50->Panel4, Form50->Panel5, Form50->Panel6, Form50->Panel7})
        EXPECT_EQ(tile->BevelOuter(), forms::TBevelCut::bvRaised);
    EXPECT_TRUE(Form50->RadioButton5->Checked());
    EXPECT_EQ(Form50->Caption(), "Report Wizard");
    EXPECT_EQ(redText(), "Report Type");
    EXPECT_EQ(Form50->Width(), 630);
    EXPECT_EQ(Form50->Height(), 462);
    // The fonts from the default font of size 10.
    EXPECT_EQ(Form50->FontDialog1->Font.Size, 12);
    EXPECT_EQ(Form50->FontDialog1->Font.Style, forms::fsBold);
    for (forms::TFontDialog* d : {Form50->FontDialog2, Form50->FontDialog3, Form50->FontDialog4, Form50->FontDialog5})
        EXPECT_EQ(d->Font.Name + "/" + std::to_string(d->Font.Size), "Courier New/10");
    for (const TForm50::SampleReport& s : Form50->sampleReports())
        if (s.titleCentre) {
            EXPECT_EQ(s.titleCentre->Font().Size, 10);
            EXPECT_TRUE(s.titleCentre->Visible());
            EXPECT_FALSE(s.titleRight->Visible());
        }
    for (forms::TRichEdit* e : {Form50->Editor4, Form50->editor5, Form50->editor6}) {
        ASSERT_EQ(e->Paragraph().TabCount(), 7);
        // Tabs count from 0, so 6 is the last of the seven.
        EXPECT_EQ(e->Paragraph().Tab(6), 700);
    }
    // Each paint keeps the header summary's side margins.
    Form50->FormPaint(Form50);
    EXPECT_EQ(Form50->Editor4->FormatLeftMargin(), 6);
    EXPECT_EQ(Form50->Editor4->FormatRightMargin(), 6);
}

TEST_F(WizardPagesTest, TheRightHandHeaderFollowsTheCountry) {
    struct Case {
        const char* code;
        int dateLine;  // 0: nothing preset
    };
    for (const Case& c : {Case{"nz", 5}, Case{"uk", 6}, Case{"us", 6}, Case{"al", 0}}) {
        // Emptied before each opening, so that a prefix found afterwards was written by that
        // opening and not by the country before.
        for (forms::TEdit* e : Form50->rightPrefixes) e->setText("");
        Form1b->Label7->setCaption(c.code);
        start();
        for (int line = 1; line <= 9; ++line) {
            const std::string prefix = Form50->rightPrefixes[static_cast<std::size_t>(line - 1)]->Text();
            if (line == c.dateLine) {
                EXPECT_EQ(prefix, "Date: ") << c.code;
            }
            if (c.dateLine && line == c.dateLine + 2) {
                EXPECT_EQ(prefix, "Ref: ") << c.code;
            }
            if (!c.dateLine) {
                EXPECT_EQ(prefix, "") << c.code;
            }
        }
    }
    // "us" and "uss" name the footer totals with the long tax name.
    // Other codes leave the footer lines as they are.
    Form50->footerPrefixes[4]->setText("kept");
    start();
    EXPECT_EQ(Form50->footerPrefixes[4]->Text(), "kept");
    Form1b->Label7->setCaption("uss");
    start();
    EXPECT_EQ(Form50->footerPrefixes[4]->Text(), "Total Price excluding Value Added Tax");
    EXPECT_EQ(Form50->footerPrefixes[5]->Text(), "Value Added Tax");
    EXPECT_EQ(Form50->footerPrefixes[6]->Text(), "Total Price including (Inc Value Added Tax)");
}

// Positions are pixels within the sample drawings. A right edge is worked out as Left + Width - 1,
// the last pixel that belongs to the control.
TEST_F(WizardPagesTest, TheSampleDrawingsFollowRunColumnsTitleAndJustification) {
    start();
    const TForm50::SampleReport& i1 = *Form50->sampleReport("I1");
    Form50->Edit24->setText("3");
    Form50->panel18p();
    EXPECT_EQ(i1.stacks[0][0]->Left(), 462);
    EXPECT_EQ(i1.stacks[1][0]->Left(), 481);
    Form50->Edit24->setText("1");
    Form50->panel18p();
    EXPECT_EQ(i1.detailCells[1]->Left(), 376);
    // From 376 to 480 the detail cell is 105 pixels wide, which leaves 40, from 481 to 520, to its
    // right within the row.
    EXPECT_EQ(i1.detailCells[1]->Left() + i1.detailCells[1]->Width() - 1, 480);
    EXPECT_EQ(i1.rows[1]->Left() + i1.rows[1]->Width() - 1, 520);
    // Lines between run columns that are not needed are moved out past the row's right edge at
    // 520.
    EXPECT_GT(i1.stacks[0][0]->Left(), 600);
    EXPECT_GT(i1.stacks[1][0]->Left(), 600);

    // The footer table with two run columns.
    Form50->Edit24->setText("2");
    Form50->panel10p();
    const TForm50::SampleReport& f1 = *Form50->sampleReport("F1");
    EXPECT_EQ(f1.footerDetail[0]->Width(), 64);
    EXPECT_EQ(f1.footerRuns[0][0]->Left(), 455);
    EXPECT_EQ(f1.footerRuns[1][0]->Left(), 479);

    // No run columns: the detail column hidden and I3's whole body highlighted.
    pastReportType(3);
    // Set after the tile has been chosen, because the tile presets a count of its own.
    Form50->Edit24->setText("0");
    nextUntil("I3");
    const TForm50::SampleReport& i3 = *Form50->sampleReport("I3");
    EXPECT_FALSE(i3.detailCells[1]->Visible());
    EXPECT_EQ(i3.rows[1]->Brush().Color, forms::RGB(255, 255, 170));
    start();
    EXPECT_EQ(i3.rows[1]->Brush().Color, forms::clWhite);

    // A long title stays centred; "Right" on the footer page shows the right variants.
    Form50->Edit4->userSetText(std::string(80, 'W'));
    for (const TForm50::SampleReport& s : Form50->sampleReports())
        if (s.titleCentre) {
            EXPECT_EQ(s.titleCentre->Caption(), std::string(80, 'W'));
            // The middle stays at 443 whatever the width, with the half rounded down: a title 101
            // pixels wide would start at 443 - 50 = 393.
            EXPECT_EQ(s.titleCentre->Left(), 443 - s.titleCentre->Width() / 2);
        }
    Form50->RadioButton28->userCheck();
    for (const TForm50::SampleReport& s : Form50->sampleReports())
        if (s.titleCentre) {
            EXPECT_TRUE(s.titleRight->Visible());
            EXPECT_FALSE(s.titleCentre->Visible());
            EXPECT_EQ(s.titleRight->Left() + s.titleRight->Width(), 532);
        }
    // The choice on the footer page redraws the samples but does not carry over to the header's
    // own justification.
    EXPECT_TRUE(Form50->RadioButton5->Checked());
}

TEST_F(WizardPagesTest, LeavingTheRunColumnsChoosesTheTableStyle) {
    start();
    Form50->Edit24->setText("0");
    // The handler is called directly, since setting the text does not move the focus out of the
    // box. No run columns selects RadioButton15, the style the job sheet tile also presets.
    Form50->Edit24Exit(Form50->Edit24);
    EXPECT_TRUE(Form50->RadioButton15->Checked());
    Form50->Edit24->setText("2");
    Form50->Edit24Exit(Form50->Edit24);
    EXPECT_TRUE(Form50->RadioButton12->Checked());
}

}  // namespace
