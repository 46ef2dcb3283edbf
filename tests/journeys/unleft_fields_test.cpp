#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/com_controls.h"
#include "jobs/item_slot.h"
#include "rtl/text_file.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

using UnleftFieldsTest = JourneyTest;

// A final product size turned with the mouse wheel while the focus is on the stock, so the size
// box is never left, then Next: the item is stored and saved with the size shown, not the A4 the
// item started with.
TEST_F(UnleftFieldsTest, ASizeTurnedWithTheWheelIsTheSizeStoredAndSaved) {
    startProgram();
    auto d = driver("size_by_wheel");
    std::string shown, stored;
    bool turned = false;
    d.run([&](Driver& d) -> Journey {
        co_await newSheetForCornerBakery(d);
        co_await enterItem(d, kLetterheads, [&] {
            if (turned || !onScreen(*Form48->ComboBox48)) return;
            d.wheel(*Form48->ComboBox48, -1);
            turned = true;
        });
        co_await d.shown(*Form1b);
        shown = Form48->ComboBox48->Text();
        stored = jobs::slotStore().slot(1).text("ComboBox48");
        co_await saveSheet(d, QStringLiteral("wheel.pjf"));
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(turned);
    EXPECT_NE(shown, "A4 (210x297mm)");
    EXPECT_EQ(stored, shown);
    const std::string file = rtl::readWholeFile(dataFolder() + "wheel.pjf");
    EXPECT_NE(file.find("\r\n" + shown + "\r\n"), std::string::npos);
    EXPECT_TRUE(programEnded());
}

// A delivery cost typed with a sign and a decimal comma while the focus stays in it, then File >
// Save and the job window's "Close": each runs the field's own check first, so its message shows,
// the sheet stays open and the saved file keeps what it held. Typed again as 12.50, the cost is
// saved as typed.
TEST_F(UnleftFieldsTest, ADeliveryCostNeverLeftIsCheckedBeforeTheSaveAndTheClose) {
    startProgram();
    auto d = driver("unleft_delivery_cost");
    std::vector<std::string> boxes;
    std::string savedBefore, savedAfterRefusals;
    bool openAfterRefusals = false;
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("corner.pjf"));
        co_await openFromList(d, "Corner Bakery");
        savedBefore = rtl::readWholeFile(dataFolder() + "corner.pjf");
        d.chooseFromList(Driver::widget(*Form1b->ComboBox2), QStringLiteral("Other"));
        co_await d.settle();
        d.type(*Form1b->Edit60, QStringLiteral("-12,50"));
        co_await d.idle();
        d.menu(*Form1, {"File", "Save Quote/Job..."});
        co_await answerBoxes(d, boxes);
        d.step("save refused");
        // "Close" pressed by its key: the focus stays in the field.
        d.key(Driver::widget(*Form1b->Button29), Qt::Key_Space);
        co_await answerBoxes(d, boxes);
        d.step("close refused");
        openAfterRefusals = Form1b->Visible();
        savedAfterRefusals = rtl::readWholeFile(dataFolder() + "corner.pjf");

        d.type(*Form1b->Edit60, QStringLiteral("12.50"));
        co_await d.idle();
        co_await saveSheet(d, QStringLiteral("corner.pjf"));
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    const std::string refused =
        "Delivery Cost takes only digits and one \".\" (for example 12.50); \"-12,50\" was not stored.";
    EXPECT_EQ(boxes, std::vector<std::string>(2, refused));
    EXPECT_TRUE(openAfterRefusals);
    EXPECT_EQ(savedAfterRefusals, savedBefore);
    const std::string file = rtl::readWholeFile(dataFolder() + "corner.pjf");
    EXPECT_NE(file.find("\r\nOther\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n12.50\r\n"), std::string::npos);
    EXPECT_EQ(file.find("12,50"), std::string::npos);
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
