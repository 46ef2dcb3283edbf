#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form9.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

// The field has the keyboard focus (an editable combo box through its line).
// Letters typed into the field and the focus sent on with Tab: a box says what is wrong. Every
// box the refusal brings up is answered (see repeatedBoxes), then the good value is typed in its
// place.
Journey refusedThenCorrected(Driver& d, const forms::TControl& field, const QString& bad, const QString& good,
                             std::string& message, int& repeatedBoxes) {
    // A quantity is checked as it changes, so its box comes up at the first letter a user types
    // (one letter is typed); a cost cell is checked when it is left.
    d.type(field, bad);
    if (bad.size() > 1) d.key(Driver::widget(field), Qt::Key_Tab);
    co_await d.box();
    message = d.boxText();
    d.step(QString::fromStdString(field.Name()) + " refused");
    d.answer("OK");
    co_await d.settle();
    for (int k = 0; k < 4 && Driver::boxShowing(); ++k) {
        ++repeatedBoxes;
        d.answer("OK");
        co_await d.settle();
    }
    d.type(field, good);
    co_await d.idle();
    EXPECT_EQ(field.Text(), good.toStdString());
}

// A quote for Corner Bakery saved as corner.pjf and opened again from the job list, its Quote 1
// shown in the Run Details window on the Run page.
Journey savedQuoteOnRunPage(Driver& d) {
    co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
    co_await openFromList(d, "Corner Bakery");
    d.clickRow(Driver::widget(*Form1b->ListBox1), 0);
    d.click(*Form1b->Button16);
    co_await d.shown(*Form2);
    d.chooseTab(*Form2->PageControl1, "Run");
}

using BadInputTest = JourneyTest;

// Letters in a quantity and in a typed cost cell are refused with their messages and the focus
// back in the field; the job saved afterwards holds the corrected values, never the letters.
TEST_F(BadInputTest, LettersAreRefusedWithTheFocusBackAndNeverReachTheJobFile) {
    startProgram();
    auto d = driver("bad_input");
    std::string quantityMessage, cellMessage;
    int repeated = 0;
    d.run([&](Driver& d) -> Journey {
        co_await savedQuoteOnRunPage(d);
        co_await refusedThenCorrected(d, *Form2->ComboBox40, QStringLiteral("x"), QStringLiteral("1500"), quantityMessage, repeated);
        d.chooseTab(*Form2->PageControl1, "Quote Costing Details");
        // Costs are typed under manual costing; the automatic costing writes the cells itself.
        d.click(*Form2->RadioButton2);
        co_await d.settle();
        d.step("manual costing");
        while (Driver::boxShowing()) {
            d.answer("OK");
            co_await d.settle();
        }
        co_await refusedThenCorrected(d, *Form2->Edit_e13a, QStringLiteral("abc"), QStringLiteral("7.50"), cellMessage, repeated);
        d.click(*Form2->Button1);
        co_await d.settle();
        while (Driver::boxShowing()) {
            ADD_FAILURE() << "OK refused the corrected item: " << d.boxText();
            d.answer("OK");
            co_await d.settle();
        }
        co_await d.hidden(*Form2);
        co_await d.shown(*Form1b);
        co_await saveSheet(d);
        co_await exitProgram(d);
    });
    EXPECT_EQ(repeated, 0);
    EXPECT_FALSE(quantityMessage.empty());
    EXPECT_FALSE(cellMessage.empty());
    const std::string file = rtl::readWholeFile(dataFolder() + "corner.pjf");
    EXPECT_EQ(file.find("\r\nx\r\n"), std::string::npos);
    EXPECT_EQ(file.find("abc"), std::string::npos);
    EXPECT_NE(file.find("\r\n1500\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n7.50\r\n"), std::string::npos);
    EXPECT_TRUE(programEnded());
}

