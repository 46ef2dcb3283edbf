// The labour calculator's behaviour: the time choices, the cost, the new rate and its saving.
#include "costing/rate_reprice.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "rtl/numbers.h"
#include "startup/hourly_rate.h"
#include "windows/run/form38.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

namespace {

const char* const kInvalidTime = "Invalid Input for Time";
const char* const kInvalidRate = "Invalid Input for Hourly Rate";
const char* const kRepriceQuestion =
    "Would you like to update your current Job/Quote with the changes to the costs (if applicable) ?";

std::string currencyPrefix() { return Form4->Edit141->Text(); }

// Two rate texts stand for the same money: equal texts, or numbers with the same money text.
bool sameRate(const std::string& a, const std::string& b) {
    if (a == b) return true;
    long double x = 0, y = 0;
    return rtl::TryStrToFloat(a, x) && rtl::TryStrToFloat(b, y) && rtl::MoneyText(x) == rtl::MoneyText(y);
}

}  // namespace

const std::vector<TForm38::TimeChoice>& TForm38::timeChoices() {
    static const std::vector<TimeChoice> choices = [] {
        std::vector<TimeChoice> list;
        list.push_back({"1 Min", 1});
        for (int m = 2; m <= 59; ++m) list.push_back({std::to_string(m) + " Mins", m});
        // Whole hours; the minutes after two hours keep the singular "Hour" as the window always showed it.
        list.push_back({"1 Hour", 60});
        for (int m = 5; m <= 55; m += 5) list.push_back({"1 Hour, " + std::to_string(m) + " Mins", 60 + m});
        list.push_back({"2 Hours", 120});
        for (int m = 5; m <= 55; m += 5) list.push_back({"2 Hour, " + std::to_string(m) + " Mins", 120 + m});
        for (int total = 180; total <= 540; total += 15) {
            const std::string hours = std::to_string(total / 60) + " Hours";
            list.push_back({total % 60 == 0 ? hours : hours + ", " + std::to_string(total % 60) + " Mins", total});
        }
        return list;
    }();
    return choices;
}

void TForm38::FormShow(forms::TObject*) {
    Label4->setCaption("using your hourly rate of " + currencyPrefix() + " " + Form9->Edit7->Text());
    Label3->setCaption(currencyPrefix() + " 0.00");
    Edit1->setText(Form9->Edit7->Text());
    ComboBox1->setItemIndex(-1);
    ComboBox1->setText("0 Mins");
}

void TForm38::ComboBox1Change(forms::TObject*) {
    const std::string text = ComboBox1->Text();
    const auto& choices = timeChoices();
    const auto it = std::find_if(choices.begin(), choices.end(), [&](const TimeChoice& c) { return c.text == text; });
    if (it == choices.end()) {
        forms::errorBox(kInvalidTime);
        return;
    }
    // The rate in force, not the one typed in Edit1; an unreadable rate throws before the cost changes.
    const long double rate = rtl::StrToFloat(Form9->Edit7->Text());
    const long double cost = static_cast<long double>(it->minutes) * rate * (1.0L / 60.0L);
    Label3->setCaption(currencyPrefix() + " " + rtl::MoneyText(cost));
}

void TForm38::Edit1Exit(forms::TObject*) {
    if (!rtl::isNumberText(Edit1->Text())) {
        forms::errorBox(kInvalidRate);
        Edit1->SetFocus();
        return;
    }
    Edit1->setText(rtl::MoneyText(Edit1->Text()));
}

void TForm38::Button1Click(forms::TObject*) {
    if (!rtl::isNumberText(Edit1->Text())) {
        Edit1->SetFocus();
        forms::errorBox(kInvalidRate);
        return;
    }
    setModalResult(forms::mrOk);
}

void TForm38::OKroutine() {
    const std::string rate = Edit1->Text();
    if (Label8->Caption() != "other") {
        Form9->Edit7->setText(rate);
        return;
    }
    // Only costs.dat holds the rate, and it is rewritten only for a new rate and only under the
    // cost/settings lock (startup/hourly_rate.h).
    if (sameRate(Form9->Edit7->Text(), rate))
        Form9->Edit7->setText(rate);
    else
        startup::saveHourlyRate(rate);
    if (forms::MessageDlg(kRepriceQuestion, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes)
        costing::repriceForNewRate();
}

void TForm38::openWithTag(const std::string& tag) {
    Label8->setCaption(tag);
    if (ShowModal() == forms::mrOk) OKroutine();
}
