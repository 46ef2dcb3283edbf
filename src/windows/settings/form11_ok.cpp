#include "windows/settings/form11.h"

#include "costing/tallies.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "jobs/item_slot.h"
#include "rtl/numbers.h"
#include "startup/cost_tables.h"
#include "startup/item_text.h"
#include "startup/path_file.h"
#include "startup/press_options.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

bool isNumber(const forms::TEdit* field) { return rtl::isNumberText(field->Text()); }

void fixDecimals(std::initializer_list<forms::TEdit*> fields, bool four) {
    for (forms::TEdit* f : fields) {
        const long double value = rtl::StrToFloat(f->Text());
        f->setText(four ? rtl::MoneyText4(value) : rtl::MoneyText(value));
    }
}

const char* const kMechanical = "Mechanical Press";
const char* const kDigital = "Digital Printing";
const char* const kWide = "Wide Format Printing";

}  // namespace

std::vector<item_dialog::Check> TForm11::checks() {
    using item_dialog::Check;
    const std::string method = ComboBox3->Text();
    const bool wide = method == kWide;
    const bool digital = method == kDigital;
    const bool mechanical = method == kMechanical;
    const std::array<forms::TEdit*, 16> rates = rateFields();
    const char* const rateNames[] = {"B/W Click Through Rate @ 5%", "B/W Click Through Rate @ 100%",
                                     "Color Click Through Rate @ 5%", "Color Click Through Rate @ 100%"};
    // A field of a group that the method hides keeps its box but cannot take the focus.
    auto at = [](forms::TWinControl* c) { return c->CanFocus() ? c : nullptr; };
    auto number = [&](forms::TEdit* f, std::string message) { return Check{at(f), isNumber(f), std::move(message)}; };
    auto zero = [&](forms::TEdit* f, const std::string& what) {
        return item_dialog::zeroQuestion(*f, "You currently have a " + what + " of 0.00. Is this correct?", at(f));
    };
    // Work done once every check before it has passed.
    auto then = [](std::function<void()> work) {
        return Check{nullptr, true, "", [work] {
                         work();
                         return true;
                     }};
    };
    auto noSeparator = [](const forms::TComboBox* c) { return c->Text().find('|') == std::string::npos; };

    std::vector<Check> checks = {{at(ComboBox3), !method.empty(), "Invalid Input for Printing Method"}};
    if (wide) {
        const std::string defaultMode = ComboBox7->Text();
        checks.push_back({at(Button21), ListBox7->Items().Count() > 0,
                          "Invalid Input for Printing Mode: You need to add at least one Printing Mode"});
        // A "|" in the default would shift every mode stored after it.
        checks.push_back({at(ComboBox7),
                          !defaultMode.empty() && noSeparator(ComboBox7) && startup::storableValue(defaultMode),
                          "Invalid Input for Printing Mode Default"});
    }
    checks.push_back({at(Edit1), !item_dialog::isUnchosen(Edit1->Text()) && startup::storable(Edit1->Text()),
                      item_dialog::invalidInput(*Label1, 3)});
    if (wide) {
        checks.push_back(number(Edit12, "Invalid Input for Cost per Metre or lb"));
        checks.push_back(number(Edit13, "Invalid Input for Setup Cost"));
        checks.push_back(number(Edit14, "Invalid Input for Max Width of Roll"));
        checks.push_back(then([this] { fixDecimals({Edit13, Edit14}, true); }));
    }
    // The run thresholds are stored in the click-rate texts whatever the method, and are read as
    // whole numbers once the press prints digitally: a hidden one emptied before the method was
    // switched is refused too, rather than stored empty.
    const std::pair<forms::TEdit*, const char*> thresholds[] = {{Edit9, "Invalid Input for Run Threshold 1"},
                                                                {Edit10, "Invalid Input for Run Threshold 2"},
                                                                {Edit11, "Invalid Input for Run Threshold 3"}};
    for (const auto& [threshold, message] : thresholds)
        checks.push_back(digital ? number(threshold, message)
                                 : Check{at(threshold), rtl::isWholeNumberText(threshold->Text()), message});
    if (digital) {
        for (std::size_t r = 0; r < rates.size(); ++r)
            checks.push_back(number(rates[r], std::string("Invalid Input for ") + rateNames[r / 4]));
    }
    // Whatever the method, the texts packed into the press's options are stored: one holding the
    // separator "|" would shift every later field. The group a method hides may still hold what
    // was typed before the method was switched. (A mechanical press's perfecting is tested by its
    // own row below; the tier limits refuse every character that is no digit as it is typed, and
    // the costs are stored as numbers.) Tested before any zero-value question.
    if (!mechanical) checks.push_back({at(ComboBox2), noSeparator(ComboBox2), "Invalid Input for Perfecting Press"});
    checks.push_back({at(ComboBox7), noSeparator(ComboBox7), "Invalid Input for Printing Mode Default"});
    if (digital) {
        for (std::size_t r = 0; r < rates.size(); ++r)
            checks.push_back(zero(rates[r], std::string(rateNames[r / 4]) + " Coverage"));
        checks.push_back(then([rates] {
            for (forms::TEdit* rate : rates) rate->setText(rtl::MoneyText4(rtl::StrToFloat(rate->Text())));
        }));
    }
    if (mechanical) {
        const std::string perfecting = ComboBox2->Text();
        checks.insert(
            checks.end(),
            {
                {at(ComboBox2), perfecting == "Yes" || perfecting == "No", "Invalid Input for Pefecting Press"},
                number(Edit2, item_dialog::invalidInput(*Label2, 3)),
                number(Edit3, item_dialog::invalidInput(*Label5, 3)),
                number(Edit6, "Invalid Input for Make Ready Cost"),
                number(Edit24, "Invalid Input for Light Color Cost"),
                number(Edit25, "Invalid Input for Dark Color Cost"),
                {at(ComboBox1), rtl::isWholeNumberText(ComboBox1->Text()), item_dialog::invalidInput(*Label4, 3)},
                zero(Edit2, "Hourly Charge Out Rate"),
                zero(Edit6, "Make Press Ready Cost"),
                zero(Edit24, "Light Color Cost"),
                zero(Edit25, "Dark Color Cost"),
                then([this] {
                    fixDecimals({Edit2, Edit6, Edit24, Edit25}, false);
                }),
            });
    }
    return checks;
}

