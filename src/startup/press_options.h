#pragma once

#include <array>
#include <string>
#include <vector>

// The packed texts of a press in the Settings Details window's press columns. Both are fields
// joined by "|"; a field holding "|" would shift every later field when read back, so the dialogs
// that feed them refuse it.
namespace startup {

// A packed text read field by field: one "|" is appended, then each field runs up to the next "|";
// a field past the end of the text is empty. Always `count` fields.
std::vector<std::string> splitPacked(const std::string& text, std::size_t count);

// One printing mode of a wide-format printer.
struct PrintingMode {
    std::string name;
    std::string method;  // "Linear Foot", "Linear Metre", "Square Foot" or "Square Metre"
    std::string cost;    // money text

    bool operator==(const PrintingMode&) const = default;
};
inline constexpr std::size_t kMaxPrintingModes = 12;

// The line a mode shows in the press dialog's list: "Gloss, 12.50 per Square Metre".
std::string modeLine(const PrintingMode& mode);

// The press options (ListBox6d): perfecting, cost per metre, setup cost, maximum roll width, the
// default mode's line and up to twelve modes. Without modes the text ends after the default line,
// so "No|0.00|0.00|0.00|" for a press with an empty default.
struct PressOptionsPack {
    std::string perfecting;
    std::string costPerMetre;
    std::string setupCost;
    std::string maxRollWidth;
    std::string defaultMode;
    std::vector<PrintingMode> modes;

    bool operator==(const PressOptionsPack&) const = default;
};
// Reads the five fields and twelve mode triples; a triple with an empty name is no mode.
PressOptionsPack unpackPressOptions(const std::string& text);
// Joins the fields and at most the first twelve modes.
std::string packPressOptions(const PressOptionsPack& pack);

// A click-rate column (ListBox6f, 6g, 6i, 6j): the rates of the four run tiers and the tier
// limit, "r1|r2|r3|r4|T|".
struct ClickRateTier {
    std::array<std::string, 4> rates;
    std::string limit;

    bool operator==(const ClickRateTier&) const = default;
};
// As stored: an empty second, third or fourth rate takes the first, an empty limit `defaultLimit`.
ClickRateTier splitClickRateTier(const std::string& text, const std::string& defaultLimit);
std::string joinClickRateTier(const ClickRateTier& tier);

}  // namespace startup
