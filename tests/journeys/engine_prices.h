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

// The engine's figures for one item: the job window's three quote prices, and the item editor's
// cost cells by run column (e, f, g) and row, top to bottom.
struct EngineFigures {
    std::array<std::string, 3> prices;
    std::array<std::array<std::string, 26>, 3> cells;
};

// The three quote prices of a new sheet holding one item with these inputs, as the job window
// shows them, worked out by the headless engine on a fresh program of its own: a scripted host,
// a virtual clock and a copy of the data folder. Call it while no other program exists.
EngineFigures enginePrices(const std::string& dataFolder, const ItemInputs& item);

}  // namespace journeys
