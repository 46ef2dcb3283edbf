/*
 * Checks item_dialog::passes on a small form with three edit fields: the checks run in order, and
 * the first that fails ends the run, with its focus and its box if it has them. Each case fills
 * the fields, queues the answers and compares the result, the boxes and the focus.
 */
#include "windows/settings/item_dialog.h"

#include "forms/layout.h"
#include "forms/std_controls.h"
#include "support/app_fixture.h"

#include <string>
#include <vector>

namespace {

class TCheckForm : public forms::TForm {
public:
    explicit TCheckForm(forms::TComponent* owner) : forms::TForm(owner, "TCheckForm", "CheckForm") {
        const forms::layout::Builder ui(*this);
        Edit1 = ui.edit(this, "Edit1", 8, 8, 100);
        Edit2 = ui.edit(this, "Edit2", 8, 36, 100);
        Edit3 = ui.edit(this, "Edit3", 8, 64, 100);
    }
    forms::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
};

class ItemDialogChecksTest : public testing_support::AppFixture {
protected:
    ItemDialogChecksTest() { host().setAutoOk(true); }
};

TEST_F(ItemDialogChecksTest, TheFirstFailingCheckFocusesItsFieldShowsItsBoxAndStopsTheRest) {
    struct Case {
        const char* name;
        const char* cost;
        std::vector<int> answers;
        bool passes;
        std::vector<std::string> boxes;
        const char* focused;  // "" for no focus given
    };
    // A cost of "0" raises no question, unlike "0.00"; the silent last check alone stops it.
    const Case cases[] = {
        // A check before a question stops it from being asked.
        {"", "0.00", {}, false, {"Invalid Input for Name"}, "Edit1"},
        {"Ink", "0.00", {forms::mrNo}, false, {"Zero?"}, "Edit2"},
        // A Yes lets the checks after the question run; the silent check fails without a box.
        {"Ink", "0.00", {forms::mrYes}, false, {"Zero?"}, ""},
        {"Ink", "0", {}, false, {}, ""},
        {"Ink", "5", {}, true, {}, ""},
    };
    TCheckForm* form = createForm<TCheckForm>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.cost);
        // Edit3 belongs to no check, so focus still on it means that none was given. An earlier
        // case may have moved it.
        form->setActiveControl(form->Edit3);
        form->Edit1->setText(c.name);
        form->Edit2->setText(c.cost);
        for (int a : c.answers) host().answer(a);
        bool passes = false;
        // Conditions in the list are evaluated before the first check runs.
        const std::vector<std::string> boxes = host().boxTextsDuring([&] {
            passes = item_dialog::passes({
                {form->Edit1, !form->Edit1->Text().empty(), "Invalid Input for Name"},
                item_dialog::zeroQuestion(*form->Edit2, "Zero?", form->Edit2),
                {nullptr, form->Edit2->Text() != "0.00" && form->Edit2->Text() != "0", ""},
            });
        });
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(boxes, c.boxes);
        // An answer left over would mean that an expected question was never asked.
        EXPECT_TRUE(host().allAnswersUsed());
        EXPECT_EQ(form->ActiveControl()->Name(), *c.focused ? c.focused : "Edit3");
    }
}

}  // namespace
