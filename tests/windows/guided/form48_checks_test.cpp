/*
 * Tests how the guided editor, Form48, accepts or refuses each step of an item, and how its Yes/No
 * questions open, close and reset the fields below them. A test opens a new quote or job, fills
 * fields by name or member, and calls check(), which shows a step and runs its test. It then
 * compares three things: the result, the texts of the boxes that came up, and the control that has
 * the focus. Some tests also look at Form2, the window behind the guided one, which has fields of
 * the same names.
 */
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "guided_fixture.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A new item in the guided editor with the step under test shown; the boxes of each click and the
// focus are read after it.
class StepChecksTest : public guided_test::GuidedTest {
protected:
    // Opens a new quote, or a job when quote is false, and carries the caption and the states of
    // two radio buttons over from Form2. Plain OK boxes are let through, because the messages of
    // refused steps are such boxes and would otherwise fail the test as unscripted.
    void open(bool quote) {
        openNew(quote);
        host->setAutoOk(true);
        Form48->setCaption(Form2->Caption());
        Form48->RadioButton1->setChecked(Form2->RadioButton1->Checked());
        Form48->RadioButton7->setChecked(Form2->RadioButton7->Checked());
    }
    // Gives null when no component has the name or it is not a control. set() uses the result
    // directly, so the names in the tables must exist in Form48.
    forms::TControl* field(const std::string& name) const {
        return dynamic_cast<forms::TControl*>(Form48->FindComponent(name));
    }
    // Writes with setText; tests that want the reaction to a user's choice call userSetText on the
    // control instead.
    void set(const std::vector<std::pair<std::string, std::string>>& values) const {
        for (const auto& [name, text] : values) field(name)->setText(text);
    }
    // Next's test of the step, from a fresh start of the boxes.
    bool check(forms::TPanel* step) {
        // Shown before from_ is taken, so that boxes brought up by changing the step do not count
        // as messages of its test.
        Form48->showStep(step);
        from_ = host->boxes().size();
        return Form48->checkStep(step);
    }
    // The texts of the boxes since from_, in the order shown; the host's own list also holds those
    // of earlier checks.
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (std::size_t i = from_; i < host->boxes().size(); ++i) texts.push_back(host->boxes()[i].request.text);
        return texts;
    }
    static std::string focused() {
        return Form48->ActiveControl() != nullptr ? Form48->ActiveControl()->Name() : "(none)";
    }

    // Index in the host's boxes of the first one that counts. check() sets it; tests that trigger
    // messages through userSetText set it themselves just before.
    std::size_t from_ = 0;
};

// A stock step with everything right, so that one case can break what it tests.
void goodStock() {
    // Needs open() first, as it takes the first entry of ComboBox2's list as a stock that exists.
    // It resets just the fields named here, so others keep what a test gave them earlier.
    Form48->ComboBox41->setText("Offset Press SRA2 (4 Colour)");
    Form48->ComboBox1->setText("Flyers");
    Form48->ComboBox2->setText(Form48->ComboBox2->Items()[0]);
    for (const auto& [name, text] :
         std::vector<std::pair<forms::TControl*, const char*>>{{Form48->ComboBox22, "SRA3 (320x450mm)"},
                                                               {Form48->ComboBox48, "A4 (210x297mm)"},
                                                               {Form48->ComboBox50, "Double"},
                                                               {Form48->Edit158, "5000"},
                                                               {Form48->ComboBox20, "1"},
                                                               {Form48->ComboBox49, "2"}})
        name->setText(text);
}

