#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace startup {
struct StockList;
}

// The rules that form the values of the merge variables from texts already read off the job, its
// item slot and the settings. They touch no window, so text and graphic paperwork give one value
// for one job.
//
// Numbers are read with rtl::StrToFloat ("." the decimal separator): a text that is not a number,
// an empty one included, raises rtl::EConvertError. A zero divisor raises rtl::EZeroDivide (a
// long double division would quietly give an infinity), and a whole number past the 64-bit range
// rtl::EInvalidOp.
namespace paperwork {

// --- Forms ---
// The source read as a number and written again as money text, without currency prefix.
std::string fixedText(const std::string& number);
// Up to 15 significant digits, no trailing zeros: 1050/256 is "4.1015625", 66 is "66".
std::string generalNumberText(long double value);
std::string yesNo(bool flag);
long double dividedBy(long double dividend, long double divisor);
// The least whole number not below the value.
std::int64_t roundedUp(long double value);

// --- Customer ---
// "Sir/Madam" for an empty first name.
std::string firstNameValue(const std::string& firstName);
// First name, a blank and surname; empty when the first name is (the surname alone is not used).
std::string firstNameAndSurname(const std::string& firstName, const std::string& surname);

// --- Pre-press hours ---
// The sum of computer time, proof reading, imposition and miscellaneous, in the fixed form.
std::string prepressTime(const std::array<std::string, 4>& hours);

// --- Discount actual amount: what the discount took off one column, money with its prefix ---
struct DiscountTexts {
    std::string excludingTax, printing, shipping, adjustment;
};
// Excluding tax minus printing, shipping and adjustment; a discount is negative, written prefix
// first: "£-10.00".
std::string discountAmount(const std::string& currencyPrefix, const DiscountTexts& column);

// --- Tax variants of a stored item price ---
enum class TaxPart { Including, Excluding, Component };
// The price P at rate r per cent. When costs include tax, P is the price including tax and the
// others are taken out of it (1 + r/100 divides, so r = -100 raises EZeroDivide); otherwise P
// excludes tax and the tax is put on top.
std::string taxVariant(const std::string& price, const std::string& rate, bool costsIncludeTax, TaxPart part);

// --- Colours ---
// An item's six ink fields of one side; "N.A." marks an ink not used.
using SideInks = std::array<std::string, 6>;
// The colour option as the reader's country spells it: "Color" becomes "Colour" outside "us".
std::string colourOption(const std::string& option, const std::string& countryCode);
// The press's printing method decides: for a mechanical press the inks used on both sides, for any
// other the colour option. The press is looked up in the settings' press list with "Colour" read as
// "Color", the last equal entry counting; a press not in the list has the first press's method, and
// an empty list has no mechanical press.
std::string coloursOrOption(const std::string& press, const SideInks& side1, const SideInks& side2,
                            const std::string& option, const std::string& countryCode);
// The inks used on side 1, and those of side 2 too when the printing method is "Sheetwork".
std::string colourCount(const SideInks& side1, const SideInks& side2, const std::string& printingMethod);

// --- Item descriptions ---
bool isEnvelopeDescription(const std::string& description);
bool isDocketDescription(const std::string& description);
// The seven descriptions of books, booklets and magazines, whose pages set the press run.
bool isBookDescription(const std::string& description);

// --- Stock ---
// The stock's description, a blank, its weight and "gsm", from the first entry of the stock list
// whose name is exactly the stock; nothing when there is none.
std::optional<std::string> stockWithoutSize(const std::string& stock, const startup::StockList& list);

// --- Sheets and runs through the press ---
// The texts of one run: its quantity and the item's fields that every run shares. The wastage is
// that of quote run 1 for every run.
struct PressRunTexts {
    std::string quantity;     // Q
    std::string wastage;      // W, per cent
    std::string originals;    // O
    std::string sheetsOut;    // Ns, printed sheets out of one stock sheet
    std::string itemsOut;     // No, items out of one printed sheet
    std::string leaves;       // L, leaves per pad
    std::string binding;      // B
    std::string description;  // D
    std::string pages;        // of a book
    std::string paperType;    // of a docket book
};
// Q x O x (1 + W/100) / (Ns x No), times L when a binding is chosen; not rounded.
std::string stockSheetsRequired(const PressRunTexts& run);
// Q x F / No rounded up, F = 1 + W/100, or L x (1 + W/100) when bound.
std::string throughPress(const PressRunTexts& run);
// As throughPress, with the factor of books (pages / 4) and of bound docket books (2, 3 or 4 parts
// per leaf) in place of F.
std::string throughPressTotal(const PressRunTexts& run);

// --- Notes ---
// A stored note keeps each line break as "%%%": the carriage return comes back in its place.
std::string restoreLineBreaks(std::string note);

}  // namespace paperwork
