/*
 * Drives the roll editor Form59, opened by Button100 to add and Button101 to edit, and the
 * calculator Form60 that its Label11 opens. A test registers what happens inside the dialog with
 * media, then clicks the button; on OK the roll goes into ListBox32 and its columns, into the
 * combos of four windows and into the grid in Form9. Registration has to come before the click,
 * since the dialog runs inside it. Message boxes pile up in host over a whole test, so checks look
 * at those added since a remembered count.
 */
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "list_items.h"
#include "startup/cost_tables.h"
#include "startup/run_state.h"
#include "startup/startup_fixture.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form59.h"
#include "windows/settings/form60.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using settings_test::gridRow;
using settings_test::items;
using settings_test::Items;

// One roll, "Paper, 914mm x 45m", the default of both windows and listed in both item editors.
class MediaDialogTest : public startup_test::StartupTest {
protected:
    // ListBox32 holds the full names and ListBox32a to ListBox32e the type, width, length, cost
    // and density, all at the same index, so every list needs one entry for each roll. The lists
    // are filled before the cost tables are built.
    MediaDialogTest() {
        TForm4& f = *Form4;
        f.ComboBox32->setText("Metric");
        f.ListBox32->Items().Assign(Items{"Paper, 914mm x 45m"});
        f.ListBox32a->Items().Assign(Items{"Paper"});
        f.ListBox32b->Items().Assign(Items{"914"});
        f.ListBox32c->Items().Assign(Items{"45"});
        f.ListBox32d->Items().Assign(Items{"60.00"});
        f.ListBox32e->Items().Assign(Items{"120"});
        f.ComboBox54->setText("Paper, 914mm x 45m");
        startup::buildCostTables();
        f.ComboBox54->Items().Assign(f.ListBox32->Items());
        Form9->ComboBox13->setText("Paper, 914mm x 45m");
        Form2->ComboBox70->Items().Assign(f.ListBox32->Items());
        Form48->ComboBox70->Items().Assign(f.ListBox32->Items());
        host->setAutoOk(true);
        startup::run().SettingsChanged = false;
    }

    // Type, width, length, cost, density typed, then OK; a refused dialog is then cancelled.
    void media(const Items& fields, std::function<void(TForm59&)> more = {}) {
        // Both arguments are captured by value because the handler runs at the later button click,
        // when media has already returned.
        host->onModal("Form59", [fields, more](forms::TForm&) {
            TForm59& d = *Form59;
            // The cost sits in Edit5 and the density in Edit3, so the array follows the order of
            // the fields and not the control numbers. With no fields given, nothing is typed.
            forms::TEdit* edits[] = {d.Edit1, d.Edit2, d.Edit4, d.Edit5, d.Edit3};
            for (std::size_t k = 0; k < fields.size(); ++k) edits[k]->userSetText(fields[k]);
            if (more) more(d);
            // ModalResult stays mrNone while the dialog is open. OK is skipped if the extra step
            // has already closed it, and Cancel follows a refused OK, so the dialog does not stay
            // open.
            if (d.ModalResult() == forms::mrNone) d.Button1->Click();
            if (d.ModalResult() == forms::mrNone) d.Button2->Click();
        });
    }
    Items boxesSince(std::size_t first) const {
        Items out;
        for (std::size_t i = first; i < host->boxes().size(); ++i) out.push_back(host->boxes()[i].request.text);
        return out;
    }
};

TEST_F(MediaDialogTest, ANewRollIsNamedByTheMeasurementSystemAndReachesBothWindowsAndBothEditors) {
    const struct {
        const char* system;
        const char* name;
        Items row;
    } cases[] = {
        {"Metric", "Vinyl, 1370mm x 50m", {"Vinyl", "1370mm", "50m", "120.00", "440gsm"}},
        {"Imperial", "Vinyl, 1370\" x 50'", {"Vinyl", "1370\"", "50'", "120.00", "440gsm"}},
    };
    // Counts the roll set up by the fixture. Row 0 of the grid is not a roll, so the second roll,
    // at list index 1, is in row 2.
    int count = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        Form4->ComboBox32->setText(c.system);
        media({"Vinyl", "1370", "50", "120", "440"});
        Form4->Button100->Click();
        ++count;
        EXPECT_EQ(Form59->Caption(), "Add Wide Format Media");
        EXPECT_EQ(Form59->Edit5->Text(), "120.00");
        EXPECT_EQ(items(Form4->ListBox32).back(), c.name);
        // The columns keep bare numbers, without the units shown in the name and the grid; only
        // the cost is reformatted, from 120 to 120.00.
        EXPECT_EQ(
            (Items{items(Form4->ListBox32a).back(), items(Form4->ListBox32b).back(), items(Form4->ListBox32c).back(),
                   items(Form4->ListBox32d).back(), items(Form4->ListBox32e).back()}),
            (Items{"Vinyl", "1370", "50", "120.00", "440"}));
        for (const forms::TComboBox* combo :
             {Form4->ComboBox54, Form9->ComboBox13, Form2->ComboBox70, Form48->ComboBox70})
            EXPECT_EQ(items(combo), items(Form4->ListBox32)) << combo->Name();
        EXPECT_EQ(gridRow(Form9->StringGrid13, count, 5), c.row);
        EXPECT_EQ(Form4->ListBox32->Items().Count(), count);
    }
    EXPECT_EQ(Form4->ComboBox54->Text(), "Paper, 914mm x 45m");
    EXPECT_TRUE(startup::run().SettingsChanged);
}

