#pragma once

#include "engine_prices.h"
#include "support/journey_driver.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace forms {
class TControl;
class TStringGrid;
}  // namespace forms

// Pieces of a shop's day that several journeys go through, each only through the widgets.
namespace journeys {

extern const ItemInputs kLetterheads;

// The row of the grid (the job list grid when none is named) whose cells hold the text, as the
// grid counts its rows; -1 when none does.
int gridRowHolding(const std::string& text);
int gridRowHolding(const forms::TStringGrid& grid, const std::string& text);
// The same, looking only at one column.
int gridRowHolding(const forms::TStringGrid& grid, int column, const std::string& text);
// The control's widget is on screen.
bool onScreen(const forms::TControl& control);
std::array<std::string, 3> quotePrices();
// The Run Details window's cost cells of the three runs equal the engine's.
void expectQuoteCells(const EngineFigures& engine);

// The guided editor opened by Add, entered as a person does: the quantities and originals on the
// first step, then Next through every step, choosing the product by keys and the press and the
// stock from their lists where their step shows them, until "Finish" stores the item; "No" to
// another item. eachStep runs on every step before its Next, once the step's choices are made.
journey::Journey enterItem(journey::Driver& d, const ItemInputs& item, std::function<void()> eachStep = {});
// A stock slower than the item's impressions per hour was chosen: the question whether to bring
// them down to the stock's speed, when it comes, answered Yes.
journey::Journey slowerStockTaken(journey::Driver& d);
// File > Save on the open sheet: the save dialog answered with the name when one shows, the
// costing lock declined, until the sheet is no longer marked changed.
journey::Journey saveSheet(journey::Driver& d, const QString& fileName = {});
// A new job sheet for Corner Bakery (Ann, 555 0101) with "Add..." pressed for its first quote item.
journey::Journey newSheetForCornerBakery(journey::Driver& d);
// File > New, a customer typed in, one quote item entered, saved under the name, the job window
// closed.
journey::Journey quoteForCornerBakery(journey::Driver& d, const ItemInputs& item, const QString& fileName);
// The job's row clicked in the job list and "Open from Job List Above": the job window shows.
journey::Journey openFromList(journey::Driver& d, const std::string& company);
// The Cost Details window's OK: the re-pricing question, when it comes, answered Yes.
journey::Journey costsOk(journey::Driver& d);
// The Settings Details window's OK, which asks nothing when all is well.
journey::Journey settingsOk(journey::Driver& d);
// The Run Details window cancelled, its discard question answered Yes; then the job window
// closed, its save question answered No.
journey::Journey closeEditorAndJob(journey::Driver& d);
// A line typed at the View/Edit Report window's caret and ended with Return, then the document
// saved under the path with its "Save" button, until the file is there and the window holds the
// document as saved.
journey::Journey typeLineAndSave(journey::Driver& d, const std::string& line, const std::string& path);
// The View/Edit Report window's "Print...": the print dialog answered with the PDF file, until the
// file holds the printed pages.
journey::Journey printViewEditToPdf(journey::Driver& d, const QString& pdf);
// Every box the last press or command brought up, answered with OK, its text kept.
journey::Journey answerBoxes(journey::Driver& d, std::vector<std::string>& boxes);
// File > Exit, until the program has ended.
journey::Journey exitProgram(journey::Driver& d);

}  // namespace journeys
