// The guided editor's product and press choices. A product or press reshapes the item at once:
// the stock and finishing steps, the defaults that go with the product, what a printer has no use
// for, and the prices of the rows that depend on them. Both need a press from the list first.
#include "windows/guided/form48.h"

#include "costing/item_cells.h"
#include "costing/press_setup.h"
#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "costing/size_text.h"
#include "forms/com_controls.h"
#include "forms/handler.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "rtl/numbers.h"
#include "windows/guided/form48_choice_support.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <initializer_list>
#include <string>

using namespace guided_choices;

namespace {

// One decimal, in millimetres or, under imperial settings, in inches.
std::string sizeNumber(long double millimetres, bool metric) {
    return rtl::FloatToStrF_Fixed(metric ? millimetres : millimetres / 25.4L, 15, 1);
}

// The settings' finished size folded once: its longer side halved, the width of a square.
// "A4 (210x297mm)" gives "210.0x148.5mm"; under imperial settings "8.3x5.8\"".
std::string foldedFinishedSize() {
    const std::string& finished = Form4->ComboBox28->Text();
    long double width = costing::getmmsizex(finished);
    long double length = costing::getmmsizey(finished);
    if (length > width)
        length /= 2;
    else
        width /= 2;
    const bool metric = costing::metricSettings();
    return sizeNumber(width, metric) + "x" + sizeNumber(length, metric) + (metric ? "mm" : "\"");
}

// A docket book is finished as a pad: finishing switched on, leaves and binding from the
// settings, the paper type "Duplicate CB and CF", and the finishing fields open as their own
// choices say. The run notes are not asked for.
void docketDefaults(TForm48& g) {
    g.spad->setText("Yes");
    g.setBoth("ComboBox25", Form4->ComboBox23->Text());
    g.setBoth("ComboBox58", "Padding");
    if (Form2->ComboBox58->Items().IndexOfExact("Staple Stitched") >= 0) g.setBoth("ComboBox58", "Staple Stitched");
    g.setBoth("ComboBox7", "Duplicate CB and CF");
    forms::setEnabled(
        {g.GroupBox3,  g.ComboBox25, g.Label45,    g.ComboBox26, g.Label315,   g.ComboBox61, g.Label44,    g.ComboBox58,
         g.Label316,   g.ComboBox12, g.Label317,   g.Label318,   g.ComboBox30, g.Label319,   g.ComboBox13, g.Label320,
         g.ComboBox14, g.Label321,   g.ComboBox15, g.Label322,   g.GroupBox4,  g.Toggle1,    g.Toggle2},
        true);
    forms::setEnabled({g.ComboBox27, g.Label36, g.Edit6, g.Label37}, g.ComboBox26->Text() == "Yes");
    forms::setEnabled({g.Edit13, g.Label237, g.Edit14, g.Label238}, g.ComboBox13->Text() == "Yes");
    forms::setEnabled({g.Edit12, g.Label200}, g.ComboBox14->Text() == "Yes");
    forms::setEnabled({g.memo4, g.Label159, g.Label161}, false);
}

// A printer uses no plates, wash ups or press inks: the counts become "0", the twelve ink names
// "N.A." and the run costs of every ink row "0.00", in both editors.
void clearPressValues(TForm48& g) {
    for (const char* count : {"ComboBox35", "ComboBox47", "ComboBox44", "ComboBox45"}) g.setBoth(count, "0");
    for (const char* ink : {"combobox4", "Combobox16", "Combobox17", "Combobox18", "Edit76", "Edit77", "Combobox36",
                            "Combobox37", "Combobox38", "Combobox39", "Edit78", "Edit79"})
        g.setBoth(ink, "N.A.");
    for (int row = 1; row <= costing::InkCells::kRows; ++row)
        for (int column = 1; column <= 4; ++column) {
            g.inkCell(row, column)->setText("0.00");
            Form2->inkCell(row, column)->setText("0.00");
        }
    g.Edit158->setVisible(false);
    g.Label143->setVisible(false);
}

// The standing plate's date is asked for, in red, only for a standing plate.
void standingPlateDate(TForm48& g) {
    const bool standing = g.ComboBox31->Text() == "Standing Plate";
    g.Edit3->setEnabled(standing);
    g.Label38->setEnabled(standing);
    g.Label38->setCaption(standing ? "Standing Plate Date*:" : "Standing Plate Date:");
    g.Label38->setFontColor(standing ? forms::clRed : forms::clWindowText);
}

}  // namespace

