#include "costing/tallies.h"

// The film, plates, paper, printing and guillotining rows arrive with the cost rows of stock,
// press and cutting. Until then re-pricing them changes nothing, so the callers already run them
// in their places and order.
namespace costing {

void e_tally_1(const std::string&) {}
void e_tally_2(const std::string&) {}
void e_tally_5(const std::string&) {}
void e_tally_6(const std::string&) {}
void e_tally_9(const std::string&) {}

}  // namespace costing