TEST_F(MediaDialogTest, TheMediaDialogChecksItsFieldsInOrder) {
    // Zero is judged by its text: a width of 0.00 is refused and 0 is stored, while a cost or
    // density of 0.00 raises a question and 0 raises none. A comma is not taken as a decimal
    // point, so 12,0 is an invalid cost.
    const struct {
        Items fields;
        Items boxes;
        bool stored;
    } cases[] = {
        {{"", "1370", "50", "120", "440"}, {"Invalid Input for Media Type"}, false},
        {{"Vi\r\nnyl", "1370", "50", "120", "440"}, {"Invalid Input for Media Type"}, false},
        {{"Vinyl", "0.00", "50", "120", "440"}, {"Invalid Input for Roll Width"}, false},
        {{"Vinyl", "0", "50", "120", "440"}, {}, true},
        {{"Vinyl", "1370", "", "120", "440"}, {"Invalid Input for Roll Length"}, false},
        {{"Vinyl", "1370", "0.00", "120", "440"}, {"Invalid Input for Roll Length"}, false},
        {{"Vinyl", "1370", "50", "12,0", "440"}, {"Invalid Input for Cost of Roll"}, false},
        {{"Vinyl", "1370", "50", "120", ""}, {"Invalid Input for Density"}, false},
        {{"Vinyl", "1370", "50", "0.00", "440"},
         {"You currently have a Cost of Roll of 0.00. Is this correct?"},
         false},
        {{"Vinyl", "1370", "50", "120", "0.00"},
         {"You currently have a Roll Density of 0.00. Is this correct?"},
         false},
        {{"Vinyl", "1370", "50", "0", "0"}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields[0] + "/" + c.fields[1] + "/" + c.fields[2] + "/" + c.fields[3] + "/" + c.fields[4]);
        const int before = Form4->ListBox32->Items().Count();
        const std::size_t first = host->boxes().size();
        // The question cases get No, which keeps the dialog open until media cancels it, so
        // nothing is stored. The answer is queued before the click that raises the box.
        if (!c.boxes.empty() && c.boxes[0].rfind("You currently", 0) == 0) host->answer(forms::mrNo);
        media(c.fields);
        Form4->Button100->Click();
        EXPECT_EQ(boxesSince(first), c.boxes);
        EXPECT_EQ(Form4->ListBox32->Items().Count(), before + (c.stored ? 1 : 0));
    }
    EXPECT_TRUE(host->allAnswersUsed());
}

TEST_F(MediaDialogTest, EditingTheDefaultRollChangesOnlyCostAndDensityAndKeepsItTheDefault) {
    Form4->ListBox32->setItemIndex(0);
    // No fields are passed, because an edit disables the three that make up the name; only the
    // cost is typed, and the density stays 120.
    media({}, [](TForm59& d) {
        EXPECT_EQ(d.Caption(), "Edit Wide Format Media");
        EXPECT_FALSE(d.Edit1->Enabled());
        EXPECT_FALSE(d.Edit2->Enabled());
        EXPECT_FALSE(d.Edit4->Enabled());
        EXPECT_EQ(d.DefaultMarker()->Caption(), "Paper, 914mm x 45m");
        d.Edit5->userSetText("65");
    });
    Form4->Button101->Click();
    EXPECT_EQ(Form4->ListBox32d->Items()[0], "65.00");
    EXPECT_EQ(gridRow(Form9->StringGrid13, 1, 5), (Items{"Paper", "914mm", "45m", "65.00", "120gsm"}));
    EXPECT_EQ(Form4->ComboBox54->Text(), "Paper, 914mm x 45m");
    EXPECT_EQ(Form9->ComboBox13->Text(), "Paper, 914mm x 45m");
    EXPECT_EQ(Form4->ListBox32->Items().Count(), 1);

    Form4->ListBox32->setItemIndex(-1);
    Form4->Button101->Click();
    EXPECT_EQ(host->boxes().back().request.text, "Please select an item to edit.");

    // Leaving "Add Item..." copies the default into the Cost Details window.
    Form4->ComboBox54->setText("Other");
    Form4->Button100->SetFocus();
    Form4->Button101->SetFocus();
    EXPECT_EQ(Form9->ComboBox13->Text(), "Other");
    EXPECT_TRUE(startup::run().SettingsChanged);
}

