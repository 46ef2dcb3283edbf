/*
 * Tests the dialog that adds and edits presses, from opener to stored columns. Form4's Button18
 * opens Form11 for a new press and Button19 for the selected one; a script queued by whileShown
 * fills it in, and an accepted OK writes one row across thirteen parallel lists and refreshes the
 * default combos and the grid in Form9. Printing modes come from a second dialog, Form61, opened
 * from inside Form11. Scripts and answers are used in the order they were queued, so they must be
 * in place before the click that needs them.
 */
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "list_items.h"
#include "startup/cost_tables.h"
#include "startup/run_state.h"
#include "startup/startup_fixture.h"
#include "windows/run/form2.h"
#include "windows/run/form38.h"
#include "windows/settings/form11.h"
#include "windows/settings/form4.h"
#include "windows/settings/form61.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using settings_test::gridRow;
using settings_test::items;
using settings_test::Items;

// Two presses as a settings read leaves them, "Offset 1" the default: a mechanical press and a
// digital printer whose options and rates come from an older settings file (short packs, one
// rate per column).
class PressDialogTest : public startup_test::StartupTest {
protected:
    // A new press's name, speed, rate and run figures, typed as a person types them.
    static void typeNewPress(TForm11& d) {
        // None of these figures is 0.00, so OK on a mechanical press raises no zero question and a
        // test sees only the messages it causes itself.
        d.Edit1->userSetText("Press B");
        d.Edit3->userSetText("8000");
        d.Edit2->userSetText("45");
        for (forms::TEdit* e : {d.Edit6, d.Edit24, d.Edit25}) e->userSetText("1");
    }

    PressDialogTest() {
        TForm4& f = *Form4;
        f.ComboBox32->setText("Metric");
        f.ListBox6->Items().Assign(Items{"Offset 1", "Digital 1"});
        f.ListBox6a->Items().Assign(Items{"8000", ""});
        f.ListBox6b->Items().Assign(Items{"45.00", "0.00"});
        f.ListBox6c->Items().Assign(Items{"2", "4"});
        // One packed text per press, fields separated by "|": ComboBox2, Edit12, Edit13, Edit14,
        // the default mode, then name, method and cost for each printing mode. In the second
        // entry, 10.00 goes to Edit13, 1600.00 to Edit14, and "Gloss", "Square Metre" and "12.50"
        // form its one mode.
        f.ListBox6d->Items().Assign(Items{
            "No|0.00|0.00|0.00|", "Yes|0.00|10.00|1600.00|Gloss, 12.50 per Square Metre|Gloss|Square Metre|12.50|"});
        f.ListBox6e->Items().Assign(Items{"Mechanical Press", "Digital Printing"});
        // Click rates in full form are four tier rates followed by a threshold. The second press
        // has the older single rate "0.05", with neither tiers nor threshold.
        f.ListBox6f->Items().Assign(Items{"0.0000|0.0000|0.0000|0.0000|100|", "0.05"});
        f.ListBox6g->Items().Assign(Items{"0.0000|0.0000|0.0000|0.0000|250|", "0.02"});
        f.ListBox6h->Items().Assign(Items{"12.50", "0.00"});
        f.ListBox6i->Items().Assign(Items{"0.0000|0.0000|0.0000|0.0000|500|", "0.1|0.09|0.08|0.07|"});
        f.ListBox6j->Items().Assign(Items{"0.0000|0.0000|0.0000|0.0000|0|", "0.5|0.4|0.3|0.2|0|"});
        f.ListBox6k->Items().Assign(Items{"3.00", "0.00"});
        f.ListBox6l->Items().Assign(Items{"5.00", "0.00"});
        f.ComboBox5->setText("Offset 1");
        // The grid is built from the columns, so they have to be complete by now.
        startup::buildCostTables();
        f.ComboBox5->Items().Assign(f.ListBox6->Items());
        Form9->ComboBox4->setText("Offset 1");
        // The run editor gets its own copy of the press names, which lets a test check that adding
        // a press leaves it alone.
        Form2->ComboBox41->Items().Assign(f.ListBox6->Items());
        for (int s = 1; s <= jobs::kSlotCount; ++s) jobs::slotStore().slot(s).setText("ComboBox41", "Offset 1");
        host->setAutoOk(true);
        startup::run().SettingsChanged = false;
    }

