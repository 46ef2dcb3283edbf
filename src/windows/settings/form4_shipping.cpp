/*
 * Lays out the Shipping tab for the method chosen in ComboBox35 and checks what is typed in its
 * price cells. refresh looks the method up in kLayouts, applies that row to the controls, and ends
 * with redraw for the methods that use bands or redraw2 for plain destinations. The two steps
 * share BandBounds: refresh copies the weight or cost thresholds into it, and redraw builds the
 * band headings from it. Cells are checked one at a time as the user leaves them, and all together
 * by shippingCellsCheck.
 */
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "windows/job/form1b.h"
#include "windows/settings/form43.h"
#include "windows/settings/form4_shipping_rows.h"

#include <algorithm>
#include <string>

using namespace shipping_rows;

namespace {

// Unchanged marks a method without bands: refresh then leaves BandBounds alone and redraw returns
// at once.
enum class Thresholds { Unchanged, Weight, Cost };
// Fixed puts the tax column at kFixedTaxLeft, and ByThreshold moves it with the number of bands in
// use. Both still hide it while RadioButton3 is checked.
enum class TaxColumn { Hidden, Fixed, ByThreshold };
// Which price cells show: none; column 1 of the named rows; the bands of row 1 only; the bands of
// row 1 and of every named row.
enum class Cells { None, FirstColumn, FirstRowBands, AllRowBands };
enum class LastStep { None, Redraw2, Redraw };

// How the tab looks in each method. A caption of nullptr hides the label.
struct MethodLayout {
    // Compared letter for letter with the text of ComboBox35, so a choice reworded there must be
    // reworded here too.
    const char* method;
    bool destinations;
    bool button63, button82, button83;
    Thresholds thresholds;
    const char* label113;
    const char* label115;
    const char* label145;
    bool bandHeadings;
    bool label144, label146;
    TaxColumn tax;
    Cells cells;
    LastStep last;
};

constexpr MethodLayout kLayouts[] = {
    {"None", false, false, false, false, Thresholds::Unchanged, nullptr, nullptr, nullptr, false, false, false,
     TaxColumn::Hidden, Cells::None, LastStep::None},
    {"Destination", true, true, false, false, Thresholds::Unchanged, nullptr, nullptr, "Destinations", false, false,
     true, TaxColumn::Fixed, Cells::FirstColumn, LastStep::Redraw2},
    {"Weight", false, false, false, true, Thresholds::Weight, nullptr, "Weight of", "Order", true, true, false,
     TaxColumn::Hidden, Cells::FirstRowBands, LastStep::Redraw},
    {"Cost", false, false, true, false, Thresholds::Cost, nullptr, "Cost of", "Order", true, true, false,
     TaxColumn::Hidden, Cells::FirstRowBands, LastStep::Redraw},
    {"Destination and Weight", true, true, false, true, Thresholds::Weight, "Weight", nullptr, "Destination", true,
     false, false, TaxColumn::ByThreshold, Cells::AllRowBands, LastStep::Redraw},
    {"Destination and Cost", true, true, true, false, Thresholds::Cost, "Cost", nullptr, "Destination", true, false,
     false, TaxColumn::ByThreshold, Cells::AllRowBands, LastStep::Redraw},
};

constexpr int kFirstColumnLeft = 104;
constexpr int kSingleColumnLeft = 154;
constexpr int kFixedTaxLeft = 268;
// The tax column of the destination-and-band methods stands right of the last shown band: its
// left edge by the first empty one of thresholds 1 to 7, and 672 when none of them is empty.
constexpr int kTaxLeftByFirstEmpty[] = {232, 232, 296, 360, 424, 488, 552};
// Only thresholds 1 to 7 are looked at, so this edge also serves when threshold 8 or 9 is the
// first empty one.
constexpr int kTaxLeftAllSet = 672;

// Gives nullptr for a text that is not in the table; each caller tests for it before using the
// layout.
const MethodLayout* layoutOf(const std::string& method) {
    for (const MethodLayout& l : kLayouts)
        if (method == l.method) return &l;
    return nullptr;
}

void showCaption(forms::TLabel* label, const char* caption) {
    label->setVisible(caption != nullptr);
    if (caption) label->setCaption(caption);
}

// Anything but Weight gives the cost thresholds, Unchanged included, so callers ask only for a
// layout that has bands.
const std::array<forms::TLabel * TForm4::*, kBands>& thresholdsOf(Thresholds t) {
    return t == Thresholds::Weight ? kWeightThresholds : kCostThresholds;
}

}  // namespace

