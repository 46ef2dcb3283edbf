/*
 * Tests the editors for stock (Form7), envelopes (Form12) and inks (Form31), and the calculator
 * Form33 that works out a paper density. A test registers the user's actions with stock, pressOk
 * or host->onModal and then clicks a Form4 button, which runs them inside the dialog. An accepted
 * dialog writes the item to its Form4 list and columns, the default combos and the Form9 grid, and
 * the tests compare these with each other. Two tests call OKroutine directly, with OpenerLabel set
 * to form9, to take the path of an edit begun in the Cost Details window.
 */
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "list_items.h"
#include "startup/cost_tables.h"
#include "startup/run_state.h"
#include "startup/startup_fixture.h"
#include "startup/unit_captions.h"
#include "windows/settings/form12.h"
#include "windows/settings/form31.h"
#include "windows/settings/form33.h"
#include "windows/settings/form4.h"
#include "windows/settings/form7.h"
#include "windows/settings/form9.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using settings_test::gridRow;
using settings_test::items;
using settings_test::Items;

// Two stock items, two envelopes and the inks "N.A.", "Black", "Cyan", as a settings read leaves
// them: the lists, both windows' default combos and the Cost Details grids.
class StockDialogsTest : public startup_test::StartupTest {
protected:
    // Each list and its lettered columns run in parallel: index 1 of ListBox1 and of ListBox1a to
    // ListBox1e is the Bond item at 25.00 in A4, with 5000 impressions and 80 gsm. They are filled
    // before buildCostTables, and the default combos get their items afterwards.
    StockDialogsTest() {
        TForm4& f = *Form4;
        f.ComboBox32->setText("Metric");
        f.ListBox1->Items().Assign(Items{"Art 150gsm SRA3 (320x450mm)", "Bond 80gsm A4 (210x297mm)"});
        f.ListBox1a->Items().Assign(Items{"Art", "Bond"});
        f.ListBox1b->Items().Assign(Items{"40.00", "25.00"});
        f.ListBox1c->Items().Assign(Items{"SRA3 (320x450mm)", "A4 (210x297mm)"});
        f.ListBox1d->Items().Assign(Items{"4000", "5000"});
        f.ListBox1e->Items().Assign(Items{"150", "80"});
        f.ComboBox10->setText("Art 150gsm SRA3 (320x450mm)");
        f.ListBox12->Items().Assign(Items{"DL Self Seal Window", "C5 Tropical Non Window"});
        f.ListBox12a->Items().Assign(Items{"DL", "C5"});
        f.ListBox12b->Items().Assign(Items{"30.00", "45.00"});
        f.ListBox12c->Items().Assign(Items{"Window", "Non Window"});
        f.ListBox12d->Items().Assign(Items{"Self Seal", "Tropical"});
        f.ListBox12e->Items().Assign(Items{"3000", "3000"});
        f.ComboBox12->setText("DL Self Seal Window");
        // N.A. takes index 0 here but is left out of ComboBox20 and has no grid row, so grid row 1
        // is Black, the ink at index 1.
        f.ListBox20->Items().Assign(Items{"N.A.", "Black", "Cyan"});
        f.ListBox20a->Items().Assign(Items{"0.00", "12.00", "20.00"});
        f.ComboBox20->setText("Black");
        f.ListBox13->Items().Assign(Items{"A4 (210x297mm)", "SRA3 (320x450mm)"});
        Form7->ComboBox1->Items().Assign(f.ListBox13->Items());
        startup::buildCostTables();
        f.ComboBox10->Items().Assign(f.ListBox1->Items());
        f.ComboBox12->Items().Assign(f.ListBox12->Items());
        f.ComboBox20->Items().Assign(Items{"Black", "Cyan"});
        Form9->ComboBox5->setText(f.ComboBox10->Text());
        Form9->ComboBox6->setText(f.ComboBox12->Text());
        Form9->ComboBox3->setText("Black");
        host->setAutoOk(true);
        startup::run().SettingsChanged = false;
    }

