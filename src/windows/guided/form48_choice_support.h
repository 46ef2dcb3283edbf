#pragma once

#include "forms/toolkit.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

class TForm48;

namespace forms {
class TStringList;
}

// What the guided editor's product, press and stock handlers share: their boxes, the close of a
// handler while the editor is the active form, the plate count and the impressions limits.
namespace guided_choices {

using forms::errorBox;
void warningBox(const std::string& text);
// Yes in the question box.
bool confirmed(const std::string& question);

// "Please select a Press/printer from the Drop Down List." and the focus back on the press.
void pressWarning(TForm48& editor);

// The manual-costing note and, where the handler names it, the step trail: both only while the
// guided editor is the active form.
void closeWithNote(TForm48& editor, bool withTrail);

// The printing row reads a mechanical press's impressions per hour as a number. While they are
// none, the handlers leave that row for the stock step's test on Next to report, rather than
// end their re-pricing with a conversion error.
bool impressionsUnread();
// The rows of the keys in that order, in mode "l", the printing row only while it can be read.
void repriceRows(std::initializer_list<std::string_view> rowKeys);
// Every row in key order (costing::NumericOrder), on the same terms.
void repriceAll();

// Product classes by description. The layout steps of the product handler know six books; the
// seventh spelling "Books (Without Cover)" is not among them.
bool isLayoutBook(const std::string& description);

// The plates one original needs: the colours of side 1, plus those of side 2 for "Sheetwork".
// A colour count that is no whole number counts as none.
int plateCount(const TForm48& editor);

// A speed limit as the settings hold it, with its text; an empty or non-numeric entry, or a row
// the column does not hold, is no limit at all.
struct SpeedLimit {
    std::string text;
    long double value = 0;
};
std::optional<SpeedLimit> speedLimit(const forms::TStringList& column, int row);
// The stock's limit: for envelopes the envelope stock's (the last envelope of ComboBox28's name),
// for every other product the sheet stock's (the last stock of ComboBox2's name); the first row
// when no name is equal.
std::optional<SpeedLimit> stockLimit(const TForm48& editor);
// The press type by the press's exact name among the press choices (the last of that name); the
// first press's when none is equal.
std::string pressTypeByName(const std::string& press);

}  // namespace guided_choices
