/*
 * Walks the components of the settings window to check that their names are unique, and
 * spot-checks a lookup by name, a price cell and a label's focus target.
 */
#include "windows/settings/form4.h"

#include "forms/std_controls.h"
#include "rtl/text.h"
#include "startup/startup_fixture.h"

#include <set>
#include <string>

namespace {

class SettingsDetailsWindowTest : public startup_test::StartupTest {};

// Other parts of the program find the window's controls by name.
TEST_F(SettingsDetailsWindowTest, EveryControlOfTheSettingsWindowHasItsOwnName) {
    std::set<std::string> names;
    for (int i = 0; i < Form4->ComponentCount(); ++i) {
        const std::string& name = Form4->Components(i)->Name();
        // Names are compared in upper case, so two that differ only in case count as a clash.
        EXPECT_TRUE(names.insert(rtl::AnsiUpperCase(name)).second) << name;
    }
    EXPECT_EQ(Form4->FindComponent("Edit44")->ClassName(), "TComboBox");
    EXPECT_EQ(Form4->priceCell(10, 9)->Name(), "Edit136");
    EXPECT_EQ(Form4->Label163->FocusControl(), Form4->Edit21);
}

}  // namespace
