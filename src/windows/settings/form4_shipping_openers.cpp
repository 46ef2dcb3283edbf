#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "windows/settings/form35.h"
#include "windows/settings/form4_shipping_rows.h"

#include <array>

using namespace shipping_rows;

namespace {

// The destinations and thresholds dialog in each of its modes. The threshold modes are shorter:
// box 9 hidden (it carries threshold 9 through) and box 10 cut off by the lower edge. Our windows
// are sized by their client area, which would leave box 10 showing, so it is hidden with box 9.
struct DialogMode {
    const char* caption;
    bool box9Shown;
    int height;
    int okTop;
    int cancelTop;
    const char* line1;
    const char* line2;
};

constexpr DialogMode kDestinationsMode{"Shipping Destinations",    true, 292, 184, 216, "Please enter the Shipping",
                                       "Destinations in the boxes"};
constexpr DialogMode kCostThresholdsMode{"Cost Thresholds",        false, 244, 136, 168, "Please enter the Cost",
                                         "Thresholds in the boxes"};
constexpr DialogMode kWeightThresholdsMode{"Weight Thresholds",      false, 244, 136, 168, "Please enter the Weight",
                                           "Thresholds in the boxes"};

template <std::size_t N>
void openShippingDialog(TForm4& w, const DialogMode& mode, const std::array<forms::TLabel * TForm4::*, N>& source) {
    TForm35& d = *Form35;
    d.setCaption(mode.caption);
    d.Edit9->setVisible(mode.box9Shown);
    d.Label9->setVisible(mode.box9Shown);
    d.Edit10->setVisible(mode.box9Shown);
    d.Label10->setVisible(mode.box9Shown);
    d.setHeight(mode.height);
    d.Button1->setTop(mode.okTop);
    d.Button2->setTop(mode.cancelTop);
    for (std::size_t k = 1; k <= N; ++k) d.box(static_cast<int>(k))->setText((w.*source[k - 1])->Caption());
    d.Label11->setCaption(mode.line1);
    d.Label12->setCaption(mode.line2);
    // Opening the dialog counts as a change, whatever the user then does in it.
    startup::run().SettingsChanged = true;
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

}  // namespace

void TForm4::Button63Click(forms::TObject*) { openShippingDialog(*this, kDestinationsMode, kDestinationLabels); }

void TForm4::Button82Click(forms::TObject*) { openShippingDialog(*this, kCostThresholdsMode, kCostThresholds); }

void TForm4::Button83Click(forms::TObject*) { openShippingDialog(*this, kWeightThresholdsMode, kWeightThresholds); }