// Tests that run always follow an earlier failure on the same click, each in table order, and
// move no focus.
TEST_F(StepChecksTest, StockShowsEveryFailingAlwaysMessageWithoutMovingTheFocus) {
    open(true);
    goodStock();
    EXPECT_TRUE(check(Form48->Panel6));
    EXPECT_TRUE(boxes().empty());

    // Both sizes differ from the good texts: the first has no name or brackets, the second lacks
    // its closing bracket. Each gives its own message on the same click.
    Form48->ComboBox22->setText("320 x 450");
    Form48->ComboBox48->setText("A4 (210x297mm");
    Form48->Edit158->SetFocus();
    EXPECT_FALSE(check(Form48->Panel6));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Invalid Input for Size of Sheet/Media through Press/Digital Printer",
                                                 "Invalid Input for Final Product Size"}));
    EXPECT_EQ(focused(), "Edit158");

    // A failing "first" test stops the "first" tests after it, not the "always" ones.
    Form48->ComboBox2->setText("Gone Stock");
    // ComboBox20 is wrong as well, yet no message for it is expected: the stock is tested earlier
    // and its failure has ended the "first" tests. The two bad sizes from above are still in place
    // and are told again, after the stock, and this time the focus moves.
    Form48->ComboBox20->setText("x");
    EXPECT_FALSE(check(Form48->Panel6));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Invalid Input for Stock",
                                                 "Invalid Input for Size of Sheet/Media through Press/Digital Printer",
                                                 "Invalid Input for Final Product Size"}));
    EXPECT_EQ(focused(), "ComboBox2");
}

TEST_F(StepChecksTest, StockOfEnvelopesAndWideFormatMedia) {
    open(true);
    goodStock();
    // With Envelopes chosen, the bad sheet size in ComboBox22 brings no message; the envelope
    // stock in ComboBox28 is what gets tested.
    Form48->ComboBox1->setText("Envelopes");
    Form48->ComboBox22->setText("bad");
    Form48->ComboBox28->setText("Gone Envelope");
    EXPECT_FALSE(check(Form48->Panel6));
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Envelope Stock"});

    // ComboBox28 is not among the fields reset here and still holds the missing envelope, so the
    // expected messages also show that it is ignored once the description is Flyers again.
    goodStock();
    Form48->ComboBox41->setText("Wide Format Printer");
    Form48->ComboBox70->setText("Banner PVC, 1600mm x 50m");
    Form48->ComboBox22->setText("bad");
    // The media's name gives a width of 1600mm, more than the 1372 that ends this row, and the
    // first message calls it too wide. The row has to be replaced before the check.
    Form4->ListBox6d->Items().setStrings(2, "No|0.00|10.00|1372");
    EXPECT_FALSE(check(Form48->Panel6));
    // An ASSERT, because the next lines index both entries. The first message is compared by its
    // beginning only.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_TRUE(boxes()[0].starts_with("Invalid Input for Wide Format Media, the media is too wide"));
    EXPECT_EQ(boxes()[1], "Invalid Input for Wide Format Printing Media");
}