// Letters in a settings cost stay in the field until OK, which names the cost on its page with the
// focus in it; corrected, the costs are saved with the number, never the letters.
TEST_F(BadInputTest, LettersInASettingsCostAreRefusedAtOKAndNeverSaved) {
    startProgram();
    auto d = driver("bad_settings_cost");
    std::string message;
    bool focusBack = false;
    d.run([&](Driver& d) -> Journey {
        d.menu(*Form1, {"Settings", "Edit Costs", "Ink..."});
        co_await d.shown(*Form9);
        d.type(*Form9->Edit10, QStringLiteral("abc"));
        d.key(Driver::widget(*Form9->Edit10), Qt::Key_Tab);
        co_await d.idle();
        EXPECT_FALSE(Driver::boxShowing());
        d.click(*Form9->Button7);
        co_await d.box();
        message = d.boxText();
        d.step("cost refused");
        d.answer("OK");
        co_await d.settle();
        focusBack = Form9->ActiveControl() == Form9->Edit10;
        d.type(*Form9->Edit10, QStringLiteral("5"));
        d.key(Driver::widget(*Form9->Edit10), Qt::Key_Tab);
        co_await d.idle();
        d.click(*Form9->Button7);
        co_await d.settle();
        for (int k = 0; k < 3 && Driver::boxShowing(); ++k) {
            d.answer("No");
            co_await d.settle();
        }
        co_await d.hidden(*Form9);
        co_await exitProgram(d);
    });
    EXPECT_EQ(message, "Invalid Input for Hard Mix");
    EXPECT_TRUE(focusBack);
    const std::string costs = rtl::readWholeFile(dataFolder() + "costs.dat");
    EXPECT_EQ(costs.find("abc"), std::string::npos);
    EXPECT_NE(costs.find("\r\n5.00\r\n"), std::string::npos);
    EXPECT_TRUE(programEnded());
}

// Letters left in QTY 2 of the Run Details window and OK clicked, then by its key: the quantity's
// own message, never a conversion error, and the window stays open. A page count refused when it
// was left, then an imposition turned to: the page count's message again, with the focus back in
// it.
TEST_F(BadInputTest, ARefusedValueStillInPlaceWhenOKIsPressedGetsItsOwnMessage) {
    startProgram();
    auto d = driver("refused_then_ok");
    std::vector<std::string> quantityBoxes, okBoxes, keyBoxes, pageBoxes;
    bool pagesFocused = false;
    d.run([&](Driver& d) -> Journey {
        co_await savedQuoteOnRunPage(d);
        d.type(*Form2->ComboBox42, QStringLiteral("abc"));
        co_await answerBoxes(d, quantityBoxes);
        d.step("QTY 2 refused");
        d.click(*Form2->Button1);
        co_await answerBoxes(d, okBoxes);
        d.step("OK refused");
        d.key(Driver::widget(*Form2->ComboBox42), Qt::Key_Return);
        co_await answerBoxes(d, keyBoxes);
        EXPECT_TRUE(Form2->Visible());
        d.type(*Form2->ComboBox42, QStringLiteral("2500"));
        co_await d.idle();

        // A book, so that its pages and imposition are open.
        d.chooseByKeys(Driver::widget(*Form2->ComboBox1), QStringLiteral("Booklets"));
        std::vector<std::string> ignored;
        co_await answerBoxes(d, ignored);
        d.chooseTab(*Form2->PageControl1, "Stock");
        d.type(*Form2->Edit28, QStringLiteral("abc"));
        d.key(Driver::widget(*Form2->Edit28), Qt::Key_Tab);
        co_await answerBoxes(d, pageBoxes);
        // The page count keeps the focus, so the imposition is turned with the mouse wheel.
        d.wheel(*Form2->ComboBox57, -1);
        co_await answerBoxes(d, pageBoxes);
        d.step("imposition after refused pages");
        pagesFocused = Form2->ActiveControl() == Form2->Edit28;
        // Corrected, so that Cancel can leave it.
        d.type(*Form2->Edit28, QStringLiteral("16"));
        d.key(Driver::widget(*Form2->Edit28), Qt::Key_Tab);
        co_await answerBoxes(d, ignored);
        co_await closeEditorAndJob(d);
        co_await exitProgram(d);
    });
    ASSERT_FALSE(quantityBoxes.empty());
    for (const std::string& box : quantityBoxes) EXPECT_EQ(box, "Invalid Input for Run 2");
    EXPECT_EQ(okBoxes, std::vector<std::string>{"Invalid Input for Run 2"});
    EXPECT_EQ(keyBoxes, std::vector<std::string>{"Invalid Input for Run 2"});
    EXPECT_EQ(pageBoxes, (std::vector<std::string>{"Invalid Input for No. of Pages", "Invalid Input for No. of Pages"}));
    EXPECT_TRUE(pagesFocused);
    const std::string file = rtl::readWholeFile(dataFolder() + "corner.pjf");
    EXPECT_EQ(file.find("abc"), std::string::npos);
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