    // The user fills the stock dialog and presses OK; a refused dialog is then cancelled.
    void stock(const Items& fields, std::function<void()> more = {}) {
        // The copies are needed because the handler runs only when the test clicks the button,
        // after stock has returned.
        host->onModal("Form7", [fields, more](forms::TForm&) {
            TForm7& d = *Form7;
            // The density goes to Edit4, the cost to Edit2 and the impressions to Edit3, so the
            // indexes do not follow the control numbers. All five fields must be given.
            d.Edit1->userSetText(fields[0]);
            d.ComboBox1->userSetText(fields[1]);
            d.Edit4->userSetText(fields[2]);
            d.Edit2->userSetText(fields[3]);
            d.Edit3->userSetText(fields[4]);
            // Runs after the fields are typed and before OK, so it can overwrite one of them.
            if (more) more();
            d.Button1->Click();
            // A refused OK leaves ModalResult at mrNone; without the Cancel the dialog would stay
            // open.
            if (d.ModalResult() == forms::mrNone) d.Button2->Click();
        });
    }
    // Opens a dialog and presses OK as it stands, apart from the given changes.
    void pressOk(const std::string& form, forms::TButton* ok, forms::TButton* cancel, std::function<void()> change) {
        // The buttons are passed in because the handler sees the dialog only as a TForm. The
        // change may be empty, which presses OK on what the opener filled in.
        host->onModal(form, [ok, cancel, change](forms::TForm& d) {
            if (change) change();
            ok->Click();
            if (d.ModalResult() == forms::mrNone) cancel->Click();
        });
    }
    std::string lastBox() const { return host->boxes().empty() ? "" : host->boxes().back().request.text; }
    // The host keeps the boxes of the whole test, so the caller remembers the count beforehand and
    // passes it as first.
    Items boxesSince(std::size_t first) const {
        Items out;
        for (std::size_t i = first; i < host->boxes().size(); ++i) out.push_back(host->boxes()[i].request.text);
        return out;
    }
};

TEST_F(StockDialogsTest, AnAddedStockItemReachesTheListItsColumnsBothDefaultCombosAndTheGrid) {
    TForm4& f = *Form4;
    // Gives the add a selection to preserve; the check on ItemIndex below expects it still at 0.
    f.ListBox1->setItemIndex(0);
    stock({"Bond", "A4 (210x297mm)", "80", "25", "5000"});
    f.Button1->Click();

    EXPECT_EQ(Form7->Caption(), "Add Stock Detail");
    // The name is description, density with gsm and size joined by blanks, which here repeats the
    // fixture's second item.
    const std::string name = "Bond 80gsm A4 (210x297mm)";
    EXPECT_EQ(items(f.ListBox1).back(), name);
    EXPECT_EQ(f.ListBox1->Items().Count(), 3) << "a name already listed is added again";
    EXPECT_EQ((Items{items(f.ListBox1a).back(), items(f.ListBox1b).back(), items(f.ListBox1c).back(),
                     items(f.ListBox1d).back(), items(f.ListBox1e).back()}),
              (Items{"Bond", "25.00", "A4 (210x297mm)", "5000", "80"}));
    EXPECT_EQ(items(f.ComboBox10), items(f.ListBox1));
    EXPECT_EQ(items(Form9->ComboBox5), items(f.ListBox1));
    // One heading row and three items, so the new item, at list index 2, is in row 3.
    EXPECT_EQ(Form9->StringGrid2->RowCount(), 4);
    EXPECT_EQ(Form9->StringGrid2->FixedRows(), 1);
    EXPECT_EQ(gridRow(Form9->StringGrid2, 3, 4), (Items{name, "25.00", "A4 (210x297mm)", "5000"}));
    EXPECT_EQ(f.ListBox1->ItemIndex(), 0) << "the selection is not moved to the new item";
    EXPECT_EQ(f.ComboBox10->Text(), "Art 150gsm SRA3 (320x450mm)");
    EXPECT_TRUE(startup::run().SettingsChanged);
}

