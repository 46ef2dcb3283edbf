/*
 * Checks the functions that turn stored form texts into the texts put into paperwork: names, tax
 * variants, discounts, money texts, press runs, colours, stock names and line breaks. The tests
 * call them directly on literal input, so no window or settings file takes part. The press run
 * tests start from flyerRun(), a valid plain job, and change a few fields of the copy it returns.
 * Bad numeric input is expected to surface as an rtl exception (EConvertError, EZeroDivide or
 * EInvalidOp) and not as a default value.
 */
#include "paperwork/text/merge_values.h"

#include "forms/strings.h"
#include "rtl/errors.h"
#include "startup/settings_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using namespace paperwork;

TEST(MergeValuesTest, FirstNameStandsInForTheReaderAndTheFullNameNeedsIt) {
    EXPECT_EQ(firstNameValue(""), "Sir/Madam");
    EXPECT_EQ(firstNameValue("Ann"), "Ann");
    // Without a first name the surname is dropped too, so the result is empty and not " Lee".
    EXPECT_EQ(firstNameAndSurname("", "Lee"), "");
    EXPECT_EQ(firstNameAndSurname("Ann", "Lee"), "Ann Lee");
}

TEST(MergeValuesTest, TaxVariantsOfAStoredPriceFollowTheTaxMode) {
    struct Case {
        const char* price;
        const char* rate;
        bool costsIncludeTax;
        const char* including;
        const char* excluding;
        const char* component;
    };
    // At 20% a price of 120.00 that includes tax gives 120 / 1.2 = 100.00 without it, and the
    // component is the difference, 20.00. A price of 100.00 without tax goes the other way, 100 *
    // 1.2 = 120.00. A rate of 0 changes no amount, yet "100" still comes back with two decimals.
    const Case cases[] = {
        {"120.00", "20", true, "120.00", "100.00", "20.00"},
        {"100.00", "20", false, "120.00", "100.00", "20.00"},
        {"100", "0", true, "100.00", "100.00", "0.00"},
        {"50", "15", false, "57.50", "50.00", "7.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " at " + c.rate);
        EXPECT_EQ(taxVariant(c.price, c.rate, c.costsIncludeTax, TaxPart::Including), c.including);
        EXPECT_EQ(taxVariant(c.price, c.rate, c.costsIncludeTax, TaxPart::Excluding), c.excluding);
        EXPECT_EQ(taxVariant(c.price, c.rate, c.costsIncludeTax, TaxPart::Component), c.component);
    }
    // Taking tax out of a price divides by 1 + r/100; putting it on does not divide.
    EXPECT_THROW(taxVariant("100", "-100", true, TaxPart::Excluding), rtl::EZeroDivide);
    // At a rate of -100 the divisor is 1 - 1 = 0, and the component meets the same division as the
    // price without tax.
    EXPECT_THROW(taxVariant("100", "-100", true, TaxPart::Component), rtl::EZeroDivide);
    EXPECT_EQ(taxVariant("100", "-100", false, TaxPart::Including), "0.00");
    // The rate is converted even where the stored price is already the answer, so an empty rate
    // raises here.
    EXPECT_THROW(taxVariant("100", "", false, TaxPart::Excluding), rtl::EConvertError);
    EXPECT_THROW(taxVariant("abc", "20", true, TaxPart::Including), rtl::EConvertError);
}

TEST(MergeValuesTest, DiscountAmountIsWhatTheDiscountTookOffWithThePrefixBeforeTheSign) {
    // The amount is the first text less the other three: 90 - 100 - 0 - 0 = -10.00, 130 - 100 - 20
    // - 10 = 0.00 and 125 - 100 - 5 - 2.5 = 17.50.
    EXPECT_EQ(discountAmount("\xA3", {"90.00", "100.00", "0.00", "0.00"}), "\xA3-10.00");
    EXPECT_EQ(discountAmount("$", {"130.00", "100.00", "20.00", "10.00"}), "$0.00");
    EXPECT_EQ(discountAmount("", {"125", "100", "5", "2.5"}), "17.50");
    EXPECT_THROW(discountAmount("$", {"90.00", "", "0.00", "0.00"}), rtl::EConvertError);
}

TEST(MergeValuesTest, FixedAndPrepressFormsRewriteNumbersAsMoneyText) {
    EXPECT_EQ(fixedText("12.5"), "12.50");
    // A leading space is accepted, but an empty text raises and does not count as zero.
    EXPECT_EQ(fixedText(" 7"), "7.00");
    EXPECT_THROW(fixedText(""), rtl::EConvertError);
    // The four times are added: 1.5 + 0.25 + 0 + 2 = 3.75.
    EXPECT_EQ(prepressTime({"1.5", "0.25", "0", "2"}), "3.75");
    EXPECT_THROW(prepressTime({"1", "", "0", "0"}), rtl::EConvertError);
    EXPECT_EQ(yesNo(true), "Yes");
    EXPECT_EQ(yesNo(false), "No");
}

TEST(MergeValuesTest, RoundingUpStaysWithinTheSixtyFourBitRange) {
    // Rounding goes towards positive infinity, so -1.5 becomes -1, and a whole number stays as it
    // is.
    EXPECT_EQ(roundedUp(65.625L), 66);
    EXPECT_EQ(roundedUp(66.0L), 66);
    EXPECT_EQ(roundedUp(-1.5L), -1);
    EXPECT_EQ(roundedUp(0.0L), 0);
    EXPECT_THROW(roundedUp(1e300L), rtl::EInvalidOp);
    // The largest long double below 2^63 has a fraction; its next whole number is 2^63.
    EXPECT_THROW(roundedUp(9223372036854775807.5L), rtl::EInvalidOp);
    // 2^62 + 0.5 needs 64 significant bits. A detour through double would lose the half and give
    // 2^62.
    EXPECT_EQ(roundedUp(std::ldexp(1.0L, 62) + 0.5L), (std::int64_t{1} << 62) + 1);
    EXPECT_THROW(dividedBy(1, 0), rtl::EZeroDivide);
    EXPECT_EQ(dividedBy(1, 4), 0.25L);
}

// With 5% wastage 1000 becomes 1050. Divided by 16 items out that is 65.625, rounded up to 66 runs
// through the press; divided again by 16 sheets out it is 4.1015625 stock sheets, which are not
// rounded.
PressRunTexts flyerRun() {
    PressRunTexts r;
    r.quantity = "1000";
    r.wastage = "5";
    r.originals = "1";
    r.sheetsOut = "16";
    r.itemsOut = "16";
    r.leaves = "1";
    r.binding = "N.A.";
    r.description = "Flyers";
    return r;
}

TEST(MergeValuesTest, SheetsAndRunsThroughThePressByItemKind) {
    struct Case {
        const char* what;
        PressRunTexts run;
        const char* stockSheets;
        const char* through;
        const char* total;
    };
    // 500 / 4 items out = 125 sheets, and the 32 pages raise the total to 1000, eight times as
    // many.
    PressRunTexts booklet = flyerRun();
    booklet.description = "Booklet";
    booklet.quantity = "500";
    booklet.wastage = "0";
    booklet.sheetsOut = "1";
    booklet.itemsOut = "4";
    booklet.pages = "32";
    // 100 books of 50 leaves make 5000 sheets, and the triplicate paper makes the total 3 * 5000 =
    // 15000.
    PressRunTexts docket = flyerRun();
    docket.description = "Docket Books";
    docket.quantity = "100";
    docket.wastage = "0";
    docket.sheetsOut = "1";
    docket.itemsOut = "1";
    docket.leaves = "50";
    docket.binding = "Glued";
    docket.paperType = "Triplicate CB, CBF and CF";
    PressRunTexts unknownPaper = docket;
    unknownPaper.paperType = "Bond";
    PressRunTexts unbound = docket;
    unbound.binding = "N.A.";
    // 100 * 2 originals / 2 sheets out / 5 items out = 20 stock sheets, reached although the
    // leaves text is empty.
    PressRunTexts leavesNotRead = flyerRun();
    leavesNotRead.binding = "Please Select...";
    leavesNotRead.leaves = "";
    leavesNotRead.quantity = "100";
    leavesNotRead.originals = "2";
    leavesNotRead.wastage = "0";
    leavesNotRead.sheetsOut = "2";
    leavesNotRead.itemsOut = "5";
    const Case cases[] = {
        {"unbound flyers", flyerRun(), "4.1015625", "66", "66"},
        {"booklet of 32 pages", booklet, "125", "125", "1000"},
        {"bound triplicate docket books", docket, "5000", "5000", "15000"},
        {"docket books of another paper", unknownPaper, "5000", "5000", "5000"},
        // The stock sheets count leaves whenever a binding is chosen, "N.A." too.
        {"unbound docket books", unbound, "5000", "100", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stockSheetsRequired(c.run), c.stockSheets);
        EXPECT_EQ(throughPress(c.run), c.through);
        EXPECT_EQ(throughPressTotal(c.run), c.total);
    }
    // No binding chosen: the stock sheets leave the leaves unread, the press runs read them.
    EXPECT_EQ(stockSheetsRequired(leavesNotRead), "20");
    EXPECT_THROW(throughPress(leavesNotRead), rtl::EConvertError);
}

TEST(MergeValuesTest, PressRunsRaiseOnZeroDivisorsBadNumbersAndHugeQuantities) {
    PressRunTexts noneOut = flyerRun();
    noneOut.itemsOut = "0";
    EXPECT_THROW(stockSheetsRequired(noneOut), rtl::EZeroDivide);
    EXPECT_THROW(throughPress(noneOut), rtl::EZeroDivide);
    EXPECT_THROW(throughPressTotal(noneOut), rtl::EZeroDivide);
    PressRunTexts noSheetsOut = flyerRun();
    noSheetsOut.sheetsOut = "0";
    EXPECT_THROW(stockSheetsRequired(noSheetsOut), rtl::EZeroDivide);
    // Sheets out divides the stock sheets but not the press runs, so a zero there leaves the 66 as
    // it was.
    EXPECT_EQ(throughPress(noSheetsOut), "66");
    PressRunTexts huge = flyerRun();
    huge.quantity = "1e300";
    EXPECT_THROW(throughPress(huge), rtl::EInvalidOp);
    EXPECT_THROW(throughPressTotal(huge), rtl::EInvalidOp);
    // The stock sheets are never rounded to an integer, so the 64-bit limit that stops the press
    // runs does not apply to them.
    EXPECT_EQ(stockSheetsRequired(huge), "4.1015625E297");
    PressRunTexts empty = flyerRun();
    empty.quantity = "";
    EXPECT_THROW(throughPress(empty), rtl::EConvertError);
    PressRunTexts bookWithoutPages = flyerRun();
    bookWithoutPages.description = "Magazines";
    EXPECT_THROW(throughPressTotal(bookWithoutPages), rtl::EConvertError);
    // The missing page count stops the total alone; the plain press run does not read it.
    EXPECT_EQ(throughPress(bookWithoutPages), "66");
}

TEST(MergeValuesTest, ColoursCountInksAndTheColourOptionIsSpeltForTheCountry) {
    const SideInks side1 = {"Cyan", "Magenta", "Yellow", "Black", "N.A.", "N.A."};
    const SideInks side2 = {"Black", "PMS 300", "N.A.", "N.A.", "N.A.", "N.A."};
    const SideInks none = {"N.A.", "N.A.", "N.A.", "N.A.", "N.A.", "N.A."};
    EXPECT_EQ(colourCount(none, none, "Sheetwork"), "0");
    EXPECT_EQ(colourCount(side1, side2, "Sheetwork"), "6");
    // The sides hold 4 and 2 inks. Sheetwork adds them up to 6, while work and turn gives 4, the
    // count of side 1.
    EXPECT_EQ(colourCount(side1, side2, "Work and Turn"), "4");
    EXPECT_EQ(colourOption("Color", "us"), "Color");
    // Only the exact text "Color" is respelt, and only when the country is not "us"; the
    // lower-case "color" passes through unchanged.
    EXPECT_EQ(colourOption("Color", ""), "Colour");
    EXPECT_EQ(colourOption("Colour", "us"), "Colour");
    EXPECT_EQ(colourOption("color", "uk"), "color");
}

TEST(MergeValuesTest, StockWithoutSizeIsTheFirstExactEntrysDescriptionAndWeight) {
    // The lists run in parallel, so one index describes one stock. "Silk A4" stands at 0 and 2
    // with different weights to show that the first entry wins.
    const forms::TStringList names{"Silk A4", "Bond A4", "Silk A4"}, description{"Silk", "Bond", "Other silk"},
        cost{"1", "2", "3"}, size{"A4", "A4", "A4"}, perHour{"1", "1", "1"}, gsm{"170", "80", "200"};
    const startup::StockList list{names, description, cost, size, perHour, gsm};
    EXPECT_EQ(stockWithoutSize("Silk A4", list), "Silk 170gsm");
    EXPECT_EQ(stockWithoutSize("Bond A4", list), "Bond 80gsm");
    EXPECT_EQ(stockWithoutSize("silk A4", list), std::nullopt);
    EXPECT_EQ(stockWithoutSize("", list), std::nullopt);
}

TEST(MergeValuesTest, StoredLineBreaksComeBackAsCarriageReturns) {
    EXPECT_EQ(restoreLineBreaks("first%%%\nsecond"), "first\r\nsecond");
    EXPECT_EQ(restoreLineBreaks("%%%%%%"), "\r\r");
    // Marks are taken from the left in threes: two percent signs stay as they are, and of four the
    // first three become the carriage return and the last remains.
    EXPECT_EQ(restoreLineBreaks("50%% off%%%%"), "50%% off\r%");
    EXPECT_EQ(restoreLineBreaks(""), "");
}

}  // namespace
