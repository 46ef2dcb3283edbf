// The Stock page laid out for the item's product and press, in both item editors.
#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "costing/wide_format.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "jobs/stock_layout.h"
#include "startup/path_file.h"
#include "windows/guided/form48.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class Layout { Sheet, DocketBook, Envelope, WideFormat };
enum class Editor { Run, Guided };

// What one layout does to one control.
enum class Cell {
    Keep,      // left as it is
    On,        // enabled
    Off,       // disabled
    Shown,     // visible
    Hidden,    // invisible
    CbfStock,  // enabled, except for a docket book of type "Duplicate CB and CF"
    Digital,   // enabled for a press of type exactly "Digital Printing"
    Press,     // enabled for any other press, or none
};

// Work that the layout does right after a row, so that it runs where the layout's order puts it.
enum class Then {
    Nothing,
    HoursReset,  // the guillotining hours back to "0.00"
    MediaSize,   // the wide-format medium's size through the printer
    FinalSize,   // the wide-format default final size, else the automatic quantities
};

struct Row {
    Editor editor;
    const char* name;
    std::array<Cell, 4> cells;  // sheet, docket book, envelope, wide format
    Then then = Then::Nothing;
};

constexpr Editor R = Editor::Run;
constexpr Editor G = Editor::Guided;
constexpr Cell K = Cell::Keep, E = Cell::On, D = Cell::Off, V = Cell::Shown, H = Cell::Hidden, CBF = Cell::CbfStock,
               DIG = Cell::Digital, PRS = Cell::Press;

// The states of the four layouts, in the order a layout sets them. The sheet and docket-book
// layouts enable again what the envelope and wide-format layouts disable (the size combos, the
// guided editor's size caption, sheets-out and cuts rows): the window is built once for the run,
// and a disabled combo would pass every choice check of the next item.
constexpr std::array kStockLayout = {
    // Stock.
    Row{R, "ComboBox2", {E, E, D, D}},
    Row{R, "Label2", {E, E, D, D}},
    Row{R, "ComboBox60", {D, CBF, D, D}},
    Row{R, "Label153", {D, CBF, D, D}},
    Row{R, "ComboBox62", {D, E, D, D}},
    Row{R, "Label154", {D, E, D, D}},
    // Printed sheets out of the stock sheet.
    Row{R, "ComboBox20", {E, E, D, D}},
    Row{R, "Label5", {E, E, D, D}},
    Row{R, "Label203", {E, E, D, D}},
    // Wide-format media.
    Row{R, "ComboBox70", {D, D, D, E}},
    Row{R, "Label205", {D, D, D, E}},
    // The guided editor shows one stock combo.
    Row{G, "ComboBox2", {V, V, H, H}},
    Row{G, "ComboBox28", {H, H, V, H}},
    Row{G, "ComboBox70", {H, H, H, V}},
    // Guillotining hours per copy.
    Row{R, "Edit38", {D, D, D, E}},
    Row{R, "Label207", {D, D, D, E}},
    Row{R, "Label208", {D, D, D, E}, Then::HoursReset},
    // Printing mode.
    Row{R, "ComboBox71", {D, D, D, E}},
    Row{R, "Label206", {D, D, D, E}},
    // The digital printer's options.
    Row{R, "Label118", {DIG, DIG, DIG, D}},
    Row{R, "ComboBox56", {DIG, DIG, DIG, D}},
    Row{R, "Label204", {DIG, DIG, DIG, D}},
    Row{R, "ComboBox31a", {DIG, DIG, DIG, D}},
    Row{R, "Label132", {DIG, DIG, DIG, D}},
    Row{R, "SpinEdit1", {DIG, DIG, DIG, D}},
    Row{R, "ScrollBar1", {DIG, DIG, DIG, D}},
    // The mechanical press's options; the standing plate's date goes with them whatever the plate.
    Row{R, "Label9", {PRS, PRS, PRS, D}},
    Row{R, "ComboBox31", {PRS, PRS, PRS, D}},
    Row{R, "Label199", {PRS, PRS, PRS, D}},
    Row{R, "ComboBox52", {PRS, PRS, PRS, D}},
    Row{R, "Label42", {PRS, PRS, PRS, D}},
    Row{R, "ComboBox35", {PRS, PRS, PRS, D}},
    Row{R, "Label192", {PRS, PRS, PRS, D}},
    Row{R, "ComboBox47", {PRS, PRS, PRS, D}},
    Row{R, "Label29", {PRS, PRS, PRS, D}},
    Row{R, "ComboBox23", {PRS, PRS, PRS, D}},
    Row{R, "Label38", {PRS, PRS, PRS, D}},
    Row{R, "Edit3", {PRS, PRS, PRS, D}},
    Row{R, "Label67", {PRS, PRS, PRS, D}},
    Row{R, "ComboBox3", {PRS, PRS, PRS, D}},
    Row{R, "Label190", {PRS, PRS, PRS, D}},
    Row{R, "ComboBox29", {PRS, PRS, PRS, D}},
    Row{R, "Label100", {PRS, PRS, PRS, D}},
    Row{R, "ComboBox44", {PRS, PRS, PRS, D}},
    Row{R, "Label104", {PRS, PRS, PRS, D}},
    Row{R, "ComboBox45", {PRS, PRS, PRS, D}},
    Row{R, "Label143", {PRS, PRS, PRS, D}},
    Row{R, "Edit158", {PRS, PRS, PRS, D}},
    // Size of the sheet or media through the press, with its "Custom Size..." buttons.
    Row{R, "Label28", {E, E, D, D}},
    Row{R, "Label134", {E, E, D, D}},
    Row{R, "Button21", {E, E, D, D}},
    Row{R, "Button22", {E, E, D, D}},
    Row{R, "ComboBox22", {E, E, D, D}},
    Row{G, "Label28", {E, E, K, D}},
    Row{G, "Label134", {E, E, K, D}},
    Row{G, "ComboBox22", {E, E, K, D}},
    Row{G, "Button21", {E, E, K, D}, Then::MediaSize},
    // Envelope stock.
    Row{R, "ComboBox28", {D, D, E, D}},
    Row{R, "Label35", {D, D, E, D}},
    // Final product size.
    Row{R, "ComboBox48", {E, E, D, E}},
    Row{R, "Label99", {E, E, D, E}, Then::FinalSize},
    // The guided editor's printed sheets out of the stock sheet.
    Row{G, "ComboBox20", {E, E, K, D}},
    Row{G, "Label14", {E, E, K, D}},
    Row{R, "Label14", {E, E, K, D}},
    // "Details..." of the two automatic quantities.
    Row{R, "Button24", {E, E, E, D}},
    Row{G, "Button24", {E, E, E, D}},
    Row{R, "Button25", {E, E, E, E}},
    Row{G, "Button25", {E, E, E, E}},
    // Internal guillotining cuts.
    Row{R, "ComboBox50", {E, E, D, D}},
    Row{R, "Label197", {E, E, D, D}},
    Row{G, "ComboBox50", {E, E, K, D}},
    Row{G, "Label197", {E, E, K, D}},
    // No. out of the printed sheet.
    Row{R, "ComboBox49", {E, E, D, E}},
    Row{R, "Label120", {E, E, D, E}},
    // Drill.
    Row{R, "ComboBox26", {E, E, D, D}},
    Row{R, "Label33", {E, E, D, D}},
};

