/*
 * Lays elements out in preview coordinates, prints a sheet of them onto a recording canvas and
 * compares the list of drawing operations with the expected one. A preview page is 831 columns by
 * 1198 rows; printFrame turns printer metrics and margins into scales and offsets, and printPage
 * uses them for a given sheet number, counted from 1. The operations are recorded in drawing
 * order, and the tests rely on that order as much as on the positions, above all for the white
 * margin bands that close the sheet.
 */
#include "paperwork/graphic/print_page.h"

#include "forms/canvas.h"
#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/preview_elements.h"
#include "support/app_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using forms::CanvasOp;
using forms::CanvasOpKind;

// A sheet whose area inside 10 mm margins at 600 dpi is 4500 x 5990 printer pixels: px 541,
// py 500, sy 5.
forms::PrinterMetrics sheet() {
    // Ten millimetres at 600 dpi are 236.2 pixels, cut to 236, and added on both sides to keep the
    // inner area at 4500 x 5990. px is 4500 x 100 / 831 cut to 541 and py is 5990 x 100 / 1198 =
    // 500, both in hundredths of a printer pixel per preview unit.
    forms::PrinterMetrics m;
    m.dpiX = m.dpiY = 600;
    m.pageWidth = 4500 + 2 * 236;
    m.pageHeight = 5990 + 2 * 236;
    return m;
}

forms::PageMargins tenMillimetres() { return {10, 10, 10, 10, false}; }

class PrintPageTest : public testing_support::AppFixture {
protected:
    PrintPageTest() : frame(*paperwork::printFrame(sheet(), tenMillimetres())) {}

    forms::TShape& line(int left, int top, int width, int height, forms::TColor colour = forms::clBlack) {
        auto& c = add(page.PreviewLines, left, top, width, height);
        c.setBrush({colour, forms::TBrushStyle::bsSolid});
        c.setPen({.Color = colour});
        return c;
    }
    forms::TRichEdit& text(int left, int top, int width, std::vector<std::string> rows, int size = 10) {
        // The box height of 20 is nominal: printed rows are spaced by the font size, so a text may
        // have more rows than the box could hold.
        auto& c = add(page.PreviewTexts, left, top, width, 20);
        c.setFont({"Arial", size, 0, forms::clBlack});
        c.Lines().Assign(rows);
        return c;
    }
    // A shape with its caption over it.
    std::pair<forms::TShape*, forms::TLabel*> shape(int left, int top,
                                                    forms::TShapeType kind = forms::TShapeType::stRectangle) {
        auto& s = add(page.PreviewShapes, left, top, 200, 100);
        s.setShape(kind);
        s.setBrush({forms::clYellow, forms::TBrushStyle::bsSolid});
        auto& c = add(page.PreviewCaptions, left + 10, top + 10, 180, 20);
        c.setCaption("Caption");
        return {&s, &c};
    }
    forms::TImage& image(int left, int top) {
        auto& c = add(page.PreviewImages, left, top, 100, 50);
        c.Picture().Bitmap().SetSize(10, 5);
        return c;
    }
    forms::TLabel& chartLabel(int left, int top, const std::string& caption) {
        auto& c = add(page.ChartLabels, left, top, 100, 20);
        c.setCaption(caption);
        return c;
    }

    std::vector<CanvasOp> print(int sheetNumber) {
        forms::TCanvas canvas;
        canvas.setResolution(600);  // a printer's canvas measures text at the printer's resolution
        paperwork::printPage(page, frame, sheetNumber, canvas);
        return canvas.ops();
    }
    static std::vector<CanvasOp> texts(const std::vector<CanvasOp>& ops) {
        std::vector<CanvasOp> out;
        std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                     [](const CanvasOp& op) { return op.kind == CanvasOpKind::TextOut; });
        return out;
    }
    // What a page draws before its four margin bands.
    static std::vector<CanvasOp> content(std::vector<CanvasOp> ops) {
        // The four bands are drawn even with margins of zero, so the last four operations can be
        // cut off without looking. The argument must be the full list from print; with fewer than
        // four operations the unsigned subtraction would wrap.
        ops.resize(ops.size() - 4);
        return ops;
    }

    paperwork::PreviewElementLists page;
    paperwork::PrintFrame frame;

