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

}  // namespace
}  // namespace journeys
