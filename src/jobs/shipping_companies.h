#pragma once

#include <string>
#include <vector>

// The outwork companies that the job window's shipping lines stand for.
namespace jobs {

// The job window has this many outwork shipping lines.
constexpr int kShippingLines = 8;

// Every outwork company of the stored items, each once, in the order its shipping line is given
// out: slots in SlotNumber order, within a slot its companies of item lines 2, 3 and then 1. Only
// items on the sheet (include box ticked) under automatic costing count: an item under manual
// costing keeps its own figures, and a slot freed by a delete may still hold its old item's
// texts. "N.A." and an empty text are no company.
std::vector<std::string> shippingCompanies();

}  // namespace jobs
