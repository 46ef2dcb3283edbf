// The guided editor's colour commands: the first four inks of a side set to the process colours,
// side 2 taking side 1's inks, and the labour calculator. The guided editor's rows are written
// first, then copied to the Run Details window: the names before the rows, so that each name that
// changes there runs that window's colour handler once.
#include "windows/guided/form48.h"

#include "costing/size_text.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"
#include "windows/guided/form48_ink_rows.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"
#include "windows/run/form38.h"
#include "windows/run/form49.h"
#include "windows/settings/form4.h"

#include <array>
#include <optional>
#include <string>

namespace {

using guided_inks::inkRow;

constexpr std::array<const char*, 4> kProcessColours = {"Cyan", "Magenta", "Yellow", "Black"};

// One run of the item: its quantity and wastage on the Run Details window and the ink column its
// amount goes to, in the order the amounts are written (quote runs 1 to 3, then the job run).
struct Run {
    forms::TComboBox* TForm2::*quantity;
    forms::TEdit* TForm2::*wastage;
    int column;
    const char* quantityName;
    const char* wastageName;
};

constexpr std::array<Run, 4> kRuns = {{
    {&TForm2::ComboBox40, &TForm2::Edit26, 2, "Run 1", "Wastage Percent (Run 1)"},
    {&TForm2::ComboBox42, &TForm2::Edit26b, 3, "Run 2", "Wastage Percent (Run 2)"},
    {&TForm2::ComboBox43, &TForm2::Edit26c, 4, "Run 3", "Wastage Percent (Run 3)"},
    {&TForm2::ComboBox21, &TForm2::Edit26d, 1, "Run", "Wastage Percent (For Job)"},
}};

// Square feet per lb to square metres per kg.
constexpr long double kImperialArea = 0.04214011L;

// Everything the amounts are worked from, read before anything is written.
struct AmountInputs {
    int sheetX = 0, sheetY = 0;  // whole millimetres
    std::array<long double, 4> quantity{}, wastage{};
    long double numberOut = 0;
    double area = 0;
    std::array<long double, 4> price{};  // by process colour
};

void invalid(const std::string& what) {
    forms::MessageDlg("Invalid Input for " + what, forms::TMsgDlgType::mtError, forms::mbOK);
}

// The colour's price: its position in the ink dialog's colour list (first entry, "N.A.", when it
// is not there) read in the ink list's price column.
std::string priceText(const std::string& colour) {
    const int found = Form32->ComboBox5->Items().IndexOf(colour);
    const int position = found < 0 ? 0 : found;
    const forms::TStringList& prices = Form4->ListBox20a->Items();
    return position < prices.Count() ? prices[position] : std::string();
}

// The amounts divide by the number out and by the coverage area, and every other input is a
// conversion: all are tested first, so that a bad one stops the command with one message before
// the dialog shows and leaves both windows as they were.
std::optional<AmountInputs> readAmountInputs() {
    AmountInputs in;
    const TForm2& run = *Form2;
    try {
        in.sheetX = costing::getmmsizex(run.ComboBox22->Text());
        in.sheetY = costing::getmmsizey(run.ComboBox22->Text());
    } catch (const rtl::EConvertError&) {
        in.sheetX = 0;
    }
    if (in.sheetX == 0 || in.sheetY == 0) {
        invalid("Size of Sheet/Media through Press/Digital Printer");
        return std::nullopt;
    }
    for (std::size_t r = 0; r < kRuns.size(); ++r) {
        if (!rtl::TryStrToFloat((run.*kRuns[r].quantity)->Text(), in.quantity[r])) {
            invalid(kRuns[r].quantityName);
            return std::nullopt;
        }
        if (!rtl::TryStrToFloat((run.*kRuns[r].wastage)->Text(), in.wastage[r])) {
            invalid(kRuns[r].wastageName);
            return std::nullopt;
        }
    }
    if (!rtl::TryStrToFloat(run.ComboBox49->Text(), in.numberOut) || in.numberOut == 0) {
        invalid("No. out of Printed Sheet");
        return std::nullopt;
    }
    long double area = 0;
    if (rtl::TryStrToFloat(Form4->Edit45->Text(), area)) {
        if (Form4->ComboBox32->Text() != "Metric") area *= kImperialArea;
        in.area = static_cast<double>(area);
    }
    if (in.area == 0) {
        invalid("Coverage area of Ink");
        return std::nullopt;
    }
    for (std::size_t k = 0; k < kProcessColours.size(); ++k) {
        if (!rtl::TryStrToFloat(priceText(kProcessColours[k]), in.price[k])) {
            invalid(std::string("Price of ") + kProcessColours[k]);
            return std::nullopt;
        }
    }
    return in;
}

// The ink cost of one run: coverage % x price x sheet area in square metres x sheets with
// wastage, over the number out and the coverage area. The product is built left to right in
// extended precision and the quotient kept as a double, so that the cents agree with the ink
// dialog's figures.
std::string runAmount(int coverage, long double price, const AmountInputs& in, std::size_t run) {
    long double amount = coverage * price * 0.01L;
    amount = amount * in.sheetX;
    amount = amount * in.sheetY * 0.001L * 0.001L;
    amount = amount * in.quantity[run];
    amount = amount * (in.wastage[run] / 100 + 1);
    const long double divisor = in.numberOut * static_cast<long double>(in.area);
    const double quotient = static_cast<double>(amount / divisor);
    return rtl::MoneyText(quotient);
}

// A row set to one predefined colour without a mix.
void setProcessColour(TForm48& f, int row, const std::string& colour) {
    f.inkCell(row, 5)->setText(colour);
    f.inkCell(row, 15)->setText("2");
    for (int c = 7; c <= 10; ++c) f.inkCell(row, c)->setText("N.A.");
    for (int c = 11; c <= 14; ++c) f.inkCell(row, c)->setText("0.00");
}

// Inks 1 to 4 from `firstRow` (1 or 7) become the process colours on the guided editor; with
// `mirror` rows 7 to 10 follow rows 1 to 4, their names at once on both windows.
void writeProcessColours(TForm48& f, int firstRow, bool mirror, const AmountInputs& in) {
    for (std::size_t k = 0; k < kProcessColours.size(); ++k) {
        const int row = firstRow + static_cast<int>(k);
        const std::string colour = kProcessColours[k];
        inkRow(f, row).name->setText(colour);
        setProcessColour(f, row, colour);
        if (mirror) {
            forms::TEdit& side2 = *inkRow(f, row + 6).name;
            side2.setText(colour);
            f.copyToTwin(side2);
            setProcessColour(f, row + 6, colour);
        }
        const int coverage = rtl::StrToInt(f.inkCell(row, 6)->Text());
        for (std::size_t r = 0; r < kRuns.size(); ++r) {
            const std::string amount = runAmount(coverage, in.price[k], in, r);
            f.inkCell(row, kRuns[r].column)->setText(amount);
            if (mirror) f.inkCell(row + 6, kRuns[r].column)->setText(amount);
        }
    }
}

void copyNamesToTwins(TForm48& f, int firstRow) {
    for (int row = firstRow; row < firstRow + 6; ++row) f.copyToTwin(*inkRow(f, row).name);
}

void copyRowsToTwins(const TForm48& f, int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row)
        for (int c = 1; c <= 15; ++c) Form2->inkCell(row, c)->setText(f.inkCell(row, c)->Text());
}

