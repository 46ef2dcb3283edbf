/*
 * Covers four modal dialogs opened from Form4: Form37 for packaging, Form42 for binding and custom
 * processes, Form47 for laminations and Form43 for outwork companies. An accepted entry goes from
 * the dialog into parallel list boxes on Form4, one list per column, and from there into a grid
 * and a combo box on Form9; the tests compare both ends. The script for a dialog has to be
 * registered before the button that opens it is clicked, because that click returns only after the
 * dialog closes. Messages are counted from an index taken just before the step under test.
 */
#include "cost_dialogs_fixture.h"
#include "windows/job/form1b.h"
#include "windows/run/form38.h"
#include "windows/settings/form37.h"
#include "windows/settings/form42.h"
#include "windows/settings/form43.h"
#include "windows/settings/form47.h"

namespace {

using namespace cost_dialogs_test;

class FinishingDialogsTest : public CostDialogsTest {};

TEST_F(FinishingDialogsTest, AnAddedPackagingStoresEveryRowAndTheGridShowsNameAndCost) {
    TForm4& f = *Form4;
    fillAndOk("Form37", Form37->Button1, Form37->Button2, [] {
        TForm37& d = *Form37;
        EXPECT_FALSE(d.Edit3->Enabled()) << "an add locks every row's quantity";
        d.Edit1->userSetText("Box");
        // The cost is turned into money when the field is left, so the focus has to enter Edit2
        // and then move away for "2.5" to become "2.50".
        d.Edit2->SetFocus();
        d.Edit2->userSetText("2.5");
        d.Edit1->SetFocus();
        EXPECT_EQ(d.Edit2->Text(), "2.50") << "the cost becomes money on leaving it";
    });
    f.Button12->Click();

    // A new item goes to the end of every parallel list, so the last entries together are the new
    // packaging.
    EXPECT_EQ(items(f.ListBox4).back(), "Box");
    EXPECT_EQ(items(f.ListBox4a).back(), "2.50");
    for (forms::TListBox* job : {f.ListBox4b, f.ListBox4d, f.ListBox4f, f.ListBox4h, f.ListBox4j})
        EXPECT_EQ(items(job).back(), "N.A.") << job->Name();
    for (forms::TListBox* quantity : {f.ListBox4c, f.ListBox4e, f.ListBox4g, f.ListBox4i, f.ListBox4k})
        EXPECT_EQ(items(quantity).back(), "0") << quantity->Name();
    // The script never types this value; it comes with the dialog as it opens for an add.
    EXPECT_EQ(items(f.ListBox4l).back(), "500");
    // Items start in grid row 1. The list held one packaging before, so the new one is in row 2.
    EXPECT_EQ(gridRow(Form9->StringGrid7, 2, 2), (Items{"Box", "2.50"}));
    EXPECT_EQ(items(Form9->ComboBox8), items(f.ListBox4));
    expectSettledLists();
}

TEST_F(FinishingDialogsTest, ThePackagingOkReportsNameAndCostTogetherButStopsAtTheFirstBadJob) {
    // A bad name does not stop the check, so a cost message can follow it. A bad job does stop it:
    // with "Flyers" in row 3 neither the cost "x" nor the quantity "y" is mentioned. An empty cost
    // and a cost that is no number have different wordings.
    const struct {
        const char* name;
        const char* cost;
        const char* job3;
        const char* quantity1;
        Items shown;
    } cases[] = {
        {"", "", "N.A.", "0", {"Invalid Input for Packaging Name", "Invalid Input for Cost for Packaging Item/Sheet"}},
        {"", "x", "Flyers", "y", {"Invalid Input for Packaging Name", "Invalid Input for Job 3"}},
        {"Box", "x", "Flyers", "y", {"Invalid Input for Job 3"}},
        {"Box", "x", "N.A.", "0", {"Invalid Input for Packaging Item/Sheet Cost"}},
        {"Box", "2", "N.A.", "y", {"Invalid Input for QTY (1st row)"}},
        {"#", "2", "N.A.", "0", {"Invalid Input for Packaging Name"}},
        {"Box", "2", "N.A.", "12.5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.cost + "/" + c.job3 + "/" + c.quantity1);
        fillAndOk("Form37", Form37->Button1, Form37->Button2, [&] {
            TForm37& d = *Form37;
            // Values are placed without playing the user. An unknown job typed by a user is
            // reported at once, as the job row test shows, and that extra message would spoil the
            // comparison.
            d.Edit1->setText(c.name);
            d.Edit2->setText(c.cost);
            d.ComboBox3->setText(c.job3);
            d.Edit3->setText(c.quantity1);
        });
        const std::size_t boxes = host->boxes().size();
        Form4->Button12->Click();
        // Compares the whole list, so a message too many, one missing or a changed order fails the
        // case.
        EXPECT_EQ(boxesSince(boxes), c.shown);
    }
    EXPECT_EQ(items(Form4->ListBox4c).back(), "12.5") << "a quantity is stored as typed";
}

TEST_F(FinishingDialogsTest, APackagingCostOfZeroBecomesMoneyOnExitAndIsQuestionedAtOk) {
    host->onModal("Form37", [this](forms::TForm&) {
        TForm37& d = *Form37;
        d.Edit1->userSetText("Sleeve");
        d.Edit2->SetFocus();
        d.Edit2->userSetText("0");
        d.Edit8->SetFocus();
        EXPECT_EQ(d.Edit2->Text(), "0.00");
        // The answer has to be waiting before OK is clicked, because the question is asked and
        // answered inside that click. No keeps the dialog open.
        host->answer(forms::mrNo);
        d.Button1->Click();
        EXPECT_EQ(d.ModalResult(), forms::mrNone);
        d.Button2->Click();
    });
    Form4->Button12->Click();
    EXPECT_EQ(host->boxes().back().request.text,
              "You currently have a Cost per Packing Item of 0.00. Is this correct?");
    // Only the packaging that was there at the start remains; the questioned one was not added.
    EXPECT_EQ(Form4->ListBox4->Items().Count(), 1);
}

TEST_F(FinishingDialogsTest, ABadPackagingCostHoldsTheFocusUnlessTheUserLeavesForCancel) {
    host->onModal("Form37", [this](forms::TForm&) {
        TForm37& d = *Form37;
        d.Edit2->SetFocus();
        d.Edit2->userSetText("two");
        const std::size_t boxes = host->boxes().size();
        // The attempt to leave runs the check, which shows its message and brings the focus back
        // to the cost.
        d.Edit1->SetFocus();
        EXPECT_EQ(boxesSince(boxes), Items{"Invalid Input for Packaging Item/Sheet"});
        EXPECT_EQ(d.ActiveControl(), d.Edit2);
        // Without this exception a user with a bad cost could not reach Cancel without a message
        // first.
        d.Button2->SetFocus();
        EXPECT_EQ(boxesSince(boxes).size(), 1u) << "leaving for Cancel runs no check";
        EXPECT_EQ(d.Edit2->Text(), "two");
        d.Button2->Click();
    });
    Form4->Button12->Click();
    EXPECT_EQ(Form4->ListBox4->Items().Count(), 1);
}

TEST_F(FinishingDialogsTest, AJobRowUnlocksItsQuantityForADescriptionAndLocksItForNotApplicable) {
    host->onModal("Form37", [this](forms::TForm&) {
        TForm37& d = *Form37;
        // Job box n belongs to the quantity in Edit n+2, so ComboBox2 governs Edit4 and ComboBox4
        // governs Edit6. Entry 0 is the one for not applicable.
        d.ComboBox2->userSelect(1);
        EXPECT_TRUE(d.Edit4->Enabled());
        d.Edit4->userSetText("250");
        d.ComboBox2->userSelect(0);
        EXPECT_FALSE(d.Edit4->Enabled());
        EXPECT_EQ(d.Edit4->Text(), "250") << "the quantity is kept";
        const std::size_t boxes = host->boxes().size();
        // A typed job that is not in the list is reported straight away, without waiting for OK,
        // and its quantity stays locked.
        d.ComboBox4->userSetText("Posters");
        EXPECT_EQ(boxesSince(boxes), Items{"Invalid Input for Job 4"});
        EXPECT_FALSE(d.Edit6->Enabled());
        d.Button2->Click();
    });
    Form4->Button12->Click();
}

TEST_F(FinishingDialogsTest, APackagingEditKeepsTheNameUnlocksEveryQuantityAndKeepsTheDefault) {
    TForm4& f = *Form4;
    f.ListBox4->setItemIndex(0);
    host->onModal("Form37", [](forms::TForm&) {
        TForm37& d = *Form37;
        EXPECT_FALSE(d.Edit1->Enabled());
        // An edit differs from an add here: all quantities are open from the start, even in rows
        // whose job is not applicable.
        for (forms::TEdit* quantity : d.quantities()) EXPECT_TRUE(quantity->Enabled()) << quantity->Name();
        d.ComboBox1->userSelect(2);
        d.Edit3->userSetText("50");
        d.Button1->Click();
    });
    f.Button13->Click();
    EXPECT_EQ(items(f.ListBox4b), Items{"Letterheads"});
    EXPECT_EQ(items(f.ListBox4c), Items{"50"});
    // The lists are rewritten by the edit, and the chosen default must come through that on Form4
    // as well as on Form9.
    EXPECT_EQ(f.ComboBox2->Text(), "Carton");
    EXPECT_EQ(Form9->ComboBox8->Text(), "Carton");
    expectSettledLists();
}

TEST_F(FinishingDialogsTest, TheLabourCalculatorLeavesThePackagingCostAlone) {
    host->onModal("Form37", [this](forms::TForm&) {
        TForm37& d = *Form37;
        d.Edit2->userSetText("3.00");
        // Registered from inside the outer script, since the calculator opens on top of the
        // packaging dialog. Its Label8 tells it which dialog called it.
        host->onModal("Form38", [](forms::TForm&) {
            EXPECT_EQ(Form38->Label8->Caption(), "form37");
            Form38->setModalResult(forms::mrCancel);
        });
        d.Button3->Click();
        // The calculator was left with Cancel, so the typed cost has to stand.
        EXPECT_EQ(d.Edit2->Text(), "3.00");
        d.Button2->Click();
    });
    Form4->Button12->Click();
}

// One dialog serves two lists. Button87 opens it for bindings and Button96 for custom processes,
// and the caption of Label1 shows which of them is in force.
TEST_F(FinishingDialogsTest, AProcessStoresItsSetupAsMoneyAndItsCostPerItemWithFourDecimals) {
    TForm4& f = *Form4;
    fillAndOk("Form42", Form42->Button1, Form42->Button2, [] {
        Form42->Edit2->userSetText("Saddle Stitch");
        Form42->Edit1->userSetText("5");
        Form42->Edit3->userSetText("0.015");
    });
    f.Button87->Click();
    EXPECT_EQ(Form42->Label1->Caption(), "Binding Name *:");
    // Setup cost gets two decimals and the cost per item four, so 5 becomes "5.00" and 0.015
    // becomes "0.0150" without being rounded to cents.
    EXPECT_EQ((Items{items(f.ListBox28).back(), items(f.ListBox28a).back(), items(f.ListBox28b).back()}),
              (Items{"Saddle Stitch", "5.00", "0.0150"}));
    EXPECT_EQ(gridRow(Form9->StringGrid9, 2, 3), (Items{"Saddle Stitch", "5.00", "0.0150"}));
    EXPECT_EQ(items(Form9->ComboBox7), items(f.ListBox28));

    fillAndOk("Form42", Form42->Button1, Form42->Button2, [] {
        Form42->Edit2->userSetText("Emboss");
        Form42->Edit1->userSetText("1");
        Form42->Edit3->userSetText("0");
    });
    const std::size_t boxes = host->boxes().size();
    f.Button96->Click();
    EXPECT_EQ(boxesSince(boxes), Items{}) << "\"0\" is not \"0.00\": no question";
    EXPECT_EQ(Form42->Label1->Caption(), "Custom Process *:");
    EXPECT_EQ((Items{items(f.ListBox31).back(), items(f.ListBox31b).back()}), (Items{"Emboss", "0.0000"}));
    // The custom process list began with two items, which puts the new one in row 3.
    EXPECT_EQ(gridRow(Form9->StringGrid12, 3, 3), (Items{"Emboss", "1.00", "0.0000"}));
    EXPECT_EQ(f.ListBox28->Items().Count(), 2) << "the binding list is left alone";
    expectSettledLists();
}

// The binding list has no protected item: its Edit opens on any selection.
TEST_F(FinishingDialogsTest, AProcessEditLocksTheNameAndKeepsTheDefaultOnTheItem) {
    TForm4& f = *Form4;
    f.ListBox28->setItemIndex(0);
    host->onModal("Form42", [](forms::TForm&) {
        TForm42& d = *Form42;
        EXPECT_EQ(d.Caption(), "Edit Binding Process");
        EXPECT_FALSE(d.Edit2->Enabled());
        EXPECT_EQ(d.Edit3->Text(), "0.2500");
        d.Edit1->userSetText("25");
        d.Button1->Click();
    });
    // The name is locked in an edit, so the binding keeps its name and the defaults on both forms
    // still point to an item that exists.
    f.Button88->Click();
    EXPECT_EQ(items(f.ListBox28), Items{"Perfect Bound"});
    EXPECT_EQ(items(f.ListBox28a), Items{"25.00"});
    EXPECT_EQ(gridRow(Form9->StringGrid9, 1, 3), (Items{"Perfect Bound", "25.00", "0.2500"}));
    EXPECT_EQ(f.ComboBox49->Text(), "Perfect Bound");
    EXPECT_EQ(Form9->ComboBox7->Text(), "Perfect Bound");
    expectSettledLists();
}

TEST_F(FinishingDialogsTest, TheProcessDialogChecksItsFieldsInOrder) {
    // Fields are tested in the order name, setup cost, cost per item. The first two rows leave the
    // same field blank and differ only in the opener, which decides how the name is called in the
    // message.
    const struct {
        forms::TButton* opener;
        Items fields;  // name, setup, per item
        const char* shown;
    } cases[] = {
        {Form4->Button87, {"", "1", "1"}, "Invalid Input for Binding Name"},
        {Form4->Button96, {"", "1", "1"}, "Invalid Input for Custom Process"},
        {Form4->Button87, {"Fold", "x", "1"}, "Invalid Input for Setup Cost"},
        {Form4->Button87, {"Fold", "1", "x"}, "Invalid Input for Cost per Item"},
        {Form4->Button87, {"Fold", "0.00", "1"}, "You currently have a Setup Cost of 0.00. Is this correct?"},
        {Form4->Button87, {"Fold", "1", "0.00"}, "You currently have a Cost per 1000 of 0.00. Is this correct?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields[0] + "/" + c.fields[1] + "/" + c.fields[2]);
        // Expected texts that start with "You" are questions. They get No as their answer, so the
        // zero cost is not accepted and nothing is stored.
        if (std::string(c.shown).rfind("You", 0) == 0) host->answer(forms::mrNo);
        fillAndOk("Form42", Form42->Button1, Form42->Button2, [&] {
            // The name is in Edit2 and the setup cost in Edit1, so the field numbers do not follow
            // the order of the table.
            Form42->Edit2->userSetText(c.fields[0]);
            Form42->Edit1->userSetText(c.fields[1]);
            Form42->Edit3->userSetText(c.fields[2]);
        });
        const std::size_t boxes = host->boxes().size();
        c.opener->Click();
        EXPECT_EQ(boxesSince(boxes), Items{c.shown});
    }
    // None of the refused or questioned entries may have reached either list.
    EXPECT_EQ(Form4->ListBox28->Items().Count(), 1);
    EXPECT_EQ(Form4->ListBox31->Items().Count(), 2);
}

TEST_F(FinishingDialogsTest, TheLaminationNameFollowsTheMeasurementSystem) {
    // The name is built as width, length, thickness and details, with units from the measurement
    // system: mm, m and micron, or the inch and foot marks and mil. Empty details still leave the
    // comma and blank at the end of the name.
    const struct {
        const char* system;
        const char* details;
        const char* name;
    } cases[] = {
        {"Metric", "Gloss", "330mm x 3000m, 25micron thick, Gloss"},
        {"Metric", "", "330mm x 3000m, 25micron thick, "},
        {"Imperial", "Gloss", "330\" x 3000', 25mil thick, Gloss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form4->ComboBox32->setText(c.system);
        fillAndOk("Form47", Form47->Button1, Form47->Button2, [&] {
            Form47->Edit1->userSetText("330");
            Form47->Edit3->userSetText("3000");
            Form47->Edit2->userSetText("25");
            Form47->Edit4->userSetText("60");
            Form47->Edit5->userSetText(c.details);
        });
        Form4->Button93->Click();
        EXPECT_EQ(items(Form4->ListBox30).back(), c.name);
        // Each pass adds a roll that stays for the next pass, so the new one is looked up in the
        // last row and not in a fixed one.
        const int row = Form9->StringGrid11->RowCount() - 1;
        // The grid puts thickness before width and length, unlike the name, and shows the cost as
        // money: 60 becomes "60.00".
        EXPECT_EQ(gridRow(Form9->StringGrid11, row, 5), (Items{"25", "330", "3000", "60.00", c.details}));
        EXPECT_EQ(items(Form9->ComboBox11).back(), c.name);
    }
    expectSettledLists();
}

TEST_F(FinishingDialogsTest, TheLaminationDialogChecksThicknessFirstAndLeavesDetailsUntested) {
    // Each row repairs one more field, which shows the order of the tests: thickness, width,
    // length, cost. Only the first failure is reported, even when all four are bad.
    const struct {
        Items fields;  // width, thickness, length, cost
        const char* shown;
    } cases[] = {
        {{"x", "x", "x", "x"}, "Invalid Input for Thickness"},
        {{"x", "25", "x", "x"}, "Invalid Input for Roll Width"},
        {{"330", "25", "x", "x"}, "Invalid Input for Roll Length"},
        {{"330", "25", "3000", "x"}, "Invalid Input for Cost per Roll"},
        {{"330", "25", "3000", "0.00"}, "You currently have a Cost per Roll of 0.00. Is this correct?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        if (std::string(c.shown).rfind("You", 0) == 0) host->answer(forms::mrNo);
        fillAndOk("Form47", Form47->Button1, Form47->Button2, [&] {
            Form47->Edit1->userSetText(c.fields[0]);
            Form47->Edit2->userSetText(c.fields[1]);
            Form47->Edit3->userSetText(c.fields[2]);
            Form47->Edit4->userSetText(c.fields[3]);
        });
        const std::size_t boxes = host->boxes().size();
        Form4->Button93->Click();
        EXPECT_EQ(boxesSince(boxes), Items{c.shown});
    }
    EXPECT_EQ(Form4->ListBox30->Items().Count(), 2);
}

// The details are part of the roll's name: an edit that changed them would leave saved jobs naming
// a roll that no longer exists.
TEST_F(FinishingDialogsTest, ALaminationEditLocksEveryPartOfTheNameAndKeepsTheDefault) {
    TForm4& f = *Form4;
    // Index 1 is the first real roll, because entry 0 is the protected one that cannot be edited.
    f.ListBox30->setItemIndex(1);
    host->onModal("Form47", [](forms::TForm&) {
        TForm47& d = *Form47;
        for (forms::TEdit* e : {d.Edit1, d.Edit2, d.Edit3, d.Edit5}) EXPECT_FALSE(e->Enabled()) << e->Name();
        EXPECT_TRUE(d.Edit4->Enabled());
        d.Edit4->userSetText("95");
        d.Button1->Click();
    });
    f.Button94->Click();
    EXPECT_EQ(items(f.ListBox30)[1], "320mm x 1500m, 30micron thick, Matt");
    EXPECT_EQ(items(f.ListBox30d)[1], "95.00");
    EXPECT_EQ(f.ComboBox51->Text(), "320mm x 1500m, 30micron thick, Matt");
    EXPECT_EQ(Form9->ComboBox11->Text(), "320mm x 1500m, 30micron thick, Matt");
    // Row 2 of the grid belongs to index 1 of the list. Only the cost has changed.
    EXPECT_EQ(gridRow(Form9->StringGrid11, 2, 5), (Items{"30", "320", "1500", "95.00", "Matt"}));
}

// A roll added under the other measurement system keeps the name it is stored under, which saved
// jobs name.
TEST_F(FinishingDialogsTest, ALaminationEditUnderTheOtherUnitsKeepsTheStoredName) {
    TForm4& f = *Form4;
    const std::string stored = "320mm x 1500m, 30micron thick, Matt";
    // The test means something only if the roll was stored under metric units, so it stops here
    // when that does not hold.
    ASSERT_EQ(items(f.ListBox30)[1], stored);
    // A name rebuilt from the fields would now read 320" x 1500', 30mil thick, Matt. The edit has
    // to keep the stored text in the list and in both combo boxes instead.
    f.ComboBox32->setText("Imperial");
    f.ListBox30->setItemIndex(1);
    host->onModal("Form47", [](forms::TForm&) {
        Form47->Edit4->userSetText("95");
        Form47->Button1->Click();
    });
    f.Button94->Click();
    EXPECT_EQ(items(f.ListBox30)[1], stored);
    EXPECT_EQ(items(f.ListBox30d)[1], "95.00");
    // The entry itself is compared as well as the chosen text below, since a combo box could show
    // the old name while its list held a new one.
    EXPECT_EQ(items(f.ComboBox51)[1], stored);
    EXPECT_EQ(items(Form9->ComboBox11)[1], stored);
    EXPECT_EQ(f.ComboBox51->Text(), stored);
    EXPECT_EQ(Form9->ComboBox11->Text(), stored);
}

TEST_F(FinishingDialogsTest, NotApplicableIsNeverOpenedForEditAndNoSelectionIsToldSo) {
    TForm4& f = *Form4;
    // Entry 0 of each of these lists is the not applicable item, which other parts of the program
    // rely on.
    const struct {
        forms::TListBox* list;
        forms::TButton* edit;
    } cases[] = {{f.ListBox27, f.Button85}, {f.ListBox30, f.Button94}, {f.ListBox31, f.Button97}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit->Name());
        c.list->setItemIndex(0);
        std::size_t boxes = host->boxes().size();
        c.edit->Click();  // a dialog shown without a script would fail the test
        EXPECT_EQ(boxesSince(boxes),
                  Items{"Please note you cannot edit this item as it interferes with other parts of this program"});
        // -1 means that nothing is selected, which gets a message of its own. The count is taken
        // again so that the first message is not included.
        c.list->setItemIndex(-1);
        boxes = host->boxes().size();
        c.edit->Click();
        EXPECT_EQ(boxesSince(boxes), Items{"Please select an item to edit."});
    }
}

class OutworkDialogTest : public CostDialogsTest {
protected:
    OutworkDialogTest() {
        // These are the destinations that Form43 offers in its own ComboBox1, so they must be in
        // place before the dialog opens.
        Form1b->ComboBox11->Items().Assign(Items{"Local", "National"});
        Form1b->ComboBox2->setText("Ship by Courier");
    }
};

TEST_F(OutworkDialogTest, ACourierCompanyUnderAWeightMethodHasNeitherCostNorDestination) {
    TForm4& f = *Form4;
    f.ComboBox35->setText("Weight");
    fillAndOk("Form43", Form43->Button1, Form43->Button2, [] {
        TForm43& d = *Form43;
        EXPECT_TRUE(d.RadioButton1->Checked());
        EXPECT_FALSE(d.Edit2->Enabled());
        EXPECT_FALSE(d.ComboBox1->Enabled());
        EXPECT_EQ(items(d.ComboBox1), (Items{"Local", "National"}));
        d.Edit1->userSetText("Binders Two");
    });
    f.Button84->Click();
    // The lists keep the dialog's untouched values, "0.00" and "Please Select...", while the grid
    // shows "N.A." for both, because neither counts for a courier under this method.
    EXPECT_EQ((Items{items(f.ListBox27).back(), items(f.ListBox27a).back(), items(f.ListBox27b).back(),
                     items(f.ListBox27c).back(), items(f.ListBox27d).back()}),
              (Items{"Binders Two", "Ship by Courier", "0.00", "Please Select...", "One Way"}));
    EXPECT_EQ(gridRow(Form9->StringGrid10, 3, 5), (Items{"Binders Two", "Ship by Courier", "N.A.", "N.A.", "One Way"}));
    EXPECT_EQ(items(Form9->ComboBox10), items(f.ListBox27));
    expectSettledLists();
}

TEST_F(OutworkDialogTest, UnderADestinationMethodACourierCompanyMustChooseItsDestination) {
    // Both presses of OK happen in one script: the first is refused because the destination is
    // still the placeholder, the second passes after "National" is chosen.
    TForm4& f = *Form4;
    f.ComboBox35->setText("Destination");
    host->onModal("Form43", [this](forms::TForm&) {
        TForm43& d = *Form43;
        EXPECT_TRUE(d.ComboBox1->Enabled());
        d.Edit1->userSetText("Binders Two");
        const std::size_t boxes = host->boxes().size();
        d.Button1->Click();
        EXPECT_EQ(boxesSince(boxes),
                  Items{"Invalid Input for Shipping Destination, please select an item from the Drop Down List"});
        EXPECT_EQ(d.ActiveControl(), d.ComboBox1);
        d.ComboBox1->userSelect(1);
        d.Button1->Click();
    });
    f.Button84->Click();
    EXPECT_EQ(items(f.ListBox27c).back(), "National");
    // Cells takes the column first. Column 3 is the destination and column 2 the cost, which does
    // not count for a courier; row 3 is the company just added.
    EXPECT_EQ(Form9->StringGrid10->Cells(3, 3), "National");
    EXPECT_EQ(Form9->StringGrid10->Cells(2, 3), "N.A.");
}

TEST_F(OutworkDialogTest, ClickingTheDeliveryKindsResetsTheFieldThatNowCounts) {
    Form4->ComboBox35->setText("Destination");
    host->onModal("Form43", [](forms::TForm&) {
        TForm43& d = *Form43;
        d.ComboBox1->userSelect(0);
        // Switching the kind clears the field that stops counting and opens the other one: the
        // chosen destination returns to its placeholder here, and the typed 14 returns to "0.00"
        // on the way back.
        d.RadioButton2->userCheck();
        EXPECT_EQ(d.ComboBox1->Text(), "Please Select...");
        EXPECT_FALSE(d.ComboBox1->Enabled());
        EXPECT_TRUE(d.Edit2->Enabled());
        d.Edit2->userSetText("14");
        d.RadioButton1->userCheck();
        EXPECT_EQ(d.Edit2->Text(), "0.00");
        EXPECT_FALSE(d.Edit2->Enabled());
        EXPECT_TRUE(d.ComboBox1->Enabled());
        d.Button2->Click();
    });
    Form4->Button84->Click();
}

TEST_F(OutworkDialogTest, AnOutworkEditOpensOnTheStoredKindAndRewritesTheGridRowByTheSameRule) {
    TForm4& f = *Form4;
    f.ComboBox35->setText("Weight");
    // The company at index 1 is stored as "Other Delivery", so the dialog must open on the second
    // radio button with its cost open for editing.
    f.ListBox27->setItemIndex(1);
    host->onModal("Form43", [](forms::TForm&) {
        TForm43& d = *Form43;
        EXPECT_FALSE(d.Edit1->Enabled());
        EXPECT_TRUE(d.RadioButton2->Checked());
        EXPECT_TRUE(d.Edit2->Enabled());
        EXPECT_EQ(d.Edit2->Text(), "12.00");
        EXPECT_EQ(d.ComboBox2->Text(), "Return (There and Back)");
        d.Edit2->userSetText("13");
        d.Button1->Click();
    });
    f.Button85->Click();
    // For this kind the cost counts and the destination does not, so 13 appears as "13.00" beside
    // "N.A.", the reverse of a courier under a destination method.
    EXPECT_EQ(gridRow(Form9->StringGrid10, 2, 5),
              (Items{"Binders Ltd", "Other Delivery", "13.00", "N.A.", "Return (There and Back)"}));
    expectSettledLists();
}

}  // namespace