private:
    template <class T>
    T& add(std::vector<std::unique_ptr<T>>& list, int left, int top, int width, int height) {
        // The list holds pointers, so the returned reference stays valid when later additions make
        // the vector grow.
        list.push_back(std::make_unique<T>(nullptr, "element"));
        list.back()->SetBounds(left, top, width, height);
        return *list.back();
    }
};

TEST(PrintFrame, MarginsAreTruncatedPrinterPixelsAndScalesFollowTheArea) {
    forms::PrinterMetrics m = sheet();
    const paperwork::PrintFrame mm = *paperwork::printFrame(m, tenMillimetres());
    EXPECT_EQ((std::vector<int>{mm.L, mm.R, mm.T, mm.B}), (std::vector<int>{236, 236, 236, 236}));
    EXPECT_EQ(mm.AW, 4500);
    EXPECT_EQ(mm.px, 541);
    EXPECT_EQ(mm.py, 500);
    // The integer map multiplies first and divides by 100 afterwards: 100 x 541 / 100 + 236 = 777.
    // Y takes the row at which the sheet begins as its second argument, so row 1208 of the page is
    // row 10 of sheet 2, at 50 + 236 = 286.
    EXPECT_EQ(mm.Xi(100), 100 * 541 / 100 + 236);
    EXPECT_EQ(mm.Y(1198 + 10, 1198), 50 + 236);

    const paperwork::PrintFrame in = *paperwork::printFrame(m, {0.5, 0.5, 0.5, 0.5, true});
    EXPECT_EQ((std::vector<int>{in.L, in.R, in.T, in.B}), (std::vector<int>{300, 300, 300, 300}));
    EXPECT_FALSE(paperwork::printFrame(m, {250, 250, 10, 10, false}).has_value());
}

TEST(PrintFrame, EveryTextLineBelongsToExactlyOneSheetByItsBottom) {
    // Sheet n holds bottoms above 1198 x (n - 1) up to and including 1198 x n, so 1198 is still on
    // sheet 1 and 1199 starts sheet 2. Zero and below give 0, which is no sheet's number.
    const struct {
        int bottom, sheet;
    } cases[] = {{1, 1}, {1197, 1}, {1198, 1}, {1199, 2}, {2396, 2}, {2397, 3}, {0, 0}, {-5, 0}};
    for (const auto& c : cases) EXPECT_EQ(paperwork::textLinePage(c.bottom), c.sheet) << c.bottom;
}

