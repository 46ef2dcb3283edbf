// The product and option choices of the Run Details window: each choice adapts the fields that
// follow from it and re-prices the rows it affects; and the typed cost cells of rows 1 to 13.
#include "costing/item_cells.h"
#include "costing/shared_rules.h"
#include "costing/tallies.h"
#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <initializer_list>
#include <string>

namespace {

using Controls = std::initializer_list<forms::TControl*>;

// A label that marks its field required while the field is in use: red and enabled, or plain
// and disabled.
void requiredLabel(forms::TLabel* l, bool on, const std::string& whenOn, const std::string& whenOff) {
    l->setCaption(on ? whenOn : whenOff);
    l->setEnabled(on);
    l->setFontColor(on ? forms::clRed : forms::clWindowText);
}

// The choice is one of its list's items (or its combo is disabled); otherwise the field is named
// in an error box and the handler changes nothing.
bool listedChoice(const forms::TComboBox& combo, const char* fieldName) {
    if (jobs::isValidChoice(combo.Text(), combo)) return true;
    forms::errorBox(std::string("Invalid Input for ") + fieldName);
    return false;
}

void enableSide2Inks(TForm2& f, bool on) {
    forms::setEnabled({f.Label43, f.Label46, f.Label47, f.Label48, f.Label85, f.Label82, f.Button7, f.Button8,
                       f.Button9, f.Button10, f.Button14, f.Button13},
                      on);
}

// The cost rows whose cells the user types under manual costing, checked on leaving.
constexpr const char* kTypedTallyRows[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};

}  // namespace

void TForm2::wireOptions() {
    ComboBox1->OnChange = forms::handler(this, &TForm2::ComboBox1Change);
    ComboBox5->OnChange = forms::handler(this, &TForm2::ComboBox5Change);
    ComboBox31->OnChange = forms::handler(this, &TForm2::ComboBox31Change);
    ComboBox7->OnChange = forms::handler(this, &TForm2::ComboBox7Change);
    ComboBox8->OnChange = forms::handler(this, &TForm2::ComboBox8Change);
    ComboBox26->OnChange = forms::handler(this, &TForm2::ComboBox26Change);
    ComboBox27->OnChange = forms::handler(this, &TForm2::ComboBox27Change);
    ComboBox11->OnChange = forms::handler(this, &TForm2::ComboBox11Change);
    ComboBox14->OnChange = forms::handler(this, &TForm2::ComboBox14Change);
    for (const char* row : kTypedTallyRows)
        for (char column : costing::CostCells::kColumns)
            costCell(column, row)->OnExit = forms::handler(this, &TForm2::CostCellCheck);
}

// The description decides the docket paper set, the stock layout, the book fields and the
// automatic quantities; the whole item is re-priced before the docket rows are laid out.
void TForm2::ComboBox1Change(forms::TObject*) {
    ItemChanged = true;
    const std::string description = ComboBox1->Text();
    const bool docket = description == "Docket Books";

    if (description == "Business Cards") {
        const std::string size = Form4->Edit44->Text();
        if (forms::MessageDlg("Update Finished product size to: " + size, forms::TMsgDlgType::mtConfirmation,
                              forms::mbYesNo) == forms::mrYes)
            ComboBox48->setText(size);
    }

    ComboBox7->setText(docket ? "Duplicate CB and CF" : "N.A.");
    forms::setEnabled({ComboBox60, Label153, ComboBox62, Label154}, docket);

    branch();

    if (docket) {
        forms::setEnabled({ComboBox7, Label39, Label41, ComboBox32, ComboBox34, Label22}, true);
        Label12->setCaption("Numbered From   :");
        Label23->setCaption("Position *:");
        forms::setEnabled({ComboBox33, Label40}, ComboBox7->Text() == "Triplicate CB, CBF and CF");
        forms::setEnabled({Edit4, Label12}, ComboBox8->Text() == "Yes");
    } else {
        if (ComboBox2->Text() == "Self Copying Paper") ComboBox2->setText("Please Select...");
        forms::setEnabled({ComboBox7, Label39, Label41, Label40, ComboBox33, ComboBox32, ComboBox34, Label22}, false);
        Label12->setCaption("Numbered From:");
        Label23->setCaption("Position:");
        Label12->setEnabled(false);
    }

    const bool book = costing::isBookKind(description);
    if (book) {
        ComboBox49->setText("4");
        ComboBox5->setText("Double Sided");
        enableSide2Inks(*this, true);
    }
    forms::setEnabled({ComboBox57, Label126, Label127, Edit28}, book);

    nout1(0);
    costing::est_tallytot2();
    jobs::ManualCostingNote(*this);
    dbupdate();
}