// With a method text that is not in kLayouts, the buttons, captions and visibility stay as they
// were; only the left edge of column 1 and the list in Form43 are still written.
void TForm4::refresh() {
    const MethodLayout* layout = layoutOf(ComboBox35->Text());
    const auto named = [this](int row) { return !(this->*kDestinationLabels[row - 1])->Caption().empty(); };

    // Unnamed rows are skipped, so a place in this list is not a row number: with only rows 1 and
    // 3 named, row 3 stands at index 1. Methods without destinations leave the list as it was.
    if (layout && layout->destinations) {
        forms::TStringList& names = Form1b->ComboBox11->Items();
        names.Clear();
        for (int r = 1; r <= kDestinations; ++r)
            if (named(r)) names.Add((this->*kDestinationLabels[r - 1])->Caption());
    }
    // The Destination method moves column 1 to kSingleColumnLeft, so it is put back here before
    // the new layout is applied.
    for (int r = 1; r <= kDestinations; ++r) priceCell(r, 1)->setLeft(kFirstColumnLeft);

    if (layout) {
        Button63->setEnabled(layout->button63);
        Button82->setEnabled(layout->button82);
        Button83->setEnabled(layout->button83);
        // Must come before the redraw at the end, which reads BandBounds and not the threshold
        // labels.
        if (layout->thresholds != Thresholds::Unchanged) {
            const auto& source = thresholdsOf(layout->thresholds);
            for (int k = 0; k < kBands; ++k) BandBounds[k] = (this->*source[k])->Caption();
        }
        showCaption(Label113, layout->label113);
        showCaption(Label115, layout->label115);
        showCaption(Label145, layout->label145);
        for (int c = 1; c <= kBands; ++c) {
            (this->*kBandLine1[c - 1])->setVisible(layout->bandHeadings);
            // The second heading line is only hidden here; redraw shows it again for the bands in
            // use.
            if (!layout->bandHeadings) (this->*kBandLine2[c - 1])->setVisible(false);
        }
        Label144->setVisible(layout->label144);
        Label146->setVisible(layout->label146);

        int taxLeft = kFixedTaxLeft;
        if (layout->tax == TaxColumn::ByThreshold) {
            const auto& own = thresholdsOf(layout->thresholds);
            taxLeft = kTaxLeftAllSet;
            // With thresholds 1 to 3 set and 4 empty, the loop stops at k = 4 and takes entry 3 of
            // the table, 360.
            for (int k = 1; k <= 7; ++k)
                if ((this->*own[k - 1])->Caption().empty()) {
                    taxLeft = kTaxLeftByFirstEmpty[k - 1];
                    break;
                }
        }
        const bool taxShown = layout->tax != TaxColumn::Hidden && !RadioButton3->Checked();
        Label116->setVisible(taxShown);
        if (layout->tax != TaxColumn::Hidden) Label116->setLeft(taxLeft);

        for (int r = 1; r <= kDestinations; ++r) {
            // A row shows only when the method uses destinations and the row has a name; its tax
            // choice and its price cells follow the same test.
            const bool rowShown = layout->destinations && named(r);
            (this->*kDestinationLabels[r - 1])->setVisible(rowShown);
            forms::TComboBox* tax = this->*kTaxChoices[r - 1];
            tax->setVisible(taxShown && rowShown);
            if (layout->tax != TaxColumn::Hidden) tax->setLeft(taxLeft);

            for (int c = 1; c <= kBands; ++c) {
                forms::TEdit* cell = priceCell(r, c);
                switch (layout->cells) {
                    case Cells::None:
                        cell->setVisible(false);
                        break;
                    case Cells::FirstColumn:
                        cell->setVisible(c == 1 && rowShown);
                        if (c == 1) cell->setLeft(kSingleColumnLeft);
                        break;
                    case Cells::FirstRowBands:
                        // Row 1 is left to redraw, which shows all its cells and then hides those
                        // beyond the open band.
                        if (r > 1) cell->setVisible(false);
                        break;
                    case Cells::AllRowBands:
                        // Row 1 follows the band headings (redraw); a named row shows the band of
                        // every threshold that is set.
                        if (r > 1) {
                            const auto& own = thresholdsOf(layout->thresholds);
                            // Bands 1 and 2 both depend on threshold 1, and each later band on the
                            // threshold before it. With thresholds 1 and 2 set and the rest empty,
                            // columns 1 to 3 show, the third being the open band, which matches
                            // what redraw leaves in row 1.
                            const int bound = std::max(1, c - 1);
                            cell->setVisible(rowShown && !(this->*own[bound - 1])->Caption().empty());
                        }
                        break;
                }
            }
        }
        // Comes last because redraw changes the visibility of row 1 and the headings that the
        // loops above have just set.
        if (layout->last == LastStep::Redraw2) redraw2();
        if (layout->last == LastStep::Redraw) redraw();
    }

    // Done for every method, so that Form43 offers the same destinations as the job window even
    // when the list was not rebuilt.
    Form43->ComboBox1->Items().Assign(Form1b->ComboBox11->Items());
}