TEST_F(StockDialogsTest, TheStockDialogChecksItsFieldsInOrderAndStoresTheCostAsMoney) {
    // Zero written as 0 or 0.0 is stored without a question; 0.00 has its own test below. 1e2 is
    // read as 100. The density may have a fraction but the impressions may not. In the last case
    // both cost and impressions are wrong and only the cost is reported, so the checks stop at the
    // first failure.
    const struct {
        Items fields;  // description, size, density, cost, impressions
        const char* refusal;
        const char* stored;
    } cases[] = {
        {{"Bond", "A4 (210x297mm)", "80", "0", "5000"}, nullptr, "0.00"},
        {{"Bond", "A4 (210x297mm)", "80", "0.0", "5000"}, nullptr, "0.00"},
        {{"Bond", "A4 (210x297mm)", "80", "1e2", "5000"}, nullptr, "100.00"},
        {{"Bond", "A4 (210x297mm)", "80.5", "25", "5000"}, nullptr, "25.00"},
        {{"Bond", "A4 (210x297mm)", "80", "12,50", "5000"}, "Invalid Input for Cost per 1000 ", nullptr},
        {{"", "A4 (210x297mm)", "80", "25", "5000"}, "Please add a value for Stock ", nullptr},
        {{"Please Select...", "A4 (210x297mm)", "80", "25", "5000"}, "Invalid Input for Stock ", nullptr},
        {{"#", "A4 (210x297mm)", "80", "25", "5000"}, "Invalid Input for Stock ", nullptr},
        {{"Bo\r\nnd", "A4 (210x297mm)", "80", "25", "5000"}, "Invalid Input for Stock ", nullptr},
        {{"Bond", "Please Select...", "80", "25", "5000"}, "Invalid Input for Size ", nullptr},
        {{"Bond", "A4 (210x297mm)", "heavy", "25", "5000"}, "Invalid Input for Density (gsm) ", nullptr},
        {{"Bond", "A4 (210x297mm)", "80", "25", "5000.5"}, "Invalid Input for Impressions per Hour ", nullptr},
        {{"Bond", "A4 (210x297mm)", "80", "x", "y"}, "Invalid Input for Cost per 1000 ", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields[0] + "/" + c.fields[2] + "/" + c.fields[3] + "/" + c.fields[4]);
        // Taken anew in each pass, since accepted cases leave their item in the list.
        const int before = Form4->ListBox1->Items().Count();
        const std::size_t boxes = host->boxes().size();
        stock(c.fields);
        Form4->Button1->Click();
        if (c.refusal) {
            EXPECT_EQ(boxesSince(boxes), Items{c.refusal});
            EXPECT_EQ(Form4->ListBox1->Items().Count(), before);
        } else {
            EXPECT_EQ(boxesSince(boxes), Items{});
            EXPECT_EQ(items(Form4->ListBox1b).back(), c.stored);
        }
    }
}

TEST_F(StockDialogsTest, ACostOfExactlyZeroPointZeroZeroIsQuestionedAndNoKeepsTheDialogOpen) {
    host->onModal("Form7", [this](forms::TForm&) {
        TForm7& d = *Form7;
        d.Edit1->userSetText("Bond");
        d.ComboBox1->userSetText("A4 (210x297mm)");
        d.Edit4->userSetText("80");
        d.Edit3->userSetText("5000");
        // Each answer serves one box: No leaves the dialog open with ModalResult at mrNone, and
        // the second OK asks again and gets Yes, which closes it.
        host->answer(forms::mrNo);
        d.Button1->Click();
        EXPECT_EQ(d.ModalResult(), forms::mrNone);
        host->answer(forms::mrYes);
        d.Button1->Click();
    });
    Form4->Button1->Click();
    EXPECT_EQ(host->boxes().back().request.text, "You currently have a cost price of 0.00. Is this correct?");
    EXPECT_EQ(items(Form4->ListBox1b).back(), "0.00");
    EXPECT_EQ(Form4->ListBox1->Items().Count(), 3);
}

