/*
 * Checks how outwork lines on Form1b are priced and taxed by oc1 and oc2. A test lays out the
 * companies as rows that run across several Form4 lists, names one on a line, includes a quote or
 * job to decide which of the four columns print, and calls the pricing function. The results are
 * read back from two parallel places: the texts of the line's four cost cells and the tax share
 * kept for each cell in Form1->OutworkTaxShares. Several tests plant stale shares first, so that a
 * zero afterwards shows that the function wrote it.
 */
#include "costing/outwork_shipping.h"

#include "costing/job_columns.h"
#include "costing/job_totals.h"
#include "forms/std_controls.h"
#include "job_sheet_fixture.h"
#include "jobs/item_slot.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace {

using costing::TaxMode;
using costing_test::JobSheetTest;
using costing_test::Totals;

constexpr int kRun1 = 0;
constexpr int kJob = costing::kJobColumn;

// Companies: "Carrier" delivers by post at a fixed cost one way, "Express" by courier there and
// back to the destination "Europe".
class OutworkShippingTest : public JobSheetTest {
protected:
    OutworkShippingTest() {
        fill(Form4->ListBox27, {"Carrier", "Express"});
        fill(Form4->ListBox27a, {"Post", "Ship by Courier"});
        fill(Form4->ListBox27b, {"20.00", "0.00"});
        fill(Form4->ListBox27c, {"", "Europe"});
        fill(Form4->ListBox27d, {"One Way", "Return (There and Back)"});
        Form1b->ComboBox1->setText("Carrier");
    }
    static std::array<std::string, 4> lineCosts(int line) {
        const costing::OutworkLine l = costing::outworkLine(line);
        return {l.costs[0]->Text(), l.costs[1]->Text(), l.costs[2]->Text(), l.costs[3]->Text()};
    }
    static const std::array<long double, 4>& shares(int line) {
        return Form1->OutworkTaxShares[static_cast<std::size_t>(line - 1)];
    }
    static void setShares(int line, std::array<long double, 4> values) {
        Form1->OutworkTaxShares[static_cast<std::size_t>(line - 1)] = values;
    }
};

// Run 1 prints for 100.00 with no other shipping; line 1 costs `cost` in run 1 only. Each amount
// is taxed once at 15 %:
//   including tax, cost 23.00 (share 3.00): total 123.00, before tax 100 / 1.15 + 20 = 106.96;
//   excluding tax, cost 20.00 (share 3.00): before tax 120.00, total 100 x 1.15 + 23 = 138.00;
//   not applicable, cost 20.00: no share, 120.00 throughout.
TEST_F(OutworkShippingTest, OutworkLineIsTaxedOnceInEachTaxMode) {
    const struct {
        TaxMode mode;
        const char* cost;
        long double share;
        Totals expected;
    } cases[] = {
        {TaxMode::Including, "23.00", 3, {"123.00", "106.96", "16.04"}},
        {TaxMode::Excluding, "20.00", 3, {"138.00", "120.00", "18.00"}},
        {TaxMode::NotApplicable, "20.00", 0, {"120.00", "120.00", "0.00"}},
    };
    includeQuote(1, {"100.00", "0.00", "0.00"});
    costing::est_tally();
    for (const auto& c : cases) {
        setTaxMode(c.mode);
        fill(Form4->ListBox27b, {c.cost, "0.00"});
        // The 9s play the shares of an earlier calculation. Without them the 0 expected for the
        // job column could also mean that oc1 had left the array alone.
        setShares(1, {9, 9, 9, 9});
        // Nothing but oc1 runs after the new cost is filled in, so the totals below must already
        // contain it without another est_tally.
        costing::oc1();
        EXPECT_EQ(lineCosts(1), (std::array<std::string, 4>{c.cost, "0.00", "0.00", "0.00"}));
        EXPECT_NEAR(shares(1)[kRun1], c.share, 1e-12L);
        EXPECT_EQ(shares(1)[kJob], 0);
        EXPECT_EQ(Form1b->Edit27->Text(), c.cost);
        EXPECT_EQ(totals(kRun1), c.expected);
    }
}

