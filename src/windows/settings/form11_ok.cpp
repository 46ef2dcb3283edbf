#include "windows/settings/form11.h"

#include "costing/tallies.h"
#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/editor_checks.h"
#include "jobs/item_slot.h"
#include "rtl/numbers.h"
#include "startup/cost_tables.h"
#include "startup/item_text.h"
#include "startup/path_file.h"
#include "startup/press_options.h"
#include "startup/run_state.h"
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

// The zero-value question of a field typed exactly "0.00"; true when the value may stand.
bool zeroAccepted(const forms::TEdit* field, const std::string& what) {
    if (field->Text() != "0.00") return true;
    return forms::MessageDlg("You currently have a " + what + " of 0.00. Is this correct?",
                             forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrYes;
}

void fixDecimals(std::initializer_list<forms::TEdit*> fields, bool four) {
    for (forms::TEdit* f : fields) {
        const long double value = rtl::StrToFloat(f->Text());
        f->setText(four ? rtl::MoneyText4(value) : rtl::MoneyText(value));
    }
}

const char* const kAnyMethod = "";
const char* const kMechanical = "Mechanical Press";
const char* const kDigital = "Digital Printing";
const char* const kWide = "Wide Format Printing";

// One check of the OK button: it runs only for its method (or any), and a failure focuses `focus`
// and shows `message` (none for a zero-value question, whose No is the answer). `passed` runs
// once a group of checks has passed in full.
struct Check {
    const char* method;
    forms::TWinControl* focus;
    std::function<bool()> passes;
    std::string message;
    std::function<void()> passed = {};
};

}  // namespace

bool TForm11::passesChecks() {
    const std::array<forms::TEdit*, 16> rates = rateFields();
    const char* const rateNames[] = {"B/W Click Through Rate @ 5%", "B/W Click Through Rate @ 100%",
                                     "Color Click Through Rate @ 5%", "Color Click Through Rate @ 100%"};
    std::vector<Check> checks = {
        {kAnyMethod, ComboBox3, [this] { return !ComboBox3->Text().empty(); }, "Invalid Input for Printing Method"},
        {kWide, Button21, [this] { return ListBox7->Items().Count() > 0; },
         "Invalid Input for Printing Mode: You need to add at least one Printing Mode"},
        // A "|" in the default would shift every mode stored after it.
        {kWide, ComboBox7,
         [this] {
             const std::string text = ComboBox7->Text();
             return !text.empty() && text.find('|') == std::string::npos && startup::storableValue(text);
         },
         "Invalid Input for Printing Mode Default"},
        {kAnyMethod, Edit1,
         [this] { return !item_dialog::isUnchosen(Edit1->Text()) && startup::storable(Edit1->Text()); },
         item_dialog::invalidInput(*Label1, 3)},
        {kWide, Edit12, [this] { return isNumber(Edit12); }, "Invalid Input for Cost per Metre or lb"},
        {kWide, Edit13, [this] { return isNumber(Edit13); }, "Invalid Input for Setup Cost"},
        {kWide, Edit14, [this] { return isNumber(Edit14); }, "Invalid Input for Max Width of Roll",
         [this] {
             fixDecimals({Edit13, Edit14}, true);
         }},
        {kDigital, Edit9, [this] { return isNumber(Edit9); }, "Invalid Input for Run Threshold 1"},
        {kDigital, Edit10, [this] { return isNumber(Edit10); }, "Invalid Input for Run Threshold 2"},
        {kDigital, Edit11, [this] { return isNumber(Edit11); }, "Invalid Input for Run Threshold 3"},
    };
    for (std::size_t r = 0; r < rates.size(); ++r) {
        forms::TEdit* rate = rates[r];
        checks.push_back(
            {kDigital, rate, [rate] { return isNumber(rate); }, std::string("Invalid Input for ") + rateNames[r / 4]});
    }
    // Whatever the method, the texts packed into the press's options are stored: one holding the
    // separator "|" would shift every later field. The group a method hides may still hold what
    // was typed before the method was switched. (A mechanical press's perfecting is tested by its
    // own row below; the tier limits refuse every character that is no digit as it is typed, and
    // the costs are stored as numbers.) Tested before any zero-value question.
    const bool mechanicalPress = ComboBox3->Text() == kMechanical;
    const std::pair<forms::TComboBox*, const char*> packed[] = {
        {ComboBox2, "Invalid Input for Perfecting Press"},
        {ComboBox7, "Invalid Input for Printing Mode Default"},
    };
    for (const auto& field : packed) {
        if (field.first == ComboBox2 && mechanicalPress) continue;
        forms::TComboBox* combo = field.first;
        checks.push_back(
            {kAnyMethod, combo, [combo] { return combo->Text().find('|') == std::string::npos; }, field.second});
    }
    for (std::size_t r = 0; r < rates.size(); ++r) {
        forms::TEdit* rate = rates[r];
        const std::string what = std::string(rateNames[r / 4]) + " Coverage";
        checks.push_back({kDigital, rate, [rate, what] { return zeroAccepted(rate, what); }, ""});
    }
    checks.back().passed = [rates] {
        for (forms::TEdit* rate : rates) rate->setText(rtl::MoneyText4(rtl::StrToFloat(rate->Text())));
    };
    const std::vector<Check> mechanical = {
        {kMechanical, ComboBox2, [this] { return ComboBox2->Text() == "Yes" || ComboBox2->Text() == "No"; },
         "Invalid Input for Pefecting Press"},
        {kMechanical, Edit2, [this] { return isNumber(Edit2); }, item_dialog::invalidInput(*Label2, 3)},
        {kMechanical, Edit3, [this] { return isNumber(Edit3); }, item_dialog::invalidInput(*Label5, 3)},
        {kMechanical, Edit6, [this] { return isNumber(Edit6); }, "Invalid Input for Make Ready Cost"},
        {kMechanical, Edit24, [this] { return isNumber(Edit24); }, "Invalid Input for Light Color Cost"},
        {kMechanical, Edit25, [this] { return isNumber(Edit25); }, "Invalid Input for Dark Color Cost"},
        {kMechanical, ComboBox1, [this] { return rtl::isWholeNumberText(ComboBox1->Text()); },
         item_dialog::invalidInput(*Label4, 3)},
        {kMechanical, Edit2, [this] { return zeroAccepted(Edit2, "Hourly Charge Out Rate"); }, ""},
        {kMechanical, Edit6, [this] { return zeroAccepted(Edit6, "Make Press Ready Cost"); }, ""},
        {kMechanical, Edit24, [this] { return zeroAccepted(Edit24, "Light Color Cost"); }, ""},
        {kMechanical, Edit25, [this] { return zeroAccepted(Edit25, "Dark Color Cost"); }, "",
         [this] {
             fixDecimals({Edit2, Edit6, Edit24, Edit25}, false);
         }},
    };
    checks.insert(checks.end(), mechanical.begin(), mechanical.end());

    const std::string method = ComboBox3->Text();
    for (const Check& c : checks) {
        if (*c.method && method != c.method) continue;
        if (!c.passes()) {
            // A field of a group that the method hides keeps its box but cannot take the focus.
            if (c.focus->CanFocus()) c.focus->SetFocus();
            if (!c.message.empty()) item_dialog::refuse(c.message);
            return false;
        }
        if (c.passed) c.passed();
    }
    return true;
}

