// The field handlers of the Run Details window that do more than test, re-price and note: the
// writes of some checked fields, the page count and imposition of books, the coverage pair and
// the page switch.
#include "costing/tallies.h"
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "windows/run/form2.h"
#include "windows/run/form2_fields.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace run_fields {

namespace {

// The fold and cut factors of a page count: how many folds a section of that many pages takes,
// and the share of a second cut that it leaves.
struct ImpositionFactors {
    int pages;
    int fold;
    long double cut;
};
constexpr ImpositionFactors kImpositions[] = {
    {4, 1, 0.75L}, {8, 2, 0.375L}, {16, 3, 0.1875L}, {32, 4, 0.09375L}, {64, 5, 0.046875L}};

std::optional<ImpositionFactors> factorsOf(int pages) {
    for (const ImpositionFactors& f : kImpositions)
        if (f.pages == pages) return f;
    return std::nullopt;
}

// "4 Page" to "64 Page"; "None" and any other text name no section.
std::optional<ImpositionFactors> sectionOf(const std::string& choice) {
    for (const ImpositionFactors& f : kImpositions)
        if (choice == std::to_string(f.pages) + " Page") return f;
    return std::nullopt;
}

}  // namespace

void embossingPosition(TForm2& w, forms::TWinControl& field) {
    const bool embossed = field.Text() != "No";
    forms::setEnabled({w.Edit27, w.Label117}, embossed);
    w.Label117->setCaption(embossed ? "Position *:" : "Position:");
}

// Only a die cut needs its two costs, so only then are they offered and marked as required; the
// texts stay for a later "Yes".
void dieCutCostFields(TForm2& w, forms::TWinControl& field) {
    const bool dieCut = field.Text() == "Yes";
    forms::setEnabled({w.Edit13, w.Label237, w.Edit14, w.Label238}, dieCut);
    w.Label237->setCaption(dieCut ? "Setup Cost *:" : "Setup Cost:");
    w.Label238->setCaption(dieCut ? "Cost per 1000 *:" : "Cost per 1000:");
    for (forms::TLabel* label : {w.Label237, w.Label238}) label->setFontColor(dieCut ? forms::clRed : forms::clBlack);
}

// Without binding an item is a single leaf.
void leavesPerPad(TForm2& w, forms::TWinControl& field) {
    const bool bound = field.Text() != "N.A.";
    forms::setEnabled({w.Label32, w.ComboBox25}, bound);
    if (!bound) w.ComboBox25->setText("1");
}

void packagingOther(TForm2& w, forms::TWinControl& field) {
    const bool other = field.Text() == "Other";
    forms::setEnabled({w.Label61, w.Edit19}, other);
    w.Label61->setCaption(other ? "Packaging Other *:" : "Packaging Other :");
}

// A printer's "New/Reprint:" stands for the plate choice of a press.
void plateFromNewReprint(TForm2& w, forms::TWinControl& field) { w.ComboBox31->setText(field.Text()); }

void rewriteAsMoney(TForm2&, forms::TWinControl& field) { field.setText(rtl::MoneyText(field.Text())); }

// Each run's quantity heads its column of the cost page and of the outwork costs; the job run
// heads the first cost column, as the job layout shows it.
void copiesCaptions(TForm2& w, forms::TWinControl& field) {
    struct Captions {
        forms::TComboBox* quantity;
        forms::TLabel* costing;
        forms::TLabel* outwork;
    };
    for (const Captions& c :
         {Captions{w.ComboBox40, w.Label68, w.Label139}, Captions{w.ComboBox42, w.Label71, w.Label140},
          Captions{w.ComboBox43, w.Label77, w.Label141}, Captions{w.ComboBox21, w.Label68, w.Label142}})
        if (c.quantity == &field) {
            const std::string copies = field.Text() + " Copies";
            c.costing->setCaption(copies);
            c.outwork->setCaption(copies);
        }
}

void automaticQuantities(TForm2& w, forms::TWinControl&) { w.nout1(0); }

}  // namespace run_fields

void TForm2::Edit28Exit(forms::TObject*) {
    const std::string pages = Edit28->Text();
    // A page count is a whole number of sheets of four pages; anything else is refused.
    if (jobs::isWholeNumber(pages)) {
        const int count = rtl::StrToInt(pages);
        if (count % 4 == 0) {
            ComboBox25->setText(rtl::MoneyText(static_cast<long double>(count) / 4));
            ItemChanged = true;
            // The rows that count leaves, binding (13c) apart.
            static const costing::Tally kLeafRows[] = {
                costing::e_tally_5,  costing::e_tally_6,  costing::e_tally_13b, costing::e_tally_7,
                costing::e_tally_8,  costing::e_tally_9,  costing::e_tally_13i, costing::e_tally_10,
                costing::e_tally_12, costing::e_tally_13, costing::e_tally_13d, costing::e_tally_13e};
            costing::runTallies(kLeafRows, "l");
            jobs::ManualCostingNote(*this);
            return;
        }
    }
    refusePageCount();
}

void TForm2::refusePageCount() {
    forms::MessageDlg("Invalid Input for No. of Pages", forms::TMsgDlgType::mtError, forms::mbOK);
    PageControl1->setActivePage(TabSheet2);
    Edit28->SetFocus();
}

// A book's sections fold out of the printed sheet: the main section gives the number out, and the
// pages left over add their share of a section, pro rata. With no section chosen or no pages there
// is nothing to divide, and the counts stay as they are. A page count that is no whole number
// (refused when it was left) divides nothing either: the choice stays, and the page count's own
// message takes the user back to it.
void TForm2::ComboBox57Change(forms::TObject*) {
    if (!jobs::isValidChoice(ComboBox57->Text(), *ComboBox57)) {
        forms::MessageDlg("Invalid Input for Primary Imposition Size", forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    int pages = 0;
    if (!jobs::isWholeNumber(Edit28->Text()) || !rtl::TryStrToInt(Edit28->Text(), pages)) {
        refusePageCount();
        return;
    }
    const std::optional<run_fields::ImpositionFactors> section = run_fields::sectionOf(ComboBox57->Text());
    if (section && pages != 0 && section->pages != 4 && ComboBox51->Text() != "0") {
        const int rest = pages % section->pages;
        const std::optional<run_fields::ImpositionFactors> extra = run_fields::factorsOf(rest);
        const long double share = static_cast<long double>(rest) / pages;
        const long double fold = section->fold + (extra ? extra->fold : 0) * share;
        const long double cut = section->cut + (extra ? extra->cut : 0) * share;
        ComboBox49->setText(std::to_string(rtl::Trunc(fold)));
        ComboBox51->setText(rtl::MoneyText(cut));
    }
    forms::MessageDlg("Please update the Final Product Sheet Size, if this has not been done already",
                      forms::TMsgDlgType::mtInformation, forms::mbOK);
    ComboBox48->SetFocus();
}

// The spin edit's change does the pricing, so a move of either control prices once: the scroll
// bar's handler sets the spin edit, whose handler sets the scroll bar back to where it is already.
void TForm2::ScrollBar1Change(forms::TObject*) { SpinEdit1->setValue(ScrollBar1->Position()); }

void TForm2::SpinEdit1Change(forms::TObject*) {
    ScrollBar1->setPosition(SpinEdit1->Value());
    costing::est_tallytot2();
}

void TForm2::PageControl1Change(forms::TObject*) { costing::est_tallytot2(); }
