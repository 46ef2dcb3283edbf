#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The widths of the padded tokens: for every merge variable name its VariableLength (the most
// characters its value is expected to have) and its alignment. Names are exact and case-sensitive.
// Most lengths are fields of the settings' "Variable Lengths" tab, read and converted with
// rtl::StrToInt at every lookup, so a changed field counts at once and a field that is not a
// whole number raises rtl's EConvertError to the caller, with damagedLengthText as its message.
namespace paperwork {

// The master table serves the report wizard (getspaceno, testtyp); each padded token kind of the
// text merge has a variant of it that differs in a few rows.
enum class LengthTable { Master, PaddedToken, PaddedOptionToken };

// Where a length comes from: a field EditN of the "Variable Lengths" tab, the sum of two fields, a
// field plus 7, or a fixed number.
struct LengthSource {
    enum class Kind { Field, FieldSum, FieldPlus7, Fixed };
    Kind kind;
    int a;      // the field number, or the fixed length
    int b = 0;  // the second field of a sum
};

struct VariableLengthRow {
    std::string_view name;
    LengthSource source;
};

// One row per name.
const std::vector<VariableLengthRow>& variableLengthTable(LengthTable table);
// The names whose blanks go after the value; every other name gets its blanks before the value.
const std::vector<std::string_view>& LeftAlignedVariables(LengthTable table);

// The length of a name, read now; none for a name outside the table.
std::optional<int> variableLength(LengthTable table, std::string_view name);
bool isLeftAligned(LengthTable table, std::string_view name);

// The message for a length field that is no whole number: the name (its "_" as blanks), the field's
// text, and where the user mends it.
std::string damagedLengthText(std::string_view name, const std::string& field);

// The master length of a token's name (the token without its two delimiter characters on each
// side, of any kind), 0 for a name outside the table.
int getspaceno(const std::string& token);
// False when the token's name is left-aligned (blanks after the value), true otherwise.
bool testtyp(const std::string& token);

}  // namespace paperwork
