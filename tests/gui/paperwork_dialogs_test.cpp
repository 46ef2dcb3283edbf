#include "program_fixture.h"

#include "forms/glyph_bit_btn.h"
#include "forms/std_controls.h"
#include "windows/text/form30.h"
#include "windows/text/form36.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

// The real program on the Qt host, brought up to its main window.
class PaperworkDialogsTest : public ProgramTest {
protected:
    PaperworkDialogsTest() { start(); }
};

// The margins dialog as its openers show it, photographed and cancelled.
TEST_F(PaperworkDialogsTest, ThePageMarginsDialogIsTakenAsAScreenshot) {
    bool photographed = false;
    QTimer::singleShot(200, [&] {
        Form36->Edit1->userSetText("25");
        QApplication::processEvents();
        photographed = photograph(*Form36, "program_Form36.png");
        Form36->Button2->userClick();
    });
    EXPECT_FALSE(Form36->openPageMargins());
    EXPECT_TRUE(photographed);
    EXPECT_EQ(Form36->Label5->Caption(), "Page Margins are in Millimeters");
}

// The table element grid, photographed and cancelled.
TEST_F(PaperworkDialogsTest, TheTableElementDialogIsTakenAsAScreenshot) {
    bool photographed = false;
    QTimer::singleShot(200, [&] {
        QApplication::processEvents();
        photographed = photograph(*Form30, "program_Form30.png");
        Form30->Button6->userClick();
    });
    Form30->openForTarget("preview");
    EXPECT_TRUE(photographed);
    EXPECT_FALSE(Form30->Visible());
}

}  // namespace
}  // namespace gui_testing
