/*
 * Drives Form35, the modal dialog behind three Form4 buttons, which edits either the ten shipping
 * destinations or the cost or weight thresholds. A test seeds the captions of Form4's labels, then
 * openWith sets the pricing method, clicks the opener and runs the test's script while the dialog
 * is modal. The dialog's boxes are filled from those labels and written back only by OK, so the
 * captions are read again once the click has returned. Form4 and Form35 are shared globals, and
 * captions set for one opening carry over to the next within a test.
 */
#include "windows/settings/form35.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "startup/startup_fixture.h"
#include "windows/settings/form4.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class ShippingDialogTest : public startup_test::StartupTest {
protected:
    ShippingDialogTest() {
        host->setAutoOk(true);
        // Fixes the measurement system, so that an expected text with a unit in it, such as "5 Kg
        // + ", does not hang on the loaded setting.
        Form4->ComboBox32->setText("Metric");
    }

    // Finds a label by its component name. The cast gives null for a number that names no label,
    // and the callers dereference the result unchecked, so they must pass numbers that exist.
    static forms::TLabel* label(int number) {
        return dynamic_cast<forms::TLabel*>(Form4->FindComponent("Label" + std::to_string(number)));
    }
    // Rows 1 to 5 are Label102 to Label106 and rows 6 to 10 are Label108 to Label112. Label107 is
    // stepped over, hence the two offsets.
    static forms::TLabel* destination(int row) { return label(row <= 5 ? 101 + row : 102 + row); }
    // Thresholds 1 to 9 are Label117 to Label125.
    static forms::TLabel* costThreshold(int k) { return label(116 + k); }
    // Thresholds 1 to 9 are Label126 to Label134, directly after the cost labels.
    static forms::TLabel* weightThreshold(int k) { return label(125 + k); }

    // Opens the dialog with the tab's button under a method that enables it, runs the script while
    // the dialog shows, and closes it with Cancel when the script left it open. Returns whether it
    // closed with OK.
    bool openWith(forms::TButton* opener, const std::function<void(TForm35&)>& script) {
        Form4->ComboBox35->setText(opener == Form4->Button63   ? "Destination"
                                   : opener == Form4->Button82 ? "Cost"
                                                               : "Weight");
        // Must follow the change of method, because the opener is only usable under the method it
        // belongs to.
        Form4->refresh();
        bool ok = false;
        // Registered before the click, which returns only when the dialog has closed. The handler
        // holds references to this call's locals, so it has to run inside that click.
        host->onModal("Form35", [&](forms::TForm&) {
            script(*Form35);
            // A script whose OK was refused also ends here, with the result still at mrNone.
            // Cancel then ends the modal state, and ok stays false.
            if (Form35->ModalResult() == forms::mrNone) Form35->Button2->userClick();
            ok = Form35->ModalResult() == forms::mrOk;
        });
        opener->userClick();
        return ok;
    }
    // Types into all ten boxes and blanks those past the end of the list: {"London", "", "Paris"}
    // leaves box 2 and boxes 4 to 10 empty. Boxes count from 1, the vector from 0.
    static void fill(TForm35& d, const std::vector<std::string>& values) {
        for (int k = 1; k <= 10; ++k) d.box(k)->userSetText(k <= static_cast<int>(values.size()) ? values[k - 1] : "");
    }
};