TEST_F(StepChecksTest, RunQuantitiesOfAQuoteDifferAndAJobHasOne) {
    struct Case {
        const char* qty1;
        const char* qty2;
        const char* qty3;
        const char* message;  // nullptr: passes
        const char* focus;
    };
    // The quantities are those of Runs 1 to 3. Zero is allowed for unused runs at the end, as in
    // 500/1000/0, but not in a gap: 500/0/300 asks for Run 2. Run 3 is compared with both others,
    // so 500/1000/500 names Run 1 and 500/1000/1000 names Run 2.
    const Case cases[] = {
        {"500", "1000", "0", nullptr, ""},
        {"0", "0", "0", "Please enter a run quantity for Run 1", "ComboBox40"},
        {"500", "500", "0", "Please enter a run quantity for Run 2 different from Run 1", "ComboBox42"},
        {"500", "0", "300", "Please enter a run quantity for Run 2", "ComboBox42"},
        {"500", "1000", "500", "Please enter a run quantity for Run 3 different from Run 1", "ComboBox43"},
        {"500", "1000", "1000", "Please enter a run quantity for Run 3 different from Run 2", "ComboBox43"},
        {"500", "12.5", "0", "Invalid Input for Run 2", "ComboBox42"},
    };
    // ComboBox21, the quantity of a job, stays at 0 in every case; the first case passes all the
    // same, so a quote does not need it.
    open(true);
    set({{"Edit26", "5"}, {"Edit26b", "5"}, {"Edit26c", "5"}, {"Edit26d", "5"}, {"ComboBox21", "0"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.qty1) + "/" + c.qty2 + "/" + c.qty3);
        set({{"ComboBox40", c.qty1}, {"ComboBox42", c.qty2}, {"ComboBox43", c.qty3}});
        // Puts the focus on a neutral control before each case. Without this, focus left by the
        // case before could pass for the expected one, and a passing case could not show that the
        // focus stays.
        Form48->Button1->SetFocus();
        EXPECT_EQ(check(Form48->Panel16), c.message == nullptr);
        EXPECT_EQ(boxes(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(focused(), c.message ? c.focus : "Button1");
    }
}

TEST_F(StepChecksTest, AJobItemNeedsItsRunQuantity) {
    // The three quantities of a quote are set to 0 and stay so to the end. The message is the one
    // a quote gives for Run 1, but the focus goes to ComboBox21, and filling that field alone
    // makes the step pass.
    open(false);
    set({{"Edit26", "5"},
         {"Edit26b", "5"},
         {"Edit26c", "5"},
         {"Edit26d", "5"},
         {"ComboBox40", "0"},
         {"ComboBox42", "0"},
         {"ComboBox43", "0"},
         {"ComboBox21", "0"}});
    EXPECT_FALSE(check(Form48->Panel16));
    EXPECT_EQ(boxes(), std::vector<std::string>{"Please enter a run quantity for Run 1"});
    EXPECT_EQ(focused(), "ComboBox21");
    Form48->ComboBox21->setText("250");
    EXPECT_TRUE(check(Form48->Panel16));
}

// Single fields of the smaller steps: a table of the value, whether it passes and the message.
TEST_F(StepChecksTest, ColoursPagesPressAndPackaging) {
    open(true);
    // The step is a pointer to a member of TForm48, so the table names the panel without reading
    // it; the loop binds it to the open window with ->*.
    struct Case {
        forms::TPanel* TForm48::*step;
        std::vector<std::pair<std::string, std::string>> values;
        const char* message;  // nullptr: passes
    };
    // Kept in a named string because the table stores the pointer from c_str(), which must stay
    // valid until the loop ends. The message quotes the name of the missing press.
    const std::string removed =
        "Please note the 'Old Press' has been removed from the settings. Please add this if the costing is to be "
        "included and this is a genuine selection.";
    // The cases share one window and set only the fields they name, so their order matters. Side 1
    // needs at least one colour while side 2 may have 0, and 7 is refused on either side. A press
    // name passes with "Colour" or "Color". 48 pages with "16 Page" pass, "12 Page" is refused
    // although 48 divides by 12, and 50 pages fail because 50 leaves 2 when divided by 4.
    const Case cases[] = {
        {&TForm48::Panel2, {{"spaca", "4"}, {"spacb", "0"}}, nullptr},
        {&TForm48::Panel2, {{"spaca", "0"}, {"spacb", "0"}}, "Invalid Input for No. of colors - Side 1"},
        {&TForm48::Panel2, {{"spaca", "7"}, {"spacb", "0"}}, "Invalid Input for No. of colors - Side 1"},
        {&TForm48::Panel2, {{"spaca", "1"}, {"spacb", "7"}}, "Invalid Input for No. of colors - Side 2"},
        {&TForm48::Panel2, {{"spaca", "1"}, {"spacb", ""}}, "Invalid Input for No. of colors - Side 2"},
        {&TForm48::Panel8, {{"Edit28", "0"}, {"ComboBox57", "None"}}, nullptr},
        {&TForm48::Panel8, {{"Edit28", "48"}, {"ComboBox57", "16 Page"}}, nullptr},
        {&TForm48::Panel8, {{"Edit28", "48"}, {"ComboBox57", "12 Page"}}, "Invalid Input for Primary Imposition Size"},
        {&TForm48::Panel1, {{"ComboBox41", "Offset Press SRA2 (4 Colour)"}, {"ComboBox1", "Flyers"}}, nullptr},
        {&TForm48::Panel1, {{"ComboBox41", "Offset Press SRA2 (4 Color)"}, {"ComboBox1", "Flyers"}}, nullptr},
        {&TForm48::Panel1, {{"ComboBox41", "Old Press"}, {"ComboBox1", "Flyers"}}, removed.c_str()},
        {&TForm48::Panel1,
         {{"ComboBox41", "Offset Press SRA2 (4 Colour)"}, {"ComboBox1", "Please Select..."}},
         "Please select a description"},
        {&TForm48::Panel14, {{"ComboBox9", "Other"}, {"Edit19", ""}}, "Invalid Input for Packaging Other"},
        // Last: the refused pages keep the focus, and leaving them would tell again.
        {&TForm48::Panel8,
         {{"Edit28", "50"}, {"ComboBox57", "16 Page"}},
         "Invalid Input for No. of Pages, this number should be able to be divided by 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.front().second + " " + c.values.back().second);
        set(c.values);
        // Makes "Other" one of the list's entries, so that the empty Edit19 is what the step
        // objects to.
        if (c.step == &TForm48::Panel14) Form48->ComboBox9->Items().Add("Other");
        EXPECT_EQ(check(Form48->*c.step), c.message == nullptr);
        EXPECT_EQ(boxes(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST_F(StepChecksTest, AShownInkThatIsNotChosenSendsTheUserToItsButton) {
    open(true);
    set({{"ComboBox44", "0"}, {"ComboBox45", "0"}});
    // Hides all twelve ink fields with "N.A." in them as a starting point that passes; the test
    // then brings back two of them.
    for (forms::TEdit* name : {Form48->combobox4, Form48->Combobox16, Form48->Combobox17, Form48->Combobox18,
                               Form48->Edit76, Form48->Edit77, Form48->Combobox36, Form48->Combobox37,
                               Form48->Combobox38, Form48->Combobox39, Form48->Edit78, Form48->Edit79}) {
        name->setText("N.A.");
        name->setVisible(false);
    }
    EXPECT_TRUE(check(Form48->Panel5));
    Form48->combobox4->setVisible(true);
    Form48->combobox4->setText("Black");
    // Shown but still at "N.A.", which is the failure under test. The first ink has a real colour,
    // so the message must name Ink 2 of Side 1.
    Form48->Combobox16->setVisible(true);
    // The button must be visible and enabled, or the focus could not move to it.
    Form48->Button4->setVisible(true);
    Form48->Button4->setEnabled(true);
    EXPECT_FALSE(check(Form48->Panel5));
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Color Details for Ink 2, Side 1"});
    EXPECT_EQ(focused(), "Button4");
}

// A failing test whose control is hidden or disabled shows its message and leaves the focus.
TEST_F(StepChecksTest, TheFocusGoesOnlyToAControlThatCanTakeIt) {
    open(true);
    set({{"Edit26", "5"}, {"Edit26b", "x"}, {"Edit26c", "5"}, {"Edit26d", "5"}});
    // The focus starts on Button1, so the first two rounds can show that it was not moved.
    Form48->Button1->SetFocus();
    Form48->Edit26b->setEnabled(false);
    EXPECT_FALSE(check(Form48->Panel16));
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Wastage Percent (Run 2)"});
    EXPECT_EQ(focused(), "Button1");
    // Enabled again before it is hidden, so that the second round tests hiding alone. In the last
    // round the field is both enabled and visible, and the same bad value now draws the focus.
    Form48->Edit26b->setEnabled(true);
    Form48->Edit26b->setVisible(false);
    EXPECT_FALSE(check(Form48->Panel16));
    EXPECT_EQ(focused(), "Button1");
    Form48->Edit26b->setVisible(true);
    EXPECT_FALSE(check(Form48->Panel16));
    EXPECT_EQ(focused(), "Edit26b");
}

// Starts each test from a Special Requirements step that passes, with numbering switched on and
// its details filled in, so that a test breaks one value at a time.
class SpecialRequirementsTest : public StepChecksTest {
protected:
    // Runs open() in the constructor, so the base fixture must have the host and the windows ready
    // by the end of its own construction. The group and the fields are enabled by hand, since a
    // closed control would not take the focus that the tests look for.
    SpecialRequirementsTest() {
        open(true);
        Form48->GroupBox1->setEnabled(true);
        for (forms::TWinControl* c :
             std::vector<forms::TWinControl*>{Form48->ComboBox11, Form48->ComboBox55, Form48->ComboBox8,
                                              Form48->ComboBox59, Form48->Edit4, Form48->Edit7})
            c->setEnabled(true);
        set({{"space", "Yes"},
             {"ComboBox11", "No"},
             {"ComboBox55", "No"},
             {"ComboBox8", "Yes"},
             {"ComboBox59", "1"},
             {"Edit4", "1001"},
             {"Edit7", "Top right"}});
    }
};

TEST_F(SpecialRequirementsTest, NumberingMachinesAreOneOfTheCountsAndSendTheUserToNumbered) {
    EXPECT_TRUE(check(Form48->Panel9));
    // The starting value "1" passes. "03" and " 1" would read as the numbers 3 and 1 but are
    // refused too, so the text itself has to be one of the choices. The focus goes to ComboBox8,
    // although ComboBox59 holds the bad value and is enabled.
    for (const char* machines : {"17", "03", " 1"}) {
        SCOPED_TRACE(machines);
        Form48->ComboBox59->setText(machines);
        Form48->Button1->SetFocus();
        EXPECT_FALSE(check(Form48->Panel9));
        EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for No. of Numbering Machines"});
        EXPECT_EQ(focused(), "ComboBox8");
    }
}

TEST_F(SpecialRequirementsTest, TheDigitalEditionNeedsNoNumberingDetails) {
    Form48->Edit4->setText("");
    EXPECT_FALSE(check(Form48->Panel9));
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Numbered From"});
    // Edit4 is still empty and the window stays open; writing this file between the two checks is
    // enough to make the second one pass.
    writeBytes(configFolder() + "/sys-dll2689.dat", "");
    EXPECT_TRUE(check(Form48->Panel9));
}

TEST_F(SpecialRequirementsTest, AFailureAnswersTheQuestionYes) {
    Form48->space->setText("Maybe");
    EXPECT_FALSE(check(Form48->Panel9));
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Any Special Requirements"});
    // The refused step has replaced "Maybe" with "Yes", so the requirements count as wanted while
    // the user corrects them.
    EXPECT_EQ(Form48->space->Text(), "Yes");

    // From the question: a crease without its position opens the position and asks for it.
    Form48->ComboBox11->setText("Yes");
    Form48->Edit5->setText("");
    // Set back to "No" first, so that the user's "Yes" is a change. No check() runs here, so from_
    // is moved by hand.
    Form48->space->setText("No");
    from_ = host->boxes().size();
    Form48->space->userSetText("Yes");
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Crease Position"});
    EXPECT_TRUE(Form48->Edit5->Enabled());
    EXPECT_EQ(focused(), "Edit5");
    EXPECT_EQ(Form48->space->Text(), "Yes");

    from_ = host->boxes().size();
    // An unknown answer given by the user is refused at once, with a text that differs slightly
    // from the one the step's test gives ("Any Special Requirements").
    Form48->space->userSetText("Perhaps");
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Special Requirements"});
}

TEST_F(SpecialRequirementsTest, NoEmptiesTheRequirementsInBothWindowsAndClosesThem) {
    Form48->setBoth("Edit1", "Gold edges");
    Form48->setBoth("Edit4", "1001");
    // Cleared after the fields are filled, so that the flag found set below comes from the answer
    // "No".
    Form2->ItemChanged = false;
    Form48->space->userSetText("No");
    for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
             {"Edit1", ""}, {"Edit4", ""}, {"ComboBox8", "No"}, {"ComboBox11", "No"}, {"ComboBox59", "0"}}) {
        EXPECT_EQ(field(name)->Text(), text) << name;
        EXPECT_EQ(Form2->field(name)->Text(), text) << name;
    }
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_FALSE(Form48->GroupBox1->Enabled());
    EXPECT_FALSE(Form48->ComboBox8->Enabled());

    Form48->space->userSetText("Yes");
    EXPECT_TRUE(Form48->GroupBox1->Enabled());
    EXPECT_TRUE(Form48->ComboBox8->Enabled());
    // "Yes" reopens the group and its choices but not their details: ComboBox8 was reset to "No",
    // so the numbering start stays closed.
    EXPECT_FALSE(Form48->Edit4->Enabled());
}

class FinishingTest : public StepChecksTest {
protected:
    // Sets what the finishing step needs in order to pass, and leaves the die cut fields as the
    // new item has them.
    FinishingTest() {
        open(true);
        Form48->spad->setText("Yes");
        Form48->ComboBox61->setText("N.A.");
        Form48->ComboBox25->setText("1");
    }
};

TEST_F(FinishingTest, TheDieCutCostsAreTestedWhateverDieCutSays) {
    EXPECT_TRUE(check(Form48->Panel11));
    Form48->Edit13->setText("");
    Form48->Button1->SetFocus();
    EXPECT_FALSE(check(Form48->Panel11));
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Setup Cost"});
    // The closed cost field cannot take the focus.
    EXPECT_EQ(focused(), "Button1");

    // A valid amount again, so that the test gets past the setup cost and reaches Edit14. Both the
    // group and the field are enabled, and this time the focus can follow the message.
    Form48->Edit13->setText("0.00");
    Form48->Edit14->setText("abc");
    Form48->GroupBox3->setEnabled(true);
    Form48->Edit14->setEnabled(true);
    EXPECT_FALSE(check(Form48->Panel11));
    EXPECT_EQ(boxes(), std::vector<std::string>{"Invalid Input for Cost per 1000"});
    EXPECT_EQ(focused(), "Edit14");
}

TEST_F(FinishingTest, NoThenYesLeavesTheFinishingResetInBothWindows) {
    // Gives both windows values that differ from the reset ones, so that the loop below can tell a
    // reset in each window from a field that was never touched.
    Form48->setBoth("ComboBox26", "Yes");
    Form48->setBoth("ComboBox13", "Yes");
    Form48->setBoth("ComboBox58", "Perfect Binding");
    Form48->setBoth("ComboBox25", "4");
    Form48->setBoth("Edit13", "25.00");
    Form48->Toggle1->setChecked(true);
    // Makes sure the question stands at "Yes" before the user's answers, so that "No" is a change
    // and then "Yes" is another.
    Form48->spad->setText("Yes");
    Form48->spad->userSetText("No");
    Form48->spad->userSetText("Yes");
    for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{{"ComboBox26", "No"},
                                                                                     {"ComboBox12", "No"},
                                                                                     {"ComboBox13", "No"},
                                                                                     {"ComboBox14", "No"},
                                                                                     {"ComboBox15", "No"},
                                                                                     {"ComboBox30", "No"},
                                                                                     {"ComboBox61", "N.A."},
                                                                                     {"ComboBox58", "N.A."},
                                                                                     {"ComboBox25", "1"},
                                                                                     {"Edit13", "0.00"},
                                                                                     {"Edit14", "0.00"}}) {
        EXPECT_EQ(field(name)->Text(), text) << name;
        EXPECT_EQ(Form2->field(name)->Text(), text) << name;
    }
    EXPECT_FALSE(Form48->Toggle1->Checked());
    // ComboBox25 ends up closed in both windows although the last answer was "Yes". That answer
    // opens the group and the choices in it, while Edit6 stays closed like ComboBox25.
    EXPECT_FALSE(Form48->ComboBox25->Enabled());
    EXPECT_FALSE(Form2->ComboBox25->Enabled());
    EXPECT_TRUE(Form48->GroupBox3->Enabled());
    EXPECT_TRUE(Form48->ComboBox26->Enabled());
    EXPECT_FALSE(Form48->Edit6->Enabled());
    EXPECT_EQ(Form48->spad->Text(), "Yes");
}

TEST_F(StepChecksTest, OutworkYesOpensOnlyTheChosenCompaniesAndNoKeepsTheCosts) {
    open(true);
    Form48->ComboBox10->setText("N.A.");
    Form48->ComboBox53->setText("N.A.");
    // Of the three company fields this alone names one. After "Yes", Edit22 and Edit25 are open
    // while Edit21 and Edit24 stay closed.
    Form48->ComboBox54->setText("Binders Ltd");
    Form48->Edit22->setText("40.00");
    Form48->spacef->userSetText("Yes");
    EXPECT_TRUE(Form48->ComboBox53->Enabled());
    EXPECT_TRUE(Form48->Edit22->Enabled());
    EXPECT_TRUE(Form48->Edit25->Enabled());
    EXPECT_FALSE(Form48->Edit21->Enabled());
    EXPECT_FALSE(Form48->Edit24->Enabled());
    Form48->spacef->userSetText("No");
    EXPECT_FALSE(Form48->Edit22->Enabled());
    EXPECT_FALSE(Form48->ComboBox54->Enabled());
    // Unlike "No" for finishing or special requirements, this "No" closes the fields but keeps the
    // company and its cost.
    EXPECT_EQ(Form48->Edit22->Text(), "40.00");
    EXPECT_EQ(Form48->ComboBox54->Text(), "Binders Ltd");
}

}  // namespace