item_dialog::ItemLists TForm11::lists() const {
    const TForm4& settings = *Form4;
    return {settings.ListBox6,
            {settings.ListBox6a, settings.ListBox6b, settings.ListBox6c, settings.ListBox6d, settings.ListBox6e,
             settings.ListBox6f, settings.ListBox6g, settings.ListBox6h, settings.ListBox6i, settings.ListBox6j,
             settings.ListBox6k, settings.ListBox6l},
            {settings.ComboBox5, Form9->ComboBox4}};
}

forms::TStringGrid& TForm11::grid() const { return *Form9->StringGrid1; }

std::vector<std::string> TForm11::gridRow(int index, const item_dialog::Item&) const {
    return startup::pressGridRow(index, startup::DigitalEdition(), startup::PressRowForm::PressDialog);
}

item_dialog::Item TForm11::item() {
    // The hidden groups may hold whatever was typed before the method was switched.
    std::vector<forms::TEdit*> numbers = {Edit2, Edit6, Edit12, Edit13, Edit14, Edit24, Edit25};
    for (forms::TEdit* rate : rateFields()) numbers.push_back(rate);
    for (forms::TEdit* field : numbers)
        if (!isNumber(field)) field->setText("0.00");
    auto money = [](const forms::TEdit* f) { return rtl::MoneyText(f->Text()); };
    auto tier = [](std::initializer_list<forms::TEdit*> rates, const std::string& limit) {
        startup::ClickRateTier t;
        std::size_t k = 0;
        for (forms::TEdit* rate : rates) t.rates[k++] = rtl::MoneyText4(rtl::StrToFloat(rate->Text()));
        t.limit = limit;
        return startup::joinClickRateTier(t);
    };
    startup::PressOptionsPack pack{ComboBox2->Text(), money(Edit12),     money(Edit13),
                                   money(Edit14),     ComboBox7->Text(), {}};
    for (int m = 0; m < ListBox1->Items().Count() && m < static_cast<int>(startup::kMaxPrintingModes); ++m) {
        auto at = [m](const forms::TListBox* list) {
            return m < list->Items().Count() ? list->Items()[m] : std::string();
        };
        pack.modes.push_back({at(ListBox1), at(ListBox2), at(ListBox3)});
    }

    return {
        Edit1->Text(),
        {Edit3->Text(), money(Edit2), ComboBox1->Text(), startup::packPressOptions(pack), ComboBox3->Text(),
         tier({Edit4, Edit4a, Edit4b, Edit4c}, Edit9->Text()), tier({Edit5, Edit5a, Edit5b, Edit5c}, Edit10->Text()),
         money(Edit6), tier({Edit7, Edit7a, Edit7b, Edit7c}, Edit11->Text()),
         tier({Edit8, Edit8a, Edit8b, Edit8c}, "0"), money(Edit24), money(Edit25)},
        {}};
}

void TForm11::written() {
    const std::string name = Edit1->Text();
    // A slot whose press the run editor no longer offers would be refused when shown: it takes
    // this press. The run editor's list itself is refilled when a settings window is confirmed.
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        jobs::ItemSlot& slot = jobs::slotStore().slot(s);
        if (jobs::getindex2(slot.text("ComboBox41"), *Form2->ComboBox41) < 0) slot.setText("ComboBox41", name);
    }
    // Only an open job sheet has slots to price; the empty slots of no sheet are no numbers.
    if (Form1->JobSheetOpen) costing::e_tally_6("g");
}