TEST_F(ShippingDialogTest, EachButtonOpensTheDialogInItsMode) {
    struct Case {
        forms::TButton* TForm4::*opener;
        std::string caption;
        bool box9;
        int height, okTop, cancelTop;
        std::string line1, line2;
        bool weightNote;
        int boxWidth, labelLeft, buttonLeft, width;
    };
    // Both threshold modes share one layout. Without the row of boxes 9 and 10 the dialog is 48
    // lower (292 to 244) and its buttons move up by the same 48; the narrower boxes take 60 off
    // the width (331 to 271) and off the left edges.
    const Case cases[] = {
        {&TForm4::Button63, "Shipping Destinations", true, 292, 184, 216, "Please enter the Shipping",
         "Destinations in the boxes", false, 137, 192, 224, 331},
        {&TForm4::Button82, "Cost Thresholds", false, 244, 136, 168, "Please enter the Cost", "Thresholds in the boxes",
         false, 77, 132, 164, 271},
        {&TForm4::Button83, "Weight Thresholds", false, 244, 136, 168, "Please enter the Weight",
         "Thresholds in the boxes", true, 77, 132, 164, 271},
    };
    // The letter in front of each number shows which set of labels a box was filled from.
    for (int k = 1; k <= 10; ++k) destination(k)->setCaption("D" + std::to_string(k));
    for (int k = 1; k <= 9; ++k) costThreshold(k)->setCaption("C" + std::to_string(k));
    for (int k = 1; k <= 9; ++k) weightThreshold(k)->setCaption("W" + std::to_string(k));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Cleared on each pass, so that the true seen inside the script comes from this click and
        // not from the pass before.
        startup::run().SettingsChanged = false;
        openWith(Form4->*c.opener, [&](TForm35& d) {
            EXPECT_TRUE(startup::run().SettingsChanged);
            EXPECT_EQ(d.Caption(), c.caption);
            EXPECT_EQ(d.Edit9->Visible(), c.box9);
            EXPECT_EQ(d.Label9->Visible(), c.box9);
            EXPECT_EQ(d.Edit10->Visible(), c.box9);
            EXPECT_EQ(d.Height(), c.height);
            EXPECT_EQ(d.Button1->Top(), c.okTop);
            EXPECT_EQ(d.Button2->Top(), c.cancelTop);
            EXPECT_EQ(d.Label11->Caption(), c.line1);
            EXPECT_EQ(d.Label12->Caption(), c.line2);
            EXPECT_EQ(d.Label14->Visible(), c.weightNote);
            EXPECT_EQ(d.Label15->Visible(), c.weightNote);
            EXPECT_EQ(d.Edit3->Width(), c.boxWidth);
            EXPECT_EQ(d.Label12->Left(), c.labelLeft);
            EXPECT_EQ(d.Label15->Left(), c.labelLeft);
            EXPECT_EQ(d.Button2->Left(), c.buttonLeft);
            EXPECT_EQ(d.Width(), c.width);
            // The opener's own filling of box 1 must not count as an edit by the user.
            EXPECT_FALSE(d.FirstBoxEdited);
            // "Shipping Destinations" begins with S but its labels were seeded with D; the other
            // two captions begin with their own seed letter.
            const std::string letter = c.caption.substr(0, 1) == "S" ? "D" : c.caption.substr(0, 1);
            EXPECT_EQ(d.Edit1->Text(), letter + "1");
            // Box 9 is filled in every mode, also where it is hidden.
            EXPECT_EQ(d.Edit9->Text(), letter + "9");
            // Cancel writes nothing back.
            d.Edit1->userSetText("changed");
        });
        // Cancel does not take the flag back: opening the dialog is enough to mark the settings as
        // changed.
        EXPECT_TRUE(startup::run().SettingsChanged);
    }
    EXPECT_EQ(destination(1)->Caption(), "D1");
    EXPECT_EQ(costThreshold(1)->Caption(), "C1");
    EXPECT_EQ(weightThreshold(1)->Caption(), "W1");
}

TEST_F(ShippingDialogTest, OkRefusesAGapBeforeAFilledBoxAndAThresholdThatIsNoNumber) {
    struct Case {
        forms::TButton* TForm4::*opener;
        std::vector<std::string> boxes;
        std::string message;  // empty: accepted
        int focused;
    };
    // Blank boxes at the end are fine, a blank before a filled box is not. The gap is looked for
    // before the numbers are: {"x", "5", "", "7"} is refused for box 3, not for the "x" in box 1.
    // Thresholds need not rise, as {"10", "5"} passes, and "8,5" with a comma is no number.
    const Case cases[] = {
        {&TForm4::Button63, {"London", "", "Paris"}, "Invalid Input for Destination 2", 2},
        {&TForm4::Button63, {}, "", 0},
        {&TForm4::Button63, {"A", "B", "C", "D", "E", "F", "G", "H", "", "J"}, "Invalid Input for Destination 9", 9},
        {&TForm4::Button82, {"", "5"}, "Invalid Input for Cost 1", 1},
        {&TForm4::Button83, {"5", "ten"}, "Invalid Input for Weight 2", 2},
        {&TForm4::Button82, {"x", "5", "", "7"}, "Invalid Input for Cost 3", 3},
        {&TForm4::Button82, {"10", "5"}, "", 0},
        {&TForm4::Button83, {"1", "2", "3", "4", "5", "6", "7", "8,5"}, "Invalid Input for Weight 8", 8},
        // Boxes 9 and 10 are not tested in the threshold modes.
        {&TForm4::Button83, {"1", "", "", "", "", "", "", "", "abc", "x"}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.empty() ? "accepted" : c.message);
        // Counted before the dialog opens, so that a refusal can be shown to add exactly one
        // message and an accepted OK none.
        const std::size_t boxes = host->boxes().size();
        const bool ok = openWith(Form4->*c.opener, [&](TForm35& d) {
            fill(d, c.boxes);
            d.Button1->userClick();
            // An accepted case has focused at 0, which names no box and would index the vector at
            // -1 below.
            if (c.message.empty()) return;
            EXPECT_EQ(d.ModalResult(), forms::mrNone);
            EXPECT_EQ(d.ActiveControl(), d.box(c.focused));
            EXPECT_EQ(d.box(c.focused)->Text(), c.boxes[c.focused - 1]);
        });
        EXPECT_EQ(ok, c.message.empty());
        if (c.message.empty()) {
            EXPECT_EQ(host->boxes().size(), boxes);
        } else {
            ASSERT_EQ(host->boxes().size(), boxes + 1);
            EXPECT_EQ(host->boxes().back().request.text, c.message);
        }
    }
}

