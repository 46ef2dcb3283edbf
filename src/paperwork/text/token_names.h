#pragma once

#include <string>

// The conversion of a merge variable's display name, as the pick lists offer it, into the token
// name that the merges know. The names are kept as data, one row per display name with the block
// it belongs to; which blocks apply depends on the report's variable type, on the band the token
// goes to and on which editor asks.
namespace paperwork {

// Who converts: the text editors' Insert Variable (the text report editor and the wizard) or the
// graphic designer's text dialog, which also knows the names marked graphic only and treats the
// markup names by the report type.
enum class TokenConverter { TextEditors, GraphicDesigner };

struct TokenScope {
    TokenConverter converter = TokenConverter::TextEditors;
    // The report's variable type as the text report editor's ComboBox1 holds it.
    std::string reportVariableType;
    // The token goes to an Individual Jobs text (the run block applies); otherwise to a header or
    // footer text.
    bool runBand = false;
};

// The token name of a display name, or an empty text when no applicable block holds the name
// (the separator "-----------" among them). The comparison is exact. shortTaxName is the short
// tax name as it stands now: it is part of the tax price names, and the token names of those do
// not depend on it ("Total Job Price (excluding VAT)" gives "Total_Job_Price_excluding_tax").
std::string tokenName(const std::string& displayName, const TokenScope& scope, const std::string& shortTaxName);

}  // namespace paperwork
