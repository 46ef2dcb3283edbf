/*
 * Cuts the guided item editor down to digital printing by hiding controls, changing captions and
 * closing the gaps. Controls are looked up by name at run time, so the compiler does not catch a
 * misspelt name. The unused cost rows go first, then the remaining ones are stacked.
 */
#include "startup/digital_edition.h"

#include "costing/item_view.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "startup/digital_edition_steps.h"

namespace startup {

// The guided item editor gets the same treatment as the Run Details window, its costing panel with
// a step of 25 pixels and its cells as they are.
void relabelGuidedEditor() {
    const costing::GuidedView editor;
    const auto f = [&editor](const char* name) { return &editor.control(name); };
    f("Label28")->setCaption("Digital Printer");
    forms::setVisible({f("Toggle5"), f("Toggle7"), f("Toggle9"), f("Edit2")}, false);
    edition::moveTo(f("Toggle8"), 32, 136);
    forms::setVisible({f("Edit158"), f("Label143")}, false);
    // These four tops belong together: 166, 186, 304 and 328 from top to bottom. Changing one
    // means checking its neighbours.
    f("memo7")->setTop(186);
    f("Label160")->setTop(166);
    f("Label162")->setTop(304);
    f("GroupBox11")->setTop(328);
    edition::removeCostRows(editor.window(), edition::unusedCostRows(f("Label63"), f("Label66"), f("Label69"),
                                                                     f("Label209"), f("Label75"), f("Label84")));
    // No label here is also among the rows removed above; keep the two lists apart when a row
    // changes sides. The texts beside the labels are not in numeric order.
    const std::vector<edition::CostRow> stacked = {
        {f("Label78"), "5"},    {f("Label90"), "9"},    {f("Label81"), "6"},    {f("Label172"), "11"},
        {f("Label65"), "13e"},  {f("Label87"), "8"},    {f("Label114"), "13i"}, {f("Label138"), "15"},
        {f("Label72"), "12"},   {f("Label93"), "10"},   {f("Label73"), "13"},   {f("Label214"), "13c"},
        {f("Label212"), "13d"}, {f("Label116"), "13j"}, {f("Label201"), "13a"}, {f("Label106"), "13h"}};
    edition::stackCostRows(editor.window(), stacked, 52, 54, 25);
    f("Label11")->setVisible(false);
    forms::setVisible({f("ComboBox8"), f("Label149"), f("ComboBox59")}, false);
    f("Label78")->setCaption("Paper");
    f("Label134")->setCaption("Size of Sheet through");
    forms::setVisible({f("Label23"), f("Label27"), f("Edit4"), f("Label31"), f("Edit7")}, false);
    f("GroupBox1")->setHeight(223);
    f("Label159")->setTop(102);
    // The memo sits 20 pixels below Label159, the same distance as memo7 below Label160.
    f("memo4")->setTop(122);
    f("Label161")->setTop(206);
}

}  // namespace startup
