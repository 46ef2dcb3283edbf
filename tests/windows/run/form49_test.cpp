/*
 * Checks a dialog that edits four ink coverages and hands them to column 6 of the grid on Form48.
 * Rows 1 to 4 of that grid are side 1 and rows 7 to 10 side 2; rows 5, 6, 11 and 12 belong to
 * neither and must keep their texts. openForSide() reads the rows, shows the dialog and returns
 * true after OK and false after Cancel. The writing is done by okroutine(), which finds the side
 * in the caption.
 */
#include "windows/run/form49.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "startup/startup_fixture.h"
#include "windows/guided/form48.h"

#include <string>
#include <vector>

namespace {

class CoverageDialogTest : public startup_test::StartupTest {
protected:
    static std::string coverage(int row) { return Form48->inkCell(row, 6)->Text(); }
    static std::vector<std::string> coverages() {
        std::vector<std::string> all;
        for (int row = 1; row <= 12; ++row) all.push_back(coverage(row));
        return all;
    }
    // Rows count from 1 and the vector from 0, so row 12 takes texts[11]; the caller must pass at
    // least 12 texts.
    static void setCoverages(const std::vector<std::string>& texts) {
        for (int row = 1; row <= 12; ++row) Form48->inkCell(row, 6)->setText(texts[row - 1]);
    }
};

TEST_F(CoverageDialogTest, OkWritesTheFourValuesToTheRowsOfTheSide) {
    struct Case {
        const char* side;
        std::vector<int> rows;
    } cases[] = {{"Side 1", {1, 2, 3, 4}}, {"Side 2", {7, 8, 9, 10}}, {"Both Sides", {1, 2, 3, 4, 7, 8, 9, 10}}};
    for (const Case& c : cases) {
        // Resets the grid, so that values written for the previous side cannot pass for this
        // one's.
        setCoverages(std::vector<std::string>(12, "5"));
        host->onModal("Form49", [](forms::TForm&) {
            // Bar 1 goes to 25 and the second value one step up from 5 to 6, while the other two
            // stay at 5: hence the 25, 6, 5, 5 expected below.
            Form49->ScrollBar1->userScroll(forms::TScrollCode::scTrack, 25);
            Form49->SpinEdit2->userClickUp();
            Form49->Button1->userClick();
        });
        EXPECT_TRUE(Form49->openForSide(c.side));
        EXPECT_EQ(Form49->Caption(), std::string("Ink Coverage for CMYK Colors - ") + c.side);
        std::vector<std::string> expected(12, "5");
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const char* values[] = {"25", "6", "5", "5"};
            // From the fifth row on, i % 4 starts the values again, so with both sides rows 7 to
            // 10 get the same four as rows 1 to 4.
            expected[c.rows[i] - 1] = values[i % 4];
        }
        EXPECT_EQ(coverages(), expected) << c.side;
    }
}

TEST_F(CoverageDialogTest, OpeningReadsTheSideAsWholeNumbersHeldToTheRange) {
    // Side 1 reads 35, 150, -4 and abc as 35, 100, 0 and 0. Side 2 reads 12.6, 7, 100 and an empty
    // text as 13, 7, 100 and 0.
    setCoverages({"35", "150", "-4", "abc", "0", "0", "12.6", "7", "100", "", "0", "0"});
    host->onModal("Form49", [](forms::TForm&) {
        EXPECT_EQ(Form49->SpinEdit1->Value(), 35);
        EXPECT_EQ(Form49->SpinEdit2->Value(), 100);
        EXPECT_EQ(Form49->SpinEdit3->Value(), 0);
        EXPECT_EQ(Form49->SpinEdit4->Value(), 0);
        EXPECT_EQ(Form49->ScrollBar2->Position(), 100) << "the bars follow";
        Form49->Button2->userClick();
    });
    host->onModal("Form49", [](forms::TForm&) {
        EXPECT_EQ(Form49->SpinEdit1->Value(), 13);
        EXPECT_EQ(Form49->SpinEdit2->Value(), 7);
        EXPECT_EQ(Form49->SpinEdit3->Value(), 100);
        EXPECT_EQ(Form49->SpinEdit4->Value(), 0);
        Form49->Button1->userClick();
    });
    EXPECT_FALSE(Form49->openForSide("Side 1"));
    EXPECT_TRUE(Form49->openForSide("Side 2"));
    EXPECT_EQ(coverage(2), "150") << "side 1 untouched";
    // OK writes the whole numbers back even though the user changed nothing: 12.6 becomes 13 and
    // the empty text 0.
    EXPECT_EQ(coverage(7), "13");
    EXPECT_EQ(coverage(10), "0");
}