// The whole item is re-priced before the side 2 inks follow the choice.
void TForm2::ComboBox5Change(forms::TObject*) {
    if (!listedChoice(*ComboBox5, "No. of Sides")) return;
    ItemChanged = true;
    costing::est_tallytot2();
    enableSide2Inks(*this, ComboBox5->Text() != "Single Sided");
    jobs::ManualCostingNote(*this);
}

void TForm2::ComboBox31Change(forms::TObject*) {
    if (!listedChoice(*ComboBox31, "Plate")) return;
    ItemChanged = true;
    const bool standing = ComboBox31->Text() == "Standing Plate";
    Edit3->setEnabled(standing);
    requiredLabel(Label38, standing, "Standing Plate Date*:", "Standing Plate Date:");
    costing::est_tallytot2();
    jobs::ManualCostingNote(*this);
}

// A paper set that is no longer among the settings is noted and left alone; the CBF colour is
// offered for a set of three. Nothing is priced here: the docket rows are laid out again.
void TForm2::ComboBox7Change(forms::TObject*) {
    if (!jobs::isValidChoice(ComboBox7->Text(), *ComboBox7)) {
        jobs::RemovedSettingNote(ComboBox7->Text());
        return;
    }
    ItemChanged = true;
    forms::setEnabled({Label40, ComboBox33}, ComboBox7->Text() != "Duplicate CB and CF");
    dbupdate();
}

// Leaving the field re-prices the item; the choice only lays the numbering fields out.
void TForm2::ComboBox8Change(forms::TObject*) {
    if (!listedChoice(*ComboBox8, "Numbered")) return;
    ItemChanged = true;
    const bool numbered = ComboBox8->Text() == "Yes";
    forms::setEnabled({Edit4, Edit7, ComboBox59, Label149}, numbered);
    requiredLabel(Label12, numbered, "Numbered From *:", "Numbered From:");
    requiredLabel(Label23, numbered, "Position *:", "Position:");
    if (!numbered) ComboBox59->setText("0");
    jobs::ManualCostingNote(*this);
}

// A drill choice must be picked from the list; the numbering and drilling rows are re-priced.
void TForm2::ComboBox26Change(forms::TObject*) {
    if (!jobs::hasListSelection(*ComboBox26)) {
        forms::errorBox("Invalid Input for Drill");
        return;
    }
    ItemChanged = true;
    const bool drilled = ComboBox26->Text() == "Yes";
    forms::setEnabled({Edit6, ComboBox27, Label34}, drilled);
    requiredLabel(Label20, drilled, "Position *:", "Position:");
    costing::e_tally_7("l");
    costing::e_tally_13("l");
    jobs::ManualCostingNote(*this);
}

void TForm2::ComboBox27Change(forms::TObject*) {
    ItemChanged = true;
    jobs::ManualCostingNote(*this);
}

// Any crease but "No" asks for its position.
void TForm2::ComboBox11Change(forms::TObject*) {
    if (!listedChoice(*ComboBox11, "Crease")) return;
    ItemChanged = true;
    const bool creased = ComboBox11->Text() != "No";
    Edit5->setEnabled(creased);
    requiredLabel(Label17, creased, "Position *:", "Position:");
    costing::est_tallytot2();
    jobs::ManualCostingNote(*this);
}

// A perforation asks for its position; the die-cut and perforation rows are re-priced.
void TForm2::ComboBox14Change(forms::TObject*) {
    if (!listedChoice(*ComboBox14, "Perforate")) return;
    ItemChanged = true;
    const bool perforated = ComboBox14->Text() == "Yes";
    Edit12->setEnabled(perforated);
    requiredLabel(Label200, perforated, "Position *:", "Position:");
    costing::e_tally_8("l");
    costing::e_tally_11("l");
    jobs::ManualCostingNote(*this);
}