TEST(PrintTitle, APrintedPageIsNamedByItsReportJobNumberAndCustomer) {
    // The company goes before the person's names, and a company of spaces counts as none. Spaces
    // around the job number are dropped, as " 7 " shows. A statistics caption stands alone even
    // when number and company are given, and the title of saved paperwork is its file name without
    // folder and extension.
    const struct {
        const char *caption, *number, *company, *first, *surname, *title;
    } cases[] = {
        {"Quote", "12", "Harbour Caf\xE9 Ltd", "Sam", "Lee", "Quote 12 - Harbour Caf\xE9 Ltd"},
        {"Tax Invoice", " 7 ", "", "Sam", "Lee", "Tax Invoice 7 - Sam Lee"},
        {"Job Sheet", "", "", "", "Lee", "Job Sheet - Lee"},
        {"Job Sheet", "3", " ", "", "", "Job Sheet 3"},
        {"Total Monthly Sales for 2026", "3", "Harbour", "", "", "Total Monthly Sales for 2026"},
        {"Open Saved Paperwork - /data/jobs/harbour invoice.RPT", "3", "Harbour", "", "", "harbour invoice"},
        {"Open Saved Paperwork - order", "3", "Harbour", "", "", "order"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paperwork::printTitle(c.caption, c.number, c.company, c.first, c.surname), c.title) << c.caption;
}

TEST_F(PrintPageTest, GreyLinesComeFirstShapesInTheMaskMixAndWhiteMarginBandsLast) {
    shape(50, 50);
    line(10, 10, 100, 5, forms::clBlack);
    line(10, 20, 100, 5, forms::RGB(220, 220, 220));
    line(10, 30, 100, 5, forms::RGB(210, 210, 210));
    const std::vector<CanvasOp> ops = print(1);
    // Three lines, the shape with its caption, then the bands. The black line was added before the
    // greys yet prints after them, so grey cannot cover black where they cross.
    ASSERT_EQ(ops.size(), 3u + 2u + 4u);
    EXPECT_EQ(ops[0].brush.Color, forms::RGB(220, 220, 220));
    EXPECT_EQ(ops[1].brush.Color, forms::RGB(210, 210, 210));
    EXPECT_EQ(ops[2].brush.Color, forms::clBlack);
    EXPECT_EQ(ops[3].kind, CanvasOpKind::Rectangle);
    EXPECT_EQ(ops[3].pen.Mode, forms::TPenMode::pmMask);
    EXPECT_EQ(ops[4].kind, CanvasOpKind::TextOut);
    const forms::TRect bands[] = {{0, 0, frame.W, 236},
                                  {0, frame.H - 236, frame.W, frame.H},
                                  {0, 0, 236, frame.H},
                                  {frame.W - 236, 0, frame.W, frame.H}};
    for (int i = 0; i < 4; ++i) {
        const CanvasOp& band = ops[static_cast<std::size_t>(5 + i)];
        EXPECT_EQ(band.rect, bands[i]);
        EXPECT_EQ(band.brush.Color, forms::clWhite);
        EXPECT_EQ(band.pen.Color, forms::clWhite);
        // The bands must go back to copy mode: white in mask mode would leave everything under it
        // unchanged, and nothing that runs into a margin would be hidden.
        EXPECT_EQ(band.pen.Mode, forms::TPenMode::pmCopy);
    }
}

TEST_F(PrintPageTest, LinesAreCutToTheBandAndLeaveNoMarkOnAPageTheyMiss) {
    line(0, 1188, 831, 20);  // rows 1188 .. 1208 cross the first sheet's foot
    line(0, 3000, 831, 20);  // on sheet 3 only
    const std::vector<CanvasOp> first = content(print(1));
    ASSERT_EQ(first.size(), 1u);
    // The line is cut at row 1198: ten rows print here, from 1188 x 5 + 236 = 6176 to 6226, and
    // the other ten on sheet 2, from 236 to 286.
    EXPECT_EQ(first[0].rect.Top, frame.Y(1188, 0));
    EXPECT_EQ(first[0].rect.Bottom, frame.H - frame.B);
    EXPECT_EQ(first[0].rect.Left, frame.L);
    const std::vector<CanvasOp> second = content(print(2));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].rect.Top, frame.T);
    EXPECT_EQ(second[0].rect.Bottom, frame.Y(1208, 1198));
}

TEST_F(PrintPageTest, ATextLineWhoseBottomIsOnTheSheetsLastRowPrintsThereOnly) {
    forms::TCanvas measure;
    measure.Font.Size = 10;
    // Measured without setting the printer's resolution, because a text's sheet is decided in
    // preview rows. With this height the bottom falls exactly on 1198; one row lower makes it 1199
    // and moves the whole line to sheet 2.
    const int lineHeight = measure.TextHeight("Wg");
    text(0, 1198 - lineHeight, 100, {"foot"});
    EXPECT_EQ(texts(print(1)).size(), 1u);
    EXPECT_TRUE(texts(print(2)).empty());
    page.PreviewTexts[0]->setTop(1198 - lineHeight + 1);
    EXPECT_TRUE(texts(print(1)).empty());
    EXPECT_EQ(texts(print(2)).size(), 1u);
}

TEST_F(PrintPageTest, WithNoTopMarginEveryLineOfATextAcrossTwoSheetsPrintsOnce) {
    frame = *paperwork::printFrame(sheet(), {10, 10, 0, 10, false});
    std::vector<std::string> rows;
    for (int i = 0; i < 12; ++i) rows.push_back("row " + std::to_string(i));
    // At size 72 the rows lie about 115 apart, so the twelve start between 400 and roughly 1665
    // and cross the sheet edge at 1198. Comparing the whole list catches a lost line, a doubled
    // one and a wrong order; sheet 3 is printed to show that nothing is left over.
    text(0, 400, 300, rows, 72);
    std::vector<std::string> printed;
    for (int s = 1; s <= 3; ++s)
        for (const CanvasOp& op : texts(print(s))) printed.push_back(op.text);
    EXPECT_EQ(printed, rows);
}