forms::TControl& control(const Row& row, const TForm2& run) {
    const forms::TForm* editor = row.editor == Editor::Run ? static_cast<const forms::TForm*>(&run) : Form48;
    auto* c = dynamic_cast<forms::TControl*>(editor->FindComponent(row.name));
    if (c == nullptr) throw std::logic_error(editor->Name() + " has no control " + row.name);
    return *c;
}

// The type of the press the combo names exactly, the last of that name or else the first press;
// "" when the settings hold no such row, which is no type at all.
std::string chosenPressType() { return costing::PressType(jobs::PressIndex(Form2->ComboBox41->Text(), false)); }

Layout stockLayout(const std::string& pressType) {
    const std::string& description = Form2->ComboBox1->Text();
    if (costing::isEnvelope(description)) return Layout::Envelope;
    if (costing::isWideFormat(pressType)) return Layout::WideFormat;
    if (description == "Docket Books" || description == "Invoice Books" || description == "NCR")
        return Layout::DocketBook;
    return Layout::Sheet;
}

struct Situation {
    Layout layout;
    bool digital;       // the press is a digital printer
    bool duplicateSet;  // a docket book of type "Duplicate CB and CF"
};

void apply(forms::TControl& c, Cell cell, const Situation& s) {
    if (cell == Cell::Keep) return;
    if (cell == Cell::Shown || cell == Cell::Hidden) {
        c.setVisible(cell == Cell::Shown);
        return;
    }
    c.setEnabled(cell == Cell::On || (cell == Cell::CbfStock && !s.duplicateSet) ||
                 (cell == Cell::Digital && s.digital) || (cell == Cell::Press && !s.digital));
}

// The guided editor's two-line caption of the size through the press, set before anything else.
void guidedSizeCaption(Layout layout) {
    if (layout == Layout::WideFormat) {
        Form48->Label134->setCaption("Size of Media through");
        Form48->Label28->setCaption("Wide Format Printer:");
        return;
    }
    Form48->Label134->setCaption("Size of Sheet through");
    Form48->Label28->setCaption(startup::DigitalEdition() ? "Digital Printer:" : "Press/Digital Printer:");
}

