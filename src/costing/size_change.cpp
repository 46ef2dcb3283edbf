#include "costing/size_change.h"

#include "costing/number_out.h"
#include "costing/size_text.h"
#include "costing/tallies.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "rtl/numbers.h"
#include "windows/run/form2.h"

#include <string>

namespace costing {

namespace {

}  // namespace

bool bleedMarginsValid() {
    const struct {
        forms::TEdit* edit;
        const char* side;
    } margins[] = {
        {Form2->Edit171, "Left"}, {Form2->Edit172, "Right"}, {Form2->Edit173, "Top"}, {Form2->Edit174, "Bottom"}};
    for (const auto& m : margins) {
        if (rtl::IsStrictNumber(m.edit->Text())) continue;
        Form2->PageControl1->setActivePage(Form2->TabSheet2);
        m.edit->SetFocus();
        forms::errorBox(std::string("Invalid Input for ") + m.side + " Bleed Margin");
        return false;
    }
    return true;
}

void sizeChange(SizeBox box) {
    const bool sheet = box == SizeBox::SheetThroughPress;
    const std::string size = (sheet ? Form2->ComboBox22 : Form2->ComboBox48)->Text();
    if (!bleedMarginsValid()) return;
    if (!isSizeText(size)) {
        forms::errorBox(sheet ? "Invalid Input for Size of Sheet/Media through Press/Digital Printer"
                              : "Invalid Input for Final Product Size");
        return;
    }
    Form2->ItemChanged = true;
    if (getmmsizey(size) == 0 || getmmsizex(size) == 0) {
        forms::errorBox("Invalid Input for Final Product Sheet Size");
        return;
    }
    nout1(1);
    nout2(1);
    e_tally_5("l");
    e_tally_6("l");
    e_tally_9("l");
    jobs::ManualCostingNote(*Form2);
}

}  // namespace costing
