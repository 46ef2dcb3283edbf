#pragma once

// Opening an item: one item slot of the open sheet copied into the Run Details window, which from
// then on is the item, laid out for the slot's kind and re-priced.
namespace jobs {

// Loads the slot (1 to 12) into the Run Details window. Shows nothing.
void loadSlot(int slotNumber);

}  // namespace jobs
