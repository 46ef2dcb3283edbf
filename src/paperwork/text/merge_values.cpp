/*
 * Reads numbers out of texts, works them in long double and writes the result back as money, whole
 * or general text; other values are worded by exact comparison of descriptions, bindings and
 * options. The calculations parse through number, so a bad source raises before a text is formed.
 * The sheet counts divide through dividedBy, and the two press counts share pressFactor and then
 * round up through roundedUp. Comparisons made here are case sensitive and take blanks as they
 * stand.
 */
#include "paperwork/text/merge_values.h"

#include "costing/press_type.h"
#include "forms/strings.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace paperwork {

namespace {

long double number(const std::string& text) { return rtl::StrToFloat(text); }

std::string wholeText(std::int64_t value) { return std::to_string(value); }

// Only the exact text "N.A." marks an unused ink, so an empty field is counted as a used one.
int inksUsed(const SideInks& inks) {
    return static_cast<int>(
        std::count_if(inks.begin(), inks.end(), [](const std::string& ink) { return ink != "N.A."; }));
}

bool isOneOf(const std::string& text, std::initializer_list<const char*> choices) {
    return std::any_of(choices.begin(), choices.end(), [&](const char* choice) { return text == choice; });
}

// F of a press run: the wastage allowance, per leaf of a pad once a binding is chosen.
long double pressFactor(const PressRunTexts& run, long double wastage) {
    // Wastage 10 gives an allowance of 1.1, and 50 leaves make the factor 55. The leaves are
    // parsed only when the binding is not "N.A.", so they need not be a number for an unbound
    // item.
    const long double allowance = 1 + wastage / 100;
    return run.binding != "N.A." ? number(run.leaves) * allowance : allowance;
}

// The parts of one leaf of a bound docket book by its paper; 0 for a paper of no known parts.
int docketParts(const std::string& paperType) {
    if (paperType == "Duplicate CB and CF") return 2;
    if (paperType == "Triplicate CB, CBF and CF") return 3;
    if (paperType == "Quad CB, CBF, CBF and CF") return 4;
    return 0;
}

}  // namespace

std::string fixedText(const std::string& number) { return rtl::MoneyText(number); }

std::string generalNumberText(long double value) { return rtl::FloatToStr(value); }

std::string yesNo(bool flag) { return flag ? "Yes" : "No"; }

long double dividedBy(long double dividend, long double divisor) {
    if (divisor == 0) throw rtl::EZeroDivide();
    return dividend / divisor;
}

std::int64_t roundedUp(long double value) {
    // Trunc cuts toward zero, so 7.2 gives 7 and goes on to 8, while -2.5 gives -2, which is
    // already the answer and returns at the comparison.
    const std::int64_t whole = rtl::Trunc(value);
    if (value <= static_cast<long double>(whole)) return whole;
    // Just below 2^63 the next whole number is past the range too.
    if (whole == std::numeric_limits<std::int64_t>::max()) throw rtl::EInvalidOp();
    return whole + 1;
}

std::string firstNameValue(const std::string& firstName) { return firstName.empty() ? "Sir/Madam" : firstName; }

std::string firstNameAndSurname(const std::string& firstName, const std::string& surname) {
    return firstName.empty() ? std::string() : firstName + " " + surname;
}

std::string prepressTime(const std::array<std::string, 4>& hours) {
    long double sum = 0;
    for (const std::string& h : hours) sum += number(h);
    return rtl::MoneyText(sum);
}

std::string discountAmount(const std::string& currencyPrefix, const DiscountTexts& column) {
    // Excluding tax 90, printing 95, shipping 5 and adjustment 0 leave 90 - 95 - 5 - 0 = -10.
    const long double amount =
        number(column.excludingTax) - number(column.printing) - number(column.shipping) - number(column.adjustment);
    return currencyPrefix + rtl::MoneyText(amount);
}

std::string taxVariant(const std::string& price, const std::string& rate, bool costsIncludeTax, TaxPart part) {
    const long double p = number(price);
    const long double r = number(rate);
    // Starting from the price itself covers the two cases with nothing to work out: including tax
    // when costs include it, excluding tax when they do not. The rate is parsed before that, so a
    // bad rate raises even there. Price 120 at 20 per cent gives 100 and 20 when tax is included,
    // and 144 and 24 when it is not.
    long double value = p;
    if (costsIncludeTax) {
        if (part != TaxPart::Including) {
            const long double excluding = dividedBy(p, 1 + r / 100);
            value = part == TaxPart::Excluding ? excluding : p - excluding;
        }
    } else if (part == TaxPart::Including) {
        value = p * (1 + r / 100);
    } else if (part == TaxPart::Component) {
        value = p * r / 100;
    }
    return rtl::MoneyText(value);
}