TEST_F(CoverageDialogTest, ThePairsMirrorWithinTheRange) {
    int spinChanges = 0, barChanges = 0;
    // The dialog's own handlers are kept and called from the counting ones; without those calls
    // the pair would no longer mirror.
    const auto spinHandler = Form49->SpinEdit1->OnChange;
    const auto barHandler = Form49->ScrollBar1->OnChange;
    Form49->SpinEdit1->OnChange = [&](forms::TObject* s) {
        ++spinChanges;
        spinHandler(s);
    };
    Form49->ScrollBar1->OnChange = [&](forms::TObject* s) {
        ++barChanges;
        barHandler(s);
    };
    // Takes the bar to its upper end, 100. Its change sets the spin edit, whose own change finds
    // the bar already there, so both counters stop at 1 and the two do not call each other without
    // end.
    Form49->ScrollBar1->userScroll(forms::TScrollCode::scBottom);
    EXPECT_EQ(Form49->SpinEdit1->Value(), 100);
    EXPECT_EQ(Form49->SpinEdit1->Text(), "100");
    EXPECT_EQ(spinChanges, 1);
    EXPECT_EQ(barChanges, 1) << "one round only";
    Form49->SpinEdit1->userClickUp();
    EXPECT_EQ(Form49->SpinEdit1->Value(), 100);
    EXPECT_EQ(Form49->ScrollBar1->Position(), 100);
    Form49->SpinEdit1->userClickDown();
    EXPECT_EQ(Form49->ScrollBar1->Position(), 99);
    // Typed text is the value as well, held to 0..100.
    const struct {
        const char* typed;
        int value;
    } typed[] = {{"20", 20}, {"0", 0}, {"150", 100}, {"-3", 0}};
    for (const auto& t : typed) {
        Form49->SpinEdit1->userSetText(t.typed);
        EXPECT_EQ(Form49->SpinEdit1->Value(), t.value) << t.typed;
        EXPECT_EQ(Form49->ScrollBar1->Position(), t.value) << t.typed;
    }
}

TEST_F(CoverageDialogTest, CancelAndForeignCaptionsWriteNothing) {
    const std::vector<std::string> before = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    setCoverages(before);
    host->onModal("Form49", [](forms::TForm&) {
        // Moves the four bars to a value found in no row, so that a write on Cancel would show on
        // either side.
        for (forms::TScrollBar* b : {Form49->ScrollBar1, Form49->ScrollBar2, Form49->ScrollBar3, Form49->ScrollBar4})
            b->userScroll(forms::TScrollCode::scTrack, 77);
        Form49->Button2->userClick();
    });
    EXPECT_FALSE(Form49->openForSide("Both Sides"));
    EXPECT_EQ(coverages(), before);
    for (const char* caption : {"Ink Coverage for CMYK Colors", "Ink Coverage for CMYK Colors - Side 3",
                                "Ink Coverage for CMYK Colors - both sides"}) {
        Form49->setCaption(caption);
        // Called without showing the dialog, so the caption alone decides. A missing side, an
        // unknown side and "both sides" in small letters match nothing; the comparison minds the
        // case.
        Form49->okroutine();
        EXPECT_EQ(coverages(), before) << caption;
    }
}

}  // namespace