void TForm48::wireChoices() {
    ComboBox1->OnChange = forms::handler(this, &TForm48::ComboBox1Change);
    ComboBox1->OnExit = forms::handler(this, &TForm48::ComboBox1Exit);
    ComboBox41->OnChange = forms::handler(this, &TForm48::ComboBox41Change);
    ComboBox41->OnExit = forms::handler(this, &TForm48::ComboBox41Exit);
    ComboBox2->OnChange = forms::handler(this, &TForm48::ComboBox2Change);
    Edit158->OnChange = forms::handler(this, &TForm48::Edit158Change);
    ComboBox31->OnChange = forms::handler(this, &TForm48::ComboBox31Change);
    ComboBox29->OnChange = forms::handler(this, &TForm48::ComboBox29Change);
    ComboBox29->OnExit = forms::handler(this, &TForm48::ComboBox29Exit);
    ComboBox64->OnExit = forms::handler(this, &TForm48::ComboBox64Exit);
    SpinEdit1->OnChange = forms::handler(this, &TForm48::SpinEdit1Change);
    ScrollBar1->OnChange = forms::handler(this, &TForm48::ScrollBar1Change);
    Button23->OnClick = forms::handler(this, &TForm48::Button23Click);
    wireChoiceRules();
}

// The description itself is not tested; the number out may overwrite the books' "4" again, and
// the docket layout of the Run Details window comes last.
void TForm48::ComboBox1Change(forms::TObject*) {
    if (!jobs::isValidChoice(ComboBox41->Text(), *ComboBox41)) {
        pressWarning(*this);
        return;
    }
    Form2->ItemChanged = true;
    const std::string description = ComboBox1->Text();
    const bool book = isLayoutBook(description);
    if (book) {
        if (spacb->Text() == "0") {
            spacb->setText("1");
            spacaa();
        }
        setBoth("ComboBox48", foldedFinishedSize());
    }
    if (description == "Business Cards") setBoth("ComboBox48", Form4->Edit44->Text());
    const bool envelope = costing::isEnvelope(description);
    productLayout(envelope);
    if (envelope) setBoth("ComboBox60", Form4->ComboBox2->Text());
    if (costing::isDocketKind(description))
        docketDefaults(*this);
    else
        setBoth("ComboBox7", "");
    if (book) {
        setBoth("ComboBox49", "4");
        setBoth("ComboBox5", "Double Sided");
    }
    nout1();
    copyToTwin(*ComboBox1);
    repriceRows({"9", "5", "6", "13b", "1", "2", "4"});
    closeWithNote(*this, true);
    Form2->dbupdate();
}

void TForm48::ComboBox1Exit(forms::TObject*) {
    copyToTwin(*ComboBox1);
    Form2->branch();
}

// The press's type is read by its name, as the list's own rule selects a typed name: a name the
// list does not hold has no type and stops at the warning. The press reaches the Run Details
// window before its stock page is laid out, so that the layout and the printing modes follow the
// new press, not the one before it.
void TForm48::ComboBox41Change(forms::TObject*) {
    const int press = costing::pressChoice(ComboBox41->Text());
    if (!jobs::isValidChoice(ComboBox41->Text(), *ComboBox41) || press < 0) {
        pressWarning(*this);
        return;
    }
    Form2->ItemChanged = true;
    const std::string type = costing::PressType(press);
    copyToTwin(*ComboBox41);
    if (type == "Digital Printing" || costing::isWideFormat(type)) {
        clearPressValues(*this);
        if (costing::isWideFormat(type)) Form2->widprintmodefill();
    }
    Form2->branch();
    if (costing::isMechanicalPress(type)) {
        Edit158->setVisible(true);
        Label143->setVisible(true);
        setBoth("Edit158",
                costing::impressionsForMechanicalPress(Edit158->Text(), ComboBox41->Text(), ComboBox1->Text(),
                                                       ComboBox2->Text(), ComboBox28->Text()));
        standingPlateDate(*this);
    }
    Form2->dbupdate();
    repriceRows({"1", "2", "6", "4", "3", "13b"});
    closeWithNote(*this, true);
}

void TForm48::ComboBox41Exit(forms::TObject*) {
    if (!jobs::hasListSelection(*ComboBox41)) {
        errorBox("Please select a Press/printer from the Drop Down List .");
        return;
    }
    copyToTwin(*ComboBox41);
    const int press = costing::pressChoice(ComboBox41->Text());
    if (press >= 0 && costing::isWideFormat(costing::PressType(press))) Form2->widprintmodefill();
    Form2->branch();
}
