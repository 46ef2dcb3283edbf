#include "costing/tallies.h"

// The cost rows not built yet. Re-pricing them changes nothing for now; each is replaced by its
// row's code as it lands.
namespace costing {

void e_tally_1(const std::string&) {}
void e_tally_2(const std::string&) {}
void e_tally_3(const std::string&) {}
void e_tally_4(const std::string&) {}
void e_tally_5(const std::string&) {}
void e_tally_6(const std::string&) {}
void e_tally_7(const std::string&) {}
void e_tally_8(const std::string&) {}
void e_tally_9(const std::string&) {}
void e_tally_10(const std::string&) {}
void e_tally_11(const std::string&) {}
void e_tally_12(const std::string&) {}
void e_tally_13(const std::string&) {}
void e_tally_13b(const std::string&) {}
void e_tally_13c(const std::string&) {}
void e_tally_13d(const std::string&) {}
void e_tally_13e(const std::string&) {}
void e_tally_13g(const std::string&) {}
void e_tally_13h(const std::string&) {}
void e_tally_13i(const std::string&) {}
void e_tally_15(const std::string&) {}

}  // namespace costing