// Writes the band headings from BandBounds and shows as many cells of row 1 as there are bands.
// ComboBox32Change calls it without refresh, so it finds the layout for itself and does nothing
// for a method without bands.
void TForm4::redraw() {
    const MethodLayout* layout = layoutOf(ComboBox35->Text());
    if (!layout || layout->thresholds == Thresholds::Unchanged) return;
    const bool weight = layout->thresholds == Thresholds::Weight;
    // Cost bands carry no unit. For weight, any text other than Metric gives pounds.
    BandUnit = !weight ? "" : ComboBox32->Text() == "Metric" ? " Kg" : " lb";

    // Everything is shown first because an earlier call may have hidden bands that now have a
    // threshold.
    for (int c = 1; c <= kBands; ++c) {
        if (c > 1) (this->*kBandLine1[c - 1])->setVisible(true);
        (this->*kBandLine2[c - 1])->setVisible(true);
        priceCell(1, c)->setVisible(true);
    }
    (this->*kBandLine1[0])->setCaption(std::string(weight ? "0.0" : "0.00") + BandUnit + " to");
    (this->*kBandLine2[0])->setCaption(BandBounds[0] + BandUnit);
    // With bounds 5 and 10 and the rest empty, in pounds, band 1 reads 0.0 lb to 5 lb, band 2
    // reads 5 lb to 10 lb and band 3 reads 10 lb +. The test on c makes band 9 open even when
    // threshold 9 is set, so the loop always leaves by the break.
    for (int c = 2; c <= kBands; ++c) {
        if (c <= 8 && !BandBounds[c - 1].empty()) {
            (this->*kBandLine1[c - 1])->setCaption(BandBounds[c - 2] + BandUnit + " to");
            (this->*kBandLine2[c - 1])->setCaption(BandBounds[c - 1] + BandUnit);
            continue;
        }
        // The open band after the last threshold; the bands beyond it go.
        (this->*kBandLine1[c - 1])->setCaption(BandBounds[c - 2] + BandUnit + " + ");
        (this->*kBandLine2[c - 1])->setCaption("");
        for (int rest = c + 1; rest <= kBands; ++rest) {
            (this->*kBandLine1[rest - 1])->setVisible(false);
            (this->*kBandLine2[rest - 1])->setVisible(false);
            priceCell(1, rest)->setVisible(false);
        }
        break;
    }
}

// Only hides, and never shows a row again, so refresh has to set the visibility before calling it.
void TForm4::redraw2() {
    for (int r = 1; r <= kDestinations; ++r) {
        if (!(this->*kDestinationLabels[r - 1])->Caption().empty()) continue;
        (this->*kDestinationLabels[r - 1])->setVisible(false);
        for (int c = 1; c <= kBands; ++c) priceCell(r, c)->setVisible(false);
        (this->*kTaxChoices[r - 1])->setVisible(false);
    }
}

