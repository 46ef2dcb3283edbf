/*
 * Reads and writes the settings directly in the controls of the one global settings form, so the
 * only state held here is a per-thread cache of respelled press names. Callers go through a
 * SettingsView, which has no data members, or a Press, which holds just an index; both reach the
 * form through f(), and the list structs carry references into its list boxes. The form must
 * therefore exist before the accessors are used and must outlive the references they return. Texts
 * are passed on as they stand, while yes/no choices, the tax mode and the page margins are
 * interpreted.
 */
#include "startup/settings_view.h"

#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "windows/settings/form4.h"
#include "windows/settings/form4_shipping_rows.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace startup {

namespace {

// Dereferences the global without a test, so callers must know the form exists; available()
// answers that. The const covers the form's pointers, not the controls they point to, which is why
// the setters below can still change text through it.
const TForm4& f() { return *Form4; }

const forms::TStringList& items(const forms::TListBox* list) { return list->Items(); }

const std::string& at(const forms::TListBox* column, int index) { return column->Items()[index]; }

std::string colorSpelling(const std::string& name) { return rtl::StringReplaceAll(name, "Colour", "Color"); }

// The press list with "Colour" read as "Color", kept while the list reads the same: spelling every
// press anew on each look-up cost more than the rest of a printing row.
const std::vector<std::string>& spelledPresses(const std::vector<std::string>& presses) {
    // One pair per thread, so threads need no lock between them for the cache. The returned
    // reference stays good until a later call on the same thread finds a changed list and replaces
    // the contents.
    thread_local std::vector<std::string> source;
    thread_local std::vector<std::string> spelled;
    // Compares the whole list by value, so an added, removed, renamed or reordered press is
    // noticed without anyone having to reset the cache. On the first call with an empty list both
    // sides are equal and the empty result is already right.
    if (presses != source) {
        // Spelled into a local first: if that throws, source and spelled still belong together and
        // the next call tries again.
        std::vector<std::string> respelled;
        respelled.reserve(presses.size());
        for (const std::string& press : presses) respelled.push_back(colorSpelling(press));
        source = presses;
        spelled = std::move(respelled);
    }
    return spelled;
}

// Picks a control from a table of pointers to form members, applied to the current form. Rows
// count from 1, so k = 1 reads element 0. The subtraction comes before the cast, so k = 0 turns
// into the largest std::size_t, which at() on a standard container rejects with std::out_of_range.
template <typename Table>
auto* rowOf(const Table& table, int k) {
    return f().*table.at(static_cast<std::size_t>(k - 1));
}

}  // namespace

bool SettingsView::available() const { return Form4 != nullptr; }

const std::string& Press::name() const { return at(f().ListBox6, index_); }
const std::string& Press::impressionsPerHour() const { return at(f().ListBox6a, index_); }
const std::string& Press::hourlyRate() const { return at(f().ListBox6b, index_); }
const std::string& Press::colours() const { return at(f().ListBox6c, index_); }
const std::string& Press::modes() const { return at(f().ListBox6d, index_); }
const std::string& Press::kind() const { return at(f().ListBox6e, index_); }
// The letters skip ListBox6h, which is the make-ready column. Unlike the single-text accessors
// this returns copies, so a result kept by the caller does not follow later edits in the window.
std::array<std::string, 4> Press::clickRates() const {
    return {at(f().ListBox6f, index_), at(f().ListBox6g, index_), at(f().ListBox6i, index_), at(f().ListBox6j, index_)};
}
const std::string& Press::makeReady() const { return at(f().ListBox6h, index_); }
const std::string& Press::washUpLight() const { return at(f().ListBox6k, index_); }
const std::string& Press::washUpDark() const { return at(f().ListBox6l, index_); }

const forms::TStringList& SettingsView::pressNames() const { return items(f().ListBox6); }

int SettingsView::pressCount() const { return pressNames().Count(); }

const forms::TStringList& SettingsView::pressKinds() const { return items(f().ListBox6e); }

