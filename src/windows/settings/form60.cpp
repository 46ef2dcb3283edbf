/*
 * Turns a thickness, a weight per area or a whole roll's weight into grams per square metre for
 * the roll dialog. Button1Click checks the inputs and closes the window; the opener then calls
 * OKroutine, which does the sum and writes Form59's Edit3. The roll weight also depends on the
 * width and length in Form59 and the measurement system on Form4, both read through rollArea() at
 * the check and again at the sum.
 */
#include "windows/settings/form60.h"

#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "windows/settings/form4.h"
#include "windows/settings/form59.h"
#include "windows/settings/item_dialog.h"

#include <optional>

TForm60* Form60 = nullptr;

namespace {

// Grams per square metre for each mil of thickness, one fixed factor for all media: 10 mil gives
// 275.48, written as "275".
constexpr long double kGsmPerMil = 27.548125L;
constexpr long double kGramsPerOunce = 28.349523125L;
constexpr long double kSquareMetresPerSquareYard = 0.83612736L;
constexpr long double kGramsPerPound = 453.59237L;
constexpr long double kMetresPerInch = 0.0254L;
constexpr long double kMetresPerFoot = 0.3048L;

// The media dialog's roll in square metres: millimetres by metres under "Metric", else inches by
// feet. None when width or length is no number or the area is not above zero.
std::optional<long double> rollArea() {
    // Both texts are tested before they are converted, so StrToFloat is not given a text that is
    // no number.
    const TForm59& media = *Form59;
    if (!rtl::isNumberText(media.Edit2->Text()) || !rtl::isNumberText(media.Edit4->Text())) return std::nullopt;
    const long double width = rtl::StrToFloat(media.Edit2->Text());
    const long double length = rtl::StrToFloat(media.Edit4->Text());
    // Metric: 1370 mm by 50 m is 1370 * 50 * 0.001 = 68.5 square metres. Otherwise 54 inches by
    // 150 feet is 1.3716 m * 45.72 m, about 62.71 square metres.
    const long double area = Form4->ComboBox32->Text() == "Metric" ? width * length * 0.001L
                                                                   : width * kMetresPerInch * length * kMetresPerFoot;
    // Written as a negated "above zero" so that a NaN is turned away too; "area <= 0" would let it
    // through.
    if (!(area > 0)) return std::nullopt;
    return area;
}

}  // namespace

TForm60::TForm60(forms::TComponent* owner) : forms::TForm(owner, "TForm60", "Form60") {
    setCaption("Calculate Wide Format Media Density in gsm");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 320, 230);

    const forms::layout::Builder ui(*this);
    ui.label(this, "Label1", "Mil:", 16, 19);
    Edit1 = ui.edit(this, "Edit1", 160, 16, 80);
    ui.label(this, "Label5", "OR", 140, 44);
    ui.label(this, "Label2", "oz/yd", 16, 67, 30);
    // A separate small "2", set five pixels higher than its neighbours, makes the caption read as
    // square yards.
    forms::TLabel* squared = ui.label(this, "Label3", "2", 46, 62, 8);
    // This is a copy of the label's font; the new size takes effect through setFont.
    forms::TFont raised = squared->Font();
    raised.Size = 6;
    squared->setFont(raised);
    ui.label(this, "Label4", ":", 52, 67, 6);
    Edit2 = ui.edit(this, "Edit2", 160, 64, 80);
    ui.label(this, "Label6", "OR", 140, 92);
    ui.label(this, "Label7", "Weight per Roll without", 16, 110);
    ui.label(this, "Label8", "Cardboard Insert:", 16, 124);
    Edit3 = ui.edit(this, "Edit3", 160, 114, 80);
    ComboBox1 = ui.combo(this, "ComboBox1", 244, 114, 56, {"Kg", "lb"}, "Kg");
    Button1 = ui.button(this, "Button1", "OK", 140, 160);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 225, 160);
    Button2->setCancel(true);
    Edit1->setTabOrder(0);
    wire();
}

void TForm60::wire() {
    Edit1->OnKeyPress = forms::handler(this, &TForm60::Edit1KeyPress);
    Edit2->OnKeyPress = forms::handler(this, &TForm60::Edit2KeyPress);
    Edit3->OnKeyPress = forms::handler(this, &TForm60::Edit3KeyPress);
    Button1->OnClick = forms::handler(this, &TForm60::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm60::Button2Click);
}

// Emptying the other two matters to OKroutine, where a later non-empty field would override this
// one.
void TForm60::Edit1KeyPress(forms::TObject*, char&) {
    Edit2->setText("");
    Edit3->setText("");
}

void TForm60::Edit2KeyPress(forms::TObject*, char&) {
    Edit1->setText("");
    Edit3->setText("");
}

void TForm60::Edit3KeyPress(forms::TObject*, char&) {
    Edit1->setText("");
    Edit2->setText("");
}

void TForm60::Button1Click(forms::TObject*) {
    struct Check {
        forms::TEdit* field;
        const char* message;
    };
    // Checked from top to bottom; the first bad field gets the focus and its message, and the
    // window stays open.
    const Check checks[] = {
        {Edit1, "Invalid Input for Mil"},
        {Edit2, "Invalid Input for oz/yd"},
        {Edit3, "Invalid Input for Weight of Roll"},
    };
    for (const Check& c : checks) {
        const std::string text = c.field->Text();
        // A roll weight is divided by the roll's area: without a usable width and length the
        // density would be no number, so the weight is refused and the density stays.
        const bool usable = text.empty() || (rtl::isNumberText(text) && (c.field != Edit3 || rollArea()));
        if (!usable) {
            c.field->SetFocus();
            item_dialog::refuse(c.message);
            return;
        }
    }
    // Closes the window without touching the density, which the opener has OKroutine write once
    // ShowModal has returned mrOk.
    setModalResult(forms::mrOk);
}

void TForm60::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

// With 30 Kg on a roll of 1370 mm by 50 m the sum is 30 * 1000 / 68.5 = 437.96, written as "438".
void TForm60::OKroutine() {
    long double value = 0;
    if (!Edit1->Text().empty()) value = rtl::StrToFloat(Edit1->Text()) * kGsmPerMil;
    // Ounces become grams and square yards become square metres: 10 oz per square yard is 283.495
    // / 0.83612736 = 339.06, written as "339".
    if (!Edit2->Text().empty()) value = rtl::StrToFloat(Edit2->Text()) * kGramsPerOunce / kSquareMetresPerSquareYard;
    if (!Edit3->Text().empty()) {
        const std::optional<long double> area = rollArea();
        // Without a usable area there is nothing to divide by, so the routine leaves before the
        // write and the old density stays.
        if (!area) return;
        const long double grams = ComboBox1->Text() == "Kg" ? 1000.0L : kGramsPerPound;
        value = rtl::StrToFloat(Edit3->Text()) * grams / *area;
    }
    Form59->Edit3->setText(rtl::FloatToStrF_Fixed(value, 7, 0));
}
