#pragma once

class TForm48;

namespace forms {
class TButton;
class TEdit;
class TLabel;
}  // namespace forms

// The guided editor's twelve ink rows: rows 1 to 6 are inks 1 to 6 of side 1, rows 7 to 12 those
// of side 2, each a label, a colour name edit (the twin of the Run Details window's) and an
// "Ink..." button.
namespace guided_inks {

struct InkRow {
    forms::TLabel* label;
    forms::TEdit* name;
    forms::TButton* button;
};

// Row 1 to 12.
InkRow inkRow(const TForm48& form, int row);

}  // namespace guided_inks
