// Printing the search results: "Print Table Options" prepared for the results grid.
#include "forms/std_controls.h"
#include "windows/main/form64.h"
#include "windows/main/form65.h"

#include <array>

namespace {

// One option box of the print window as the results grid needs it: its caption, which also becomes
// the printed heading, and whether it starts ticked.
struct ResultOption {
    const char* caption;
    bool ticked;
};
// One option per results column, in column order.
constexpr std::array<ResultOption, 13> kResultOptions{{
    {"Date", true},
    {"Init By", true},
    {"Job No.", true},
    {"Invoice No.", true},
    {"Company", true},
    {"Name", false},
    {"General Desc.", true},
    {"Job/Quote", false},
    {"Status", false},
    {"Finish", false},
    {"Folder", false},
    {"Job Cost", true},
    {"", false},
}};

}  // namespace

void TForm64::Button6Click(forms::TObject*) {
    TForm65& options = *Form65;
    const auto boxes = options.options();
    // The boxes and kResultOptions are matched by index alone, thirteen of each, so a column moved
    // in one must move in the other.
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        boxes[k]->setCaption(kResultOptions[k].caption);
        boxes[k]->setChecked(kResultOptions[k].ticked);
        // The empty thirteenth caption hides CheckBox13. Its tick must be false as well, because
        // printing looks at the tick and not at visibility.
        boxes[k]->setVisible(*kResultOptions[k].caption != '\0');
    }
    options.sggtitle->setCaption("Search Results for Jobs");
    options.footernote->setCaption("Search Results");
    options.PrintTableGrid = StringGrid1;
    // The title replaces the window's own caption too.
    options.setCaption(options.sggtitle->Caption());
    options.ShowModal();
}