void TForm11::Button1Click(forms::TObject*) {
    if (!passesChecks()) return;
    startup::run().SettingsChanged = true;
    setModalResult(forms::mrOk);
}

void TForm11::OKroutine() {
    TForm4& settings = *Form4;
    TForm9& costs = *Form9;
    // The hidden groups may hold whatever was typed before the method was switched.
    std::vector<forms::TEdit*> numbers = {Edit2, Edit6, Edit12, Edit13, Edit14, Edit24, Edit25};
    for (forms::TEdit* rate : rateFields()) numbers.push_back(rate);
    for (forms::TEdit* field : numbers)
        if (!isNumber(field)) field->setText("0.00");
    startup::run().SettingsChanged = true;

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

    const std::string name = Edit1->Text();
    const item_dialog::ItemLists lists{settings.ListBox6,
                                       {settings.ListBox6a, settings.ListBox6b, settings.ListBox6c, settings.ListBox6d,
                                        settings.ListBox6e, settings.ListBox6f, settings.ListBox6g, settings.ListBox6h,
                                        settings.ListBox6i, settings.ListBox6j, settings.ListBox6k, settings.ListBox6l},
                                       {settings.ComboBox5, costs.ComboBox4}};
    const std::vector<std::string> values = {Edit3->Text(),
                                             money(Edit2),
                                             ComboBox1->Text(),
                                             startup::packPressOptions(pack),
                                             ComboBox3->Text(),
                                             tier({Edit4, Edit4a, Edit4b, Edit4c}, Edit9->Text()),
                                             tier({Edit5, Edit5a, Edit5b, Edit5c}, Edit10->Text()),
                                             money(Edit6),
                                             tier({Edit7, Edit7a, Edit7b, Edit7c}, Edit11->Text()),
                                             tier({Edit8, Edit8a, Edit8b, Edit8c}, "0"),
                                             money(Edit24),
                                             money(Edit25)};
    const std::string mode = Caption();
    if (mode == "Add Press/Digital Printer Detail" || mode == "Add Digital Printer Detail") {
        item_dialog::appendItem(lists, name, values);
        const int i = settings.ListBox6->Items().Count() - 1;
        item_dialog::appendGridRow(*costs.StringGrid1, startup::pressGridRow(i, startup::DigitalEdition(),
                                                                             startup::PressRowForm::PressDialog));
    } else if (mode == "Edit Press/Digital Printer Detail" || mode == "Edit Digital Printer Detail") {
        const int i = item_dialog::editedIndex(OpenerLabel()->Caption(), *settings.ListBox6, *costs.StringGrid1);
        if (i >= 0) {
            item_dialog::replaceItem(lists, i, name, values);
            if (!DefaultMarker()->Caption().empty()) {
                settings.ComboBox5->setText(name);
                costs.ComboBox4->setText(name);
            }
            item_dialog::setGridRow(
                *costs.StringGrid1, i + 1,
                startup::pressGridRow(i, startup::DigitalEdition(), startup::PressRowForm::PressDialog));
        }
    }

    // A slot whose press the run editor no longer offers would be refused when shown: it takes
    // this press. The run editor's list itself is refilled when a settings window is confirmed.
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        jobs::ItemSlot& slot = jobs::slotStore().slot(s);
        if (jobs::getindex2(slot.text("ComboBox41"), *Form2->ComboBox41) < 0) slot.setText("ComboBox41", name);
    }
    // Only an open job sheet has slots to price; the empty slots of no sheet are no numbers.
    if (Form1->JobSheetOpen) costing::e_tally_6("g");
}
