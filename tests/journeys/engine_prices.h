#pragma once

#include <array>
#include <string>

namespace journeys {

// What a person enters for one quote item in the item editor.
struct ItemInputs {
    std::string product;
    std::string press;
    std::string stock;
    std::array<std::string, 3> quantities;
    std::string originals;
};

// The three quote prices of a new sheet holding one item with these inputs, as the job window
// shows them, worked out by the headless engine on a fresh program of its own: a scripted host,
// a virtual clock and a copy of the data folder. Call it while no other program exists.
std::array<std::string, 3> enginePrices(const std::string& dataFolder, const ItemInputs& item);

}  // namespace journeys
