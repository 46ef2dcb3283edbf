/*
 * Collects up to ten short texts and writes them into captions on Form4, as destinations or
 * thresholds depending on this form's own caption. That caption is read afresh on show, on OK and
 * on writing, so it must be set before the dialog is shown and stay the same until OKroutine has
 * run. Button1Click validates and closes; OKroutine writes without checking again. FirstBoxEdited
 * is cleared on show, set by a change in box 1 and read when destinations are written.
 */
#include "windows/settings/form35.h"

#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "windows/settings/form4.h"
#include "windows/settings/form4_shipping_rows.h"

#include <string>

TForm35* Form35 = nullptr;

namespace {

// The member tables in the constructor and the arrays in the class also have ten entries, so they
// must change together with this.
constexpr int kBoxes = 10;

// The two widths of the dialog: ten long destination names, or short threshold numbers.
struct ModeLayout {
    int boxWidth;
    int labelLeft;
    int buttonLeft;
    int width;
};
constexpr ModeLayout kDestinationLayout{137, 192, 224, 331};
// Each value is 60 below its destination counterpart, which keeps the gap beside the boxes: 40 +
// 137 up to 192 leaves 15, and so does 40 + 77 up to 132.
constexpr ModeLayout kThresholdLayout{77, 132, 164, 271};

bool destinationMode(const TForm35& f) { return f.Caption() == "Shipping Destinations"; }

}  // namespace

TForm35::TForm35(forms::TComponent* owner) : forms::TForm(owner, "TForm35", "Form35") {
    setCaption("Form35");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, kDestinationLayout.width, 292);

    const forms::layout::Builder ui(*this);
    // Pointers to members let one loop fill the named fields and the numbered arrays together, so
    // box(3) and Edit3 are the same control.
    forms::TEdit* TForm35::*const edits[kBoxes] = {&TForm35::Edit1, &TForm35::Edit2, &TForm35::Edit3, &TForm35::Edit4,
                                                   &TForm35::Edit5, &TForm35::Edit6, &TForm35::Edit7, &TForm35::Edit8,
                                                   &TForm35::Edit9, &TForm35::Edit10};
    forms::TLabel* TForm35::*const labels[kBoxes] = {
        &TForm35::Label1, &TForm35::Label2, &TForm35::Label3, &TForm35::Label4, &TForm35::Label5,
        &TForm35::Label6, &TForm35::Label7, &TForm35::Label8, &TForm35::Label9, &TForm35::Label10};
    for (int k = 1; k <= kBoxes; ++k) {
        const int top = 8 + 24 * (k - 1);
        const std::string n = rtl::IntToStr(k);
        numbers_[k - 1] = this->*labels[k - 1] = ui.label(this, "Label" + n, n + ".", 16, top + 4);
        boxes_[k - 1] = this->*edits[k - 1] = ui.edit(this, "Edit" + n, 40, top, kDestinationLayout.boxWidth);
    }
    Label11 = ui.label(this, "Label11", "", 192, 8);
    Label12 = ui.label(this, "Label12", "", 192, 24);
    Label14 = ui.label(this, "Label14", "Please note all weights", 192, 56);
    Label15 = ui.label(this, "Label15", "are in Kg", 192, 72);
    Button1 = ui.button(this, "Button1", "Ok", 224, 184, 75);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 224, 216, 75);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);
    wire();
}

void TForm35::wire() {
    OnShow = forms::handler(this, &TForm35::FormShow);
    Edit1->OnChange = forms::handler(this, &TForm35::Edit1Change);
    Button1->OnClick = forms::handler(this, &TForm35::Button1Click);
}

void TForm35::FormShow(forms::TObject*) {
    // Cleared at show time, so changes made to box 1 before the dialog appears do not count as
    // edits.
    FirstBoxEdited = false;
    const bool weights = Caption() == "Weight Thresholds";
    Label14->setVisible(weights);
    Label15->setVisible(weights);
    const ModeLayout& m = destinationMode(*this) ? kDestinationLayout : kThresholdLayout;
    for (forms::TEdit* b : boxes_) b->setWidth(m.boxWidth);
    for (forms::TLabel* l : {Label11, Label12, Label14, Label15}) l->setLeft(m.labelLeft);
    Button1->setLeft(m.buttonLeft);
    Button2->setLeft(m.buttonLeft);
    setWidth(m.width);
}

void TForm35::Edit1Change(forms::TObject*) { FirstBoxEdited = true; }

void TForm35::Button1Click(forms::TObject*) {
    const bool destinations = destinationMode(*this);
    const std::string prefix = destinations ? "Destination " : Caption() == "Cost Thresholds" ? "Cost " : "Weight ";
    // Destinations test all ten boxes for gaps; thresholds only the eight the dialog shows, then
    // whether each filled one is a number.
    const int last = destinations ? kBoxes : 8;
    // An empty box is a gap only if a later box in the tested range is filled. With 1 and 3 filled
    // and 2 empty, gapAt(2) is true; with all of them empty there is no gap and OK accepts.
    const auto gapAt = [&](int k) {
        if (!box(k)->Text().empty()) return false;
        for (int later = k + 1; later <= last; ++later)
            if (!box(later)->Text().empty()) return true;
        return false;
    };
    int failed = 0;
    // The last box is left out because nothing after it could make it a gap.
    for (int k = 1; k < last && !failed; ++k)
        if (gapAt(k)) failed = k;
    // Runs only if no gap was found. Empty boxes are skipped, so trailing thresholds may stay
    // blank.
    for (int k = 1; !destinations && k <= last && !failed; ++k)
        if (!box(k)->Text().empty() && !rtl::isNumberText(box(k)->Text())) failed = k;
    if (failed) {
        box(failed)->SetFocus();
        forms::MessageDlg("Invalid Input for " + prefix + rtl::IntToStr(failed), forms::TMsgDlgType::mtError,
                          forms::mbOK);
        setModalResult(forms::mrNone);
        return;
    }
    setModalResult(forms::mrOk);
}

void TForm35::OKroutine() {
    using namespace shipping_rows;
    if (destinationMode(*this)) {
        for (int k = 1; k <= kDestinations; ++k) (Form4->*kDestinationLabels[k - 1])->setCaption(box(k)->Text());
        // The flag records that box 1 changed, not that its text differs: typing a name back to
        // what it was still rewrites the courier rows.
        if (FirstBoxEdited) {
            // Outwork companies that ship by courier follow the first destination.
            const std::string first = box(1)->Text();
            // The two lists are used as parallel columns; the count test skips rows that
            // ListBox27c does not have.
            for (int i = 0; i < Form4->ListBox27a->Items().Count(); ++i)
                if (Form4->ListBox27a->Items()[i] == "Ship by Courier" && i < Form4->ListBox27c->Items().Count())
                    Form4->ListBox27c->Items().setStrings(i, first);
        }
    } else {
        // A caption that is neither the destination nor the cost one falls to the weight table,
        // matching the prefix chosen in Button1Click.
        const auto& thresholds = Caption() == "Cost Thresholds" ? kCostThresholds : kWeightThresholds;
        for (int k = 1; k <= kBands; ++k) (Form4->*thresholds[k - 1])->setCaption(box(k)->Text());
    }
    Form4->refresh();
}