TEST_F(PrintPageTest, TextsPrintEveryStyleTogetherAnchoredByTheirAlignmentOnWhite) {
    forms::TRichEdit& left = text(100, 100, 200, {"left", "second"});
    left.setFont({"Arial", 12, forms::fsBold | forms::fsItalic, forms::clRed});
    forms::TRichEdit& centre = text(100, 200, 200, {"centre"});
    centre.setFont({"Arial", 10, forms::fsUnderline | forms::fsStrikeOut, forms::clBlack});
    centre.Paragraph().setAlignment(forms::TAlignment::taCenter);
    text(100, 300, 200, {"right"}).Paragraph().setAlignment(forms::TAlignment::taRightJustify);
    const std::vector<CanvasOp> ops = texts(print(1));
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].at, (forms::TPoint{frame.X(100), frame.Y(100, 0)}));
    EXPECT_EQ(ops[0].font, (forms::TFont{"Arial", 12, forms::fsBold | forms::fsItalic, forms::clRed}));
    EXPECT_EQ(ops[0].brush.Style, forms::TBrushStyle::bsClear);
    EXPECT_EQ(ops[1].at.Y, frame.Y(100 + 19, 0));  // Trunc(12 x 1.6) rows below
    EXPECT_EQ(ops[2].at.X, frame.X(100 + 100 - 3));
    EXPECT_EQ(ops[2].textAlign, forms::TTextAlign::taCenter);
    EXPECT_EQ(ops[2].font.Style, forms::fsUnderline | forms::fsStrikeOut);
    EXPECT_EQ(ops[3].at.X, frame.X(100 + 200 - 6));
    EXPECT_EQ(ops[3].textAlign, forms::TTextAlign::taRight);
}

// A line's white box is the font's full height, more than the step to the next line at this scale:
// every box of the sheet is filled before the first glyph, so none covers the descenders above it
// or the words of a text it overlaps.
TEST_F(PrintPageTest, EveryTextBackgroundIsFilledBeforeAnyGlyphSoNoBoxCoversALineAbove) {
    text(100, 100, 300, {"Payment is due", "within 30 days", ""}, 12);
    text(100, 100 + 19 * 3, 300, {"Unit 4, Mill Lane"}, 12).Paragraph().setAlignment(forms::TAlignment::taRightJustify);
    const std::vector<CanvasOp> ops = content(print(1));
    ASSERT_EQ(ops.size(), 3u + 4u);
    forms::TCanvas measure;
    measure.setResolution(600);
    measure.Font = {"Arial", 12, 0, forms::clBlack};
    const int height = measure.TextHeight("Wg");
    // The step of 19 rows is 95 printer pixels. If the font were not higher than that, no box
    // could reach the next line and the order checked below would prove nothing.
    ASSERT_GT(height, frame.Y(100 + 19, 0) - frame.Y(100, 0)) << "the boxes overlap at this scale";
    const std::string rows[] = {"Payment is due", "within 30 days", "Unit 4, Mill Lane"};
    for (int i = 0; i < 3; ++i) {
        const CanvasOp& box = ops[static_cast<std::size_t>(i)];
        // The empty third row still records a text operation, at index 5, but no box, so the
        // glyphs of the third box are found one place later.
        const CanvasOp& glyphs = ops[static_cast<std::size_t>(3 + i + (i == 2 ? 1 : 0))];
        EXPECT_EQ(box.kind, CanvasOpKind::FillRect) << i;
        EXPECT_EQ(box.brush, (forms::TBrush{forms::clWhite, forms::TBrushStyle::bsSolid}));
        EXPECT_EQ(glyphs.kind, CanvasOpKind::TextOut);
        EXPECT_EQ(glyphs.text, rows[i]);
        EXPECT_EQ(glyphs.brush.Style, forms::TBrushStyle::bsClear);
        EXPECT_EQ(box.rect.Top, glyphs.at.Y);
        EXPECT_EQ(box.rect.Bottom - box.rect.Top, height);
        EXPECT_EQ(box.rect.Right - box.rect.Left, measure.TextWidth(rows[i]));
    }
    EXPECT_EQ(ops[2].rect.Right, frame.X(100 + 300 - 6)) << "a right-aligned box ends at its anchor";
    EXPECT_EQ(ops[5].text, "") << "an empty line fills no box";
}

