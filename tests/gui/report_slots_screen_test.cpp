#include "program_fixture.h"

#include "forms/std_controls.h"
#include "windows/text/form15.h"
#include "windows/text/form57.h"
#include "windows/text/form58.h"
#include "windows/text/report15.h"
#include "windows/settings/form4.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

// The default shop's three reports in the windows that delete, modify and print them.
class ReportSlotsScreenTest : public ProgramTest {
protected:
    ReportSlotsScreenTest() { start(); }

    // Shows the form modally, photographs it once on screen and closes it with its second button.
    bool photographed(forms::TForm& form, forms::TButton& close, const QString& file) {
        bool taken = false;
        whenShown(form, [&] {
            QApplication::processEvents();
            taken = photograph(form, file);
            close.userClick();
        });
        form.ShowModal();
        return taken;
    }
};

TEST_F(ReportSlotsScreenTest, TheReportSlotWindowsAreTakenAsScreenshots) {
    Form15->ComboBox1->Items().Add("Quote");
    Form15->ComboBox1->setText("Please Select...");
    EXPECT_TRUE(photographed(*Form15, *Form15->Button2, "program_Form15.png"));

    Form4->ComboBox53->setText("Graphic & Text Based Reports");
    EXPECT_TRUE(photographed(*Form57, *Form57->Button2, "program_Form57.png"));
    EXPECT_EQ(Form57->RadioButton[2]->Caption(), "Tax Invoice");
    Form4->ComboBox53->setText("Graphic Only");
    EXPECT_TRUE(photographed(*Form57, *Form57->Button2, "program_Form57_graphic_only.png"));
    EXPECT_EQ(Form57->Height(), 379);

    EXPECT_TRUE(photographed(*Form58, *Form58->Button2, "program_Form58.png"));
    EXPECT_EQ(Form58->RadioButton[0]->Caption(), "Print/Edit Quote");

    EXPECT_TRUE(photographed(*Report15, *Report15->Button2, "program_Report15.png"));
}

}  // namespace
}  // namespace gui_testing
