// The guided editor's stock and impressions per hour. Both are advised against the speed limits of
// the press and the stock, which only advise: the value is never refused for them. A limit the
// settings leave empty or hold as no number is no limit, and impressions that are no number are
// compared with nothing (the stock step's test on Next reports them).
#include "windows/guided/form48.h"

#include "costing/press_type.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "rtl/numbers.h"
#include "windows/guided/form48_choice_support.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <optional>
#include <string>

using namespace guided_choices;

namespace {

std::optional<long double> impressions(const TForm48& g) {
    long double value = 0;
    if (!jobs::isNumber(g.Edit158->Text()) || !rtl::TryStrToFloat(g.Edit158->Text(), value)) return std::nullopt;
    return value;
}

bool above(const std::optional<long double>& set, const std::optional<SpeedLimit>& limit) {
    return set && limit && *set > limit->value;
}

std::string overLimit(const TForm48& g, const std::string& limitedBy, const std::string& limit) {
    return "The impressions set for this job of " + g.Edit158->Text() + "p/h are greater than the setting for the " +
           limitedBy + " of " + limit + "p/h.";
}

}  // namespace

void TForm48::ComboBox2Change(forms::TObject*) {
    if (!jobs::isValidChoice(ComboBox2->Text(), *ComboBox2)) {
        errorBox("Invalid Input for Stock");
        return;
    }
    const std::optional<SpeedLimit> limit = stockLimit(*this);
    if (costing::isMechanicalPress(pressTypeByName(ComboBox41->Text())) && above(impressions(*this), limit) &&
        confirmed(overLimit(*this, ComboBox2->Text() + " stock", limit->text) +
                  " Do you want to reduce the impressions per hour to " + limit->text + "?")) {
        setBoth("Edit158", limit->text);
        Edit158->SetFocus();
    }
    Form2->ItemChanged = true;
    copyToTwin(*ComboBox2);
    nout1();
    repriceRows({"5", "6", "9"});
    closeWithNote(*this, false);
}

// The press is found with "Colour" read as "Color", for its limit and its type alike. Of two
// limits the lower limits the job; the stock's when they are equal or the press has none.
void TForm48::Edit158Change(forms::TObject*) {
    Form2->ItemChanged = true;
    const std::optional<long double> set = impressions(*this);
    if (!set) {
        Edit158->SetFocus();
        errorBox("Invalid Input for Impressions per Hour");
        return;
    }
    const int found = costing::findPress(ComboBox41->Text());
    const int press = found < 0 ? 0 : found;
    const std::optional<SpeedLimit> pressLimit = speedLimit(Form4->ListBox6a->Items(), press);
    const std::optional<SpeedLimit> stock = stockLimit(*this);
    const bool pressLimits = pressLimit && (!stock || pressLimit->value < stock->value);
    const std::optional<SpeedLimit>& limit = pressLimits ? pressLimit : stock;
    if (costing::isMechanicalPress(costing::PressType(press)) && above(set, limit)) {
        const std::string limitedBy = pressLimits ? ComboBox41->Text() + " press" : ComboBox2->Text() + " stock";
        forms::MessageDlg(overLimit(*this, limitedBy, limit->text) + " You may want to change this value.",
                          forms::TMsgDlgType::mtInformation, forms::mbOK);
        Edit158->SetFocus();
    }
    copyToTwin(*Edit158);
    repriceRows({"6"});
    closeWithNote(*this, false);
}