    // While the press dialog is shown: the script, then OK; a refused dialog is then cancelled.
    void whileShown(std::function<void(TForm11&)> script) {
        // The script may close the dialog itself; OK is pressed only while the result is still
        // mrNone, and Cancel only if OK was refused. Without that last step a refused dialog would
        // stay open. The script runs during the opener's click, so callers may capture locals by
        // reference as long as they click in the same scope.
        host->onModal("Form11", [script = std::move(script)](forms::TForm&) {
            TForm11& d = *Form11;
            script(d);
            if (d.ModalResult() == forms::mrNone) d.Button1->Click();
            if (d.ModalResult() == forms::mrNone) d.Button2->Click();
        });
    }
    // Take the count of boxes just before the step in question; whatever came up earlier is then
    // left out.
    Items boxesSince(std::size_t first) const {
        Items out;
        for (std::size_t i = first; i < host->boxes().size(); ++i) out.push_back(host->boxes()[i].request.text);
        return out;
    }
    // Row i across the thirteen columns, in the order ListBox6, ListBox6a to ListBox6l. The
    // expected lists in the tests follow this order.
    static Items pressColumns(int i) {
        const TForm4& f = *Form4;
        Items out;
        for (const forms::TListBox* l :
             {f.ListBox6, f.ListBox6a, f.ListBox6b, f.ListBox6c, f.ListBox6d, f.ListBox6e, f.ListBox6f, f.ListBox6g,
              f.ListBox6h, f.ListBox6i, f.ListBox6j, f.ListBox6k, f.ListBox6l})
            out.push_back(l->Items()[i]);
        return out;
    }
    void scriptMode(const std::string& name, const std::string& method, const std::string& cost) {
        // Queues one opening of the mode dialog, so a test needs one call for each click that
        // opens it. An empty method leaves the dialog's own choice, and a refused mode is
        // cancelled.
        host->onModal("Form61", [name, method, cost](forms::TForm&) {
            TForm61& m = *Form61;
            m.Edit2->userSetText(name);
            if (!method.empty()) m.ComboBox1->userSetText(method);
            m.Edit3->userSetText(cost);
            m.Button1->Click();
            if (m.ModalResult() == forms::mrNone) m.Button2->Click();
        });
    }
};

TEST_F(PressDialogTest, ANewMechanicalPressIsStoredInEveryColumnBothDefaultCombosAndTheGrid) {
    // Slot 3 names a press the run editor no longer lists; every other slot keeps its press.
    jobs::slotStore().slot(3).setText("ComboBox41", "Scrapped Press");
    whileShown([](TForm11& d) {
        d.Edit1->userSetText("Press A");
        d.Edit2->userSetText("45");
        d.Edit3->userSetText("8000");
        d.ComboBox1->userSetText("2");
        d.ComboBox2->userSetText("No");
        d.Edit6->userSetText("12.5");
        d.Edit24->userSetText("3");
        d.Edit25->userSetText("5");
    });
    Form4->Button18->Click();

    EXPECT_EQ(Form11->Caption(), "Add Press/Digital Printer Detail");
    // Amounts are stored with two decimals, so "45" becomes "45.00" and "12.5" becomes "12.50".
    // The click rates were not touched and are stored as zeros with the thresholds 100, 250, 500
    // and 0.
    EXPECT_EQ(pressColumns(2),
              (Items{"Press A", "8000", "45.00", "2", "No|0.00|0.00|0.00|", "Mechanical Press",
                     "0.0000|0.0000|0.0000|0.0000|100|", "0.0000|0.0000|0.0000|0.0000|250|", "12.50",
                     "0.0000|0.0000|0.0000|0.0000|500|", "0.0000|0.0000|0.0000|0.0000|0|", "3.00", "5.00"}));
    // Row 0 is the header and the two existing presses fill rows 1 and 2, so the new one is row 3
    // of 4. The click-rate cells are "N.A." for a mechanical press.
    EXPECT_EQ(gridRow(Form9->StringGrid1, 3, 6), (Items{"Press A", "Mechanical Press", "2", "45.00", "N.A.", "N.A."}));
    EXPECT_EQ(Form9->StringGrid1->RowCount(), 4);
    EXPECT_EQ(items(Form4->ComboBox5), items(Form4->ListBox6));
    EXPECT_EQ(items(Form9->ComboBox4), items(Form4->ListBox6));
    EXPECT_EQ(Form4->ComboBox5->Text(), "Offset 1");
    EXPECT_EQ(items(Form2->ComboBox41), (Items{"Offset 1", "Digital 1"})) << "the editors' lists wait for OK";
    // A slot whose press is missing from the run editor's list takes the new press: slot 3 goes
    // from "Scrapped Press" to "Press A". The other slots name a listed press and keep it.
    for (int s = 1; s <= jobs::kSlotCount; ++s)
        EXPECT_EQ(jobs::slotStore().slot(s).text("ComboBox41"), s == 3 ? "Press A" : "Offset 1") << "slot " << s;
    EXPECT_TRUE(startup::run().SettingsChanged);
}

