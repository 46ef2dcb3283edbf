/*
 * Checks how the shipping page rearranges itself when the method changes, and how wide its dialog
 * is in two modes. Each test hands a lambda to a 200 ms timer, then makes a call that is expected
 * to wait on the window; the lambda fills in values, measures, photographs and closes.
 * Measurements are copied to locals while the window is open and compared once the call is back.
 */
#include "program_fixture.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "gui/widget_peer.h"
#include "startup/run_state.h"
#include "windows/settings/form35.h"
#include "windows/settings/form4.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace gui_testing {
namespace {

// The program is already running when a test body begins, so the bodies may use the form pointers
// at once.
class ShippingTabGuiTest : public ProgramTest {
protected:
    ShippingTabGuiTest() { start(); }
};

// The tab on screen in "Destination and Weight": three named rows of four bands each, the tax
// column right of the last band; picking "Destination" then folds it to one price column.
TEST_F(ShippingTabGuiTest, TheTabFollowsTheMethodOnScreen) {
    bool photographed = false;
    int taxLeft = 0;
    // Both flags start at the failing value, so a lambda that never runs cannot pass the test.
    bool fifthBandShown = true;
    bool secondBandAfterDestination = true;
    QTimer::singleShot(200, [&] {
        const char* names[] = {"Local", "North", "South"};
        // Rows 1 to 5 are Label102 to Label106 and rows 6 to 10 are Label108 to Label112, stepping
        // over Label107. Rows past the third are blanked so that only three are named.
        for (int r = 1; r <= 10; ++r)
            dynamic_cast<forms::TLabel*>(Form4->FindComponent("Label" + std::to_string(r <= 5 ? 101 + r : 102 + r)))
                ->setCaption(r <= 3 ? names[r - 1] : "");
        const char* weights[] = {"5", "10", "20"};
        // Label126 to Label134 hold the weights; 5, 10 and 20 fill the first three and the rest
        // are blanked.
        for (int k = 1; k <= 9; ++k)
            dynamic_cast<forms::TLabel*>(Form4->FindComponent("Label" + std::to_string(125 + k)))
                ->setCaption(k <= 3 ? weights[k - 1] : "");
        Form4->ComboBox35->userSetText("Destination and Weight");
        QApplication::processEvents();
        taxLeft = gui::widgetOf(*Form4->ComboBox37)->x();
        // A cell without a widget and a cell with a hidden one both count as not shown.
        fifthBandShown =
            gui::widgetOf(*Form4->priceCell(2, 5)) != nullptr && gui::widgetOf(*Form4->priceCell(2, 5))->isVisible();
        photographed = photograph(*Form4, "program_Form4_shipping.png");
        Form4->ComboBox35->userSetText("Destination");
        QApplication::processEvents();
        QWidget* second = gui::widgetOf(*Form4->priceCell(2, 2));
        secondBandAfterDestination = second && second->isVisible();
        // Nothing to ask about on the way out.
        startup::run().SettingsChanged = false;
        Form4->Button5->userClick();
    });
    openSettingsDetails(Form4->TabSheet10, false);
    EXPECT_TRUE(photographed);
    EXPECT_EQ(taxLeft, 360);
    EXPECT_FALSE(fifthBandShown);
    EXPECT_FALSE(secondBandAfterDestination);
}

// The dialog in its destinations mode and its short weight-thresholds mode.
TEST_F(ShippingTabGuiTest, TheDestinationsAndThresholdsDialogIsTakenAsAScreenshot) {
    struct Case {
        // A member pointer lets one loop call either button handler on Form4.
        void (TForm4::*opener)(forms::TObject*);
        const char* file;
        int width;
    };
    const Case cases[] = {{&TForm4::Button63Click, "program_Form35_destinations.png", 331},
                          {&TForm4::Button83Click, "program_Form35_weights.png", 271}};
    for (const Case& c : cases) {
        bool photographed = false;
        int width = 0;
        QTimer::singleShot(200, [&] {
            Form35->Edit1->userSetText("Local");
            QApplication::processEvents();
            width = Form35->Width();
            photographed = photograph(*Form35, c.file);
            Form35->Button2->userClick();
        });
        (Form4->*c.opener)(nullptr);
        EXPECT_TRUE(photographed) << c.file;
        EXPECT_EQ(width, c.width) << c.file;
    }
    startup::run().SettingsChanged = false;
}

}  // namespace
}  // namespace gui_testing
