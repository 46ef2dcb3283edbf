/*
 * Walks the item slots in number order and gathers the distinct outwork company texts of present,
 * automatically costed items into one list.
 */
#include "jobs/shipping_companies.h"

#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"

#include <algorithm>

namespace jobs {

std::vector<std::string> shippingCompanies() {
    std::vector<std::string> companies;
    for (int s = 1; s <= kSlotCount; ++s) {
        const ItemSlot& slot = slotStore().slot(s);
        const bool automatic = slot.flag(isQuoteSlot(s) ? "RadioButton1" : "RadioButton7");
        if (!automatic || !slotPresent(s)) continue;
        for (const char* field : {"ComboBox53", "ComboBox54", "ComboBox10"}) {
            const std::string& company = slot.text(field);
            // The linear search keeps first-seen order: A, B, A gives A, B, and a sorted set would
            // lose that.
            if (company != "N.A." && !company.empty() &&
                std::find(companies.begin(), companies.end(), company) == companies.end())
                companies.push_back(company);
        }
    }
    return companies;
}

}  // namespace jobs