TEST_F(PressDialogTest, ANameAlreadyListedIsAddedAgainAndTheAddStartsFromFreshFields) {
    // The edit of the digital printer leaves its modes and rates in the dialog; the add clears them.
    Form4->ListBox6->setItemIndex(1);
    // Cancelled in the script, so the edit stores nothing and only its filled fields could carry
    // over into the add.
    whileShown([](TForm11& d) { d.Button2->Click(); });
    Form4->Button19->Click();
    // The add below leaves four amounts at their starting 0.00, and OK asks about them one by one.
    for (int zero = 0; zero < 4; ++zero) host->answer(forms::mrYes);  // hourly rate, make-ready, wash-ups
    whileShown([](TForm11& d) {
        EXPECT_TRUE(d.Edit1->Enabled());
        EXPECT_EQ(d.ListBox7->Items().Count(), 0);
        EXPECT_EQ(d.ComboBox7->Text(), "");
        EXPECT_EQ(d.Edit5c->Text(), "0.0000");
        EXPECT_EQ(d.ComboBox3->Text(), "Mechanical Press");
        // A tier starts one past the threshold before it: 100, 250 and 500 give 101 - 250 and 251
        // - 500, and the last tier is open above 500.
        EXPECT_EQ((Items{d.Label22->Caption(), d.Label23->Caption(), d.Label25->Caption(), d.Label27->Caption()}),
                  (Items{"1 - 100", "101 - 250", "251 - 500", "501 + "}));
        d.Edit1->userSetText("Offset 1");
        d.Edit3->userSetText("6000");
    });
    Form4->Button18->Click();
    // Names need not be unique. The second "Offset 1" gets a row of its own, so a row is
    // identified by its index and not by its name.
    EXPECT_EQ(items(Form4->ListBox6), (Items{"Offset 1", "Digital 1", "Offset 1"}));
    // The fresh dialog starts with "Yes" here, and without printing modes the text ends after the
    // third number.
    EXPECT_EQ(Form4->ListBox6d->Items()[2], "Yes|0.00|0.00|0.00|");
}

TEST_F(PressDialogTest, DigitalRatesAreStoredWithFourDecimalsAndTheGridShowsOneRateWhenAllTiersAgree) {
    whileShown([](TForm11& d) {
        d.Edit1->userSetText("Digital 2");
        d.ComboBox3->userSetText("Digital Printing");
        // Four equal rates on one side and four different ones on the other, to get both forms of
        // the grid cell from one press.
        for (forms::TEdit* e : {d.Edit4, d.Edit4a, d.Edit4b, d.Edit4c}) e->userSetText("0.05");
        const char* colour[] = {"0.45", "0.40", "0.35", "0.30"};
        int k = 0;
        for (forms::TEdit* e : {d.Edit5, d.Edit5a, d.Edit5b, d.Edit5c}) e->userSetText(colour[k++]);
    });
    Form4->Button18->Click();
    EXPECT_EQ(Form4->ListBox6f->Items()[2], "0.0500|0.0500|0.0500|0.0500|100|");
    EXPECT_EQ(Form4->ListBox6g->Items()[2], "0.4500|0.4000|0.3500|0.3000|250|");
    // Equal tiers shrink to one figure, "0.0500"; different ones are shown joined with "|". The
    // threshold stored behind them is not shown.
    EXPECT_EQ(gridRow(Form9->StringGrid1, 3, 6),
              (Items{"Digital 2", "Digital Printing", "N.A.", "N.A.", "0.0500", "0.4500|0.4000|0.3500|0.3000"}));
}

TEST_F(PressDialogTest, AThresholdThatIsNoWholeNumberLosesItsLastCharacterAndANeighbourBeingTypedLeavesItsCaption) {
    whileShown([this](TForm11& d) {
        d.ComboBox3->userSetText("Digital Printing");
        const std::size_t before = host->boxes().size();
        // Typing "12a" raises the message and cuts the text back to "12". Both captions that
        // depend on this threshold follow: the first tier ends at 12 and the second starts at 13.
        d.Edit9->userSetText("12a");
        EXPECT_EQ(boxesSince(before), Items{"Invalid Input for Run Threshold"});
        EXPECT_EQ(d.Edit9->Text(), "12");
        EXPECT_EQ(d.Label22->Caption(), "1 - 12");
        EXPECT_EQ(d.Label23->Caption(), "13 - 250");
        // Emptied while typing: refused, and the neighbour's change leaves the caption it needs.
        d.Edit9->userSetText("");
        d.Edit10->userSetText("300");
        // This caption needs both Edit9 and Edit10. Edit9 is empty, so it stays at "13 - 250",
        // while the next one moves on to 301.
        EXPECT_EQ(d.Label23->Caption(), "13 - 250");
        EXPECT_EQ(d.Label25->Caption(), "301 - 500");
        d.Edit11->userSetText("1000");
        EXPECT_EQ(d.Label27->Caption(), "1001 + ");
        // Cancelling here gives the dialog a result, so whileShown does not press OK.
        d.Button2->Click();
    });
    Form4->Button18->Click();
}

