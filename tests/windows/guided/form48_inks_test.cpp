/*
 * Drives the guided window Form48 through its ink counts, printing method, ink dialogs and wash-up
 * fields, and checks that the same-named fields on Form2 follow. Each test puts both windows into
 * a known state, acts through a user-style call or a handler, then reads texts, visibility and
 * positions back. The global windows are shared with the scripted host, which records message
 * boxes and runs a script inside a modal dialog. Setup therefore comes before recording or
 * settling, so that the later checks see only the action under test.
 */
#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "ink_step_fixture.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ink_step_test;

// Rows 5 to 12 start with the name "Old" so that clearing can be seen. With 4/0, row 5 goes to
// "N.A." and its columns 1 to 4 to "0.00", while columns 5 to 15 keep the numbers they were filled
// with.
TEST_F(InkStepTest, FourColoursOnOneSideClearTheOtherRowsAndSetSheetwork) {
    fillRows("Old");
    // Read before the counts are applied, because the method field is disabled on Form48 alone and
    // its twin must stay as it was.
    const bool runMethodEnabled = Form2->ComboBox29->Enabled();
    applyCounts(4, 0, "Sheetwork");

    EXPECT_TRUE(Form48->Button19->Enabled());
    EXPECT_FALSE(Form48->Button20->Enabled());
    for (int row = 1; row <= 12; ++row) {
        SCOPED_TRACE(row);
        const bool used = row <= 4;
        EXPECT_EQ(rowShown(row), used);
        for (bool guided : {true, false}) {
            const std::vector<std::string> texts = rowTexts(row, guided);
            EXPECT_EQ(texts[0], used ? "Old" : "N.A.");
            for (int c = 1; c <= 15; ++c) {
                const std::string kept = cellNumber(row, c);
                EXPECT_EQ(texts[static_cast<std::size_t>(c)], !used && c <= 4 ? "0.00" : kept) << c;
            }
        }
    }
    for (const char* field : {"ComboBox5", "ComboBox35", "ComboBox29"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(
            Form48->FindComponent(field) ? dynamic_cast<forms::TControl*>(Form48->FindComponent(field))->Text() : "",
            Form2->field(field)->Text());
    }
    // Equal texts on the two windows would also pass if both were wrong, so the expected values
    // are pinned here.
    EXPECT_EQ(Form48->ComboBox5->Text(), "Single Sided");
    EXPECT_EQ(Form48->ComboBox35->Text(), "4");
    EXPECT_EQ(Form48->ComboBox29->Text(), "Sheetwork");
    EXPECT_FALSE(Form48->ComboBox29->Enabled());
    EXPECT_EQ(Form2->ComboBox29->Enabled(), runMethodEnabled) << "the twin keeps its state";
    EXPECT_TRUE(Form2->ItemChanged) << "the cleared names changed on the Run Details window";
}

// Two stages are checked. Raising side 2 from 0 to 4 still shows separate side 2 rows, although
// the method becomes "Work and Turn" in the same change. Only the method field's exit handler then
// folds the sides into one, and the total drops from 8 to 4.
TEST_F(InkStepTest, RaisingSide2FollowsTheOldMethodAndTheExitFollowsTheNewOne) {
    applyCounts(4, 0, "Sheetwork");
    Form48->spacb->userSetText("4");

    // Side 2 starts at row 7, so its ink n stands on row 6 + n: a count of 4 shows rows 7 to 10
    // and leaves 11 hidden.
    for (int row = 7; row <= 10; ++row) EXPECT_TRUE(rowShown(row)) << row;
    EXPECT_FALSE(rowShown(11));
    EXPECT_EQ(Form48->Label49->Caption(), "Side 1");
    EXPECT_EQ(Form2->ComboBox35->Text(), "8");
    EXPECT_EQ(Form2->ComboBox5->Text(), "Double Sided");
    EXPECT_EQ(Form2->ComboBox29->Text(), "Work and Turn");
    EXPECT_EQ(Form48->ComboBox29->Text(), "Work and Turn");
    EXPECT_TRUE(Form48->ComboBox29->Enabled());

    // The exit handler is called directly with the method field as its sender; the method text
    // itself was already set by the count change.
    Form48->spacaaa(Form48->ComboBox29);
    for (int row = 7; row <= 10; ++row) EXPECT_FALSE(rowShown(row)) << row;
    for (forms::TControl* c : std::vector<forms::TControl*>{Form48->Button16, Form48->Button20, Form48->Label50})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_EQ(Form48->Label49->Caption(), "Both Sides");
    EXPECT_EQ(Form48->ComboBox35->Text(), "4");
    EXPECT_EQ(Form2->ComboBox35->Text(), "4");
    EXPECT_EQ(Form48->ComboBox29->Text(), "Work and Turn") << "the exit leaves the method";
}

TEST_F(InkStepTest, TheCommandsStandUnderTheLongerSideAndTheWashUpsFollow) {
    struct Case {
        int side1, side2, top;
    };
    // The expected top is 125 + 32 for each ink of the longer side: 2/5 gives 125 + 5 * 32 = 285,
    // and 3/1 gives 125 + 3 * 32 = 221. Cases with either side longer show that neither side alone
    // decides it.
    for (const Case& c : {Case{1, 0, 157}, Case{6, 0, 317}, Case{2, 5, 285}, Case{3, 1, 221}}) {
        SCOPED_TRACE(std::to_string(c.side1) + "/" + std::to_string(c.side2));
        applyCounts(c.side1, c.side2, "Sheetwork");
        for (forms::TControl* b : std::vector<forms::TControl*>{Form48->Button16, Form48->Button19, Form48->Button20})
            EXPECT_EQ(b->Top(), c.top);
        EXPECT_EQ(Form48->Bevel1->Top(), c.top + 40);
        EXPECT_EQ(Form48->Label148->Top(), c.top + 52);
        EXPECT_EQ(Form48->ComboBox44->Top(), c.top + 52 + 24);
        EXPECT_EQ(Form48->Label104->Top(), c.top + 52 + 26);
        EXPECT_EQ(Form48->memo6->Top(), c.top + 52 + 76);
        EXPECT_EQ(Form48->Label168->Top(), c.top + 52 + 76 + 64);
        // The bevel is placed from memo6, 14 above it, and so 114 below the buttons.
        EXPECT_EQ(Form48->Bevel3->Top(), c.top + 52 + 76 - 14);
    }
}

TEST_F(InkStepTest, EachRunPricesPlatesThenWashUpsTwice) {
    applyCounts(2, 0, "Sheetwork");
    // Kept as a reference because the string grows while later changes are priced; a copy would
    // stay as it was here. Recording starts after the first counts, so their pricing is not in the
    // tally.
    const std::string& tallies = recordPlatesAndWashUps();
    applyCounts(4, 2, "Sheetwork");
    // The pair "24" appears twice, plates before wash-ups each time; a swapped order or a single
    // pass would give another string.
    EXPECT_EQ(tallies, "2424");
}

TEST_F(InkStepTest, ACountThatIsNotOneOfItsItemsChangesNothing) {
    applyCounts(2, 0, "Sheetwork");
    const std::string& tallies = recordPlatesAndWashUps();
    // Applying the counts is itself a change, so it is settled before the refused entries; the
    // last check on ItemChanged then speaks only of them.
    settle();
    const std::size_t before = host->boxes().size();

    Form48->spaca->userSetText("x");
    // An assertion that stops the test, since the next line reads the last box and must not take
    // an older one for it.
    ASSERT_EQ(host->boxes().size(), before + 1);
    EXPECT_EQ(host->boxes().back().request.text, "Invalid Input for No. of colors - Side 1");
    // The other field's change reads the refused count too.
    Form48->spacb->userSetText("3");
    // The text is set without a user's entry and the handler is then run by hand, so the refusal
    // is also checked on that path.
    Form48->spaca->setText("7");
    Form48->spacaa();
    Form48->spacb->userSetText("");
    EXPECT_EQ(host->boxes().back().request.text, "Invalid Input for No. of colors - Side 2");

    EXPECT_EQ(tallies, "");
    // Side 2's "3" is a good count, yet row 7 stays hidden because side 1 still holds a refused
    // text. Row 3 stays hidden because the earlier count of 2 stands.
    EXPECT_FALSE(rowShown(7));
    EXPECT_FALSE(rowShown(3));
    EXPECT_EQ(Form2->ComboBox35->Text(), "2");
    EXPECT_FALSE(Form2->ItemChanged);
}

// The ink dialog, scripted: `script` works it; it is cancelled unless the script set a result.
class InkButtonTest : public InkStepTest {
protected:
    // The script must be registered before the click, since the dialog is shown and closed inside
    // it. By the time this returns the script has run, so callers can capture locals by reference
    // and read them straight afterwards.
    void open(forms::TButton* button, const std::function<void(TForm32&)>& script) {
        host->onModal("Form32", [script](forms::TForm& form) {
            auto& f = static_cast<TForm32&>(form);
            script(f);
            if (f.ModalResult() == forms::mrNone) f.Button2->userClick();
        });
        button->userClick();
    }
    // Gives the checked buttons as "method/mixing", methods counted from 1 and mixings from 0. The
    // position in the array counts, not the button's number: RadioButton8 with RadioButton7 reads
    // "5/2". A group with nothing checked leaves its part empty.
    static std::string radios(const TForm32& f) {
        forms::TRadioButton* const methods[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4,
                                                f.RadioButton8};
        forms::TRadioButton* const mixings[] = {f.RadioButton5, f.RadioButton6, f.RadioButton7};
        std::string text;
        for (int i = 0; i < 5; ++i)
            if (methods[i]->Checked()) text += std::to_string(i + 1);
        text += "/";
        for (int i = 0; i < 3; ++i)
            if (mixings[i]->Checked()) text += std::to_string(i);
        return text;
    }
};

// Side 1's ink 2 is row 2 and its side 2 partner is row 2 + 6 = 8. Columns 6 and 15 are set
// beforehand on the guided row 2 only, so finding "30" and "14" in both rows of both windows shows
// that OK writes the whole ink, not just the edited name.
TEST_F(InkButtonTest, UnderWorkAndTurnASide1InkWritesBothSidesOnBothWindows) {
    applyCounts(4, 4, "Work and Turn");
    Form48->inkCell(2, 15)->setText("14");
    Form48->inkCell(2, 6)->setText("30");
    std::string caption;
    open(Form48->Button4, [&caption](TForm32& f) {
        caption = f.Caption();
        f.Edit1->setText("Spot Blue");
        f.Button1->userClick();
    });
    EXPECT_EQ(caption, "Ink 2, Both Sides Details");
    for (int row : {2, 8}) {
        SCOPED_TRACE(row);
        for (bool guided : {true, false}) {
            const std::vector<std::string> texts = rowTexts(row, guided);
            EXPECT_EQ(texts[0], "Spot Blue");
            EXPECT_EQ(texts[6], "30");
            EXPECT_EQ(texts[15], "14");
        }
    }
    EXPECT_EQ(Form2->Combobox17->Text(), "N.A.") << "ink 3 untouched";
}

// Rows 1 to 6 read "Side 1" under Sheetwork and "Both Sides" under the two work-and methods. Rows
// 7 to 12 read "Side 2" even under "Work and Turn", with 6 taken off the row number: row 12 is ink
// 6.
TEST_F(InkButtonTest, TheCaptionNamesTheRowBySideAndMethod) {
    struct Case {
        int row;
        const char* method;
        const char* caption;
    };
    for (const Case& c :
         {Case{1, "Sheetwork", "Ink 1, Side 1 Details"}, Case{6, "Work and Tumble", "Ink 6, Both Sides Details"},
          Case{7, "Work and Turn", "Ink 1, Side 2 Details"}, Case{12, "Sheetwork", "Ink 6, Side 2 Details"}}) {
        Form48->setBoth("ComboBox29", c.method);
        std::string caption;
        open(inkButton(c.row), [&caption](TForm32& f) { caption = f.Caption(); });
        EXPECT_EQ(caption, c.caption);
    }
}

// Fifteen is 3 mixings times 5 methods. The code's first digit is the mixing and its second the
// method, the reverse of the order radios() prints: "13" shows as "3/1". A text outside the codes,
// such as " 3" with its leading space, leaves the radios of the previous showing.
TEST_F(InkButtonTest, OnlyTheFifteenCodesMoveTheRadios) {
    struct Case {
        const char* code;
        const char* radios;  // "" for the showing before
    };
    for (const Case& c :
         {Case{"13", "3/1"}, Case{"22", "2/2"}, Case{"25", "5/2"}, Case{"", ""}, Case{"0", ""}, Case{" 3", ""}}) {
        SCOPED_TRACE(c.code);
        // The showing before: "Ignore Costing" with "Easy Mix".
        Form48->inkCell(3, 15)->setText("14");
        open(Form48->Button5, [](TForm32&) {});
        Form48->inkCell(1, 15)->setText(c.code);
        std::string shown;
        open(Form48->Button3, [&shown](TForm32& f) { shown = radios(f); });
        // An empty expectation stands for the earlier showing, whose code "14" reads "4/1". That
        // showing was cancelled, so the radios carry over without an OK.
        EXPECT_EQ(shown, *c.radios ? c.radios : "4/1");
    }
}

// A fraction is not rounded, so "12.5" opens as 0, while a whole number above the range is held to
// it: "150" opens as 100. The dialog is cancelled each time, so neither adjusted value reaches the
// row.
TEST_F(InkButtonTest, CoverageThatIsNoWholeNumberOpensAsNone) {
    struct Case {
        const char* column6;
        int value;
    };
    for (const Case& c : {Case{"", 0}, Case{"12.5", 0}, Case{"abc", 0}, Case{"150", 100}, Case{"40", 40}}) {
        SCOPED_TRACE(c.column6);
        Form48->inkCell(1, 6)->setText(c.column6);
        // No case expects -1, so a dialog that never opened fails the check.
        int shown = -1;
        open(Form48->Button3, [&shown](TForm32& f) { shown = f.SpinEdit1->Value(); });
        EXPECT_EQ(shown, c.value);
        EXPECT_EQ(Form48->inkCell(1, 6)->Text(), c.column6) << "the row keeps its text";
    }
}

TEST_F(InkButtonTest, CancelLeavesBothWindowsTheTalliesAndTheMark) {
    fillRows("Old");
    Form48->inkCell(1, 15)->setText("14");
    settle();
    std::vector<std::vector<std::string>> before;
    for (int row = 1; row <= 12; ++row)
        for (bool guided : {true, false}) before.push_back(rowTexts(row, guided));
    // The script edits the name but sets no result, so open() cancels the dialog with an edit
    // pending.
    open(Form48->Button3, [](TForm32& f) { f.Edit1->setText("Changed"); });
    std::vector<std::vector<std::string>> after;
    for (int row = 1; row <= 12; ++row)
        for (bool guided : {true, false}) after.push_back(rowTexts(row, guided));
    EXPECT_EQ(after, before);
    EXPECT_FALSE(repriced());
    EXPECT_FALSE(Form2->ItemChanged);
}

class WashUpTest : public InkStepTest {
protected:
    // Writes all twelve rows, with "N.A." past the end of the list, so names from an earlier case
    // cannot add to the count. A list longer than six would run on into side 2's rows.
    static void names(const std::vector<std::string>& side1) {
        for (int row = 1; row <= 12; ++row) {
            const std::size_t i = static_cast<std::size_t>(row - 1);
            guidedName(row)->setText(i < side1.size() ? side1[i] : "N.A.");
        }
    }
    // Returns only the boxes raised while act runs, by remembering how many there were before it.
    std::vector<std::string> boxesAfter(const std::function<void()>& act) {
        const std::size_t before = host->boxes().size();
        act();
        std::vector<std::string> texts;
        for (std::size_t i = before; i < host->boxes().size(); ++i) texts.push_back(host->boxes()[i].request.text);
        return texts;
    }
};

// Case and trailing spaces make names differ: "black" and "Black" count as 2, as do "Cyan" and
// "Cyan ". Empty names and "N.A." do not count.
TEST_F(WashUpTest, DistinctColoursAreExactNames) {
    struct Case {
        std::vector<std::string> names;
        int count;
    };
    for (const Case& c : {Case{{"Black", "Black", "Cyan"}, 2}, Case{{"black", "Black"}, 2},
                          Case{{"", "N.A.", "Cyan", "Cyan "}, 2}, Case{{}, 0}}) {
        names(c.names);
        EXPECT_EQ(Form48->diffinkcount(), c.count);
    }
    // Side 2 counts too.
    names({"Black"});
    Form48->Edit79->setText("Gold");
    EXPECT_EQ(Form48->diffinkcount(), 2);
}

// The two fields are added and compared with the distinct colours, here 2. 1 + 2 = 3 warns, but
// the value is still copied and priced; 1 + 1 = 2 is not greater and stays silent.
TEST_F(WashUpTest, MoreWashUpsThanColoursWarnButStand) {
    const std::string warning = "Please note the number of wash ups is greater than the no. of colors.";
    names({"Black", "Black", "Cyan"});
    Form48->ComboBox44->setText("1");
    EXPECT_EQ(boxesAfter([] { Form48->ComboBox45->userSetText("2"); }), std::vector<std::string>{warning});
    EXPECT_EQ(Form2->ComboBox45->Text(), "2") << "the value stands";
    EXPECT_TRUE(repriced());
    EXPECT_TRUE(boxesAfter([] { Form48->ComboBox45->userSetText("1"); }).empty());
    EXPECT_EQ(Form2->ComboBox45->Text(), "1");
    // A refused text in the other field counts as none.
    Form48->ComboBox44->setText("x");
    // With "x" counted as 0 the sum is 0 + 2 = 2, which does not exceed the two colours.
    EXPECT_TRUE(boxesAfter([] { Form48->ComboBox45->userSetText("2"); }).empty());
}

// A refused text brings the focus back and prices nothing, but the item is still marked as
// changed. Whole numbers have no lower or upper limit: "-3" is copied, and "17" is copied with the
// warning, as 17 + 0 is more than 2 colours.
TEST_F(WashUpTest, AWashUpMustBeAWholeNumberOfAnySize) {
    names({"Black", "Cyan"});
    const std::vector<std::string> refused = boxesAfter([] { Form48->ComboBox44->userSetText(""); });
    EXPECT_EQ(refused, std::vector<std::string>{"Invalid Input for Light Color Wash up"});
    EXPECT_EQ(Form48->ActiveControl(), Form48->ComboBox44);
    EXPECT_FALSE(repriced());
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_EQ(boxesAfter([] { Form48->ComboBox45->userSetText("1.5"); }),
              std::vector<std::string>{"Invalid Input for Dark Color Wash up"});

    // Replaces the refused "1.5", so that the light field alone decides the sums that follow.
    Form48->ComboBox45->setText("0");
    Form48->ComboBox44->userSetText("-3");
    EXPECT_EQ(Form2->ComboBox44->Text(), "-3");
    const std::vector<std::string> big = boxesAfter([] { Form48->ComboBox44->userSetText("17"); });
    EXPECT_EQ(big, std::vector<std::string>{"Please note the number of wash ups is greater than the no. of colors."});
    EXPECT_EQ(Form2->ComboBox44->Text(), "17");
}

}  // namespace