// The wanted name goes through the same respelling as the list, so "Colour Press" finds "Color
// Press" and the other way round. The comparison is otherwise exact, including case and blanks.
int SettingsView::findPress(const std::string& name) const {
    const std::string wanted = colorSpelling(name);
    const std::vector<std::string>& presses = spelledPresses(pressNames().items());
    // Walks from the end so that the last of several equal names is returned. The index is a
    // signed int because the loop ends by reaching -1; an empty list starts there and falls
    // straight through.
    for (int i = static_cast<int>(presses.size()) - 1; i >= 0; --i)
        if (presses[static_cast<std::size_t>(i)] == wanted) return i;
    return -1;
}

// The struct is filled by position and its members all have one type, so two swapped columns would
// still compile and silently mix up figures. Keep this order equal to the member order in
// PressList: ListBox6h, the make-ready, follows ListBox6j here. The other list builders below
// depend on their structs in the same way.
PressList SettingsView::presses() const {
    const TForm4& w = f();
    return {items(w.ListBox6),  items(w.ListBox6a), items(w.ListBox6b), items(w.ListBox6c), items(w.ListBox6d),
            items(w.ListBox6e), items(w.ListBox6f), items(w.ListBox6g), items(w.ListBox6i), items(w.ListBox6j),
            items(w.ListBox6h), items(w.ListBox6k), items(w.ListBox6l)};
}

StockList SettingsView::stock() const {
    const TForm4& w = f();
    return {items(w.ListBox1),  items(w.ListBox1a), items(w.ListBox1b),
            items(w.ListBox1c), items(w.ListBox1d), items(w.ListBox1e)};
}

EnvelopeList SettingsView::envelopes() const {
    const TForm4& w = f();
    return {items(w.ListBox12),  items(w.ListBox12a), items(w.ListBox12b),
            items(w.ListBox12c), items(w.ListBox12d), items(w.ListBox12e)};
}

MediaList SettingsView::media() const {
    const TForm4& w = f();
    return {items(w.ListBox32),  items(w.ListBox32a), items(w.ListBox32b),
            items(w.ListBox32c), items(w.ListBox32d), items(w.ListBox32e)};
}

InkList SettingsView::inks() const { return {items(f().ListBox20), items(f().ListBox20a)}; }

DeliveryList SettingsView::delivery() const { return {items(f().ListBox3), items(f().ListBox3a)}; }

// The ten middle columns are held as pointers because an array cannot hold references. They run in
// pairs, ListBox4b with ListBox4c up to ListBox4j with ListBox4k, so pair p (from 0) sits at
// elements 2p and 2p + 1.
PackagingList SettingsView::packaging() const {
    const TForm4& w = f();
    return {items(w.ListBox4),
            items(w.ListBox4a),
            {&items(w.ListBox4b), &items(w.ListBox4c), &items(w.ListBox4d), &items(w.ListBox4e), &items(w.ListBox4f),
             &items(w.ListBox4g), &items(w.ListBox4h), &items(w.ListBox4i), &items(w.ListBox4j), &items(w.ListBox4k)},
            items(w.ListBox4l)};
}

FilmList SettingsView::film() const {
    const TForm4& w = f();
    return {items(w.ListBox25), items(w.ListBox25a), items(w.ListBox25b), items(w.ListBox25c)};
}

// The fourth column is ListBox26d; the lettering passes over ListBox26c, so the letters cannot be
// used to count columns.
PlateSizeList SettingsView::plateSizes() const {
    const TForm4& w = f();
    return {items(w.ListBox26), items(w.ListBox26a), items(w.ListBox26b), items(w.ListBox26d)};
}

OutworkCompanyList SettingsView::outworkCompanies() const {
    const TForm4& w = f();
    return {items(w.ListBox27), items(w.ListBox27a), items(w.ListBox27b), items(w.ListBox27c), items(w.ListBox27d)};
}

ProcessList SettingsView::bindingProcesses() const {
    return {items(f().ListBox28), items(f().ListBox28a), items(f().ListBox28b)};
}

ProcessList SettingsView::customProcesses() const {
    return {items(f().ListBox31), items(f().ListBox31a), items(f().ListBox31b)};
}