// The roll of the chosen medium, the first medium when the combo names none; nullopt when the
// settings hold no media.
std::optional<jobs::MediaRoll> chosenRoll() {
    const int medium = jobs::getindex(*Form2->ComboBox70);
    return jobs::mediaRoll(medium < 0 ? 0 : medium);
}

void mediaSize() {
    const std::optional<jobs::MediaRoll> roll = chosenRoll();
    if (!roll) return;
    const std::string size = jobs::MediaSizeText(*roll, costing::metricSettings());
    Form48->ComboBox22->setText(size);
    Form2->ComboBox22->setText(size);
}

void defaultFinalSize() {
    const std::optional<jobs::MediaRoll> roll = chosenRoll();
    if (!roll) return;
    const std::string size = jobs::defaultFinalSize(*roll, costing::metricSettings());
    Form48->ComboBox48->setText(size);
    Form2->ComboBox48->setText(size);
}

// Worked out without questions; the guided editor's own only while it is at its first steps. A
// wide-format item has no sheet through the press to compare with the final size.
void automaticQuantities(bool wideFormat) {
    Form2->nout1(0);
    if (!wideFormat) Form2->nout2(0);
    if (!Form1->GuidedEarlyStep) return;
    Form48->nout1();
    if (!wideFormat) Form48->nout2();
}

// While Run Details itself shows the item, the user's hours, final size and quantities stay.
void afterRow(Then then, const Situation& s) {
    const bool wideFormat = s.layout == Layout::WideFormat;
    const bool fromGuidedEditor = !Form1->RunEditorShown;
    switch (then) {
        case Then::Nothing:
            return;
        case Then::HoursReset:
            if (!wideFormat && fromGuidedEditor) Form2->Edit38->setText("0.00");
            return;
        case Then::MediaSize:
            if (wideFormat) mediaSize();
            return;
        case Then::FinalSize:
            if (wideFormat && fromGuidedEditor) defaultFinalSize();
            if (!wideFormat && fromGuidedEditor) automaticQuantities(false);
            return;
    }
}

}  // namespace

void TForm2::wireStock() {
    ComboBox41->OnChange = forms::handler(this, &TForm2::ComboBox41Change);
    Edit158->OnChange = forms::handler(this, &TForm2::Edit158Change);
    Edit158->OnExit = forms::handler(this, &TForm2::Edit158Exit);
    ComboBox64->OnChange = forms::handler(this, &TForm2::ComboBox64Change);
    ComboBox2->OnChange = forms::handler(this, &TForm2::ComboBox2Change);
    ComboBox70->OnChange = forms::handler(this, &TForm2::ComboBox70Change);
    ComboBox71->OnChange = forms::handler(this, &TForm2::ComboBox71Change);
}

void TForm2::branch() {
    const std::string pressType = chosenPressType();
    const Situation s{stockLayout(pressType), pressType == "Digital Printing",
                      ComboBox7->Text() == "Duplicate CB and CF"};
    guidedSizeCaption(s.layout);
    const auto column = static_cast<std::size_t>(s.layout);
    for (const Row& row : kStockLayout) {
        apply(control(row, *this), row.cells[column], s);
        afterRow(row.then, s);
    }
    if (s.layout != Layout::WideFormat) return;
    if (!Form1->RunEditorShown) automaticQuantities(true);
    widprintmodefill();
}

// The combos' texts stay, so a stored mode that the printer no longer lists is still shown (and
// reported when the mode combo changes).
void TForm2::widprintmodefill() {
    const forms::TStringList& records = Form4->ListBox6d->Items();
    const int press = jobs::PressIndex(ComboBox41->Text(), false);
    const std::string record = press < records.Count() ? records[press] : std::string();
    std::vector<std::string> names;
    for (const costing::PrintMode& mode : costing::printModes(record)) names.push_back(mode.name);
    for (forms::TComboBox* modes : {ComboBox71, Form48->ComboBox71}) {
        modes->Items().Clear();
        modes->Items().Assign(names);
    }
}

std::vector<forms::TControl*> TForm2::DigitalOptionSet() const {
    std::vector<forms::TControl*> set;
    for (const Row& row : kStockLayout)
        if (row.cells[0] == Cell::Digital) set.push_back(&control(row, *this));
    return set;
}

std::vector<forms::TControl*> TForm2::PressOptionSet() const {
    std::vector<forms::TControl*> set;
    for (const Row& row : kStockLayout)
        if (row.cells[0] == Cell::Press) set.push_back(&control(row, *this));
    return set;
}
