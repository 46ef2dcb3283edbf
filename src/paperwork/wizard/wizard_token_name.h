#pragma once

#include <string>

// The report wizard's token name of a merge variable's display name: the address lines and the tax
// phrases built on the short tax name take the merge's names, every blank becomes "_", and the
// three names the text merge knows otherwise are mapped to its own.
namespace wizard {

std::string tokenName(const std::string& displayName, const std::string& shortTaxName);

}  // namespace wizard