LaminationRollList SettingsView::laminationRolls() const {
    const TForm4& w = f();
    return {items(w.ListBox30),  items(w.ListBox30a), items(w.ListBox30b),
            items(w.ListBox30c), items(w.ListBox30d), items(w.ListBox30e)};
}

// Returns a list the caller may change, unlike the other list accessors, and changes go straight
// into the form's list box.
forms::TStringList& SettingsView::impressionsPerHourList() const { return f().ListBox29->Items(); }

// Name and price are matched by index alone, so both must be appended together; adding to one
// column only would shift the price of every ink added afterwards.
void SettingsView::addInk(const std::string& name, const std::string& price) const {
    f().ListBox20->Items().Add(name);
    f().ListBox20a->Items().Add(price);
    f().ComboBox20->Items().Add(name);
}

void SettingsView::setBusinessCardSizes(const std::vector<std::string>& sizes) const {
    f().Edit44->Items().Assign(sizes);
}

const std::string& SettingsView::dataFolder() const { return f().Edit1->Text(); }
void SettingsView::setDataFolder(const std::string& folder) const { f().Edit1->setText(folder); }
const std::string& SettingsView::defaultUserName() const { return f().ComboBox25->Text(); }
void SettingsView::setDefaultUserName(const std::string& name) const { f().ComboBox25->setText(name); }
const std::string& SettingsView::measurementSystem() const { return f().ComboBox32->Text(); }
const std::string& SettingsView::reportMode() const { return f().ComboBox53->Text(); }
void SettingsView::setReportMode(const std::string& mode) const { f().ComboBox53->setText(mode); }
const std::string& SettingsView::dateFormat() const { return f().ComboBox30->Text(); }
const std::string& SettingsView::currencyPrefix() const { return f().Edit141->Text(); }
const std::string& SettingsView::shippingCalculation() const { return f().ComboBox35->Text(); }
// Only the exact text "Yes" counts; an empty or differently written choice reads as false. The
// other yes/no settings here follow the same rule.
bool SettingsView::invoiceNumberRequired() const { return f().ComboBox47->Text() == "Yes"; }
bool SettingsView::taxOnOverseasPrinting() const { return f().ComboBox46->Text() == "Yes"; }
const std::string& SettingsView::defaultPress() const { return f().ComboBox5->Text(); }
const std::string& SettingsView::defaultOutworkCompany() const { return f().ComboBox48->Text(); }
const std::string& SettingsView::defaultLeavesPerPad() const { return f().ComboBox23->Text(); }
const std::string& SettingsView::machineFolds() const { return f().ComboBox50->Text(); }
const std::string& SettingsView::guillotineLift() const { return f().Edit4->Text(); }
const std::string& SettingsView::drillLift() const { return f().Edit159->Text(); }
const std::string& SettingsView::inkCoverage() const { return f().Edit45->Text(); }

// Tests the buttons in a fixed order and returns the first one checked.
TaxSetting SettingsView::taxSetting() const {
    if (f().RadioButton1->Checked()) return TaxSetting::Including;
    if (f().RadioButton2->Checked()) return TaxSetting::Excluding;
    if (f().RadioButton3->Checked()) return TaxSetting::NotApplicable;
    return TaxSetting::Unset;
}

// Unset matches none of the tests, so passing it leaves the buttons as they are and does not clear
// an earlier choice.
void SettingsView::checkTaxSetting(TaxSetting setting) const {
    if (setting == TaxSetting::Including) f().RadioButton1->setChecked(true);
    if (setting == TaxSetting::Excluding) f().RadioButton2->setChecked(true);
    if (setting == TaxSetting::NotApplicable) f().RadioButton3->setChecked(true);
}

const std::string& SettingsView::taxLongName() const { return f().Edit7->Text(); }
const std::string& SettingsView::taxShortName() const { return f().Edit8->Text(); }
const std::string& SettingsView::defaultTaxRate() const { return f().Edit9->Text(); }
forms::TLabel* SettingsView::taxNote() const { return f().Label148; }

