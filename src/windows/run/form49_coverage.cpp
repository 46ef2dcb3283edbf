// The CMYK coverage dialog's behaviour: the mirrored pairs, the opening and the write-back.
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "windows/guided/form48.h"
#include "windows/run/form49.h"

#include <algorithm>

namespace {

// Column of the ink rows that holds the coverage, used for both reading and writing back.
constexpr int kCoverageColumn = 6;

// A coverage cell as a whole percentage from 0 to 100; a text that is no number counts as 0.
int wholeCoverage(const std::string& text) {
    long long value = 0;
    int whole = 0;
    long double real = 0;
    // Whole numbers are tried first, then reals. The limits on the real keep the rounded result
    // well within the integer range; a real outside them leaves the value at 0.
    if (rtl::TryStrToInt(text, whole))
        value = whole;
    else if (rtl::TryStrToFloat(text, real) && real > -1e6L && real < 1e6L)
        value = rtl::Round(real);
    // "250" becomes 100 and "-3" becomes 0, so the spin edits are given only values within their
    // range.
    return static_cast<int>(std::clamp<long long>(value, 0, 100));
}

}  // namespace

// colour has to be 0 to 3, cyan to black; it indexes the array directly, here and in bar().
forms::TSpinEdit* TForm49::spin(int colour) const {
    forms::TSpinEdit* const spins[] = {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4};
    return spins[colour];
}

forms::TScrollBar* TForm49::bar(int colour) const {
    forms::TScrollBar* const bars[] = {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4};
    return bars[colour];
}

// Each side writes the other only when it differs, so a change makes one round and stops there.
void TForm49::barMoved(int colour) {
    // With the bar moved from 10 to 35, the spin edit is set to 35; a change event from that finds
    // both at 35 and sets nothing more.
    if (spin(colour)->Value() != bar(colour)->Position()) spin(colour)->setValue(bar(colour)->Position());
}

void TForm49::spinChanged(int colour) {
    if (bar(colour)->Position() != spin(colour)->Value()) bar(colour)->setPosition(spin(colour)->Value());
}

void TForm49::ScrollBar1Change(forms::TObject*) { barMoved(0); }
void TForm49::ScrollBar2Change(forms::TObject*) { barMoved(1); }
void TForm49::ScrollBar3Change(forms::TObject*) { barMoved(2); }
void TForm49::ScrollBar4Change(forms::TObject*) { barMoved(3); }
void TForm49::SpinEdit1Change(forms::TObject*) { spinChanged(0); }
void TForm49::SpinEdit2Change(forms::TObject*) { spinChanged(1); }
void TForm49::SpinEdit3Change(forms::TObject*) { spinChanged(2); }
void TForm49::SpinEdit4Change(forms::TObject*) { spinChanged(3); }

void TForm49::okroutine() {
    const std::string caption = Caption();
    const std::string prefix = std::string(kCaption) + " - ";
    // The colour number is the offset from the side's first row: black, 3, goes to row 4 for side
    // 1 and to row 10 for side 2. Rows 5 and 6 are not touched.
    auto writeRows = [this](int firstRow) {
        for (int colour = 0; colour < 4; ++colour)
            Form48->inkCell(firstRow + colour, kCoverageColumn)->setText(rtl::IntToStr(spin(colour)->Value()));
    };
    if (caption == prefix + "Side 1") writeRows(1);
    if (caption == prefix + "Side 2") writeRows(7);
    if (caption == prefix + "Both Sides") {
        writeRows(1);
        writeRows(7);
    }
}

bool TForm49::openForSide(const std::string& side) {
    // Set before the showing because okroutine reads the side back from this caption; its text has
    // to match there exactly.
    setCaption(std::string(kCaption) + " - " + side);
    // "Both Sides" starts from the values of side 1, and OK then writes the same four values to
    // both sides, replacing what side 2 held.
    const int firstRow = side == "Side 2" ? 7 : 1;
    for (int colour = 0; colour < 4; ++colour)
        spin(colour)->setValue(wholeCoverage(Form48->inkCell(firstRow + colour, kCoverageColumn)->Text()));
    // Closing without OK returns before any cell is written.
    if (ShowModal() != forms::mrOk) return false;
    okroutine();
    return true;
}
