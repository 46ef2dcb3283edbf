#include "paperwork/graphic/bar_chart.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "jobs/jobs_fixture.h"
#include "windows/graphic/report1_p.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};

TEST(ChartScale, AxisMaximumIsTheNextStepOfTheLadderAboveTheLargestValue) {
    struct Case {
        long double largest;
        std::int64_t scale;
    };
    const Case cases[] = {
        {0, 25},
        {24.99L, 25},
        {25, 50},
        {99.99L, 100},
        {100, 250},
        {9999.99L, 10000},
        {80000000, 100000000},
        {750000000, 1000000000},
        // Past the old top of the ladder, in its own steps.
        {1000000000, 2500000000},
        {1500000000, 2500000000},
        {9000000000, 10000000000},
        {-5, 25},
    };
    for (const Case& c : cases) EXPECT_EQ(paperwork::chartScaleMaximum(c.largest), c.scale) << double(c.largest);
}

class BarChartTest : public jobs_test::JobsTest {
protected:
    BarChartTest() {
        Form4->Edit141->setText("$");
        Form4->ComboBox29->setText("Arial");
        Form4->Edit6->setText("9");
    }
    static forms::TLabel* label(const std::string& text) {
        for (const auto& l : report1_p->ChartLabels)
            if (l->Caption() == text) return l.get();
        return nullptr;
    }
    static Box box(const forms::TControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }
};

TEST_F(BarChartTest, MonthlyChartDrawsGridBarsShadowsAndLabelsWhereTheyBelong) {
    const Texts values = {"9999.99", "0.00", "20.00", "100.00", "1", "2", "3", "4", "5", "6", "7", "8"};
    const Texts names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Extra"};
    report1_p->drawbargraph("Total Monthly Sales for 2014", values, names, 12, 0);

    EXPECT_EQ(report1_p->Caption(), "Total Monthly Sales for 2014");
    EXPECT_TRUE(report1_p->Button14->Enabled());

    // Grid: six lines from the baseline up, each with its amount 50 left and 10 up.
    const Texts amounts = {"$0", "$2000", "$4000", "$6000", "$8000", "$10000"};
    const auto& shapes = report1_p->PreviewLines;
    for (int k = 0; k < 6; ++k) {
        const forms::TLabel* l = report1_p->ChartLabels[static_cast<std::size_t>(k)].get();
        EXPECT_EQ(l->Caption(), amounts[static_cast<std::size_t>(k)]);
        EXPECT_EQ(l->Left(), 10);
        EXPECT_EQ(l->Top(), 390 - 60 * k);
        const forms::TShape* line = shapes[static_cast<std::size_t>(k)].get();
        EXPECT_EQ(box(line), (Box{60, 400 - 60 * k, 700, 1}));
        EXPECT_EQ(line->Brush().Color, forms::RGB(210, 210, 210));
        EXPECT_EQ(line->Pen().Mode, forms::TPenMode::pmMask);
    }

    // Bar 0: 9999.99 of 10000 is 299 pixels, its shadow first; bar 1 (0) has no shadow and no
    // height; bar 4 (1 of 10000) is 0 pixels high too.
    const forms::TShape* shadow0 = shapes[6].get();
    const forms::TShape* bar0 = shapes[7].get();
    EXPECT_EQ(box(shadow0), (Box{95, 400 - 299 + 7, 7, 292}));
    EXPECT_EQ(shadow0->Brush().Style, forms::TBrushStyle::bsSolid);
    EXPECT_EQ(box(bar0), (Box{60, 101, 35, 299}));
    EXPECT_EQ(bar0->Brush(), (forms::TBrush{forms::RGB(255, 0, 0), forms::TBrushStyle::bsFDiagonal}));
    EXPECT_EQ(bar0->Pen(), (forms::TPen{.Color = forms::clBlack, .Width = 3, .Mode = forms::TPenMode::pmMask}));
    const forms::TShape* bar1 = shapes[8].get();
    EXPECT_EQ(box(bar1), (Box{118, 400, 35, 0}));
    EXPECT_EQ(bar1->Brush().Color, forms::RGB(0, 255, 0));
    // Bar 2: 20 is 0.6 pixels, cut to 0; bar 3: 100 is 3 pixels, 7 or less: no shadow.
    EXPECT_EQ(box(shapes[9].get()), (Box{176, 400, 35, 0}));
    EXPECT_EQ(box(shapes[10].get()), (Box{234, 397, 35, 3}));
    EXPECT_EQ(shapes[10]->Brush().Color, forms::RGB(0, 0, 255));
    // Twelve bars (shadow + bar for bar 0 only), no thirteenth for the extra name.
    EXPECT_EQ(shapes.size(), 6u + 1u + 12u);
    EXPECT_EQ(shapes.back()->Brush().Color, forms::RGB(0, 0, 0));
    EXPECT_EQ(label("Extra"), nullptr);

    // Names at 430; values at 450 for even bars, 470 for odd ones, as given behind the prefix.
    EXPECT_EQ(label("Jan")->Top(), 430);
    EXPECT_EQ(label("$9999.99")->Top(), 450);
    EXPECT_EQ(label("$0.00")->Top(), 470);
    EXPECT_EQ(label("$0.00")->Left(), 118);
    EXPECT_EQ(label("Dec")->Left(), 60 + 58 * 11);

    // The title last, bold and 16, everything in the chart font and text colour.
    const forms::TLabel* title = report1_p->ChartLabels.back().get();
    EXPECT_EQ(title->Caption(), "Total Monthly Sales for 2014");
    EXPECT_EQ(box(title).left, 60);
    EXPECT_EQ(box(title).top, 30);
    EXPECT_EQ(title->Font().Size, 16);
    EXPECT_EQ(title->Font().Style, forms::fsBold);
    EXPECT_EQ(label("Jan")->Font(), (forms::TFont{"Arial", 9, 0, forms::RGB(50, 50, 50)}));
}

TEST_F(BarChartTest, LegendChartListsOnlyCompaniesWithSalesAtTheirBarsLine) {
    report1_p->drawbargraph("Top", {"300.00", "0.00", "100.00"}, {"ACME", "Idle", "Bold", "Unused"}, 10, 1);
    EXPECT_EQ(label("Idle"), nullptr);
    EXPECT_EQ(label("Unused"), nullptr);
    EXPECT_EQ(label("ACME")->Left(), 815);
    EXPECT_EQ(label("ACME")->Top(), 63);
    EXPECT_EQ(label("Bold")->Top(), 60 + 30 * 2 + 3);
    // Values at 430 for even bars and 450 for odd ones.
    EXPECT_EQ(label("$300.00")->Top(), 430);
    EXPECT_EQ(label("$0.00")->Top(), 450);
    // Scale 500: grid amounts step by 100.
    EXPECT_NE(label("$500"), nullptr);
    EXPECT_NE(label("$100"), nullptr);
    // The legend boxes: 25 square, hatched in the bar's colour.
    const forms::TShape* legend = report1_p->PreviewLines.back().get();
    EXPECT_EQ(box(legend), (Box{780, 120, 25, 25}));
    EXPECT_EQ(legend->Brush().Color, forms::RGB(255, 255, 0));
}

TEST_F(BarChartTest, LabelsFollowThePageEndMarker) {
    report1_p->Shapeend->SetBounds(280 + 5, 1180 - 40, 5, 5);  // the page scrolled
    report1_p->drawlabel(100, 200, 8, forms::clBlack, "Arial", "x");
    EXPECT_EQ(label("x")->Left(), 105);
    EXPECT_EQ(label("x")->Top(), 160);
}

}  // namespace
