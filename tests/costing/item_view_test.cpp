/*
 * Checks that the view classes hand out the editor windows' own controls, looked up by name or by
 * role. RunDetailsView is compared with Form2, GuidedView with Form48 and InkDetailsView with
 * Form32, mostly by address, so a copy or the same-named control of another window would fail.
 * Refused lookups follow, then values read and written through a view.
 */
#include "costing/item_view.h"

#include "costing_fixture.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace costing_test {
namespace {

using costing::GuidedView;
using costing::InkDetailsView;
using costing::RunDetailsView;

using ItemViewTest = CostingTest;

// A name finds the control the window holds under it, in the editor asked; letter case is ignored
// only where no control has the exact spelling.
TEST_F(ItemViewTest, ANameFindsTheEditorsOwnControl) {
    EXPECT_EQ(&RunDetailsView().comboBox("ComboBox41"), Form2->ComboBox41);
    EXPECT_EQ(&GuidedView().comboBox("ComboBox41"), Form48->ComboBox41);
    EXPECT_EQ(RunDetailsView().find("combobox41"), Form2->ComboBox41);
    EXPECT_EQ(RunDetailsView().find("Combobox4"), Form2->Combobox4);
    EXPECT_EQ(&RunDetailsView().label("Label248"), Form2->Label248);
    EXPECT_EQ(&RunDetailsView().page("TabSheet6"), Form2->TabSheet6);
    EXPECT_EQ(&RunDetailsView().automaticCosting(true), Form2->RadioButton1);
    EXPECT_EQ(&GuidedView().automaticCosting(false), Form48->RadioButton7);
    EXPECT_EQ(&RunDetailsView().window(), Form2);
}

// A control that is not there, or not of the type asked, is a programming error; find() alone
// answers nullptr.
TEST_F(ItemViewTest, AMissingOrMistypedControlIsRefused) {
    EXPECT_EQ(RunDetailsView().find("NoSuchControl"), nullptr);
    EXPECT_EQ(RunDetailsView().find(""), nullptr);
    EXPECT_THROW(RunDetailsView().control("NoSuchControl"), std::logic_error);
    // ComboBox41 does exist in this window, so the refusal comes from its type and not from its
    // name.
    EXPECT_THROW(RunDetailsView().edit("ComboBox41"), std::logic_error);
    EXPECT_THROW(GuidedView().label("ComboBox2"), std::logic_error);
    // Both parts are counted from 1, so 0 is no mix colour, and 4 lies past the last outwork line.
    // std::out_of_range derives from std::logic_error; these two calls must throw the narrower
    // type.
    EXPECT_THROW(RunDetailsView().outworkLine(4), std::out_of_range);
    EXPECT_THROW(InkDetailsView().mixColour(0), std::out_of_range);
}

TEST_F(ItemViewTest, NamedPartsAreTheWindowsControls) {
    const RunDetailsView editor;
    const RunDetailsView::OutworkLine second = editor.outworkLine(2);
    EXPECT_EQ(second.company, Form2->ComboBox53);
    EXPECT_EQ(second.operation, Form2->Edit24);
    // Arrays inside a part are counted from 0, unlike the line number: runs[2] is the third run.
    EXPECT_EQ(second.runs[2], Form2->Edit31);
    EXPECT_EQ(second.job, Form2->Edit33);
    EXPECT_EQ(&editor.runPrice('e'), Form2->Edit9);
    EXPECT_EQ(&editor.runPrice('c'), Form2->Edit8);
    EXPECT_EQ(editor.notes()[6], Form2->memo7);
    EXPECT_EQ(&InkDetailsView().predefinedColour(), Form32->ComboBox5);
    EXPECT_EQ(&InkDetailsView().mixColour(4), Form32->ComboBox4);

    EXPECT_EQ(editor.coverage(), Form2->SpinEdit1->Value());
    // The setters can be called on a const view because the state lives in Form2, where the next
    // two checks read it.
    editor.setItemChanged(true);
    editor.setCurrentSlotNumber(8);
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_EQ(Form2->CurrentSlotNumber, 8);
}

}  // namespace
}  // namespace costing_test