TEST_F(OutworkShippingTest, NaLineCostsNothingAndDropsItsShares) {
    includeQuote(1, {"100.00", "0.00", "0.00"});
    costing::est_tally();
    Form1b->ComboBox1->setText("N.A.");
    Form1b->Edit61->setText("12.00");
    setShares(1, {1, 2, 3, 4});
    costing::oc1();
    EXPECT_EQ(lineCosts(1), (std::array<std::string, 4>{"0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(shares(1), (std::array<long double, 4>{}));
    EXPECT_EQ(Form1b->Edit27->Text(), "0.00");
}

TEST_F(OutworkShippingTest, FixedCostTimesTripInColumnsThatPrint) {
    // There and back doubles the fixed cost: 2 x 25.00 = 50.00, of which 10 % is a share of 5. At
    // first the job alone prints, so the three run columns stay at 0.00.
    fill(Form4->ListBox27b, {"25.00", "0.00"});
    fill(Form4->ListBox27d, {"Return (There and Back)", "One Way"});
    setTaxMode(TaxMode::Excluding);
    Form1b->Edit22->setText("10.00");
    includeJob(1, "80.00");
    costing::est_tally();
    costing::oc1();
    EXPECT_EQ(lineCosts(1), (std::array<std::string, 4>{"0.00", "0.00", "0.00", "50.00"}));
    EXPECT_EQ(shares(1)[kRun1], 0);
    EXPECT_NEAR(shares(1)[kJob], 5, 1e-12L);

    // With all three runs printing as well, each column takes the full 50.00; the cost is not
    // divided among them.
    includeQuote(1, {"10.00", "10.00", "10.00"});
    costing::est_tally();
    costing::oc1();
    EXPECT_EQ(lineCosts(1), (std::array<std::string, 4>{"50.00", "50.00", "50.00", "50.00"}));
}

// Cost thresholds: up to 100 band 1 (7.00), above it band 2 (9.00); "Express" goes both ways.
TEST_F(OutworkShippingTest, CourierByCostPricesEveryLineOfTheCompany) {
    Form4->ComboBox35->setText("Cost");
    Form4->Label117->setCaption("100");
    Form4->priceCell(1, 1)->setText("7.00");
    Form4->priceCell(1, 2)->setText("9.00");
    setTaxMode(TaxMode::Excluding);
    Form1b->Edit22->setText("10.00");
    includeQuote(1, {"200.00", "0.00", "0.00"});
    includeJob(1, "50.00");
    Form1b->Edit33->setText("60");
    Form1b->Edit44->setText("100.00");
    Form1b->ComboBox53->setText("Express");
    Form1b->ComboBox16->setText("Express");
    Form1b->Edit61->setText("3.33");
    costing::oc2();
    const std::array<std::string, 4> prices = {"14.00", "0.00", "0.00", "18.00"};
    EXPECT_EQ(lineCosts(2), prices);
    EXPECT_EQ(lineCosts(5), prices);
    EXPECT_NEAR(shares(5)[kRun1], 1.4L, 1e-12L);
    EXPECT_NEAR(shares(5)[kJob], 1.8L, 1e-12L);
    EXPECT_EQ(Form1b->Edit61->Text(), "3.33");
    EXPECT_EQ(Form1b->Edit24->Text(), "200.00");
}

TEST_F(OutworkShippingTest, CourierToAnUntaxedDestinationCarriesNoShare) {
    Form4->ComboBox35->setText("Destination");
    setTaxMode(TaxMode::Excluding);
    Form1b->Edit22->setText("10.00");
    includeJob(1, "50.00");
    Form1b->ComboBox1->setText("Express");
    for (const char* choice : {"No", "Yes"}) {
        // The last argument decides the tax alone: the cost is 2 x 12.00 = 24.00 either way, while
        // the share goes from 0 to 10 % of it, 2.4.
        destination(2, "Europe", "12.00", choice);
        costing::oc1();
        EXPECT_EQ(lineCosts(1), (std::array<std::string, 4>{"0.00", "0.00", "0.00", "24.00"}));
        EXPECT_NEAR(shares(1)[kJob], std::string(choice) == "Yes" ? 2.4L : 0, 1e-12L) << choice;
    }
}

// 1000 A4 sheets of 80 gsm with 10 % wastage weigh 5.638248 kg; weight bands part at `limit`.
TEST_F(OutworkShippingTest, CourierByWeightWeighsTheIncludedItems) {
    stockAndPresses();
    Form4->ComboBox35->setText("Weight");
    Form4->priceCell(1, 1)->setText("7.00");
    Form4->priceCell(1, 2)->setText("9.00");
    jobs::ItemSlot& job = includeJob(1, "50.00");
    sheetItem(job);
    job.setText("Edit26d", "10");
    Form1b->ComboBox1->setText("Express");
    // The weight lies between the two limits: above 5.638 it takes band 2, 2 x 9.00, and below
    // 5.639 band 1, 2 x 7.00. A weight one gram off would fail one of the pairs.
    const std::pair<const char*, const char*> bands[] = {{"5.638", "18.00"}, {"5.639", "14.00"}};
    for (const auto& [limit, price] : bands) {
        Form4->Label126->setCaption(limit);
        costing::oc1();
        EXPECT_EQ(lineCosts(1)[kJob], price) << limit;
    }
}

TEST_F(OutworkShippingTest, CompanyFoundNowhereIsPricedAsTheFirstCompany) {
    includeJob(1, "50.00");
    Form1b->ComboBox1->setText("Gone");
    costing::est_tally();
    costing::oc1();
    EXPECT_EQ(lineCosts(1)[kJob], "20.00");

    // Now the first row is a courier. ListBox27b still holds 20.00 in that row, so 6.00 shows that
    // the price comes from the destination and not from the fixed cost.
    fill(Form4->ListBox27, {"Express"});
    fill(Form4->ListBox27a, {"Ship by Courier"});
    fill(Form4->ListBox27c, {"Europe"});
    fill(Form4->ListBox27d, {"One Way"});
    Form4->ComboBox35->setText("Destination");
    destination(1, "Europe", "6.00", "Yes");
    costing::oc1();
    EXPECT_EQ(lineCosts(1)[kJob], "6.00");

    // Just the names are emptied; the other lists keep their rows. With no first company to fall
    // back on, the line must go to 0.00 and the planted shares must be cleared.
    fill(Form4->ListBox27, {});
    setShares(1, {1, 1, 1, 1});
    costing::oc1();
    EXPECT_EQ(lineCosts(1)[kJob], "0.00");
    EXPECT_EQ(shares(1), (std::array<long double, 4>{}));
}

}  // namespace
