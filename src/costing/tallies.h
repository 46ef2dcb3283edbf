#pragma once

#include <string>

// The cost rows that the shared rules re-price after a change of sizes or counts. TallyMode "l"
// prices the item open in an item editor from the editor's controls, "g" every stored slot.
namespace costing {

void e_tally_1(const std::string& TallyMode);  // film
void e_tally_2(const std::string& TallyMode);  // plates
void e_tally_5(const std::string& TallyMode);  // paper and media
void e_tally_6(const std::string& TallyMode);  // printing
void e_tally_9(const std::string& TallyMode);  // guillotining

}  // namespace costing
