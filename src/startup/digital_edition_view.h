#pragma once

namespace forms {
class TForm;
}

// The windows that the Digivane relabelling changes besides the main, job and item editor
// windows, which have their own views. The relabelling reaches their controls by name.
namespace startup {

struct EditionWindows {
    forms::TForm* settingsDetails;  // TForm4
    forms::TForm* costDetails;      // TForm9
    forms::TForm* about;            // TForm5
    forms::TForm* welcome;          // TForm18
    forms::TForm* pressDialog;      // TForm11
};
EditionWindows editionWindows();

}  // namespace startup
