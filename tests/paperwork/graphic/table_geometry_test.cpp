/*
 * Checks the arithmetic that turns the table dialog's field texts into pixel positions, without
 * opening a form. One set of texts goes through tablePreviewGeometry for the picture in the
 * dialog; its result is then handed to tableBuildVerticals, which replaces the vertical positions
 * with section-relative ones for the real table. The remaining tests cover the helpers for
 * alignment, rule thickness, element counts and colour texts.
 */
#include "paperwork/graphic/table_geometry.h"

#include "paperwork/graphic/graphic_template.h"
#include "rtl/errors.h"

#include <gtest/gtest.h>

namespace {

using paperwork::TableFieldTexts;

// The presets of "Insert Table...": Left 120, Top 174, Top Dimensions 600 and 100, Left
// Dimensions 30, 200 and 10, 4 columns, header row, 6 rows.
TableFieldTexts defaults(const std::string& span = paperwork::kSpanningTable) {
    // The row count follows the span, as in the dialog: 1 for a spanning table, 6 for a single
    // section. Tests copy this and change one or two fields, so a difference in the result comes
    // from those.
    TableFieldTexts f;
    f.span = span;
    f.header = true;
    f.columns = "4";
    f.rows = span == paperwork::kSpanningTable ? "1" : "6";
    f.alignment = "Left";
    f.left = "120";
    f.top = "174";
    f.topDimension1 = "600";
    f.topDimension2 = "100";
    f.leftDimension1 = "30";
    f.leftDimension2 = "200";
    f.leftDimension3 = "10";
    return f;
}

TEST(TablePreviewGeometry, InsertTableDefaultsSpanningTheThreeSections) {
    // Heights are halved and end one pixel short: the body's 200 gives 245 to 344, and the closing
    // 10 gives 367 to 371. Sections are 23 apart.
    const auto g = paperwork::tablePreviewGeometry(defaults());
    EXPECT_EQ(g.TableLeftX, 339);
    EXPECT_EQ(g.TableRightX, 638);
    EXPECT_EQ(g.ColumnRuleX1, 489);
    EXPECT_EQ(g.ColumnRuleX2, 539);
    EXPECT_EQ(g.ColumnRuleX3, 589);
    EXPECT_EQ(g.FirstColumnTextX, 342);
    EXPECT_EQ(g.HeaderBandBottomY, 222);
    EXPECT_EQ(g.HeaderRuleY, 208);
    EXPECT_EQ(g.HeaderTextY, 212);
    EXPECT_EQ(g.BodyTopY, 245);
    EXPECT_EQ(g.BodyBottomY, 344);
    EXPECT_EQ(g.FooterPartTopY, 367);
    EXPECT_EQ(g.FooterPartBottomY, 371);
    EXPECT_EQ(g.rowTops, std::vector<int>{245});
    EXPECT_FALSE(g.leftDimension3Zeroed);
}

TEST(TablePreviewGeometry, ASingleSectionTableHasNoGapsRowRulesAndNoClosingPart) {
    const auto g = paperwork::tablePreviewGeometry(defaults("Header Only"));
    EXPECT_EQ(g.BodyTopY, 222);
    // Each step is 99 / 6 = 16.5 with the fraction cut off after adding, so the gaps alternate
    // between 16 and 17.
    EXPECT_EQ(g.rowTops, (std::vector<int>{222, 238, 255, 271, 288, 304}));
    // The text "10" is still in the field, but a single section ignores it and says so through
    // this flag; the closing part then has no height.
    EXPECT_TRUE(g.leftDimension3Zeroed);
    EXPECT_EQ(g.FooterPartBottomY, g.FooterPartTopY);
}

TEST(TablePreviewGeometry, AlignmentColumnsAndCountsOutsideTheItems) {
    TableFieldTexts right = defaults();
    right.alignment = "Right";
    EXPECT_EQ(paperwork::tablePreviewGeometry(right).TableLeftX, 338);

    TableFieldTexts one = defaults();
    one.columns = "1";
    const auto g1 = paperwork::tablePreviewGeometry(one);
    EXPECT_TRUE(paperwork::innerColumnRules(g1).empty());
    EXPECT_EQ(g1.ColumnRuleX3, 420 - 49);

    // Counts beyond 4 columns or 8 rows do not throw. They come out as no columns and no row tops,
    // which leaves nothing to draw inside the frame.
    TableFieldTexts wild = defaults("Footer Only");
    wild.columns = "5";
    wild.rows = "9";
    const auto g = paperwork::tablePreviewGeometry(wild);
    EXPECT_EQ(g.columns, 0);
    EXPECT_TRUE(paperwork::innerColumnRules(g).empty());
    EXPECT_TRUE(g.rowTops.empty());

    TableFieldTexts centre = defaults();
    centre.alignment = "Center";
    // Under Center this text is never converted, so it cannot throw; Left is computed as (840 -
    // 600) / 2.
    centre.left = "not read";
    EXPECT_EQ(paperwork::tablePreviewGeometry(centre).left, 120);
}

TEST(TablePreviewGeometry, ATextThatIsNoNumberStopsIt) {
    TableFieldTexts f = defaults();
    f.left = "abc";
    EXPECT_THROW(paperwork::tablePreviewGeometry(f), rtl::EConvertError);
    // Starting from fresh presets makes the comma the only bad text. A decimal point is accepted,
    // a decimal comma is not.
    f = defaults();
    f.topDimension2 = "12,5";
    EXPECT_THROW(paperwork::tablePreviewGeometry(f), rtl::EConvertError);
    f.topDimension2 = "12.5";
    EXPECT_NO_THROW(paperwork::tablePreviewGeometry(f));
}

TEST(TablePreviewGeometry, AlignedLeftOnAPage840Wide) {
    struct Case {
        const char* alignment;
        int width, left;
    };
    // Right is not held at the page's edge: 840 - 900 gives -60. Center with 841 gives 0.
    for (const Case& c : {Case{"Center", 600, 120}, Case{"Center", 841, 0}, Case{"Right", 600, 240},
                          Case{"Right", 900, -60}, Case{"Left", 600, 0}})
        EXPECT_EQ(paperwork::alignedTableLeft(c.alignment, c.width), c.left) << c.alignment << " " << c.width;
}

TEST(TableBuildGeometry, VerticalsAreSectionRelative) {
    const TableFieldTexts single = defaults("Header Only");
    auto g = paperwork::tableBuildVerticals(single, paperwork::tablePreviewGeometry(single));
    EXPECT_EQ(g.HeaderRuleY, 86);
    EXPECT_EQ(g.HeaderBandBottomY, 101);
    EXPECT_EQ(g.HeaderTextY, 90);
    EXPECT_EQ(g.BodyTopY, 101);
    EXPECT_EQ(g.BodyBottomY, 201);
    // The build divides the full 100 by 6, so its steps are 16.67 and not the preview's 16.5: 101
    // + 16.67 gives 117.
    EXPECT_EQ(g.rowTops, (std::vector<int>{101, 117, 134, 151, 167, 184}));

    TableFieldTexts bare = single;
    bare.header = false;
    g = paperwork::tableBuildVerticals(bare, paperwork::tablePreviewGeometry(bare));
    // Without a header row the body moves up to where the header rule stood and keeps its height
    // of 100.
    EXPECT_EQ(g.BodyTopY, 86);
    EXPECT_EQ(g.BodyBottomY, 186);

    const TableFieldTexts spanning = defaults();
    g = paperwork::tableBuildVerticals(spanning, paperwork::tablePreviewGeometry(spanning));
    // In a spanning table the body lies in its own section and so starts at 0, while the
    // horizontal positions stay those of the preview.
    EXPECT_EQ(g.BodyTopY, 0);
    EXPECT_EQ(g.BodyBottomY, 99);
    EXPECT_EQ(g.TableLeftX, 339);
}

TEST(TableBuildGeometry, ThicknessOffsetsPensAndTakes) {
    struct Case {
        const char* text;
        int t, h, pen;
    };
    // h is half of t rounded down and the pen is half rounded up, so 5 gives 2 and 3. An unlisted
    // text gives 0 but still a pen of 1.
    for (const Case& c : {Case{"1 Pixel", 1, 0, 1}, Case{"2 Pixels", 2, 1, 1}, Case{"3 Pixels", 3, 1, 2},
                          Case{"4 Pixels", 4, 2, 2}, Case{"5 Pixels", 5, 2, 3}, Case{"6 Pixels", 0, 0, 1}}) {
        EXPECT_EQ(paperwork::ruleThickness(c.text).t, c.t) << c.text;
        EXPECT_EQ(paperwork::ruleThickness(c.text).h, c.h) << c.text;
        EXPECT_EQ(paperwork::previewPenWidth(c.text), c.pen) << c.text;
    }
    const auto single = paperwork::tableTakes(false, 0, true, 4, 6);
    // The texts are 4 headings plus 4 x 6 cells. Two more rows add two lines, 24 to 26.
    EXPECT_EQ(single.lines, (std::array<int, 3>{24, 0, 0}));
    EXPECT_EQ(single.texts, (std::array<int, 3>{28, 0, 0}));
    EXPECT_EQ(paperwork::tableTakes(false, 0, true, 4, 8).lines[0], 26);
    const auto spanning = paperwork::tableTakes(true, 1, false, 3, 1);
    EXPECT_EQ(spanning.lines, (std::array<int, 3>{0, 5, 5}));
    EXPECT_EQ(spanning.texts, (std::array<int, 3>{0, 3, 0}));
}

TEST(TableColourField, ExplodeSplitsFromTheLeftUpToItsLimit) {
    EXPECT_EQ(paperwork::explode(",", "12,34,56", 3), paperwork::RGBToColor(12, 34, 56));
    // The last part keeps the rest of the text unsplit once the limit is reached; a limit of 0
    // splits at every separator.
    EXPECT_EQ(paperwork::explodeParts(",", "12,34,56", 2), (std::vector<std::string>{"12", "34,56"}));
    EXPECT_EQ(paperwork::explodeParts(",", "1,2,3,4", 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(paperwork::colourField(paperwork::RGBToColor(12, 34, 56)), "12,34,56");
    EXPECT_EQ(paperwork::colourField(forms::clBlack), "0,0,0");
}

}  // namespace
