/*
 * Exercises the dialog that builds a size text from a description, a length, a width and a unit,
 * and delivers it to whoever asked. On Form2, Button22 asks for ComboBox48 and Button21 for
 * ComboBox22, and the boxes of the same names on Form48 get the text too; openFor() with "3" or
 * "4" adds it to lists of Form4. type() comes before the click or the openFor() call, because it
 * just registers what the user will do in the showing. It leaves what it saw in opened and
 * focusAtOk.
 */
#include "windows/run/form51.h"
#include "forms/application.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/jobs_fixture.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A new sheet whose Quote 1 is open in the Run Details window, its final product size "A4" and
// its bleeds 0.
class CustomSizeTest : public jobs_test::JobsTest {
protected:
    CustomSizeTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
        jobs::loadSlot(1);
        Form1->RunEditorShown = true;
        forms::Screen->setActiveForm(Form2);
        for (forms::TEdit* e : {Form2->Edit171, Form2->Edit172, Form2->Edit173, Form2->Edit174}) e->setText("0");
        Form2->ComboBox48->setText("A4");
        Form48->ComboBox48->setText("A4");
        // Cleared last, so that setting up the bleeds and sizes cannot leave the flag on; two
        // tests read it.
        Form2->ItemChanged = false;
        // The size handlers offer the new automatic quantities; the tests keep the old ones.
        host->onBox = [this](const forms::MessageRequest& r) {
            // Yes/no boxes get a No here; the rest are left to setAutoOk().
            if (r.buttons == forms::mbYesNo) host->answer(forms::mrNo);
        };
    }

    // The user types into the dialog and presses OK; a refused size is then cancelled. What the
    // dialog showed when it opened is kept.
    void type(const char* description, const char* length, const char* width, bool inches) {
        // The texts are captured as pointers, so they must live until the showing; string literals
        // do.
        host->onModal("Form51", [=, this](forms::TForm&) {
            opened = {Form51->Caption(),     Form51->Label1->Caption(),
                      Form51->Edit1->Text(), Form51->Edit2->Text(),
                      Form51->Edit3->Text(), Form51->RadioButton2->Checked() ? "Inches" : "Millimeters"};
            Form51->Edit1->userSetText(description);
            Form51->Edit2->userSetText(length);
            Form51->Edit3->userSetText(width);
            (inches ? Form51->RadioButton2 : Form51->RadioButton1)->userCheck();
            Form51->Button1->Click();
            // Read before Button2 is clicked, to catch where the refusal put the focus.
            focusAtOk = Form51->ActiveControl() ? Form51->ActiveControl()->Name() : "";
            // mrNone means that OK was refused and the dialog is still open; the Cancel ends the
            // showing.
            if (Form51->ModalResult() == forms::mrNone) Form51->Button2->Click();
        });
    }

    std::vector<std::string> opened;
    std::string focusAtOk;
};

TEST_F(CustomSizeTest, TheSizeIsBuiltAsTypedOrRefusedWithTheFieldFocused) {
    struct Case {
        const char* description;
        const char* length;
        const char* width;
        bool inches;
        const char* delivered;  // nullptr: refused
        const char* message;
        const char* focused;
    };
    // With a description the size stands in parentheses after it, without one it stands bare.
    // Millimetres end in mm and inches in a double quote. The numbers stay as typed, so 210.0 is
    // not shortened to 210. Empty, non-numeric, negative and zero values are refused, as is a
    // number with a letter behind it.
    const Case cases[] = {
        {"Poster", "420", "594", false, "Poster(420x594mm)", nullptr, nullptr},
        {"", "8.5", "11", true, "8.5x11\"", nullptr, nullptr},
        {"A", "210.0", "297", false, "A(210.0x297mm)", nullptr, nullptr},
        {"", "", "297", false, nullptr, "Invalid Input for Length", "Edit2"},
        {"", "abc", "297", false, nullptr, "Invalid Input for Length", "Edit2"},
        {"", "-5", "297", false, nullptr, "Invalid Input for Length", "Edit2"},
        {"", "210", "0", false, nullptr, "Invalid Input for Width", "Edit3"},
        {"", "210", "1x", false, nullptr, "Invalid Input for Width", "Edit3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + " x " + c.width);
        // Back to A4 in both boxes, so that a refused row has to show A4 and not the text
        // delivered by an earlier row.
        Form2->ComboBox48->setText("A4");
        Form48->ComboBox48->setText("A4");
        const std::size_t before = host->boxes().size();
        type(c.description, c.length, c.width, c.inches);
        Form2->Button22->Click();
        const std::string expected = c.delivered ? c.delivered : "A4";
        EXPECT_EQ(Form2->ComboBox48->Text(), expected);
        EXPECT_EQ(Form48->ComboBox48->Text(), expected);
        if (c.message) {
            // The count taken before the showing limits this to the current row: a refusal brings
            // up exactly one box.
            ASSERT_EQ(host->boxes().size(), before + 1);
            EXPECT_EQ(host->boxes().back().request.text, c.message);
            EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
            // Compared inside this branch because focused is null in the delivered rows, and a
            // string must not be compared with a null pointer.
            EXPECT_EQ(focusAtOk, c.focused);
        }
    }
}

TEST_F(CustomSizeTest, EachShowingStartsEmptyInTheUnitOfTheSettings) {
    Form4->ComboBox32->setText("Imperial");
    Form51->Edit2->setText("left over");
    // opened is filled before the unit is checked, so its last entry is the dialog's own choice
    // from Form4->ComboBox32 and not the inches argument passed here.
    type("", "8.5", "11", true);
    Form2->Button21->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{"Custom Size", "Custom Size Description:", "", "", "", "Inches"}));
    EXPECT_EQ(Form2->ComboBox22->Text(), "8.5x11\"");
    EXPECT_EQ(Form48->ComboBox22->Text(), "8.5x11\"");

    Form4->ComboBox32->setText("Metric");
    type("", "1", "1", false);
    Form2->Button22->Click();
    // The showing before this one ended with inches checked, so the unit has to be taken from the
    // settings again.
    EXPECT_EQ(opened.back(), "Millimeters");
}

