#include "startup/item_text.h"

#include "forms/std_controls.h"
#include "startup/settings_file.h"
#include "startup/settings_load.h"
#include "startup_fixture.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SizeTextTest, NamedAndBareSizesInMillimetresAndInchesPassOthersFail) {
    const struct {
        const char* text;
        bool passes;
    } cases[] = {
        {"A4 (210x297mm)", true},
        {"A4(210x297mm)", true},
        {"210x297mm", true},
        {"Legal (8\xBDx14\")", true},
        {"8\xBDx14\"", true},
        {"Legal (8x10\xBD\")", true},
        {"8x10\xBD\"", true},
        {"Card (3\xBCx5\xBE\")", true},
        {"\xBCx\xBE\"", true},
        // No unit: the last character (or the one before ")") is taken as one all the same.
        {"A4 (210x297)", true},
        {"10x20", true},
        {"A5 (148.5x210mm)", true},
        {"210X297mm", false},         // no lower-case x
        {"x210x297mm", false},        // x first
        {"Box (100x200mm)", false},   // the first x lies in the name
        {"A4 (210 x 297mm)", false},  // a blank ends the width
        {"A4 (210x297mm", false},     // unbalanced brackets
        {"210x297mm)", false},
        {"A4 (210x297cm)", false},
        {"A4 (210x297mm) new", false},  // text after the bracket
        {"210x297 mm", false},          // "mm" not after a digit
        {"8x\xBD\xBDmm", false},        // fractions only in inch sizes
        {"8x14in\"", false},
        {"A4 ()x297mm)", false},  // empty width
        {"210xmm", false},        // empty height
        {"", false},
        {"x", false},
        {"mm", false},
        {"\")", false},
    };
    for (const auto& c : cases) EXPECT_EQ(startup::isSizeText(c.text), c.passes) << c.text;
}

// The item dialogs refuse exactly what the settings write refuses, so the window's OK can save
// whatever they let through: an item named by each text goes into the payment terms and the
// write is composed.
class StorableTextTest : public startup_test::StartupTest {};

TEST_F(StorableTextTest, TheDialogsRefuseExactlyWhatTheSettingsWriteRefuses) {
    writeBytes(dataFolder() + "settings.dat",
               rtl::readWholeFile(std::string(PRESSVANE_DEFAULT_DATA) + "/settings.dat"));
    startup::settingsread2();
    // The write trims every name first; a line break or Ctrl-Z is refused even where the trim
    // would take it away.
    const struct {
        const char* text;
        bool storable;
        bool written;
    } cases[] = {
        {"Net 30", true, true},
        {"#1 terms", true, true},
        {"##", true, true},
        {" Net 7 ", true, true},
        {"", false, false},
        {" ", false, false},
        {"\t", false, false},
        {"#", false, false},
        {" # ", false, false},
        {"a\r\nb", false, false},
        {"a\nb", false, false},
        {"a\x1Az", false, false},
        {"line\n", false, true},
        {"\rcarriage", false, true},
    };
    // The write sorts the lists, so each case starts again from the list as read.
    const std::vector<std::string> terms = Form4->ListBox24->Items().items();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Form4->ListBox24->Items().Assign(terms);
        EXPECT_EQ(startup::storable(c.text), c.storable);
        Form4->ListBox24->Items().Add(c.text);
        bool written = true;
        try {
            startup::settingsFileContent();
        } catch (const startup::SettingsWriteError&) {
            written = false;
        }
        EXPECT_EQ(written, c.written);
    }
    // A later column may be empty or "#", never broken across lines.
    EXPECT_TRUE(startup::storableValue(""));
    EXPECT_TRUE(startup::storableValue("#"));
    EXPECT_FALSE(startup::storableValue("two\nlines"));
}

}  // namespace
