#include "costing/size_text.h"

#include "rtl/errors.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Windows-1252 fraction signs.
const std::string kQuarter = "\xBC";
const std::string kHalf = "\xBD";
const std::string kThreeQuarters = "\xBE";

struct SizeCase {
    std::string text;
    int mmX, mmY;
    std::string inchX, inchY;
};

TEST(SizeTextTest, ReadersTakeWidthAndHeightByTheUnitNearestTheEnd) {
    const SizeCase cases[] = {
        {"A4 (210x297mm)", 210, 297, "8", "11"},
        {"90x51mm", 90, 51, "3", "2"},
        // Capital units are no unit; a blank before the unit leaves the height without a number.
        {"A4 (210X297MM)", 0, 0, "0", "0"},
        {"A4 (210x297 mm)", 210, 0, "8", "0"},
        {"Legal (8" + kHalf + "x14\")", 215, 355, "8" + kHalf, "14"},
        {"8" + kQuarter + "x10" + kThreeQuarters + "\"", 209, 273, "8" + kQuarter, "10" + kThreeQuarters},
        // Multiples of 5 inches are exact millimetres, never one less.
        {"5x10\"", 127, 254, "5", "10"},
        {"Poster (15x25\")", 381, 635, "15", "25"},
        // The "mm" of a name after the size is taken for the unit.
        {"100x150mm Summer", 100, 0, "3", "0"},
        // An "x" or digits in the name before the size do not count.
        {"SRA3x (320x450mm)", 320, 450, "12", "17"},
        {"mm Card (90x55mm)", 90, 55, "3", "2"},
        {"", 0, 0, "0", "0"},
        {"210x297", 0, 0, "0", "0"},
        // Inch readers give an inch text's own characters, so an empty run stays empty.
        {"Odd (x\")", 0, 0, "", ""},
        // A unit without an "x" to its left has a height but no width.
        {"297mm", 0, 297, "0", "11"},
        // An absurd length is held at the cap in both units, never out of range.
        {"5x5" + std::string(40, '3') + "mm", 5, 1000000000, "0", "1000000000"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(costing::getmmsizex(c.text), c.mmX);
        EXPECT_EQ(costing::getmmsizey(c.text), c.mmY);
        EXPECT_EQ(costing::getinchsizex(c.text), c.inchX);
        EXPECT_EQ(costing::getinchsizey(c.text), c.inchY);
    }
}

TEST(SizeTextTest, ARunThatIsNoNumberRaisesTheConversionError) {
    EXPECT_THROW(costing::getmmsizex("8.5" + kHalf + "x11\""), rtl::EConvertError);
    EXPECT_THROW(costing::getmmsizey("8x1.1.0mm"), rtl::EConvertError);
    EXPECT_EQ(costing::getmmsizey("8.5" + kHalf + "x11\""), 279);
}

TEST(SizeTextTest, TheRunDetailsWindowReadsSizesTheSameWay) {
    std::string x, y;
    TForm2::getinchsizex("Legal (8" + kHalf + "x14\")", x);
    TForm2::getinchsizey("A4 (210x297mm)", y);
    EXPECT_EQ(x, "8" + kHalf);
    EXPECT_EQ(y, "11");
    EXPECT_EQ(costing::getmmsizex("Legal (8" + kHalf + "x14\")"), 215);
    EXPECT_EQ(costing::getmmsizey("A4 (210x297mm)"), 297);
}

TEST(SizeTextTest, TheTextTestAcceptsOnlyCompleteSizes) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"A4 (210x297mm)", true},
        {"A4(210x297mm)", true},
        {"210x297mm", true},
        {"Legal (8" + kHalf + "x14\")", true},
        {"8" + kHalf + "x11" + kHalf + "\"", true},
        {"210x297", true},
        {"0x297mm", true},
        {"A4", false},
        {"x297mm", false},
        {"210x297MM", false},
        {"A4 (210x297mm", false},
        {"210x297mm)", false},
        {"210 x 297mm", false},
        {"Box (210x297mm)", false},
        {"210x297mm ", false},
        {"210x29.7.1mm", false},
        {"A4 (210x297\"mm)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(costing::isSizeText(c.text), c.valid) << c.text;
}

}  // namespace