TEST_F(ShippingDialogTest, OkWritesTheBoxesBackAndLaysTheTabOutAgain) {
    weightThreshold(9)->setCaption("99");
    // Box 9 is hidden in this mode and carries threshold 9 through.
    EXPECT_TRUE(openWith(Form4->Button83, [](TForm35& d) {
        // Sets boxes 1 to 8 only. The fill helper would blank box 9 too and so wipe the threshold
        // that has to survive.
        for (int k = 1; k <= 8; ++k) d.box(k)->userSetText(k == 1 ? "10" : k == 2 ? "5" : "");
        d.Button1->userClick();
    }));
    EXPECT_EQ(weightThreshold(1)->Caption(), "10");
    EXPECT_EQ(weightThreshold(2)->Caption(), "5");
    EXPECT_EQ(weightThreshold(3)->Caption(), "");
    EXPECT_EQ(weightThreshold(9)->Caption(), "99");
    // Form4's label is rebuilt from threshold 2, the last one filled, and carries its unit.
    EXPECT_EQ(Form4->Label95->Caption(), "5 Kg + ");

    openWith(Form4->Button63, [](TForm35& d) {
        fill(d, {"Local", "North", "", ""});
        d.Button1->userClick();
    });
    EXPECT_EQ(destination(1)->Caption(), "Local");
    EXPECT_EQ(destination(2)->Caption(), "North");
    EXPECT_TRUE(destination(2)->Visible());
    EXPECT_FALSE(destination(3)->Visible());
}

// An entirely empty set has no gap, so OK accepts it, and the tab's new layout then hides each
// destination label together with the first price cell of its row.
TEST_F(ShippingDialogTest, AllTenDestinationsEmptyHideEveryRowOfTheTable) {
    destination(1)->setCaption("Local");
    openWith(Form4->Button63, [](TForm35& d) {
        fill(d, {});
        d.Button1->userClick();
    });
    for (int r = 1; r <= 10; ++r) {
        EXPECT_FALSE(destination(r)->Visible()) << r;
        EXPECT_FALSE(Form4->priceCell(r, 1)->Visible()) << r;
    }
}

TEST_F(ShippingDialogTest, CourierCompaniesFollowTheFirstDestinationOnlyWhenTheUserChangedIt) {
    // The three lists run in parallel by index: company, delivery kind and destination. "Van Co"
    // is no courier and has "N.A." as its destination, so a rename must pass it by.
    const auto setCompanies = [] {
        Form4->ListBox27->Items().Assign(std::vector<std::string>{"Swift", "Van Co", "Fast"});
        Form4->ListBox27a->Items().Assign(
            std::vector<std::string>{"Ship by Courier", "Other Delivery", "Ship by Courier"});
        Form4->ListBox27c->Items().Assign(std::vector<std::string>{"Local", "N.A.", "Local"});
    };
    destination(1)->setCaption("Local");
    destination(2)->setCaption("North");

    setCompanies();
    Form35->Edit1->setText("left over");  // the opener's filling changes box 1 and must not count
    openWith(Form4->Button63, [](TForm35& d) { d.Button1->userClick(); });
    EXPECT_EQ(Form4->ListBox27c->Items().items(), (std::vector<std::string>{"Local", "N.A.", "Local"}));

    // The companies are not set again between the openings, so this one also shows that renaming
    // destination 2 leaves destinations naming "Local" as they were.
    openWith(Form4->Button63, [](TForm35& d) {
        d.Edit2->userSetText("South");
        d.Button1->userClick();
    });
    EXPECT_EQ(Form4->ListBox27c->Items().items(), (std::vector<std::string>{"Local", "N.A.", "Local"}));

    // Typing in box 1 is what carries the rename over: both "Local" entries become "City", and
    // "N.A." stays.
    openWith(Form4->Button63, [](TForm35& d) {
        d.Edit1->userSetText("City");
        d.Button1->userClick();
    });
    EXPECT_EQ(destination(1)->Caption(), "City");
    EXPECT_EQ(Form4->ListBox27c->Items().items(), (std::vector<std::string>{"City", "N.A.", "City"}));
}

}  // namespace