TEST_F(MediaDialogTest, TheCalculatorTurnsMilOuncesOrTheRollWeightIntoWholeGrams) {
    // 20 kg over 1.37 m by 50 m, or 68.5 square metres, is 291.97 and rounds to 292. 30 lb is
    // about 13608 g, and 54 inches by 150 feet about 62.7 square metres, giving 217. 10 oz/yd2
    // times about 33.9 gives 339. With all inputs empty the result is 0, and a refusal leaves the
    // typed 440.
    const struct {
        const char* system;
        Items inputs;  // mil, oz/yd2, weight, unit
        const char* width;
        const char* length;
        const char* density;
        const char* refusal;
    } cases[] = {
        {"Metric", {"4", "", "", "Kg"}, "1370", "50", "110", nullptr},
        {"Metric", {"", "10", "", "Kg"}, "1370", "50", "339", nullptr},
        {"Metric", {"", "", "20", "Kg"}, "1370", "50", "292", nullptr},
        {"Imperial", {"", "", "30", "lb"}, "54", "150", "217", nullptr},
        {"Metric", {"", "", "", "Kg"}, "1370", "50", "0", nullptr},
        {"Metric", {"abc", "", "", "Kg"}, "1370", "50", "440", "Invalid Input for Mil"},
        {"Metric", {"", "x", "", "Kg"}, "1370", "50", "440", "Invalid Input for oz/yd"},
        {"Metric", {"", "", "20", "Kg"}, "0", "50", "440", "Invalid Input for Weight of Roll"},
        {"Metric", {"", "", "20", "Kg"}, "", "50", "440", "Invalid Input for Weight of Roll"},
        {"Metric", {"", "", "20", "Kg"}, "1370", "long", "440", "Invalid Input for Weight of Roll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " " + c.inputs[0] + "/" + c.inputs[1] + "/" + c.inputs[2]);
        Form4->ComboBox32->setText(c.system);
        const std::size_t first = host->boxes().size();
        // Registered first but runs last: the click on Button100 opens Form59, whose handler
        // clicks Label11, which opens Form60.
        host->onModal("Form60", [&c](forms::TForm&) {
            TForm60& k = *Form60;
            // setText fills the fields without a key press, which would empty the other two.
            k.Edit1->setText(c.inputs[0]);
            k.Edit2->setText(c.inputs[1]);
            k.Edit3->setText(c.inputs[2]);
            k.ComboBox1->userSetText(c.inputs[3]);
            k.Button1->Click();
            if (k.ModalResult() == forms::mrNone) k.Button2->Click();
        });
        media({"Vinyl", c.width, c.length, "120", "440"}, [&c](TForm59& d) {
            d.Label11->Click();
            EXPECT_EQ(d.Edit3->Text(), c.density);
            // Cancelled, so no case adds a roll; media then finds the dialog closed and skips OK.
            d.Button2->Click();
        });
        Form4->Button100->Click();
        EXPECT_EQ(boxesSince(first), c.refusal ? Items{c.refusal} : Items{});
    }
    EXPECT_EQ(Form59->Label11->Cursor(), forms::TCursor::crHandPoint);
}

TEST_F(MediaDialogTest, AKeyInOneCalculatorFieldEmptiesTheOtherTwo) {
    TForm60& k = *Form60;
    const struct {
        forms::TEdit* typed;
        Items after;
    } cases[] = {
        {k.Edit1, {"15", "", ""}},
        {k.Edit2, {"", "25", ""}},
        {k.Edit3, {"", "", "35"}},
    };
    for (const auto& c : cases) {
        k.Edit1->setText("1");
        k.Edit2->setText("2");
        k.Edit3->setText("3");
        c.typed->SetFocus();
        // The key press is what empties the other two fields. It does not insert the digit, so the
        // text is extended separately, from 1 to 15.
        c.typed->userKeyPress('5');
        c.typed->userSetText(c.typed->Text() + "5");
        EXPECT_EQ((Items{k.Edit1->Text(), k.Edit2->Text(), k.Edit3->Text()}), c.after) << c.typed->Name();
    }
}

}  // namespace
