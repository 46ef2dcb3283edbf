#include "wizard_parts.h"

#include "forms/std_controls.h"
#include "windows/wizard/form50.h"
#include "windows/main/form1.h"

#include <gtest/gtest.h>

namespace journeys {

using journey::Driver;
using journey::Journey;

Journey passNote(Driver& d, const std::string& text) {
    co_await d.settle();
    if (Driver::boxShowing()) {
        EXPECT_EQ(d.boxText(), text);
        d.answer("OK");
        co_await d.until([] { return !Driver::boxShowing(); }, "the note to close");
    }
}

Journey openWizard(Driver& d) {
    d.menu(*Form1, {"Reports", "Add a Report", "Create Using Wizard..."});
    co_await passNote(d, "Please note it is best to have a sample job open if possible, when previewing reports.");
    co_await d.shown(*Form50);
}

Journey nextTo(Driver& d, const forms::TPanel& page) {
    for (int i = 0; i < 20 && !page.Visible(); ++i) {
        d.click(*Form50->Button1);
        co_await passNote(d,
                          "Please note on the following dialog box the columns on the right hand side will not line up "
                          "due to the differing variable widths. This is perfectly normal.");
    }
    EXPECT_TRUE(page.Visible()) << page.Name();
}

}  // namespace journeys
