/*
 * Checks what Form4, the settings window, does when OK is pressed over one bad value: which
 * message appears, which page comes to the front and which field gets the focus. Each test hands
 * pressOkAfter a change; it opens the window through Form1, applies the change, presses OK and
 * returns a CheckOutcome. A press that passes closes the window and saves, so the table test puts
 * the data files back before each case.
 */
#include "forms/application.h"
#include "rtl/text_file.h"
#include "settings_details_fixture.h"
#include "windows/main/form1.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using settings_test::SettingsDetailsTest;

// What the check of one press of OK showed: every box, the page in front and the focused field at
// the first box and after it, and whether the window closed.
struct CheckOutcome {
    std::vector<std::string> boxes;
    std::string page, focusAtBox, focusAfter;
    bool closed = false;
};

class SettingsCheckTest : public SettingsDetailsTest {
protected:
    // The script given to whileShown runs only once the click on Form1 below shows the window. It
    // notes the outcome while the window is open; the message texts are gathered after it has
    // closed.
    CheckOutcome pressOkAfter(const std::function<void(TForm4&)>& change) {
        CheckOutcome out;
        const std::size_t before = host->boxes().size();
        host->onBox = [&](const forms::MessageRequest&) {
            // Keeps the first focus it sees, so later messages in the same press do not overwrite
            // it.
            if (out.focusAtBox.empty() && Form4->ActiveControl()) out.focusAtBox = Form4->ActiveControl()->Name();
        };
        whileShown([&](TForm4& f) {
            // Gives the focus a known start. A field name found later then proves that the check
            // moved it, and "Button5" proves that it had not moved yet.
            f.Button5->SetFocus();
            change(f);
            f.Button4->Click();
            out.closed = f.ModalResult() == forms::mrOk;
            out.page = f.PageControl1->ActivePage()->Name();
            out.focusAfter = f.ActiveControl() ? f.ActiveControl()->Name() : "";
            if (!out.closed) {
                // Messages are collected after the window closes, so one raised by Cancel over
                // changed settings would be counted among those of the check. The flag is cleared
                // first.
                state().SettingsChanged = false;
                pressCancel(f);
            }
        });
        Form1->General1Click(Form1);
        // The hook refers to this call's local outcome and must not outlive it.
        host->onBox = nullptr;
        for (std::size_t i = before; i < host->boxes().size(); ++i) out.boxes.push_back(host->boxes()[i].request.text);
        return out;
    }

    // A default that names a size: a new item of its combo, chosen.
    static void chooseSize(forms::TComboBox* combo, const std::string& name) {
        combo->Items().Add(name);
        combo->setText(name);
    }
};

// One row of the table. Page and focus are compared only when a message is expected, so passing
// rows leave them empty.
struct Case {
    const char* what;
    std::function<void(TForm4&)> change;
    const char* message;  // "" when the check passes
    const char* page;
    const char* focus;
};