const std::string& SettingsView::shippingPrice(int row, int band) const { return f().priceCell(row, band)->Text(); }
forms::TControl* SettingsView::shippingPriceCell(int row, int band) const { return f().priceCell(row, band); }
const std::string& SettingsView::destinationName(int row) const {
    return rowOf(shipping_rows::kDestinationLabels, row)->Caption();
}
bool SettingsView::destinationTaxed(int row) const { return rowOf(shipping_rows::kTaxChoices, row)->Text() == "Yes"; }
const std::string& SettingsView::costThreshold(int k) const {
    return rowOf(shipping_rows::kCostThresholds, k)->Caption();
}
const std::string& SettingsView::weightThreshold(int k) const {
    return rowOf(shipping_rows::kWeightThresholds, k)->Caption();
}

// Tests the form itself, so start-up code may call this before the window is made;
// refreshEditorChoices below has no such test and needs the window.
void SettingsView::setSavingEnabled(bool enabled) const {
    if (Form4) Form4->Button4->setEnabled(enabled);
}

void SettingsView::refreshEditorChoices() const { Form4->updatecombos(); }

// The field numbers form two separate runs, and numbers between them belong to other settings,
// such as Edit44 for business card sizes and Edit137 for a margin. Each run has its own table, and
// the index is the number less the run's first: 43 reads kLow[33] and 142 reads kHigh[0].
// Extending a run means changing the array size, its entries and the range test together.
const std::string& SettingsView::variableLengthField(int n) const {
    using Field = forms::TEdit* TForm4::*;
    static constexpr std::array<Field, 34> kLow = {
        &TForm4::Edit10, &TForm4::Edit11, &TForm4::Edit12, &TForm4::Edit13, &TForm4::Edit14, &TForm4::Edit15,
        &TForm4::Edit16, &TForm4::Edit17, &TForm4::Edit18, &TForm4::Edit19, &TForm4::Edit20, &TForm4::Edit21,
        &TForm4::Edit22, &TForm4::Edit23, &TForm4::Edit24, &TForm4::Edit25, &TForm4::Edit26, &TForm4::Edit27,
        &TForm4::Edit28, &TForm4::Edit29, &TForm4::Edit30, &TForm4::Edit31, &TForm4::Edit32, &TForm4::Edit33,
        &TForm4::Edit34, &TForm4::Edit35, &TForm4::Edit36, &TForm4::Edit37, &TForm4::Edit38, &TForm4::Edit39,
        &TForm4::Edit40, &TForm4::Edit41, &TForm4::Edit42, &TForm4::Edit43};
    static constexpr std::array<Field, 16> kHigh = {
        &TForm4::Edit142, &TForm4::Edit143, &TForm4::Edit144, &TForm4::Edit145, &TForm4::Edit146, &TForm4::Edit147,
        &TForm4::Edit148, &TForm4::Edit149, &TForm4::Edit150, &TForm4::Edit151, &TForm4::Edit152, &TForm4::Edit153,
        &TForm4::Edit154, &TForm4::Edit155, &TForm4::Edit156, &TForm4::Edit157};
    if (n >= 10 && n <= 43) return (f().*kLow[static_cast<std::size_t>(n - 10)])->Text();
    if (n >= 142 && n <= 157) return (f().*kHigh[static_cast<std::size_t>(n - 142)])->Text();
    throw std::invalid_argument("no variable length field Edit" + std::to_string(n));
}

const std::string& SettingsView::pageMargin(int side) const {
    switch (side) {
        case 0:
            return f().Edit137->Text();
        case 1:
            return f().Edit138->Text();
        case 2:
            return f().Edit139->Text();
        case 3:
            return f().Edit140->Text();
        default:
            throw std::invalid_argument("no page margin " + std::to_string(side));
    }
}

// The numbers are not converted between units; the inches flag tells the receiver how to read
// them. The margins are parsed into a local, so a text that fails to convert ends the call with no
// partly filled result.
forms::PageMargins SettingsView::pageMargins() const {
    forms::PageMargins m;
    m.left = rtl::StrToFloat(pageMargin(0));
    m.right = rtl::StrToFloat(pageMargin(1));
    m.top = rtl::StrToFloat(pageMargin(2));
    m.bottom = rtl::StrToFloat(pageMargin(3));
    m.inches = measurementSystem() != "Metric";
    return m;
}

}  // namespace startup
