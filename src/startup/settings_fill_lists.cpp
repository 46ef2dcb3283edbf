#include "startup/settings_fill_lists.h"

#include "forms/std_controls.h"
#include "startup/settings_view.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"

#include <initializer_list>

namespace startup {

namespace {

using Combos = std::initializer_list<forms::TComboBox*>;

void fill(Combos combos, const std::vector<std::string>& names) {
    for (forms::TComboBox* combo : combos) combo->Items().Assign(names);
}

void setText(Combos combos, const std::string& text) {
    for (forms::TComboBox* combo : combos) combo->setText(text);
}

void setTextWhenEmpty(forms::TComboBox* combo, const std::string& text) {
    if (combo->Text().empty()) combo->setText(text);
}

// The CBF stock of a docket book printed on "Duplicate CB and CF" has no middle sheet.
void presetCbfStock() {
    const std::string item = Form2->ComboBox1->Text();
    const bool docketBook = item == "Docket Books" || item == "Invoice Books" || item == "NCR";
    const std::string stock =
        docketBook && Form2->ComboBox7->Text() == "Duplicate CB and CF" ? "N.A." : Form48->ComboBox2->Text();
    setText({Form2->ComboBox60, Form48->ComboBox60}, stock);
}

std::vector<std::string> withoutAverage(const std::vector<std::string>& inks) {
    std::vector<std::string> offered;
    for (const std::string& ink : inks)
        if (ink != "Average Cost") offered.push_back(ink);
    return offered;
}

void fillFirstSections(int section, const std::vector<std::string>& names, const std::vector<std::string>& defaults) {
    TForm2& r = *Form2;
    TForm48& g = *Form48;
    TForm1b& j = *Form1b;
    switch (section) {
        case 1:
            fill({r.ComboBox9, g.ComboBox9}, names);
            setText({r.ComboBox9, g.ComboBox9}, defaults.front());
            break;
        case 2:
            fill({j.ComboBox2}, names);
            setTextWhenEmpty(j.ComboBox2, defaults.front());
            break;
        case 3:
            fill({j.ComboBox3}, names);
            j.ComboBox3->setText(defaults.front());
            break;
        case 4:
            fill({r.ComboBox41, g.ComboBox41}, names);
            break;
        case 5:
            fill({r.ComboBox3, g.ComboBox3}, names);
            break;
        case 6:
            fill({r.ComboBox52, g.ComboBox52}, names);
            break;
        case 7:
            fill({r.ComboBox1, g.ComboBox1}, names);
            break;
        case 8:
            fill({r.ComboBox31, g.ComboBox31}, names);
            break;
        case 9:
            fill({r.ComboBox35, r.ComboBox47, g.ComboBox35, g.ComboBox47}, names);
            break;
        case 10:
            fill({r.ComboBox21, r.ComboBox40, r.ComboBox42, r.ComboBox43, g.ComboBox21, g.ComboBox40, g.ComboBox42,
                  g.ComboBox43},
                 names);
            break;
        case 11:
            presetCbfStock();
            fill({r.ComboBox2, r.ComboBox60, r.ComboBox62, g.ComboBox2, g.ComboBox60, g.ComboBox62}, names);
            break;
        case 12:
            fill({j.ComboBox9}, names);
            break;
        case 14:
            fill({r.ComboBox28, g.ComboBox28}, names);
            break;
        case 15:
            fill({r.ComboBox22, r.ComboBox48, g.ComboBox22, g.ComboBox48}, names);
            break;
        default:
            break;
    }
}

void fillLaterSections(int section, const std::vector<std::string>& names, const std::vector<std::string>& defaults) {
    TForm2& r = *Form2;
    TForm48& g = *Form48;
    TForm1b& j = *Form1b;
    switch (section) {
        case 16:
            fill({r.ComboBox7, g.ComboBox7}, names);
            break;
        case 17:
            fill({r.ComboBox32, r.ComboBox33, r.ComboBox34, g.ComboBox32, g.ComboBox33, g.ComboBox34}, names);
            break;
        case 20:
            fill({Form32->ComboBox1, Form32->ComboBox2, Form32->ComboBox3, Form32->ComboBox4, Form32->ComboBox5},
                 withoutAverage(names));
            break;
        case 21:
            fill({r.ComboBox27, g.ComboBox27}, names);
            break;
        case 22:
            fill({r.ComboBox6}, names);
            break;
        case 23:
            fill({r.ComboBox25, g.ComboBox25}, names);
            break;
        case 24:
            fill({r.ComboBox10, r.ComboBox53, r.ComboBox54, g.ComboBox10, g.ComboBox53, g.ComboBox54, j.ComboBox1,
                  j.ComboBox53, j.ComboBox54, j.ComboBox12, j.ComboBox16, j.ComboBox15, j.ComboBox14, j.ComboBox13},
                 names);
            setText({r.ComboBox10, r.ComboBox53, r.ComboBox54}, defaults.front());
            break;
        case 25:
            fill({r.ComboBox58, g.ComboBox58}, names);
            setText({r.ComboBox58, g.ComboBox58}, defaults.front());
            break;
        case 26:
            fill({r.ComboBox61, g.ComboBox61}, names);
            r.ComboBox61->setText(defaults.front());
            break;
        case 27:
            fill({j.ComboBox5}, names);
            setTextWhenEmpty(j.ComboBox5, defaults.front());
            break;
        case 37:
            fill({r.Edit158, g.Edit158}, names);
            break;
        case 38: {
            const Combos custom = {r.ComboBox65, r.ComboBox66, r.ComboBox67, r.ComboBox68, r.ComboBox69,
                                   g.ComboBox65, g.ComboBox66, g.ComboBox67, g.ComboBox68, g.ComboBox69};
            fill(custom, names);
            setText(custom, defaults.front());
            break;
        }
        case 40:
            fill({r.ComboBox70, g.ComboBox70}, names);
            break;
        default:
            break;
    }
}

}  // namespace

void fillChoiceLists(int section, const std::vector<std::string>& names, const std::vector<std::string>& defaults) {
    if (section <= 15)
        fillFirstSections(section, names, defaults);
    else
        fillLaterSections(section, names, defaults);
}

void fillJobDestinations(const std::vector<std::string>& destinations) {
    TForm1b& j = *Form1b;
    j.ComboBox11->Items().Clear();
    for (const std::string& name : destinations)
        if (!name.empty()) j.ComboBox11->Items().Add(name);
    const std::string method = startup::settings().shippingCalculation();
    const bool offered = (j.ComboBox2->Text() == "Ship by Courier" && method == "Destination") ||
                         method == "Destination and Cost" || method == "Destination and Weight";
    j.ComboBox11->setEnabled(offered);
    j.Label52->setEnabled(offered);
}

std::string jobCountryCode() { return Form1b->Label7->Caption(); }

void setJobCountryCode(const std::string& code) {
    Form1b->Label7->setCaption(code);
    Form1b->Label85->setEnabled(code == "sa");
    Form1b->Edit85->setEnabled(code == "sa");
}

void setJobInvoiceCaption(bool required) {
    Form1b->Label16->setCaption(required ? "Invoice No *:" : "Invoice No:");
    Form1b->Label16->setFontColor(required ? forms::clRed : forms::clWindowText);
}

void setEditorUnitCaptions(bool metric) {
    Form2->Label230->setCaption(metric ? "Bleed Margins are in Millimeters" : "Bleed Margins are in Inches");
    Form48->Label252->setCaption(metric ? "Margins are in Millimeters" : "Margins are in Inches");
}

}  // namespace startup
