#pragma once

#include <optional>
#include <string>

namespace forms {
class TStringList;
}

// The rules every cost tally shares: wastage, sheets per item, units, sheet thickness, and the
// guard that keeps a row from dividing by a value that reads as 0. Numbers are read strictly from
// their texts: a text that is not a number throws rtl::EConvertError, which the tallies pass on.
namespace costing {

// 1 + wastage / 100 ("10" gives 1.1), from the wastage text of one quantity column.
long double WastageFactor(const std::string& wastage);
// The shipping weights run 3 percentage points more: 1 + (wastage + 3) / 100.
long double ShippingWastageFactor(const std::string& wastage);

bool isBookKind(const std::string& description);
bool isDocketKind(const std::string& description);
bool isEnvelope(const std::string& description);

// The rows and totals that count sheets per ordered item, each with its own variant of the rule.
enum class LeavesRow {
    Printing,
    Ink,
    Guillotining,
    DieCutting,
    Drilling,
    Perforating,
    Creasing,
    Embossing,
    CustomProcesses,
    Numbering,
    Paper,
    Lamination,
    Collating,
    Binding,
    Folding,
    OutworkShippingWeight,
};

// The item texts the rule reads (the controls or slot fields of the same names).
struct ItemLeaves {
    std::string description;        // ComboBox1
    std::string binding;            // ComboBox58, "N.A." for none
    std::string leavesPerPad;       // ComboBox25
    std::string pages;              // Edit28
    std::string docketType;         // ComboBox7
    std::string originals;          // ComboBox64, read by the outwork shipping weight only
    std::string numberingMachines;  // ComboBox59, read by numbering only
};

// Sheets that one ordered item consists of, by the row's variant. A field is read only where the
// variant needs it.
long double LeavesPerItem(LeavesRow row, const ItemLeaves& item);
// Whether the row divides the sheet factor by no. out as well (collating always; lamination for
// unbound items that are no book).
bool LeavesPerNoOut(LeavesRow row, const ItemLeaves& item);

// Settings are metric only while the setting's text is exactly "Metric".
bool isMetric(const std::string& measurementSystem);
// The setting of the Settings Details window ("Measurement System *:").
bool metricSettings();

// Changes of unit to millimetres; `metric` tells which unit the value is in.
// Guillotine and drill lifts and lamination roll widths: millimetres, or inches.
long double lengthMm(const std::string& value, bool metric);
// Lamination roll lengths: metres, or feet.
long double rollLengthMm(const std::string& value, bool metric);
// Wide-format media rolls for number-out, truncated to whole millimetres: width in millimetres or
// inches, length in metres or feet.
int mediaRollWidthMm(const std::string& value, bool metric);
int mediaRollLengthMm(const std::string& value, bool metric);
// Two opposite bleed margins (millimetres or inches): their sum, truncated to whole millimetres.
int bleedPairMm(const std::string& first, const std::string& second, bool metric);
// Media used along the roll, in the unit of the roll length: metres, or feet.
long double mediaLengthUsed(long double millimetres, bool metric);
// Ink coverage in square metres per kilogram (square feet per pound under imperial).
long double inkCoverage(const std::string& value, bool metric);

// Thickness in millimetres of one sheet of the named stock (80 gsm is 0.12 mm); nullopt when the
// stock is in no entry of the stock list.
std::optional<long double> SheetThickness(const std::string& stock);
long double sheetThicknessOfGsm(long double gsm);

// A row that divides by `divisor` calls this first. When the divisor is 0 the user is told which
// value it is and that the row is 0.00 ("Warning: the No. out of Printed Sheet is 0, so the
// Printing cost is 0.00"), and the answer is true: the row is then "0.00".
bool zeroDivisor(long double divisor, const std::string& what, const std::string& row);

// Position of a setting in its list by exact, case-sensitive comparison of the whole text: the
// first or the last occurrence, as the row asks; nullopt when the name is in no entry.
std::optional<int> findSetting(const forms::TStringList& list, const std::string& name, bool lastOccurrence);
// Tells the user that a setting an item names is gone, so its cost is priced as 0.00: "Please note
// the " + name + " " + kind + " has been removed from the settings. Please add this again so the
// cost can be calculated" (kind "film", "plate", "packaging"...; an empty kind leaves it out).
void warnRemovedSetting(const std::string& name, const std::string& kind);

}  // namespace costing