TEST_F(CustomSizeTest, TheFinalSizeHandlerRunsAfterDelivery) {
    type("", "100", "50", false);
    // The constructor left ItemChanged off, so a true flag below comes from this delivery.
    Form2->Button22->Click();
    EXPECT_EQ(Form2->ComboBox48->Text(), "100x50mm");
    // The size handler marks the item changed once the size and the bleeds pass.
    EXPECT_TRUE(Form2->ItemChanged);
}

TEST_F(CustomSizeTest, CancelDeliversNothing) {
    host->onModal("Form51", [](forms::TForm&) {
        // Both values are valid, so it is the Cancel and not a refusal that stops the delivery.
        Form51->Edit2->userSetText("100");
        Form51->Edit3->userSetText("50");
        Form51->Button2->Click();
    });
    Form2->Button22->Click();
    EXPECT_EQ(Form2->ComboBox48->Text(), "A4");
    EXPECT_FALSE(Form2->ItemChanged);
}

TEST_F(CustomSizeTest, TheSettingsCodesAppendWithoutSelectingAndTheItemCodesPutTheCaptionBack) {
    forms::TComboBox* printedDefault = Form4->ComboBox13;
    forms::TComboBox* finishedDefault = Form4->ComboBox28;
    // The lists may hold entries of their own, so the count is taken first; it is also the index
    // that the new entry will get.
    const int listed = Form4->ListBox14->Items().Count();
    const std::string printedText = printedDefault->Text(), finishedText = finishedDefault->Text();
    type("Big", "1000", "700", false);
    // Code 3 adds the size at the end of ListBox14 and of both default boxes, whose chosen texts
    // must stay as they were.
    Form51->openFor("3");
    EXPECT_EQ(opened[0], "Add Size of Printed and Finished Sheet Detail");
    EXPECT_EQ(opened[1], "Size of Sheet:");
    ASSERT_EQ(Form4->ListBox14->Items().Count(), listed + 1);
    EXPECT_EQ(Form4->ListBox14->Items()[listed], "Big(1000x700mm)");
    EXPECT_EQ(printedDefault->Items()[printedDefault->Items().Count() - 1], "Big(1000x700mm)");
    EXPECT_EQ(finishedDefault->Items()[finishedDefault->Items().Count() - 1], "Big(1000x700mm)");
    EXPECT_EQ(printedDefault->Text(), printedText);
    EXPECT_EQ(finishedDefault->Text(), finishedText);

    type("", "500", "700", false);
    // Code 4 serves another pair, ListBox13 and ComboBox14.
    Form51->openFor("4");
    EXPECT_EQ(opened[0], "Add Stock/Film/Plate Size");
    EXPECT_EQ(Form4->ListBox13->Items()[Form4->ListBox13->Items().Count() - 1], "500x700mm");
    EXPECT_EQ(Form4->ComboBox14->Items()[Form4->ComboBox14->Items().Count() - 1], "500x700mm");

    type("", "100", "50", false);
    // Comes after the two settings codes, which changed the caption and Label1; an item code has
    // to set both back.
    Form2->Button21->Click();
    EXPECT_EQ(opened[0], "Custom Size");
    EXPECT_EQ(opened[1], "Custom Size Description:");
}

}  // namespace