// The note is blanked first, so it stays empty for a method without destinations and when neither
// RadioButton1 nor RadioButton2 is checked.
void TForm4::shipnote() {
    Label178->setCaption("");
    const MethodLayout* layout = layoutOf(ComboBox35->Text());
    if (!layout || !layout->destinations) return;
    const std::string& tax = Edit8->Text();
    if (RadioButton1->Checked())
        Label178->setCaption("\x86 " + tax + " is added separately to these amounts for shipping where set to 'Yes'");
    else if (RadioButton2->Checked())
        Label178->setCaption("\x86 These amounts should include " + tax + " for shipping where set to 'Yes'");
}

void TForm4::ComboBox35Change(forms::TObject* Sender) {
    ComboBox5Change(Sender);
    refresh();
    shipnote();
}

namespace {

// Row and column of a price cell from its name, the inverse of TForm4::priceCell.
std::pair<int, int> cellPosition(const forms::TComponent& cell) {
    // Skips the four letters of Edit and counts nine cells to a row from Edit47. For Edit60, 60 -
    // 47 is 13, which gives row 2, column 5. Renaming or renumbering a price cell breaks this.
    const int n = rtl::StrToInt(cell.Name().substr(4));
    return {(n - 47) / 9 + 1, (n - 47) % 9 + 1};
}

}  // namespace

// A bad value keeps the focus in its cell, except where the user is leaving for Cancel or the
// window is closing: Cancel throws the edits away anyway, and a check there would hold the user
// in a window they are trying to leave.
void TForm4::priceCellExit(forms::TObject* Sender) {
    auto* cell = dynamic_cast<forms::TEdit*>(Sender);
    if (!cell) return;
    if (ModalResult() != forms::mrNone || ActiveControl() == Button5) return;
    const std::string text = cell->Text();
    if (rtl::isNumberText(text)) {
        // A valid number is written back in the money format, so the cell may read differently
        // from what was typed.
        cell->setText(rtl::MoneyText(rtl::StrToFloat(text)));
        return;
    }
    const auto [row, column] = cellPosition(*cell);
    forms::MessageDlg("Invalid Input for Shipping Cost Row " + rtl::IntToStr(row) + ", Column " + rtl::IntToStr(column),
                      forms::TMsgDlgType::mtError, forms::mbOK);
    // The user may have left the cell by turning to another page, so its own page is brought to
    // the front before the focus goes back.
    PageControl1->setActivePage(TabSheet10);
    cell->SetFocus();
}

// Returns the first bad cell, row by row, and nullopt when all are numbers. Hidden cells are
// checked as well. It shows no message and moves no focus; the result carries the cell and the
// text for the caller to use.
std::optional<TForm4::ShippingCellFailure> TForm4::shippingCellsCheck() const {
    for (int r = 1; r <= kDestinations; ++r)
        for (int c = 1; c <= kBands; ++c) {
            forms::TEdit* cell = priceCell(r, c);
            const std::string& text = cell->Text();
            if (rtl::isNumberText(text)) continue;
            return ShippingCellFailure{
                r, c, cell,
                "Invalid table entry for Shipping Details, Row " + rtl::IntToStr(r) + " Column " + rtl::IntToStr(c)};
        }
    return std::nullopt;
}

// Every price cell gets both handlers: OnChange reports the edit and OnExit checks and formats the
// value once the user leaves.
void TForm4::wireShipping() {
    ComboBox35->OnChange = forms::handler(this, &TForm4::ComboBox35Change);
    for (int r = 1; r <= kDestinations; ++r) {
        for (int c = 1; c <= kBands; ++c) {
            forms::TEdit* cell = priceCell(r, c);
            cell->OnExit = forms::handler(this, &TForm4::priceCellExit);
            cell->OnChange = forms::handler(this, &TForm4::ComboBox5Change);
        }
        (this->*kTaxChoices[r - 1])->OnChange = forms::handler(this, &TForm4::ComboBox5Change);
    }
    Button63->OnClick = forms::handler(this, &TForm4::Button63Click);
    Button82->OnClick = forms::handler(this, &TForm4::Button82Click);
    Button83->OnClick = forms::handler(this, &TForm4::Button83Click);
}
