/*
 * Hands out typed references and pointers to the controls of the editor windows, so that callers
 * need not know the window classes. A view holds one flag at most: each call picks Form2 or Form48
 * by it and reads the global pointer afresh, which makes a view cheap to create on the spot but
 * usable only while its window is built. Lookups by name go through find and then named, which
 * checks presence and type. Cost and ink cells skip the name search and ask the window by position
 * or key. InkDetailsView works on a third window, Form32.
 */
#include "costing/item_view.h"

#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"

#include <stdexcept>

namespace costing {

namespace {

// A missing control and one of another type end the same way, since dynamic_cast yields null for
// both. The name and kind serve only to word the exception.
template <class Control>
Control& named(forms::TControl* control, std::string_view name, const char* kind) {
    if (auto* typed = dynamic_cast<Control*>(control)) return *typed;
    throw std::logic_error("no " + std::string(kind) + " " + std::string(name) + " in the item editor");
}

}  // namespace

// Compares the pointer without following it, so this can be asked before the window is built.
bool ItemEditorView::exists() const { return runDetails_ ? Form2 != nullptr : Form48 != nullptr; }

forms::TControl* ItemEditorView::find(std::string_view name) const {
    // An empty name is answered before the search, so it can't match a component that has no name.
    if (name.empty()) return nullptr;
    // A component of that name that is not a control also gives nullptr.
    return dynamic_cast<forms::TControl*>(window().FindComponent(std::string(name)));
}

forms::TControl& ItemEditorView::control(std::string_view name) const {
    return named<forms::TControl>(find(name), name, "control");
}

forms::TComboBox& ItemEditorView::comboBox(std::string_view name) const {
    return named<forms::TComboBox>(find(name), name, "drop-down list");
}

forms::TEdit& ItemEditorView::edit(std::string_view name) const {
    return named<forms::TEdit>(find(name), name, "edit");
}

forms::TLabel& ItemEditorView::label(std::string_view name) const {
    return named<forms::TLabel>(find(name), name, "label");
}

forms::TRichEdit& ItemEditorView::richEdit(std::string_view name) const {
    return named<forms::TRichEdit>(find(name), name, "note");
}

// The list belongs to the drop-down, so the reference must not be kept longer than the control.
const forms::TStringList& ItemEditorView::items(std::string_view name) const { return comboBox(name).Items(); }

const std::string& ItemEditorView::text(std::string_view name) const { return control(name).Text(); }

void ItemEditorView::setText(std::string_view name, const std::string& text) const { control(name).setText(text); }

forms::TEdit* ItemEditorView::costCell(char column, std::string_view rowKey) const {
    return runDetails_ ? Form2->costCell(column, rowKey) : Form48->costCell(column, rowKey);
}

forms::TEdit* ItemEditorView::costCellAt(int column, int row) const {
    return runDetails_ ? Form2->costCellAt(column, row) : Form48->costCellAt(column, row);
}

forms::TEdit* ItemEditorView::inkCell(int row, int column) const {
    return runDetails_ ? Form2->inkCell(row, column) : Form48->inkCell(row, column);
}

forms::TRadioButton& ItemEditorView::automaticCosting(bool quote) const {
    if (runDetails_) return quote ? *Form2->RadioButton1 : *Form2->RadioButton7;
    return quote ? *Form48->RadioButton1 : *Form48->RadioButton7;
}

bool ItemEditorView::automaticCostingChecked(bool quote) const { return automaticCosting(quote).Checked(); }

const std::string& ItemEditorView::caption() const { return runDetails_ ? Form2->Caption() : Form48->Caption(); }

// Two returns instead of one conditional expression, because the windows are of different classes
// and each converts to TForm separately.
forms::TForm& ItemEditorView::window() const {
    if (runDetails_) return *Form2;
    return *Form48;
}

forms::TControl* RunDetailsView::fieldControl(int fieldIndex) const { return Form2->slotFieldControl(fieldIndex); }

// Any letter other than 'e', 'f' or 'g' yields the job's edit; unlike outworkLine, an unknown
// value does not throw.
forms::TEdit& RunDetailsView::runPrice(char column) const {
    switch (column) {
        case 'e':
            return *Form2->Edit9;
        case 'f':
            return *Form2->Edit10;
        case 'g':
            return *Form2->Edit11;
        default:
            return *Form2->Edit8;
    }
}

int RunDetailsView::coverage() const { return Form2->SpinEdit1->Value(); }

void RunDetailsView::setCoverage(int percent) const { Form2->SpinEdit1->setValue(percent); }

bool RunDetailsView::itemChanged() const { return Form2->ItemChanged; }

void RunDetailsView::setItemChanged(bool changed) const { Form2->ItemChanged = changed; }

int RunDetailsView::currentSlotNumber() const { return Form2->CurrentSlotNumber; }

void RunDetailsView::setCurrentSlotNumber(int slotNumber) const { Form2->CurrentSlotNumber = slotNumber; }

// Counted from 0, so position 0 is memo1 and position 6 is memo7.
std::array<forms::TRichEdit*, 7> RunDetailsView::notes() const {
    return {Form2->memo1, Form2->memo2, Form2->memo3, Form2->memo4, Form2->memo5, Form2->memo6, Form2->memo7};
}

RunDetailsView::OutworkLine RunDetailsView::outworkLine(int line) const {
    switch (line) {
        case 1:
            return {Form2->ComboBox10, Form2->Edit23, {Form2->Edit20, Form2->Edit29, Form2->Edit32}, Form2->Edit35};
        case 2:
            return {Form2->ComboBox53, Form2->Edit24, {Form2->Edit21, Form2->Edit30, Form2->Edit31}, Form2->Edit33};
        case 3:
            return {Form2->ComboBox54, Form2->Edit25, {Form2->Edit22, Form2->Edit34, Form2->Edit36}, Form2->Edit37};
        default:
            throw std::out_of_range("outwork line " + std::to_string(line));
    }
}

forms::TTabSheet& RunDetailsView::page(std::string_view tabSheet) const {
    return named<forms::TTabSheet>(find(tabSheet), tabSheet, "page");
}

// The page is looked up before the page control is touched, so an unknown name throws and leaves
// the active page as it was.
void RunDetailsView::showPage(std::string_view tabSheet) const { Form2->PageControl1->setActivePage(&page(tabSheet)); }

// The four routines of the Run Details window that the item commands run through this view rather
// than name: the option groups by press type (digenab), the outwork shipping lines
// (outship_refresh) and OK and Cancel. Each acts on the window's own controls and on the job
// window and main window beside it (Form1b->butenab, Form1's editor flags), so it stays the window's
// member; the view is the one door the item commands of src/jobs go through.
void RunDetailsView::digenab() const { Form2->digenab(); }

void RunDetailsView::outship_refresh() const { Form2->outship_refresh(); }

void RunDetailsView::OKroutine() const { Form2->OKroutine(); }

void RunDetailsView::Cancelroutine() const { Form2->Cancelroutine(); }

forms::TComboBox& InkDetailsView::predefinedColour() const { return *Form32->ComboBox5; }

// Counts from 1. A k of 5 throws and does not reach ComboBox5, which is the predefined colour and
// no part of a mix.
forms::TComboBox& InkDetailsView::mixColour(int k) const {
    switch (k) {
        case 1:
            return *Form32->ComboBox1;
        case 2:
            return *Form32->ComboBox2;
        case 3:
            return *Form32->ComboBox3;
        case 4:
            return *Form32->ComboBox4;
        default:
            throw std::out_of_range("mix colour " + std::to_string(k));
    }
}

}  // namespace costing