std::string colourOption(const std::string& option, const std::string& countryCode) {
    return option == "Color" && countryCode != "us" ? "Colour" : option;
}

std::string coloursOrOption(const std::string& press, const SideInks& side1, const SideInks& side2,
                            const std::string& option, const std::string& countryCode) {
    const int found = costing::findPress(press, costing::NoPressEqual::FirstPress);
    if (!costing::isMechanicalPress(costing::PressType(found))) return colourOption(option, countryCode);
    return wholeText(inksUsed(side1) + inksUsed(side2));
}

std::string colourCount(const SideInks& side1, const SideInks& side2, const std::string& printingMethod) {
    // Four inks on side 1 and one on side 2 give "5" for "Sheetwork" and "4" for another method.
    return wholeText(inksUsed(side1) + (printingMethod == "Sheetwork" ? inksUsed(side2) : 0));
}

bool isEnvelopeDescription(const std::string& description) {
    return isOneOf(description, {"Envelopes", "Fancy Envelopes"});
}

bool isDocketDescription(const std::string& description) {
    return isOneOf(description, {"Docket Books", "Invoice Books", "NCR"});
}

bool isBookDescription(const std::string& description) {
    return isOneOf(description, {"Book (Without Cover)", "Books (Without Cover)", "Magazine", "Magazines", "Booklet",
                                 "Booklets", "Books, Booklets and Magazines"});
}

std::optional<std::string> stockWithoutSize(const std::string& stock, const startup::StockList& list) {
    // The list's names, descriptions and weights run in parallel, so one index serves all three.
    const int i = list.names.IndexOfExact(stock);
    if (i < 0) return std::nullopt;
    return list.description[i] + " " + list.gsm[i] + "gsm";
}

std::string stockSheetsRequired(const PressRunTexts& run) {
    const long double q = number(run.quantity);
    const long double o = number(run.originals);
    const long double w = number(run.wastage);
    const long double ns = number(run.sheetsOut);
    const long double no = number(run.itemsOut);
    // Quantity 1000, 2 originals, wastage 5, 4 sheets out and 8 items out give 2100 / 32 = 65.625
    // before the leaves come in.
    long double sheets = dividedBy(q * o * (1 + w / 100), ns * no);
    if (run.binding != "Please Select...") sheets *= number(run.leaves);
    return generalNumberText(sheets);
}

std::string throughPress(const PressRunTexts& run) {
    const long double q = number(run.quantity);
    const long double f = pressFactor(run, number(run.wastage));
    // An unbound run of 1000 with wastage 10 and 8 items out is 1100 / 8 = 137.5, so 138 sheets.
    return wholeText(roundedUp(dividedBy(q * f, number(run.itemsOut))));
}

std::string throughPressTotal(const PressRunTexts& run) {
    const long double q = number(run.quantity);
    const long double w = number(run.wastage);
    // This factor stands unless one of the two cases below replaces it. It is worked out first
    // regardless, so the leaves of a bound book must be a number although its pages then decide:
    // 28 pages at wastage 5 give 7 x 1.05 = 7.35.
    long double g = pressFactor(run, w);
    if (isBookDescription(run.description)) g = (number(run.pages) / 4) * (1 + w / 100);
    if (isDocketDescription(run.description) && run.binding != "N.A.") {
        // Zero parts keeps the factor from pressFactor. A duplicate book of 50 leaves at wastage 5
        // gets 50 x 2 x 1.05 = 105.
        if (const int parts = docketParts(run.paperType)) g = number(run.leaves) * parts * (1 + w / 100);
    }
    return wholeText(roundedUp(dividedBy(q * g, number(run.itemsOut))));
}

std::string restoreLineBreaks(std::string note) {
    // The search resumes just after the inserted return, so six percent signs in a row become two
    // returns, and four become one return and a percent sign.
    for (std::size_t at = 0; (at = note.find("%%%", at)) != std::string::npos; ++at) note.replace(at, 3, "\r");
    return note;
}

}  // namespace paperwork