// The thresholds go into the click-rate texts whatever the method: one emptied before the method
// was switched away from "Digital Printing" is refused at OK with its own message, not stored empty.
TEST_F(PressDialogTest, AThresholdEmptiedBeforeTheMethodWasSwitchedIsRefusedWhateverTheMethod) {
    // The threshold is a pointer to a member of TForm11, so the table can name a field before a
    // dialog is shown and apply it to the live one later.
    const struct {
        const char* method;
        forms::TEdit* TForm11::*threshold;
        const char* message;
    } cases[] = {
        {"Mechanical Press", &TForm11::Edit9, "Invalid Input for Run Threshold 1"},
        {"Mechanical Press", &TForm11::Edit11, "Invalid Input for Run Threshold 3"},
        {"Digital Printing", &TForm11::Edit10, "Invalid Input for Run Threshold 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.message);
        const int before = Form4->ListBox6->Items().Count();
        std::size_t first = 0;
        whileShown([&](TForm11& d) {
            typeNewPress(d);
            d.ComboBox3->userSetText("Digital Printing");
            (d.*c.threshold)->userSetText("");
            d.ComboBox3->userSetText(c.method);
            // Counted only now, because emptying the threshold already raised a message of its
            // own; what is left is the one from OK.
            first = host->boxes().size();
        });
        Form4->Button18->Click();
        EXPECT_EQ(boxesSince(first), Items{c.message});
        EXPECT_EQ(Form4->ListBox6->Items().Count(), before);
    }
}

TEST_F(PressDialogTest, TypedChoicesThatAreNoItemsAreRefusedAndTheRollWidthFollowsTheMeasurementSystem) {
    Form4->ComboBox32->setText("Imperial");
    // Queued first but run later: it waits until Button21 is clicked inside the press dialog
    // below.
    host->onModal("Form61", [this](forms::TForm&) {
        TForm61& m = *Form61;
        m.Edit2->userSetText("Gloss");
        std::size_t before = host->boxes().size();
        // The text is refused once as it is typed, with the focus put back on the field, and again
        // at OK, because it is still there.
        m.ComboBox1->userSetText("Per Sheet");
        EXPECT_EQ(boxesSince(before), Items{"Invalid Input for Costing Method"});
        EXPECT_EQ(m.ActiveControl(), m.ComboBox1);
        before = host->boxes().size();
        m.Button1->Click();
        EXPECT_EQ(boxesSince(before), Items{"Invalid Input for Costing Method"});
        m.Button2->Click();
    });
    // The measurement system was set before the dialog opened, and the caption takes its unit,
    // here inches, from it.
    whileShown([this](TForm11& d) {
        EXPECT_EQ(d.Label14->Caption(), "Max Width of Roll (\")*:");
        d.ComboBox3->userSetText("Wide Format Printing");
        const std::size_t before = host->boxes().size();
        // "Offset" is not a printing method. The message comes up, but the group shown stays that
        // of the last valid method.
        d.ComboBox3->userSetText("Offset");
        EXPECT_EQ(boxesSince(before), Items{"Invalid Input for Printing Method"});
        EXPECT_TRUE(d.GroupBox3->Visible()) << "the group of the last method stays";
        d.Button21->Click();
        // The mode dialog was cancelled, so no mode was added.
        EXPECT_EQ(d.ListBox7->Items().Count(), 0);
        d.Button2->Click();
    });
    Form4->Button18->Click();
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(PressDialogTest, TheChecksOfTheCurrentMethodRunInOrderAndOnlyExactlyZeroPointZeroZeroIsQuestioned) {
    // The boxes of a case are the messages from typing and from OK together, compared letter for
    // letter. The zero question depends on the text and not on the value: "0.00" is questioned,
    // "0" and "0.0000" are stored. An "x" in Edit2 passes for a digital printer, since only the
    // current method's fields are checked, and "2a" in Edit10 passes because typing already cut it
    // to "2".
    const struct {
        const char* method;
        const char* field;
        const char* text;
        Items boxes;
        bool stored;
    } cases[] = {
        {"Mechanical Press",
         "ComboBox2",
         "Maybe",
         {"Invalid Input for Perfecting Press", "Invalid Input for Pefecting Press"},
         false},
        {"Mechanical Press", "Edit2", "x", {"Invalid Input for Hourly Charge Rate"}, false},
        {"Mechanical Press", "Edit3", "", {"Invalid Input for Max Impressions p/h"}, false},
        {"Mechanical Press", "ComboBox1", "2.5", {"Invalid Input for No. of Colors"}, false},
        {"Mechanical Press", "Edit1", "", {"Invalid Input for Press/Digital Printer"}, false},
        {"Mechanical Press", "Edit1", "Please Select...", {"Invalid Input for Press/Digital Printer"}, false},
        // A name the settings file cannot carry would end the press list there.
        {"Mechanical Press", "Edit1", "#", {"Invalid Input for Press/Digital Printer"}, false},
        {"Mechanical Press",
         "Edit6",
         "0.00",
         {"You currently have a Make Press Ready Cost of 0.00. Is this correct?"},
         false},
        {"Mechanical Press", "Edit6", "0", {}, true},
        {"Digital Printing", "Edit2", "x", {}, true},
        {"Digital Printing", "Edit10", "2a", {"Invalid Input for Run Threshold"}, true},
        {"Digital Printing", "Edit7b", "cheap", {"Invalid Input for B/W Click Through Rate @ 100%"}, false},
        {"Digital Printing",
         "Edit4",
         "0.00",
         {"You currently have a B/W Click Through Rate @ 5% Coverage of 0.00. Is this correct?"},
         false},
        {"Digital Printing",
         "Edit8c",
         "0.00",
         {"You currently have a Color Click Through Rate @ 100% Coverage of 0.00. Is this correct?"},
         false},
        {"Digital Printing", "Edit4", "0", {}, true},
        {"Digital Printing", "Edit4", "0.0000", {}, true},
        {"Wide Format Printing",
         "Edit13",
         "ten",
         {"Invalid Input for Printing Mode: You need to add at least one Printing Mode"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.field + "=" + c.text);
        const int before = Form4->ListBox6->Items().Count();
        std::size_t first = host->boxes().size();
        whileShown([&](TForm11& d) {
            typeNewPress(d);
            d.ComboBox3->userSetText(c.method);
            // Counted after the method is chosen, so the setup's own messages stay out of the
            // comparison.
            first = host->boxes().size();
            // The fields are edits or combo boxes; the cast gives null for a combo box, which the
            // other branch handles.
            auto* field = dynamic_cast<forms::TEdit*>(d.FindComponent(c.field));
            if (field)
                field->userSetText(c.text);
            else
                dynamic_cast<forms::TComboBox*>(d.FindComponent(c.field))->userSetText(c.text);
            // No is queued only where a zero question is expected, and before OK is pressed.
            // Answered No, the dialog stays open with nothing stored.
            if (!c.boxes.empty() && c.boxes.back().rfind("You currently", 0) == 0) host->answer(forms::mrNo);
            d.Button1->Click();
            if (!c.stored) {
                EXPECT_EQ(d.ModalResult(), forms::mrNone);
                // A refusal puts the focus on the field at fault. For a wide format printer
                // without modes it goes to Button21, the button that adds one.
                EXPECT_EQ(d.ActiveControl() ? d.ActiveControl()->Name() : "",
                          c.method == std::string("Wide Format Printing") ? "Button21" : c.field);
                d.Button2->Click();
            }
        });
        Form4->Button18->Click();
        EXPECT_EQ(boxesSince(first), c.boxes);
        EXPECT_EQ(Form4->ListBox6->Items().Count(), before + (c.stored ? 1 : 0));
    }
    // The hidden group's rate "x" became a number when the digital printer was stored.
    EXPECT_EQ(Form4->ListBox6b->Items()[3], "0.00");
    EXPECT_TRUE(host->allAnswersUsed());
}

// The press's options are "|"-joined: a "|" in a field they are packed from is refused at OK
// whatever the method, also in a field of a group the method hides (typed before the method was
// switched), which keeps its box but not the focus. Nothing is stored. (The tier limits refuse
// every character that is no digit as it is typed.)
TEST_F(PressDialogTest, TheSeparatorIsRefusedInEveryPackedFieldWhateverTheMethod) {
    // ComboBox2 gives two boxes, one while typing and one at OK. ComboBox7 accepts the text as
    // typed and gives only the one at OK.
    const struct {
        const char* typedUnder;  // the method shown while the field is typed into
        const char* method;      // the method at OK
        const char* field;
        const char* text;
        Items boxes;
    } cases[] = {
        {"Mechanical Press",
         "Digital Printing",
         "ComboBox2",
         "Yes|",
         {"Invalid Input for Perfecting Press", "Invalid Input for Perfecting Press"}},
        {"Wide Format Printing",
         "Mechanical Press",
         "ComboBox7",
         "Gloss|Matt",
         {"Invalid Input for Printing Mode Default"}},
        {"Wide Format Printing", "Digital Printing", "ComboBox7", "|", {"Invalid Input for Printing Mode Default"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.field + "=" + c.text);
        const Items options = items(Form4->ListBox6d);
        std::size_t first = host->boxes().size();
        whileShown([&](TForm11& d) {
            typeNewPress(d);
            first = host->boxes().size();
            auto* field = dynamic_cast<forms::TWinControl*>(d.FindComponent(c.field));
            d.ComboBox3->userSetText(c.typedUnder);
            // The focus is set while the field's group is still showing; the switch of method
            // afterwards hides the group.
            field->SetFocus();
            dynamic_cast<forms::TComboBox*>(field)->userSetText(c.text);
            d.ComboBox3->userSetText(c.method);
            // Puts the focus on a known control before OK, so the check below can tell whether the
            // refusal moved it. A hidden field cannot take the focus, and it then has to remain on
            // this button.
            d.Button1->SetFocus();
            d.Button1->Click();
            EXPECT_EQ(d.ModalResult(), forms::mrNone);
            if (!field->CanFocus()) {
                EXPECT_EQ(d.ActiveControl(), d.Button1);
            }
            d.Button2->Click();
        });
        Form4->Button18->Click();
        EXPECT_EQ(boxesSince(first), c.boxes);
        // Compares the whole options column, so a changed row would be noticed as well as an added
        // one.
        EXPECT_EQ(items(Form4->ListBox6d), options);
    }
}

TEST_F(PressDialogTest, AWideFormatPrinterStoresItsModesAndDefaultInItsOptions) {
    // One script for each click on Button21 below. The second name contains the separator "|" and
    // would split the packed options, so the mode dialog refuses it.
    scriptMode("Gloss", "Square Metre", "12.5");
    scriptMode("A|B", "", "5");  // refused, then cancelled
    whileShown([this](TForm11& d) {
        d.Edit1->userSetText("Wide 1");
        d.ComboBox3->userSetText("Wide Format Printing");
        d.Edit13->userSetText("10");
        d.Edit14->userSetText("1600");
        d.Button21->Click();
        d.Button21->Click();
        // Two clicks, one mode: the line is made of name, cost and method, and the refused one
        // left nothing behind.
        EXPECT_EQ(items(d.ListBox7), Items{"Gloss, 12.50 per Square Metre"});
        const std::size_t before = host->boxes().size();
        // A mode alone is not enough; without a default chosen from the list, OK is refused. The
        // choice below lets the OK in whileShown succeed.
        d.Button1->Click();
        EXPECT_EQ(boxesSince(before), Items{"Invalid Input for Printing Mode Default"});
        d.ComboBox7->userSetText("Gloss, 12.50 per Square Metre");
    });
    Form4->Button18->Click();
    // The default's full line comes first, then its name, method and cost again as an entry in the
    // list of modes. With modes present, the text ends without a closing "|".
    EXPECT_EQ(Form4->ListBox6d->Items()[2],
              "Yes|0.00|10.00|1600.00|Gloss, 12.50 per Square Metre|Gloss|Square Metre|12.50");
    EXPECT_EQ(gridRow(Form9->StringGrid1, 3, 6),
              (Items{"Wide 1", "Wide Format Printing", "N.A.", "N.A.", "N.A.", "N.A."}));
    Items shown;
    for (const auto& b : host->boxes()) shown.push_back(b.request.text);
    // The refusal comes from the inner dialog, in between other messages, so it is looked for
    // anywhere in the list.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Invalid Input for Mode Name"), shown.end());
}

TEST_F(PressDialogTest, ThePrintingModeButtonsKeepTheLimitTheDefaultAndTheUnitsOfTheMeasurementSystem) {
    Form4->ComboBox32->setText("Imperial");
    // Twelve scripts for the twelve clicks that fill the list up to its limit.
    for (int m = 1; m <= 12; ++m) scriptMode("M" + std::to_string(m), "Square Foot", "1");
    // The thirteenth script. The add at the limit is refused before the mode dialog opens, so this
    // one waits until a deletion has made room.
    host->onModal("Form61", [this](forms::TForm&) {
        EXPECT_EQ(Form61->Caption(), "Add Printing Mode");
        EXPECT_EQ(Form61->ComboBox1->Text(), "Linear Foot");
        EXPECT_EQ(Form61->Edit3->Text(), "0.00");
        Form61->Edit2->userSetText("Satin");
        Form61->Edit3->userSetText("0.00");
        // Queued before OK for the question about the cost of 0.00.
        host->answer(forms::mrNo);
        Form61->Button1->Click();  // answered No: stays open
        EXPECT_EQ(Form61->ModalResult(), forms::mrNone);
        Form61->Button2->Click();
    });
    // Notices use up queued answers as well as questions do. This No goes to the notice about the
    // limit and the next Yes to the refused deletion of the default; the Yes queued inside the
    // script then confirms deleting M2.
    host->answer(forms::mrNo);
    // Editing the default mode.
    host->onModal("Form61", [](forms::TForm&) {
        EXPECT_EQ(Form61->Edit2->Text(), "M1");
        Form61->Edit3->userSetText("2");
        Form61->Button1->Click();
    });
    host->answer(forms::mrYes);  // delete M2
    whileShown([this](TForm11& d) {
        d.ComboBox3->userSetText("Wide Format Printing");
        for (int m = 1; m <= 12; ++m) d.Button21->Click();
        // Makes the first mode the default, which the deletion and the edit below both run into.
        d.ComboBox7->userSetText("M1, 1.00 per Square Foot");
        std::size_t before = host->boxes().size();
        d.Button21->Click();
        EXPECT_EQ(boxesSince(before),
                  Items{"Please note you cannot add any more Printing Modes, as there is a limit of 12"});

        d.ListBox7->userSelect(0);
        before = host->boxes().size();
        d.Button23->Click();
        EXPECT_EQ(boxesSince(before), Items{"You cannot delete this item, as it is the default item. If you need to "
                                            "delete this item, please change the default first."});
        d.ListBox7->userSelect(1);
        host->answer(forms::mrYes);
        d.Button23->Click();
        EXPECT_EQ(d.ListBox7->Items().Count(), 11);
        // The name column moved up with the visible list, so index 1 is now M3 in both. If only
        // one list lost its entry, later modes would get their neighbour's name or cost.
        EXPECT_EQ(items(d.ListBox1)[1], "M3");
        d.Button21->Click();  // room again: the zero-cost question, answered No, then Cancel

        d.ListBox7->userSelect(0);
        d.Button22->Click();
        EXPECT_EQ(items(d.ListBox7)[0], "M1, 2.00 per Square Foot");
        EXPECT_EQ(items(d.ComboBox7)[0], "M1, 2.00 per Square Foot");
        EXPECT_EQ(d.ComboBox7->Text(), "M1, 1.00 per Square Foot") << "the default keeps the old line";
        // The edit also reaches the separate cost column, from which the mode is stored.
        EXPECT_EQ(items(d.ListBox3)[0], "2.00");
        d.Button2->Click();
    });
    Form4->Button18->Click();
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(PressDialogTest, EditFillsTheFieldsFromAnOlderStoredPressAndStoresItBackInFullForm) {
    // Button19 edits the row selected in ListBox6, here the digital printer.
    Form4->ListBox6->setItemIndex(1);
    whileShown([](TForm11& d) {
        EXPECT_EQ(d.Caption(), "Edit Press/Digital Printer Detail");
        EXPECT_FALSE(d.Edit1->Enabled());
        EXPECT_EQ(d.Edit1->Text(), "Digital 1");
        EXPECT_EQ(d.ComboBox3->Text(), "Digital Printing");
        EXPECT_TRUE(d.GroupBox2->Visible());
        EXPECT_FALSE(d.GroupBox1->Visible());
        EXPECT_EQ((Items{d.Edit13->Text(), d.Edit14->Text()}), (Items{"10.00", "1600.00"}));
        EXPECT_EQ(d.ComboBox7->Text(), "Gloss, 12.50 per Square Metre");
        EXPECT_EQ(items(d.ListBox7), Items{"Gloss, 12.50 per Square Metre"}) << "only named modes";
        EXPECT_EQ((Items{items(d.ListBox1)[0], items(d.ListBox2)[0], items(d.ListBox3)[0]}),
                  (Items{"Gloss", "Square Metre", "12.50"}));
        // A single stored rate stands for all four tiers, so "0.02" fills them with "0.0200". The
        // threshold shows 250 although the old text has none.
        EXPECT_EQ((Items{d.Edit5->Text(), d.Edit5a->Text(), d.Edit5b->Text(), d.Edit5c->Text(), d.Edit10->Text()}),
                  (Items{"0.0200", "0.0200", "0.0200", "0.0200", "250"}));
        EXPECT_EQ((Items{d.Edit7->Text(), d.Edit7c->Text(), d.Edit11->Text()}), (Items{"0.1000", "0.0700", "500"}));
        // The marker is empty because this press is not the default one; for the default it holds
        // the press's name.
        EXPECT_EQ(d.DefaultMarker()->Caption(), "");
    });
    Form4->Button19->Click();
    // Storing without a change upgrades the old texts: "0.05" becomes four rates and a threshold.
    // The empty speed of a digital printer stays empty.
    EXPECT_EQ(pressColumns(1),
              (Items{"Digital 1", "", "0.00", "4",
                     "Yes|0.00|10.00|1600.00|Gloss, 12.50 per Square Metre|Gloss|Square Metre|12.50",
                     "Digital Printing", "0.0500|0.0500|0.0500|0.0500|100|", "0.0200|0.0200|0.0200|0.0200|250|", "0.00",
                     "0.1000|0.0900|0.0800|0.0700|500|", "0.5000|0.4000|0.3000|0.2000|0|", "0.00", "0.00"}));
    EXPECT_EQ(Form4->ListBox6->Items().Count(), 2);
    EXPECT_EQ(Form4->ComboBox5->Text(), "Offset 1");
}

TEST_F(PressDialogTest, AHandEditedPressWithTextsThatAreNoNumbersOpensWholeAndIsStoredWithNumbers) {
    // The first rate is no number, the second is short, and the remaining fields are empty.
    Form4->ListBox6f->Items().setStrings(0, "cheap|0.1|||");
    Form4->ListBox6d->Items().setStrings(0, "No|abc|1|");
    Form4->ListBox6->setItemIndex(0);
    whileShown([](TForm11& d) {
        // An empty tier takes the first one's text, even when that is "cheap", while "0.1" is
        // shown as "0.1000". In the options, "abc" is kept as it is and a missing number stays
        // empty.
        EXPECT_EQ((Items{d.Edit4->Text(), d.Edit4a->Text(), d.Edit4b->Text()}), (Items{"cheap", "0.1000", "cheap"}));
        EXPECT_EQ((Items{d.Edit12->Text(), d.Edit13->Text(), d.Edit14->Text()}), (Items{"abc", "1.00", ""}));
        EXPECT_EQ(d.Edit25->Text(), "5.00");
    });
    Form4->Button19->Click();
    // The press is mechanical, so these hidden fields do not stop OK. Texts that are no numbers
    // are stored as zero, and the missing threshold as 100.
    EXPECT_EQ(Form4->ListBox6f->Items()[0], "0.0000|0.1000|0.0000|0.0000|100|");
    EXPECT_EQ(Form4->ListBox6d->Items()[0], "No|0.00|1.00|0.00|");
}

TEST_F(PressDialogTest, EditingTheDefaultPressKeepsItTheDefaultInBothWindowsFromEitherOpener) {
    Form4->ListBox6->setItemIndex(0);
    whileShown([](TForm11& d) {
        // The marker names the press, which shows that the dialog knows it is editing the default.
        EXPECT_EQ(d.DefaultMarker()->Caption(), "Offset 1");
        d.Edit2->userSetText("50");
    });
    Form4->Button19->Click();
    EXPECT_EQ(Form4->ListBox6b->Items()[0], "50.00");
    EXPECT_EQ(Form4->ComboBox5->Text(), "Offset 1");
    EXPECT_EQ(Form9->ComboBox4->Text(), "Offset 1");

    // From the Cost Details window the grid's selected row names the item.
    Form9->StringGrid1->setSelection({0, 2, 5, 2});
    whileShown([](TForm11& d) {
        EXPECT_EQ(d.Edit1->Text(), "Digital 1");
        EXPECT_EQ(d.OpenerLabel()->Caption(), "form9");
        d.Edit9->userSetText("150");
    });
    // Index 1 is grid row 2 less the header row. The second argument tells the dialog which window
    // opened it, which its label shows as "form9".
    Form11->openEdit(1, item_dialog::kFromCosts);
    EXPECT_EQ(Form4->ListBox6f->Items()[1], "0.0500|0.0500|0.0500|0.0500|150|");
    // The other press's threshold is still 100: the edit changed the selected row only.
    EXPECT_EQ(Form4->ListBox6f->Items()[0], "0.0000|0.0000|0.0000|0.0000|100|");
}

TEST_F(PressDialogTest, EditWithoutASelectionRefusesAndTheLabourCalculatorOpensWithItsTag) {
    // With no row selected, Button19 gives a message and opens no dialog, so no script is queued
    // for it.
    Form4->ListBox6->setItemIndex(-1);
    Form4->Button19->Click();
    EXPECT_EQ(host->boxes().back().request.text, "Please select an item to edit.");

    // Queued ahead of the press dialog's script, because Button27 opens this window from inside
    // it. The label holds the tag of the window that opened it.
    host->onModal("Form38", [](forms::TForm& f) {
        EXPECT_EQ(Form38->Label8->Caption(), "form11");
        f.setModalResult(forms::mrCancel);
    });
    whileShown([](TForm11& d) {
        d.Button27->Click();
        d.Button2->Click();
    });
    Form4->Button18->Click();
    EXPECT_EQ(Form4->ListBox6->Items().Count(), 2);
}

TEST_F(PressDialogTest, TheDigivaneEditionNamesTheDigitalPrinterInCaptionsAndMessages) {
    // The presence of this file in the configuration folder selects the edition; it is empty, and
    // it must exist before the dialog opens.
    writeBytes(configFolder() + "/sys-dll2689.dat", "");
    whileShown([this](TForm11& d) {
        EXPECT_EQ(d.Caption(), "Add Digital Printer Detail");
        EXPECT_EQ(d.Label1->Caption(), "Digital Printer *:");
        EXPECT_EQ(d.ComboBox3->Text(), "Digital Printing");
        const std::size_t before = host->boxes().size();
        // Nothing has been typed, so the empty name is the first thing refused, with the edition's
        // own wording.
        d.Button1->Click();
        EXPECT_EQ(boxesSince(before), Items{"Invalid Input for Digital Printer"});
    });
    Form4->Button18->Click();
    Form4->ListBox6->setItemIndex(0);
    whileShown([](TForm11& d) {
        EXPECT_EQ(d.Caption(), "Edit Digital Printer Detail");
        EXPECT_EQ(d.ComboBox3->Text(), "Mechanical Press") << "a stored press keeps its method";
    });
    Form4->Button19->Click();
    // The edit above was accepted by the OK in whileShown, so this row has been written again
    // under the other edition.
    EXPECT_EQ(gridRow(Form9->StringGrid1, 1, 6), (Items{"Offset 1", "Mechanical Press", "2", "45.00", "N.A.", "N.A."}))
        << "a mechanical press keeps the standard row in either edition";
}

}  // namespace
