/*
 * Checks four typed figures about a ream of paper and converts them into a metric density for
 * another window. Button1Click validates the text and sets the modal result without calculating
 * anything. OKroutine, which the click does not call, reads the same boxes again and writes the
 * result into Form7. It has to follow an accepted OK with the boxes untouched, because its
 * conversions take text that has passed the checks.
 */
#include "windows/settings/form33.h"

#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "windows/settings/form7.h"
#include "windows/settings/item_dialog.h"

TForm33* Form33 = nullptr;

namespace {

// Grams per square metre of one lb per square inch.
constexpr long double kGsmPerLbPerSquareInch = 703069.58L;

bool isPositiveNumber(const forms::TEdit& field) {
    // The text test comes first so that StrToFloat is not handed text that is no number.
    return rtl::isNumberText(field.Text()) && rtl::StrToFloat(field.Text()) > 0;
}

bool isPositiveWholeNumber(const forms::TEdit& field) {
    int value = 0;
    // The conversion's own result is tested as well, so value is compared only after it has really
    // been filled.
    return rtl::isWholeNumberText(field.Text()) && rtl::TryStrToInt(field.Text(), value) && value > 0;
}

}  // namespace

TForm33::TForm33(forms::TComponent* owner) : forms::TForm(owner, "TForm33", "Form33") {
    setCaption("Imperial Paper Basic Weights");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 330, 236);

    const forms::layout::Builder ui(*this);
    auto red = [&](const char* name, const char* caption, int top) {
        ui.label(this, name, caption, 16, top)->setFontColor(forms::clRed);
    };
    red("Label1", "Uncut", 12);
    red("Label2", "Paper Width in Inches *:", 26);
    Edit1 = ui.edit(this, "Edit1", 220, 20, 80);
    red("Label3", "Uncut", 50);
    red("Label4", "Paper Length in Inches *:", 64);
    Edit2 = ui.edit(this, "Edit2", 220, 58, 80);
    red("Label5", "No. of Sheets in Ream for Weight *:", 98);
    Edit3 = ui.edit(this, "Edit3", 220, 94, 80);
    red("Label6", "Weight in lbs *:", 130);
    Edit4 = ui.edit(this, "Edit4", 220, 126, 80);
    red("Label7", "* Mandatory Fields", 166);
    Button1 = ui.button(this, "Button1", "OK", 140, 170);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 225, 170);
    Button2->setCancel(true);
    Edit1->setTabOrder(0);
    wire();
}

void TForm33::wire() {
    Button1->OnClick = forms::handler(this, &TForm33::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm33::Button2Click);
}

void TForm33::Button1Click(forms::TObject*) {
    struct Check {
        forms::TEdit* field;
        bool whole;
        const char* message;
    };
    const Check checks[] = {
        {Edit1, false, "Invalid Input for the Uncut Paper Width"},
        {Edit2, false, "Invalid Input for the Uncut Paper Length"},
        {Edit3, true, "Invalid Input for the No. of Sheets in a Ream"},
        {Edit4, false, "Invalid Input for the Weight in lbs"},
    };
    // Table order is reporting order: the first failure returns, so one click reports one field at
    // most.
    for (const Check& c : checks) {
        // The weight may be anything numeric; the other three divide it, so zero or less fails.
        const bool ok = c.whole ? isPositiveWholeNumber(*c.field)
                                : (c.field == Edit4 ? rtl::isNumberText(c.field->Text()) : isPositiveNumber(*c.field));
        if (!ok) {
            c.field->SetFocus();
            item_dialog::refuse(c.message);
            return;
        }
    }
    setModalResult(forms::mrOk);
}

void TForm33::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

// For 25 x 38 inches, 500 sheets and 60 lb, the divisor is 475000 and 60 x 703069.58 / 475000 is
// about 88.81, written as 88.8.
void TForm33::OKroutine() {
    const long double width = rtl::StrToFloat(Edit1->Text());
    const long double length = rtl::StrToFloat(Edit2->Text());
    const long double sheets = rtl::StrToInt(Edit3->Text());
    const long double weight = rtl::StrToFloat(Edit4->Text());
    const long double divisor = sheets * width * length;
    // The negated comparison also returns for a divisor that is not a number; the density box then
    // keeps its old text.
    if (!(divisor > 0)) return;
    Form7->Edit4->setText(rtl::FloatToStrF_Fixed(weight * kGsmPerLbPerSquareInch / divisor, 7, 1));
}
