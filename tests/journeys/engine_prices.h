#pragma once

#include <array>
#include <functional>
#include <string>

class TForm48;

namespace forms {
class TComboBox;
}
namespace testing_support {
class ScriptedHost;
}

namespace journeys {

// The question when a stock chosen is slower than the item's impressions per hour; a person
// answers Yes.
inline constexpr const char* kReduceImpressions = "The impressions set for this job of ";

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
using QuoteCells = std::array<std::array<std::string, 26>, 3>;
struct EngineFigures {
    std::array<std::string, 3> prices;
    QuoteCells cells;
};

// The three quote prices of a new sheet holding one item with these inputs, as the job window
// shows them, worked out by the headless engine on a fresh program of its own: a scripted host,
// a virtual clock and a copy of the data folder. Call it while no other program exists.
EngineFigures enginePrices(const std::string& dataFolder, const ItemInputs& item);

// The guided editor's cost cells of the three runs, as EngineFigures keeps them.
QuoteCells quoteCells(const TForm48& editor);
// A pick from the list when the list holds the text, else the text typed, after a click into the
// box: the box that had the focus is left (its exit handler runs), as a person's choice does.
void choose(forms::TComboBox& box, const std::string& text);
// Runs body on a fresh headless program of its own (a scripted host that answers OK, a virtual
// clock, a copy of the data folder) with a new sheet open in the job window; home and clock are
// restored afterwards. Call it while no other program exists.
void onFreshProgram(const std::string& dataFolder, const std::function<void(testing_support::ScriptedHost&)>& body);

}  // namespace journeys
