/*
 * Tests the two windows that list the report slots, Form57 for editing and Form58 for printing,
 * and the commands that start a new report or open saved paperwork. A test defines the slots,
 * registers handlers for the modal windows it expects and then clicks a command in the main
 * window; the handlers check each window while it is up and close it. The outcome is read from the
 * current report slot, the window captions, the message boxes and the settings file. Windows and
 * run state are shared, so the tests set old values on purpose to see them replaced.
 */
#include "paperwork/text/report_slots_fixture.h"

#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report12.h"
#include "windows/graphic/report1_p.h"
#include "windows/text/form14.h"
#include "windows/text/form3b.h"
#include "windows/text/form57.h"
#include "windows/text/form58.h"
#include "windows/text/report15.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include <algorithm>

namespace report_slots_test {
namespace {

// Three used slots, so slot 4 is the next one free for a new report.
const std::vector<Slot> kThree{{"Quote", "Y", "Use Quote Variables"},
                               {"Quote Letter", "#", "Use Quote Variables"},
                               {"Tax Invoice", "", "Use Job Variables"}};

class ReportChoosersTest : public ReportSlotsTest {
protected:
    // Shows the chooser, records what it offers, then presses OK (or Close) after choosing.
    struct Seen {
        std::vector<std::string> captions;  // of the visible slot choices
        int height = 0;
        int chosen = 0;  // the RadioButton number chosen when shown
    };
    // A template because the two choosers are different classes with the same member names. With
    // choose at 0 the choice stays as the window set it, which lets a test see the default.
    template <class Form>
    Seen showChooser(Form* form, const std::string& name, int choose, bool ok) {
        Seen seen;
        // Capturing by reference is sound because the handler runs inside the click below, while
        // seen is still alive.
        host->onModal(name, [&](forms::TForm&) {
            for (forms::TRadioButton* b : form->RadioButton)
                if (b->Visible()) seen.captions.push_back(b->Caption());
            seen.height = form->Height();
            // Looks the choices up by component name, counted from 1, whereas the RadioButton
            // array counts from 0. The null check passes over numbers the form does not have.
            for (int n = 1; n <= 15; ++n)
                if (auto* b =
                        dynamic_cast<forms::TRadioButton*>(form->FindComponent("RadioButton" + std::to_string(n)));
                    b && b->Checked())
                    seen.chosen = n;
            if (choose)
                dynamic_cast<forms::TRadioButton*>(form->FindComponent("RadioButton" + std::to_string(choose)))
                    ->userCheck();
            (ok ? form->Button1 : form->Button2)->userClick();
        });
        // Converted to the common base so that the comparison compiles for either form type.
        if (static_cast<forms::TForm*>(form) == Form57)
            Form1->Panel3_bClick(nullptr);
        else
            Form1->Panel4_bClick(nullptr);
        return seen;
    }
};

// Part of what the reports setting lays out; the rest moves with it by the same 32 pixels.
TEST_F(ReportChoosersTest, EditReportOffersTheUsedSlotsAndTheCreateChoicesOfTheReportsSetting) {
    defineSlots(kThree);
    struct Case {
        const char* setting;
        bool textChoices;
        int height, slotFrameTop, firstSlotTop, lastSlotTop, buttonTop;
    } cases[] = {{"Graphic & Text Based Reports", true, 411, 112, 128, 304, 347},
                 {"Graphic Only", false, 379, 80, 96, 272, 315}};
    // Both settings run over the same windows, so the second round also shows that the layout
    // moves back up when the text choices are hidden.
    for (const Case& c : cases) {
        Form4->ComboBox53->setText(c.setting);
        Seen seen;
        host->onModal("Form57", [&](forms::TForm&) {
            for (forms::TRadioButton* b : Form57->RadioButton)
                if (b->Visible()) seen.captions.push_back(b->Caption());
            // Measured while the window is up, because the layout follows the setting at the time
            // of showing.
            EXPECT_EQ(Form57->Height(), c.height);
            EXPECT_EQ(Form57->RadioButton14->Visible(), c.textChoices);
            EXPECT_EQ(Form57->RadioButton15->Visible(), c.textChoices);
            EXPECT_TRUE(Form57->RadioButton13->Visible());
            EXPECT_EQ(Form57->RadioGroup1->Top(), c.slotFrameTop);
            EXPECT_EQ(Form57->RadioButton[0]->Top(), c.firstSlotTop);
            EXPECT_EQ(Form57->RadioButton[11]->Top(), c.lastSlotTop);
            EXPECT_EQ(Form57->Button2->Top(), c.buttonTop);
            Form57->Button2->userClick();
        });
        Form1->Panel3_b->userClick();
        EXPECT_EQ(seen.captions, (std::vector<std::string>{"Quote", "Quote Letter", "Tax Invoice"})) << c.setting;
    }
    EXPECT_EQ(Form57->Caption(), "Edit Report");
    EXPECT_EQ(Form57->Label1->Caption(), "Which Report would you line to edit:");
}

TEST_F(ReportChoosersTest, PrintReportsOffersPrintEditOfEachUsedSlot) {
    defineSlots(kThree);
    const Seen seen = showChooser(Form58, "Form58", 0, false);
    EXPECT_EQ(seen.captions,
              (std::vector<std::string>{"Print/Edit Quote", "Print/Edit Quote Letter", "Print/Edit Tax Invoice"}));
    // With nothing chosen by the test, the first slot is the default.
    EXPECT_EQ(seen.chosen, 1);
    EXPECT_EQ(Form58->Label1->Caption(), "Which Report would you line to print:");
}

// Exactly one of the fifteen choices is chosen, whichever frame it lies in.
TEST_F(ReportChoosersTest, OneChoiceOfEditReportIsChosenAtATime) {
    defineSlots(kThree);
    // Slot 2 and the create choices 13 and 15 must exclude one another, so checking one has to
    // clear the others in code.
    Form57->RadioButton[1]->userCheck();
    EXPECT_FALSE(Form57->RadioButton13->Checked());
    Form57->RadioButton15->userCheck();
    EXPECT_FALSE(Form57->RadioButton[1]->Checked());
}

// A choice left on a slot that has since been deleted moves when the chooser is shown: Edit Report
// to the graphic create choice, Print Reports to the first slot shown; with no slot shown, OK in
// Print Reports runs nothing.
TEST_F(ReportChoosersTest, AChoiceWhoseSlotWasDeletedMovesToAChoiceShown) {
    defineSlots(kThree);
    Form4->ComboBox53->setText("Graphic & Text Based Reports");
    // Index 2 is slot 3, "Tax Invoice", which is deleted next. setChecked() places the choice
    // directly, without a user's click.
    Form57->RadioButton[2]->setChecked(true);
    Form58->RadioButton[2]->setChecked(true);
    deleteChoice(2, {});
    EXPECT_EQ(showChooser(Form57, "Form57", 0, false).chosen, 13);
    EXPECT_EQ(showChooser(Form58, "Form58", 0, false).chosen, 1);

    // The wizard choice is hidden with graphic reports only.
    Form57->RadioButton14->setChecked(true);
    Form4->ComboBox53->setText("Graphic Only");
    EXPECT_EQ(showChooser(Form57, "Form57", 0, false).chosen, 13);

    Form58->RadioButton[1]->setChecked(true);
    defineSlots({});
    // Set to 0 so that any slot picked by OK would show up in the check at the end.
    startup::run().CurrentReportSlot = 0;
    const auto boxes = host->boxTextsDuring([&] { showChooser(Form58, "Form58", 0, true); });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(startup::run().CurrentReportSlot, 0);
}

// OK runs the chosen slot's Print/Edit: the slot becomes the current one and names the windows.
TEST_F(ReportChoosersTest, PrintReportsOkRunsThePrintEditOfTheChosenSlot) {
    defineSlots(kThree);
    // Choice 3 is the third slot, so run state must hold 3 and Form14 must carry that slot's name.
    showChooser(Form58, "Form58", 3, true);
    EXPECT_EQ(startup::run().CurrentReportSlot, 3);
    EXPECT_EQ(Form14->Caption(), "Tax Invoice");
}

TEST_F(ReportChoosersTest, TheGraphicCreateEndsAtReportSetupsCancelAndOtherwiseOpensANewDesign) {
    defineSlots(kThree);
    // The sample job note of the next test appears with this menu item enabled; here it starts
    // disabled.
    Form1->OpenfromJobList1->setEnabled(false);
    // Title, check box and NewDesign get values a new design must not keep, so the checks in the
    // designer prove that they were reset.
    report1->Edit1->setText("Tax Invoice");
    report1->CheckBox1->setChecked(false);
    report1->NewDesign = false;
    const std::string settingsBefore = bytesOf(settingsPath());

    host->onModal("Report15", [](forms::TForm& f) {
        EXPECT_EQ(f.Caption(), "Add New Report");
        EXPECT_TRUE(Report15->RichEdit1->ReadOnly());
        EXPECT_EQ(Report15->RichEdit1->Lines().Count(), 6);
        Report15->Button2->userClick();
    });
    // Choice 13 is the graphic create choice. No handler for the designer is registered yet, as
    // Cancel in Report15 must end the command before it.
    showChooser(Form57, "Form57", 13, true);
    EXPECT_FALSE(report1->NewDesign);
    // The slot has moved to 4, the first free one, even though the command was cancelled; the
    // settings file is untouched.
    EXPECT_EQ(startup::run().CurrentReportSlot, 4);
    EXPECT_EQ(bytesOf(settingsPath()), settingsBefore);

    // The checks inside the handler would be skipped unnoticed if the designer never opened, so
    // the flag is tested afterwards.
    bool designerShown = false;
    host->onModal("Report15", [](forms::TForm&) { Report15->Button1->userClick(); });
    host->onModal("report1", [&](forms::TForm& f) {
        designerShown = true;
        EXPECT_EQ(f.Caption(), "Add New Report");
        EXPECT_TRUE(report1->NewDesign);
        EXPECT_TRUE(report1->CheckBox1->Checked());
        EXPECT_EQ(report1->Edit1->Text(), "");
        f.setModalResult(forms::mrCancel);
    });
    // Takes the menu command this time, which leads to the same two windows as the chooser.
    Form1->CreateUsingGraphicInterfaceRecommended1->userClick();
    EXPECT_TRUE(designerShown);
}

TEST_F(ReportChoosersTest, CreateCommandsWarnWithTwelveReportsAndNoteASampleJobOtherwise) {
    // Twelve used slots leave no room, so both create commands must stop at the message.
    std::vector<Slot> slots;
    for (int n = 1; n <= 12; ++n) slots.push_back({"R" + std::to_string(n), "#"});
    defineSlots(slots);
    Form1->OpenfromJobList1->setEnabled(true);
    const std::string full = "Please note you cannot add any more reports, as you have reached the maximum of 12";
    for (forms::TMenuItem* command : {Form1->CreateUsingWizard1, Form1->CreateUsingGraphicInterfaceRecommended1})
        EXPECT_EQ(host->boxTextsDuring([&] { command->userClick(); }), std::vector<std::string>{full});

    defineSlots(kThree);
    // A leftover name that the wizard has to clear for a new report.
    Form3b->Edit1->setText("old name");
    host->onModal("Form50", [](forms::TForm& f) {
        EXPECT_EQ(Form3b->Caption(), "Add New Report");
        EXPECT_EQ(Form3b->Edit1->Text(), "");
        // The wizard's start gives the editor its own variable type.
        EXPECT_EQ(Form3b->ComboBox1->Text(), "Use Job Variables");
        f.setModalResult(forms::mrCancel);
    });
    // Choice 14 is the wizard. The note is the only box, and the command still goes on to Form50
    // after it.
    EXPECT_EQ(host->boxTextsDuring([&] { showChooser(Form57, "Form57", 14, true); }),
              std::vector<std::string>{
                  "Please note it is best to have a sample job open if possible, when previewing reports."});
    // As with the graphic create, the new report takes the slot after the three used ones.
    EXPECT_EQ(startup::run().CurrentReportSlot, 4);
}

// The job window stays on top of the main window except while the preview is up.
TEST_F(ReportChoosersTest, SavedGraphicPaperworkShowsThePreviewWithTheJobWindowNotOnTop) {
    report1->Edit1->setText("Quote");
    // The buttons start enabled, so finding Button14 disabled in the preview shows that opening
    // saved paperwork turned it off.
    report1_p->buttonenabled(true);
    // The job window must go back on top however the preview is closed, so both results are tried.
    for (const int answer : {forms::mrOk, forms::mrCancel}) {
        Form1b->setFormStyle(forms::TFormStyle::fsStayOnTop);
        host->onModal("report1_p", [answer](forms::TForm& f) {
            EXPECT_EQ(f.Caption(), "Open Saved Paperwork");
            EXPECT_EQ(Form1b->FormStyle(), forms::TFormStyle::fsNormal);
            // report12 is hidden while the preview is up, yet the record of shown forms checked at
            // the end must contain it.
            EXPECT_FALSE(report12->Visible());
            EXPECT_FALSE(report1_p->Button14->Enabled());
            EXPECT_EQ(report1_p->Edit1->Text(), "Quote");
            f.setModalResult(answer);
        });
        Form1->GraphicBasedPaperwork1->userClick();
        EXPECT_EQ(Form1b->FormStyle(), forms::TFormStyle::fsStayOnTop);
    }
    EXPECT_TRUE(std::find(host->shownForms().begin(), host->shownForms().end(), "report12") !=
                host->shownForms().end());
}

}  // namespace
}  // namespace report_slots_test