TEST_F(StockDialogsTest, ASizeTypedThatIsNoItemIsToldOnChangeButAcceptedAtOk) {
    // Replaces the A4 typed by stock, and the combo's change handler shows its box at once.
    stock({"Bond", "A4 (210x297mm)", "80", "25", "5000"}, [] { Form7->ComboBox1->userSetText("Custom 9x9"); });
    const std::size_t boxes = host->boxes().size();
    Form4->Button1->Click();
    // The text without a trailing blank is the one from the change handler. The check at OK words
    // it with a blank at the end, so this comparison also shows that OK did not refuse.
    EXPECT_EQ(boxesSince(boxes), (Items{"Invalid Input for Size"}));
    EXPECT_EQ(items(Form4->ListBox1c).back(), "Custom 9x9");
}

TEST_F(StockDialogsTest, AnEditFromTheSettingsWindowLocksTheNameAndKeepsTheDefaultOnTheItem) {
    TForm4& f = *Form4;
    // Item 0 is the default and item 1 is not; the default must stay on item 0 in both cases.
    const struct {
        int index;
        const char* defaultAfter;
    } cases[] = {{0, "Art 150gsm SRA3 (320x450mm)"}, {1, "Art 150gsm SRA3 (320x450mm)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        f.ListBox1->setItemIndex(c.index);
        bool locked = false;
        host->onModal("Form7", [&locked](forms::TForm&) {
            TForm7& d = *Form7;
            // Description, size and density make up the name, so an edit locks them, along with
            // the calculator link that writes the density. Cost and impressions stay open.
            locked = !d.Edit1->Enabled() && !d.ComboBox1->Enabled() && !d.Edit4->Enabled() && !d.Label11->Enabled() &&
                     d.Edit2->Enabled() && d.Edit3->Enabled();
            d.Edit2->userSetText("99");
            d.Button1->Click();
        });
        f.Button2->Click();
        EXPECT_TRUE(locked);
        EXPECT_EQ(Form7->Caption(), "Edit Stock Detail");
        EXPECT_EQ(f.ListBox1b->Items()[c.index], "99.00");
        EXPECT_EQ(Form9->StringGrid2->Cells(1, c.index + 1), "99.00");
        EXPECT_EQ(f.ComboBox10->Text(), c.defaultAfter);
        EXPECT_EQ(Form9->ComboBox5->Text(), c.defaultAfter);
        // The marker carries the name only when the item being edited is the default, and is empty
        // otherwise.
        EXPECT_EQ(Form7->DefaultMarker()->Caption(), c.index == 0 ? c.defaultAfter : "");
    }
    EXPECT_EQ(Form9->StringGrid2->RowCount(), 3);
    EXPECT_EQ(items(f.ComboBox10), items(f.ListBox1));
}

// The Cost Details window's opener leaves the name fields as it likes; the grid's selection tells
// which item is edited, and a rename of the default moves both defaults with it.
TEST_F(StockDialogsTest, AnEditFromTheCostWindowFindsTheItemByTheGridSelectionAndRenamesTheDefault) {
    TForm4& f = *Form4;
    f.ComboBox10->setText("Bond 80gsm A4 (210x297mm)");
    // The list selection points at the other item. Grid row 2 is list index 1, so the edit must
    // land on Bond and leave Art alone.
    f.ListBox1->setItemIndex(0);
    Form9->StringGrid2->setRow(2);
    TForm7& d = *Form7;
    d.setCaption("Edit Stock Detail");
    d.OpenerLabel()->setCaption("form9");
    // Equal to the current default, which is what makes both default combos follow the rename.
    d.DefaultMarker()->setCaption("Bond 80gsm A4 (210x297mm)");
    d.Edit1->setText("Bond");
    d.Edit2->setText("26");
    d.ComboBox1->setText("A4 (210x297mm)");
    d.Edit3->setText("5000");
    // Raising the density from 80 to 90 changes the name, because the name contains it.
    d.Edit4->setText("90");
    d.OKroutine();
    const std::string name = "Bond 90gsm A4 (210x297mm)";
    EXPECT_EQ(items(f.ListBox1), (Items{"Art 150gsm SRA3 (320x450mm)", name}));
    EXPECT_EQ(items(f.ListBox1e), (Items{"150", "90"}));
    EXPECT_EQ(items(Form9->ComboBox5), items(f.ListBox1));
    EXPECT_EQ(f.ComboBox10->Text(), name);
    EXPECT_EQ(Form9->ComboBox5->Text(), name);
    EXPECT_EQ(gridRow(Form9->StringGrid2, 2, 4), (Items{name, "26.00", "A4 (210x297mm)", "5000"}));
    EXPECT_EQ(Form9->StringGrid2->Cells(0, 1), "Art 150gsm SRA3 (320x450mm)");
}

TEST_F(StockDialogsTest, EditWithoutASelectionIsRefusedBeforeAnyDialogOpens) {
    const struct {
        forms::TButton* button;
        forms::TListBox* list;
        const char* message;
    } cases[] = {
        {Form4->Button2, Form4->ListBox1, "Please select an item to edit"},
        {Form4->Button37, Form4->ListBox12, "Please select an item to edit."},
        {Form4->Button61, Form4->ListBox20, "Please select an item to edit."},
    };
    for (const auto& c : cases) {
        c.list->setItemIndex(-1);
        c.button->Click();
        EXPECT_EQ(lastBox(), c.message);
    }
    // Index 0 is N.A., which is refused even though it is selected.
    Form4->ListBox20->setItemIndex(0);
    Form4->Button61->Click();
    EXPECT_EQ(lastBox(), "You cannot modify this item, as it interferes with the rest of this program.");
    // Confirms that all four clicks ended in a box alone, with no form opened.
    EXPECT_TRUE(host->shownForms().empty());
}

TEST_F(StockDialogsTest, AnEnvelopeIsNamedBySizeSealAndWindowAndShownBySealAndSizeInTheGrid) {
    TForm4& f = *Form4;
    pressOk("Form12", Form12->Button1, Form12->Button2, [] {
        Form12->ComboBox3->userSetText("DL");
        Form12->Edit2->userSetText("30");
        Form12->ComboBox1->userSetText("Window");
        Form12->ComboBox2->userSetText("Self Seal");
        Form12->Edit3->userSetText("3000");
    });
    f.Button36->Click();
    EXPECT_EQ(items(f.ListBox12).back(), "DL Self Seal Window");
    EXPECT_EQ(items(Form9->ComboBox6), items(f.ListBox12));
    // The list name runs size, seal, window, giving DL Self Seal Window, while the grid's first
    // column has seal then size. Row 3 is the third envelope under the headings.
    EXPECT_EQ(gridRow(Form9->StringGrid3, 3, 5), (Items{"Self Seal DL", "30.00", "DL", "Window", "3000"}));

    const std::size_t boxes = host->boxes().size();
    // ComboBox1 is not set here. The refusal shows that the Window chosen in the previous add is
    // not carried over, and the focus goes to the field at fault.
    pressOk("Form12", Form12->Button1, Form12->Button2, [] {
        Form12->ComboBox3->userSetText("C5");
        Form12->ComboBox2->userSetText("Tropical");
        Form12->Edit3->userSetText("3000");
    });
    f.Button36->Click();
    EXPECT_EQ(boxesSince(boxes), (Items{"Invalid Input for Window Options "}));
    EXPECT_EQ(f.ListBox12->Items().Count(), 3);
    EXPECT_EQ(Form12->ActiveControl(), Form12->ComboBox1);
}

TEST_F(StockDialogsTest, AnEnvelopeEditChangesOnlyCostAndImpressions) {
    TForm4& f = *Form4;
    f.ListBox12->setItemIndex(1);
    bool locked = false;
    pressOk("Form12", Form12->Button1, Form12->Button2, [&locked] {
        locked = !Form12->ComboBox3->Enabled() && !Form12->ComboBox1->Enabled() && !Form12->ComboBox2->Enabled();
        Form12->Edit2->userSetText("50");
    });
    f.Button37->Click();
    EXPECT_TRUE(locked);
    EXPECT_EQ(Form12->Label1->Caption(), "Envelope Size *:");
    EXPECT_EQ(items(f.ListBox12), (Items{"DL Self Seal Window", "C5 Tropical Non Window"}));
    EXPECT_EQ(items(f.ListBox12b), (Items{"30.00", "50.00"}));
    EXPECT_EQ(gridRow(Form9->StringGrid3, 2, 5), (Items{"Tropical C5", "50.00", "C5", "Non Window", "3000"}));
    EXPECT_EQ(f.ComboBox12->Text(), "DL Self Seal Window");
}

TEST_F(StockDialogsTest, AnInkEditChangesItsPriceInTheColumnAndItsOwnGridRowOnly) {
    TForm4& f = *Form4;
    f.ListBox20->setItemIndex(1);
    pressOk("Form31", Form31->Button1, Form31->Button2, [] { Form31->Edit3->userSetText("15"); });
    f.Button61->Click();
    EXPECT_EQ(items(f.ListBox20a), (Items{"0.00", "15.00", "20.00"}));
    EXPECT_EQ(items(f.ListBox20), (Items{"N.A.", "Black", "Cyan"}));
    EXPECT_EQ(gridRow(Form9->StringGrid6, 1, 2), (Items{"Black", "15.00"}));
    EXPECT_EQ(gridRow(Form9->StringGrid6, 2, 2), (Items{"Cyan", "20.00"}));
    EXPECT_EQ(f.ComboBox20->Text(), "Black");
    EXPECT_EQ(Form31->DefaultMarker()->Caption(), "Black");

    // From the Cost Details window the grid row is the ink's own index.
    Form31->OpenerLabel()->setCaption("form9");
    Form31->DefaultMarker()->setCaption("");
    // Cyan is at list index 2 and in row 2, unlike stock, where row 2 is list index 1. The empty
    // marker above says that the ink is not the default.
    Form9->StringGrid6->setRow(2);
    Form31->ComboBox2->setText("Cyan");
    Form31->Edit3->setText("21");
    Form31->OKroutine();
    EXPECT_EQ(items(f.ListBox20a), (Items{"0.00", "15.00", "21.00"}));
    EXPECT_EQ(Form9->StringGrid6->Cells(1, 2), "21.00");
}

TEST_F(StockDialogsTest, AnAddedInkJoinsTheListTheCombosAndTheGridAndItsPriceIsChecked) {
    TForm4& f = *Form4;
    pressOk("Form31", Form31->Button1, Form31->Button2, [] {
        Form31->ComboBox2->userSetText("Magenta");
        Form31->Edit3->userSetText("18");
    });
    f.Button60->Click();
    EXPECT_EQ(items(f.ListBox20).back(), "Magenta");
    EXPECT_EQ(items(f.ComboBox20), (Items{"Black", "Cyan", "Magenta"}));
    EXPECT_EQ(items(Form9->ComboBox3), items(f.ComboBox20));
    EXPECT_EQ(gridRow(Form9->StringGrid6, 3, 2), (Items{"Magenta", "18.00"}));

    // The price message names the unit, so the captions are switched to Kg or lb before the dialog
    // opens. The name cases use a valid price, so that the name alone is refused.
    const struct {
        bool metric;
        const char* name;
        const char* price;
        const char* refusal;
    } cases[] = {
        {true, "Yellow", "x", "Invalid Input for Cost per Kg"},
        {false, "Yellow", "x", "Invalid Input for Cost per lb"},
        {true, "", "10", "Invalid Input for Ink"},
        {true, "#", "10", "Invalid Input for Ink"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        startup::UnitCaptionSet(c.metric);
        pressOk("Form31", Form31->Button1, Form31->Button2, [&c] {
            Form31->ComboBox2->userSetText(c.name);
            Form31->Edit3->userSetText(c.price);
        });
        f.Button60->Click();
        EXPECT_EQ(lastBox(), c.refusal);
        EXPECT_EQ(f.ListBox20->Items().Count(), 4);
    }
}

TEST_F(StockDialogsTest, TheCalculatorTurnsABasisWeightIntoGsmAndRefusesWhatItCannotDivideBy) {
    // A ream of 500 sheets of 17 by 22 inches covers about 120.6 square metres and 20 lb is about
    // 9072 g, giving 75.2. For 25 by 38 it is about 36287 g over 306.5 square metres, or 118.4.
    // Width, length and sheets are divisors, so zero is refused; sheets must also be a whole
    // number.
    const struct {
        Items fields;  // width, length, sheets, weight
        const char* refusal;
        const char* density;
    } cases[] = {
        {{"17", "22", "500", "20"}, nullptr, "75.2"},
        {{"25", "38", "500", "80"}, nullptr, "118.4"},
        {{"x", "22", "500", "20"}, "Invalid Input for the Uncut Paper Width", "60"},
        {{"0", "22", "500", "20"}, "Invalid Input for the Uncut Paper Width", "60"},
        {{"17", "0.0", "500", "20"}, "Invalid Input for the Uncut Paper Length", "60"},
        {{"17", "22", "0", "20"}, "Invalid Input for the No. of Sheets in a Ream", "60"},
        {{"17", "22", "500.5", "20"}, "Invalid Input for the No. of Sheets in a Ream", "60"},
        {{"17", "22", "500", ""}, "Invalid Input for the Weight in lbs", "60"},
    };
    host->onModal("Form7", [](forms::TForm&) { Form7->Button2->Click(); });
    Form4->Button1->Click();  // an add leaves the link enabled
    ASSERT_TRUE(Form7->Label11->Enabled());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields[0] + " " + c.fields[1] + " " + c.fields[2] + " " + c.fields[3]);
        // Reset in each pass, so that a refused calculation can be seen to leave 60 in place.
        Form7->Edit4->setText("60");
        Items opened;
        host->onModal("Form33", [&c, &opened](forms::TForm&) {
            TForm33& k = *Form33;
            // Read before typing: the ream size starts at 500 and the rest blank each time,
            // whatever the previous case typed.
            opened = {k.Edit1->Text(), k.Edit2->Text(), k.Edit3->Text(), k.Edit4->Text()};
            k.Edit1->userSetText(c.fields[0]);
            k.Edit2->userSetText(c.fields[1]);
            k.Edit3->userSetText(c.fields[2]);
            k.Edit4->userSetText(c.fields[3]);
            k.Button1->Click();
            if (k.ModalResult() == forms::mrNone) k.Button2->Click();
        });
        const std::size_t boxes = host->boxes().size();
        // The label is clicked while Form7 itself is closed; Form33 still opens and writes to
        // Edit4.
        Form7->Label11->Click();
        EXPECT_EQ(opened, (Items{"", "", "500", ""}));
        EXPECT_EQ(boxesSince(boxes), c.refusal ? Items{c.refusal} : Items{});
        EXPECT_EQ(Form7->Edit4->Text(), c.refusal ? "60" : c.density);
    }
    EXPECT_EQ(Form7->Label11->Cursor(), forms::TCursor::crHandPoint);
}

}  // namespace
