/*
 * Loads the press dialog's fields before it is shown, either with the defaults of a new press or
 * from the stored press at an index. A stored press is spread over the parallel lists ListBox6 and
 * ListBox6a to ListBox6l of Form4, in the column order that item() writes. Some columns pack
 * several fields into one text, which is unpacked here. Threshold texts set here run their change
 * handlers, so the tier captions follow without further code.
 */
#include "windows/settings/form11.h"

#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "startup/path_file.h"
#include "startup/press_options.h"
#include "windows/settings/form4.h"
#include "windows/settings/item_dialog.h"

namespace {

// A stored number in the dialog's form; a text that is no number (a settings file edited by hand)
// shows as it is, and the OK routine's number guard stores a number in its place.
std::string decimals(const std::string& text, bool four) {
    if (!rtl::isNumberText(text)) return text;
    const long double value = rtl::StrToFloat(text);
    return four ? rtl::MoneyText4(value) : rtl::MoneyText(value);
}

// The Digivane edition has digital printers only.
void setNameCaption(TForm11& d) {
    d.Label1->setCaption(startup::DigitalEdition() ? "Digital Printer *:" : "Press/Digital Printer *:");
}

// The four mode lists are emptied together because they are matched by index. The default's text
// is left to the callers, which both set it afterwards.
void clearModes(TForm11& d) {
    for (forms::TListBox* list : {d.ListBox1, d.ListBox2, d.ListBox3, d.ListBox7}) list->Items().Clear();
    d.ComboBox7->Items().Clear();
}

}  // namespace

std::size_t TForm11::modeSet() const { return startup::DigitalEdition() ? 1 : 0; }

void TForm11::clearFields() {
    // The name can be typed for a new press; fillFields locks it for a stored one.
    Edit1->setEnabled(true);
    setNameCaption(*this);
    ComboBox3->setText(startup::DigitalEdition() ? "Digital Printing" : "Mechanical Press");
    // In this order, so that each tier caption follows its threshold.
    Edit9->setText("100");
    // Label23 now reads "101 - 250"; Label25 starts at 251 and gets its upper end, 500, from the
    // next line.
    Edit10->setText("250");
    Edit11->setText("500");
    Edit1->setText("");
    Edit3->setText("");
    for (forms::TEdit* money : {Edit2, Edit6, Edit24, Edit25, Edit12, Edit13, Edit14}) money->setText("0.00");
    ComboBox1->setText("1");
    ComboBox2->setText("Yes");
    for (forms::TEdit* rate : rateFields()) rate->setText("0.0000");
    clearModes(*this);
    ComboBox7->setText("");
}

void TForm11::fillFields(int index) {
    using item_dialog::entry;
    const TForm4& settings = *Form4;
    const int i = index;
    Edit1->setEnabled(false);
    clearModes(*this);
    setNameCaption(*this);
    Edit1->setText(entry(settings.ListBox6, i));
    Edit3->setText(entry(settings.ListBox6a, i));
    Edit2->setText(entry(settings.ListBox6b, i));
    ComboBox1->setText(entry(settings.ListBox6c, i));

    const startup::PressOptionsPack pack = startup::unpackPressOptions(entry(settings.ListBox6d, i));
    ComboBox2->setText(pack.perfecting);
    // A part missing from the pack shows as empty, not as 0.00.
    Edit12->setText(pack.costPerMetre.empty() ? "" : decimals(pack.costPerMetre, false));
    Edit13->setText(pack.setupCost.empty() ? "" : decimals(pack.setupCost, false));
    Edit14->setText(pack.maxRollWidth.empty() ? "" : decimals(pack.maxRollWidth, false));
    ComboBox7->setText(pack.defaultMode);
    // One entry goes into each list per mode, so the indexes agree. ComboBox7 gets its text here
    // and its items in FormShow.
    for (const startup::PrintingMode& mode : pack.modes) {
        ListBox1->Items().Add(mode.name);
        ListBox2->Items().Add(mode.method);
        ListBox3->Items().Add(mode.cost);
        ListBox7->Items().Add(startup::modeLine(mode));
    }
    ComboBox3->setText(entry(settings.ListBox6e, i));

    // One stored click-rate column: four rates, left to right, and the threshold packed behind
    // them.
    struct TierFields {
        const forms::TListBox* column;
        std::array<forms::TEdit*, 4> rates;
        forms::TEdit* limit;
        const char* defaultLimit;
    };
    // The limit is not tied to its row's rates: the three thresholds apply to all four rows and
    // are merely stored one per column. The last column has none, and item() writes "0" there.
    // ListBox6h is skipped because it holds the make-ready cost. A change of order here needs the
    // same change in item().
    const TierFields tiers[] = {
        {settings.ListBox6f, {Edit4, Edit4a, Edit4b, Edit4c}, Edit9, "100"},
        {settings.ListBox6g, {Edit5, Edit5a, Edit5b, Edit5c}, Edit10, "250"},
        {settings.ListBox6i, {Edit7, Edit7a, Edit7b, Edit7c}, Edit11, "500"},
        {settings.ListBox6j, {Edit8, Edit8a, Edit8b, Edit8c}, nullptr, "0"},
    };
    for (const TierFields& t : tiers) {
        const startup::ClickRateTier tier = startup::splitClickRateTier(entry(t.column, i), t.defaultLimit);
        for (std::size_t k = 0; k < t.rates.size(); ++k) t.rates[k]->setText(decimals(tier.rates[k], true));
        if (t.limit) t.limit->setText(tier.limit);
    }
    Edit6->setText(entry(settings.ListBox6h, i));
    Edit24->setText(entry(settings.ListBox6k, i));
    Edit25->setText(entry(settings.ListBox6l, i));
}
