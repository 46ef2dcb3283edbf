/*
 * Rewrites a display name in steps that build on one another: with the short tax name GST, "Price
 * (including GST)" becomes "Price (including tax)", then "Price including tax", and at last
 * "Price_including_tax".
 */
#include "paperwork/wizard/wizard_token_name.h"

#include <array>
#include <utility>

namespace wizard {

namespace {

// The search resumes behind the inserted text, so a replacement that contains the phrase sought,
// as when the short tax name is itself "tax", still comes to an end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Names whose literal conversion the text merge does not replace: it knows them under these.
constexpr std::array<std::pair<const char*, const char*>, 3> kMergeNames{{
    {"No._of_Dark_Color_Wash_ups", "No._of_Dark_Color_Washups"},
    {"No._of_Light_Color_Wash_ups", "No._of_Light_Color_Washups"},
    {"Job_Total_Price", "Total_Job_Price"},
}};

}  // namespace

std::string tokenName(const std::string& displayName, const std::string& shortTaxName) {
    std::string name = displayName;
    for (char line : {'1', '2', '3', '4'})
        replaceAll(name, std::string("Address Line ") + line, std::string("Address") + line);
    // With an empty tax name the phrase sought would shrink to " Component" and names that have no
    // tax in them would change.
    if (!shortTaxName.empty()) {
        replaceAll(name, "including " + shortTaxName, "including tax");
        replaceAll(name, "excluding " + shortTaxName, "excluding tax");
        replaceAll(name, shortTaxName + " Component", "tax component");
    }
    replaceAll(name, "(including tax)", "including tax");
    replaceAll(name, "(excluding tax)", "excluding tax");
    for (char& c : name)
        if (c == ' ') c = '_';
    for (const auto& [literal, merge] : kMergeNames)
        if (name == literal) return merge;
    return name;
}

}  // namespace wizard
