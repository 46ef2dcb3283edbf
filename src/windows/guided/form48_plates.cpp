// The guided editor's plate, printing method and number of originals. The plates an original needs
// go to the new or to the existing plates by the plate kind, in both editors.
#include "windows/guided/form48.h"

#include "costing/tally_order.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "jobs/item_fields.h"
#include "rtl/numbers.h"
#include "windows/guided/form48_choice_support.h"
#include "windows/run/form2.h"

#include <string>

using namespace guided_choices;

namespace {

// The plate count goes to the new plates for a plate of that kind, else to the existing ones;
// the other count becomes "0".
void placePlates(TForm48& g, bool asNew) {
    const std::string count = std::to_string(plateCount(g));
    g.setBoth("ComboBox35", asNew ? count : "0");
    g.setBoth("ComboBox47", asNew ? "0" : count);
}

}  // namespace

// A standing plate is already made: it needs no film, its plates exist, and its date is asked for.
void TForm48::ComboBox31Change(forms::TObject*) {
    if (!jobs::isValidChoice(ComboBox31->Text(), *ComboBox31)) {
        ComboBox31->SetFocus();
        errorBox("Invalid Input for Plate");
        return;
    }
    Form2->ItemChanged = true;
    const bool standing = ComboBox31->Text() == "Standing Plate";
    Edit3->setEnabled(standing);
    ComboBox3->setEnabled(!standing);
    Label38->setEnabled(standing);
    Label38->setCaption(standing ? "Standing Plate Date*:" : "Standing Plate Date:");
    Label38->setFontColor(standing ? forms::clRed : forms::clWindowText);
    if (standing) setBoth("ComboBox3", jobs::kStandingPlateFilm);
    placePlates(*this, !standing);
    copyToTwin(*ComboBox31);
    repriceRows({"2"});
    closeWithNote(*this, false);
}

// Only "New Plate" makes new plates here: every other kind, a standing plate among them, counts
// them as existing. The plates are priced when the item is next re-priced.
void TForm48::ComboBox29Change(forms::TObject*) {
    if (!jobs::isValidChoice(ComboBox29->Text(), *ComboBox29)) {
        errorBox("Invalid Input for Printing Method");
        ComboBox29->SetFocus();
        return;
    }
    placePlates(*this, ComboBox31->Text() == "New Plate");
    Form2->ItemChanged = true;
    copyToTwin(*ComboBox29);
}

void TForm48::ComboBox29Exit(forms::TObject* Sender) {
    if (!jobs::isValidChoice(ComboBox29->Text(), *ComboBox29)) {
        errorBox("Invalid Input for Printing Method");
        ComboBox29->SetFocus();
        return;
    }
    spacaaa(Sender);
}

// Costs "(per original)" mean something only from two originals on. Every row is priced again, in
// key order, since most rows count originals.
void TForm48::ComboBox64Exit(forms::TObject*) {
    Form2->ItemChanged = true;
    const std::string originals = ComboBox64->Text();
    if (!jobs::isWholeNumber(originals)) {
        ComboBox64->SetFocus();
        errorBox("Invalid Input for No. of Originals");
        return;
    }
    const bool perOriginal = rtl::StrToInt(originals) >= 2;
    for (forms::TLabel* note : {Label177, Label178, Label180, Label181, Label182, Form2->Label174, Form2->Label175,
                                Form2->Label176, Form2->Label177, Form2->Label178})
        note->setVisible(perOriginal);
    copyToTwin(*ComboBox64);
    repriceAll();
    Label250->setCaption("No. of Originals: " + originals);
    Label163->setCaption("No. of Originals: " + originals);
    closeWithNote(*this, false);
}