TEST_F(PrintPageTest, ShapesUseTheIntegerMapAndCaptionsPrintBlackOnASolidFillOnly) {
    auto [rect, caption] = shape(100, 100);
    caption->setFont({"Arial", 10, forms::fsBold, forms::clRed});
    caption->setAlignment(forms::TAlignment::taRightJustify);
    auto [round, clear] = shape(100, 400, forms::TShapeType::stRoundRect);
    round->setBrush({forms::clYellow, forms::TBrushStyle::bsCross});
    round->setPen({.Color = forms::clBlue, .Width = 2});
    shape(100, 700, forms::TShapeType::stCircle);
    const std::vector<CanvasOp> ops = content(print(1));
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[0].rect, (forms::TRect{100 * 541 / 100 + 236, frame.Y(100, 0),
                                         100 * 541 / 100 + 236 + 200 * 541 / 100, frame.Y(100, 0) + 100 * 500 / 100}));
    EXPECT_EQ(ops[1].font.Color, forms::clBlack);
    EXPECT_EQ(ops[1].font.Style, forms::fsBold);
    EXPECT_EQ(ops[1].brush, (forms::TBrush{forms::clYellow, forms::TBrushStyle::bsSolid}));
    EXPECT_EQ(ops[1].at.X, frame.Xi(110 + 180 - 3));
    EXPECT_EQ(ops[2].kind, CanvasOpKind::RoundRect);
    EXPECT_EQ(ops[2].at, (forms::TPoint{100, 100}));  // min(1082, 500) div 5
    EXPECT_EQ(ops[2].pen.Width, 2 * 541 / 100);
    // A hatched shape gives its caption a clear background, so the hatching shows through behind
    // the words.
    EXPECT_EQ(ops[3].brush.Style, forms::TBrushStyle::bsClear);
    EXPECT_EQ(ops[4].kind, CanvasOpKind::Ellipse);
}

TEST_F(PrintPageTest, ParkedElementsNeverPrint) {
    // This line reaches from -3000 to 2000 and so overlaps sheet 1; it is left out because of its
    // parked top, not because it misses the sheet.
    line(0, -3000, 831, 5000);
    text(0, -3000, 100, {"parked"});
    image(0, -3000);
    shape(0, -3000);
    chartLabel(0, -3000, "parked");
    frame = *paperwork::printFrame({600, 700, 96, 96}, {0, 0, 0, 0, false});  // -3000 maps above -2000
    EXPECT_EQ(print(1).size(), 4u);
}

TEST_F(PrintPageTest, PicturesStretchIntoTheRealMapAndChartLabelsUseTheIntegerOne) {
    image(100, 100);
    forms::TImage& empty = image(100, 300);
    empty.Picture().Clear();
    chartLabel(100, 500, "Total").setAlignment(forms::TAlignment::taCenter);
    const std::vector<CanvasOp> ops = content(print(1));
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, CanvasOpKind::StretchDraw);
    EXPECT_EQ(ops[0].rect, (forms::TRect{frame.X(100), frame.Y(100, 0), frame.X(100) + static_cast<int>(frame.sx * 100),
                                         frame.Y(100, 0) + 250}));
    EXPECT_EQ(ops[1].text, "Total");
    // The middle of the label is 100 + 50 = 150, mapped as 150 x 541 / 100 = 811, plus 236. The
    // real scale of about 5.415 would give 812.
    EXPECT_EQ(ops[1].at, (forms::TPoint{frame.Xi(150), frame.Y(500, 0)}));
    EXPECT_EQ(ops[1].textAlign, forms::TTextAlign::taCenter);
}

}  // namespace