// The whole CMYK command of one side: `side` names the dialog's rows ("Side 1", "Side 2" or
// "Both Sides").
void setCmyk(TForm48& f, const std::string& side) {
    const std::optional<AmountInputs> in = readAmountInputs();
    if (!in) return;
    if (!Form49->openForSide(side)) return;
    const int firstRow = side == "Side 2" ? 7 : 1;
    const bool both = side == "Both Sides";
    writeProcessColours(f, firstRow, both, *in);
    copyNamesToTwins(f, firstRow);
    copyRowsToTwins(f, firstRow, firstRow + 3);
    if (both) copyRowsToTwins(f, 7, 10);
}

}  // namespace

// Side 1's heading reads "Both Sides" exactly when side 2 prints side 1's inks; any other text,
// the design's "Side 1:" included, means side 1 alone.
void TForm48::Button19Click(forms::TObject*) {
    setCmyk(*this, Label49->Caption() == "Both Sides" ? "Both Sides" : "Side 1");
}

void TForm48::Button20Click(forms::TObject*) { setCmyk(*this, "Side 2"); }

// Only inks in use on both sides are copied: a button's own visible flag tells, whatever step shows.
void TForm48::Button16Click(forms::TObject*) {
    for (int k = 1; k <= 6; ++k) {
        const guided_inks::InkRow side1 = inkRow(*this, k);
        const guided_inks::InkRow side2 = inkRow(*this, k + 6);
        if (!side1.button->Visible() || !side2.button->Visible()) continue;
        side2.name->setText(side1.name->Text());
        copyToTwin(*side2.name);
        for (int c = 1; c <= 15; ++c) inkCell(k + 6, c)->setText(inkCell(k, c)->Text());
        copyRowsToTwins(*this, k + 6, k + 6);
    }
}

void TForm48::Button18Click(forms::TObject*) { Form38->openWithTag("other"); }