TEST_F(SettingsCheckTest, TheFirstFailingTestIsReportedOnItsPageWithItsField) {
    // Held in a named string because the table keeps only its c_str pointer, which has to stay
    // valid for the whole loop.
    const std::string guillotine =
        "Invalid Input for Maximum Height of Paper in Guillotine. Please enter a value greater than 0.0.";
    const Case cases[] = {
        {"description and ink placeholders",
         [](TForm4& f) {
             f.ComboBox6->setText("Please Select...");
             f.ComboBox20->setText("N.A.");
         },
         "", "", ""},
        {"empty stock list", [](TForm4& f) { f.ComboBox10->Items().Clear(); }, "Invalid Input for Stock Default",
         "TabSheet3", "ComboBox10"},
        {"media default", [](TForm4& f) { f.ComboBox54->setText("No such media"); },
         "Invalid Input for Wide Format Media Default", "TabSheet3", "ComboBox54"},
        {"guillotine zero", [](TForm4& f) { f.Edit4->setText("0"); }, guillotine.c_str(), "TabSheet3", "Edit4"},
        {"printed sheet fits turned",
         [](TForm4& f) {
             // Printed 150x250 does not fit upright on stock 300x200, as 250 exceeds 200. Turned
             // to 250x150 it does, and that is enough to pass.
             chooseSize(f.ComboBox10, "Test Stock (300x200mm)");
             chooseSize(f.ComboBox13, "Printed (150x250mm)");
             chooseSize(f.ComboBox28, "Finished (100x100mm)");
         },
         "", "", ""},
        {"printed sheet larger",
         [](TForm4& f) {
             // 400 exceeds both sides of the 300x200 stock, so turning the sheet does not help.
             chooseSize(f.ComboBox10, "Test Stock (300x200mm)");
             chooseSize(f.ComboBox13, "Printed (400x400mm)");
         },
         "There is a problem with the default printed sheet size being larger than the default stock sheet size",
         "TabSheet3", "ComboBox13"},
        {"printed sheet of no size",
         [](TForm4& f) {
             // A width of 0 would fit any stock by plain comparison, but a sheet without a size is
             // refused with the same message as one that is too large.
             chooseSize(f.ComboBox10, "Test Stock (300x200mm)");
             chooseSize(f.ComboBox13, "Printed (0x250mm)");
         },
         "There is a problem with the default printed sheet size being larger than the default stock sheet size",
         "TabSheet3", "ComboBox13"},
        {"customer VAT length", [](TForm4& f) { f.Edit157->setText("12.5"); }, "Invalid Input for Customer VAT No.",
         "TabSheet9", "Edit157"},
        {"price cell comma",
         [](TForm4& f) {
             f.priceCell(1, 1)->setVisible(true);
             f.priceCell(1, 1)->setText("12,5");
         },
         "Invalid table entry for Shipping Details, Row 1 Column 1", "TabSheet10", "Edit47"},
        {"variable length", [](TForm4& f) { f.Edit10->setText("12.5"); }, "Invalid Input for Packaging Variable Length",
         "TabSheet9", "Edit10"},
        {"two bad fields",
         [](TForm4& f) {
             // Both fields are bad, and only the card size is reported because it is tested first.
             // The next case shows that a bad Edit174 is reported when it stands alone.
             f.Edit174->setText("x");
             f.Edit44->setText("No such card");
         },
         "Invalid Input for Default Business Card Size", "TabSheet3", "Edit44"},
        {"bleed", [](TForm4& f) { f.Edit174->setText("1 "); }, "Invalid Input for Bottom Bleed Margin", "TabSheet12",
         "Edit174"},
    };
    for (const Case& c : cases) {
        // A case that passes saves its defaults; each case starts from the installation's files.
        for (const char* file : {"settings.dat", "costs.dat"})
            writeBytes(dataFolder() + file, bytesOf(std::string(PRESSVANE_DEFAULT_DATA) + "/" + file));
        const CheckOutcome out = pressOkAfter(c.change);
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(out.closed) << c.what << ": " << (out.boxes.empty() ? "" : out.boxes.front());
            continue;
        }
        EXPECT_FALSE(out.closed) << c.what;
        // Stops the test here if there is no message, since the next line reads the first element.
        ASSERT_EQ(out.boxes.size(), 1u) << c.what;
        EXPECT_EQ(out.boxes[0], c.message) << c.what;
        EXPECT_EQ(out.page, c.page) << c.what;
        EXPECT_EQ(out.focusAfter, c.focus) << c.what;
        // The field already has the focus when the message appears, so the user sees the message
        // over the right page.
        EXPECT_EQ(out.focusAtBox, c.focus) << c.what;
    }
}

// The company fields go the other way round from the table's cases: the message appears while the
// focus is still on Button5, where pressOkAfter put it, and only afterwards does it move to the
// field.
TEST_F(SettingsCheckTest, CompanyFieldsShowTheBoxBeforeTheFocusMoves) {
    const CheckOutcome out = pressOkAfter([](TForm4& f) { f.Edit160->setText(""); });
    ASSERT_EQ(out.boxes.size(), 1u);
    EXPECT_EQ(out.boxes[0], "Invalid Input for Company Name");
    EXPECT_EQ(out.focusAtBox, "Button5");
    EXPECT_EQ(out.focusAfter, "Edit160");
    EXPECT_EQ(out.page, "TabSheet8");
}

TEST_F(SettingsCheckTest, TheDigitalEditionPassesOverTheMediaDefault) {
    // The presence of this file is enough, its content is empty. It is written before the window
    // opens, and the media text that the table test sees refused then passes.
    rtl::writeWholeFile(configFolder() + "/sys-dll2689.dat", "");
    EXPECT_TRUE(pressOkAfter([](TForm4& f) { f.ComboBox54->setText("No such media"); }).closed);
}

// An emptied price cell is no number either: OK names its row and column and writes nothing, where
// the costs file would otherwise price its band at nothing.
TEST_F(SettingsCheckTest, AnEmptyPriceCellIsRefusedByItsRowAndColumn) {
    // Taken before the press, so that equal bytes afterwards show the refused OK left the costs
    // file as it was.
    const std::string before = bytesOf(costsDat());
    const CheckOutcome out = pressOkAfter([](TForm4& f) { f.priceCell(2, 3)->setText(""); });
    EXPECT_FALSE(out.closed);
    EXPECT_EQ(out.boxes, std::vector<std::string>{"Invalid table entry for Shipping Details, Row 2 Column 3"});
    EXPECT_EQ(bytesOf(costsDat()), before);
}

}  // namespace
