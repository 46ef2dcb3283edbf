/*
 * Puts a job sheet into its starting state from the shop's settings: menus and labels first, then
 * the item slots, the job window, the tax notes and the delivery cost, with pricing last. Slot
 * fields are filled by name from two tables, one that copies settings controls and one of fixed
 * texts, followed by loops for the ink cells and cost cells. The steps in applysettings pass data
 * to each other through the windows and the shared slot store rather than through arguments, so
 * their order matters. A text written by one step, such as the tax rate, is read back by a later
 * one.
 */
#include "startup/apply_settings.h"

#include "costing/item_view.h"
#include "costing/press_setup.h"
#include "costing/tallies.h"
#include "forms/form.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/sheet_view.h"
#include "startup/main_window_view.h"
#include "startup/settings_file_view.h"
#include "startup/settings_view.h"
#include "startup/tool_windows_view.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace startup {

namespace {

using FieldPairs = std::vector<std::pair<const char*, const char*>>;

// Slot fields that take the current text of a settings control.
const FieldPairs& settingsDefaults() {
    // Each pair is slot field first, settings control second. The numbers on the two sides are
    // unrelated: slot ComboBox7 takes settings ComboBox16, while settings ComboBox7 feeds slot
    // ComboBox31. One control may feed several fields, as Edit3 does for Edit26 to Edit26d. The
    // last four pairs fill the mark-up row 14m in columns e, f, g and c for every slot, whichever
    // columns its kind uses.
    static const FieldPairs pairs = {
        {"ComboBox41", "ComboBox5"},   {"ComboBox1", "ComboBox6"},   {"ComboBox3", "ComboBox33"},
        {"ComboBox52", "ComboBox34"},  {"ComboBox31", "ComboBox7"},  {"ComboBox35", "ComboBox8"},
        {"ComboBox47", "ComboBox8"},   {"ComboBox2", "ComboBox10"},  {"ComboBox60", "ComboBox10"},
        {"ComboBox62", "ComboBox10"},  {"ComboBox20", "ComboBox11"}, {"ComboBox49", "ComboBox27"},
        {"ComboBox28", "ComboBox12"},  {"ComboBox22", "ComboBox13"}, {"ComboBox48", "ComboBox28"},
        {"ComboBox7", "ComboBox16"},   {"ComboBox32", "ComboBox17"}, {"ComboBox33", "ComboBox1"},
        {"ComboBox34", "ComboBox26"},  {"ComboBox27", "ComboBox21"}, {"ComboBox6", "ComboBox22"},
        {"ComboBox9", "ComboBox2"},    {"ComboBox10", "ComboBox48"}, {"ComboBox53", "ComboBox48"},
        {"ComboBox54", "ComboBox48"},  {"ComboBox58", "ComboBox49"}, {"Combobox4", "ComboBox20"},
        {"Edit26", "Edit3"},           {"Edit26b", "Edit3"},         {"Edit26c", "Edit3"},
        {"Edit26d", "Edit3"},          {"Edit171", "Edit171"},       {"Edit172", "Edit172"},
        {"Edit173", "Edit173"},        {"Edit174", "Edit174"},       {"Edit_e14m", "Edit170"},
        {"Edit_f14m", "Edit170"},      {"Edit_g14m", "Edit170"},     {"Edit_c14m", "Edit170"},
    };
    return pairs;
}

// One starting text and the slot fields that share it. Both hold plain pointers, so they must
// point at string literals or other text that outlives the static table.
struct ConstantDefault {
    const char* value;
    std::vector<const char*> fields;
};

// Slot fields that start from a fixed text. The details, the positions of crease, drill,
// numbering and perforation and the standing-plate date are customer texts of the sheet before:
// a new sheet starts them empty, as it starts every item's tick boxes unticked.
const std::vector<ConstantDefault>& constantDefaults() {
    // No field here also appears in settingsDefaults; one that did would lose its settings text,
    // because this table is written second. "0", "0.0" and "0.00" are separate rows because the
    // text goes into the slot exactly as spelled here.
    static const std::vector<ConstantDefault> table = {
        {"0", {"ComboBox40", "ComboBox42", "ComboBox43", "ComboBox21", "ComboBox44", "ComboBox45", "ComboBox46",
               "ComboBox51", "ComboBox59"}},
        {"1", {"ComboBox64"}},
        {"No", {"ComboBox8", "ComboBox11", "ComboBox12", "ComboBox13", "ComboBox14", "ComboBox15", "ComboBox23",
                "ComboBox24", "ComboBox26", "ComboBox30", "ComboBox55"}},
        {"Single Sided", {"ComboBox5", "ComboBox19"}},
        {"Work and Turn", {"ComboBox29"}},
        {"Double", {"ComboBox50"}},
        {"Color", {"ComboBox56"}},
        {"None", {"ComboBox57"}},
        {"16", {"Edit28"}},
        {"N.A.", {"ComboBox61", "ComboBox65", "ComboBox66", "ComboBox67", "ComboBox68", "ComboBox69",
                  "Combobox16", "Combobox17", "Combobox18", "Edit76", "Edit77", "Combobox36", "Combobox37",
                  "Combobox38", "Combobox39", "Edit78", "Edit79"}},
        {"Please Select...", {"ComboBox70", "ComboBox71"}},
        {"0.00", {"Edit9", "Edit10", "Edit11", "Edit8", "Edit13", "Edit14", "Edit20", "Edit21", "Edit22", "Edit29",
                  "Edit30", "Edit34", "Edit32", "Edit31", "Edit36", "Edit35", "Edit33", "Edit37"}},
        {"0.0", {"Edit15", "Edit16", "Edit17", "Edit18", "Edit38"}},
        {"", {"Edit19", "Edit23", "Edit24", "Edit25", "Edit27", "memo1", "memo2", "memo3", "memo4", "memo5", "memo6",
              "memo7", "Label184", "Label185", "Label186", "Label187", "Label188", "Edit1", "Edit2", "Edit3", "Edit4",
              "Edit5", "Edit6", "Edit7", "Edit12"}},
    };
    return table;
}

// Finds a control by name, or throws std::logic_error naming the form and the control. The cast
// gives null both for a null component and for one that is not a TControl, so one test covers a
// mistyped name and a wrong kind of component.
forms::TControl& controlOf(const forms::TForm& form, const std::string& name) {
    auto* control = dynamic_cast<forms::TControl*>(form.FindComponent(name));
    if (!control) throw std::logic_error(form.Name() + " has no control " + name);
    return *control;
}

constexpr int kDefaultCoverage = 25;
constexpr int kPersonalFlagCount = 9;  // Toggle1 to Toggle9

// The cost rows whose cells a new sheet zeroes: every row but the mark-up (14m) and the copies
// row (20).
const std::vector<std::string>& zeroedCostRows() {
    // Each key is the tail of a cell name, after "Edit_" and the column letter. Adding "14m" here
    // would overwrite the mark-up that settingsDefaults has just copied, since the cost cells are
    // written after it.
    static const std::vector<std::string> keys = {"1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",
                                                  "9",   "10",  "11",  "12",  "13",  "13a", "13b", "13c",
                                                  "13d", "13e", "13g", "13h", "13i", "13j", "14",  "15"};
    return keys;
}

// Starting text of an ink cell by its column, 1 to 15. The test for column 6 must stay ahead of
// the one for 10: columns 5 and 7 to 10 give "N.A.", but 6 gives "10". Columns 11 to 14 give "0.0"
// and 15 gives "14".
std::string inkDefault(int column) {
    if (column <= 4) return "0.00";
    if (column == 6) return "10";
    if (column <= 10) return "N.A.";
    if (column <= 14) return "0.0";
    return "14";
}

// A quote slot uses cost columns e, f and g, any other slot only c, so row 13a becomes Edit_e13a,
// Edit_f13a and Edit_g13a, or just Edit_c13a. Only the radio buttons of the slot's own kind are
// set, one on and its partner off, so that no pair is left with both chosen.
void setCostingDefaults(jobs::ItemSlot& slot, int slotNumber) {
    const bool quote = jobs::isQuoteSlot(slotNumber);
    const std::string columns = quote ? "efg" : "c";
    for (const std::string& key : zeroedCostRows())
        for (char col : columns) slot.setText(std::string("Edit_") + col + key, "0.00");
    if (quote) {
        for (const char* on : {"RadioButton1", "RadioButton3", "RadioButton5"}) slot.setFlag(on, true);
        for (const char* off : {"RadioButton2", "RadioButton4", "RadioButton6"}) slot.setFlag(off, false);
    } else {
        slot.setFlag("RadioButton7", true);
        slot.setFlag("RadioButton8", false);
    }
}

void setSlotDefaults(jobs::ItemSlot& slot, int slotNumber) {
    // The settings controls are read afresh for every slot, so their texts must already be in
    // place when applysettings runs.
    for (const auto& [field, setting] : settingsDefaults())
        slot.setText(field, controlOf(*settingsDetailsForm(), setting).Text());
    for (const ConstantDefault& row : constantDefaults())
        for (const char* field : row.fields) slot.setText(field, row.value);
    // Cells are named row first, from Ink1_1 to Ink12_15; Ink3_6 starts as "10" and Ink3_15 as
    // "14".
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 15; ++c) slot.setText("Ink" + std::to_string(r) + "_" + std::to_string(c), inkDefault(c));
    slot.SpinEdit1 = kDefaultCoverage;
    for (int k = 0; k < kPersonalFlagCount; ++k) slot.Flags[static_cast<std::size_t>(k)] = false;
    setCostingDefaults(slot, slotNumber);
}

// Only the exact report mode text shows the three text-based entries. With any other mode the
// graphic entry is the one left of these four, and its caption drops "(Recommended)".
void applyReportMenus() {
    const bool textReports = startup::settings().reportMode() == "Graphic & Text Based Reports";
    const MainMenus menus = mainMenus();
    menus.CreateUsingGraphicInterfaceRecommended1->setCaption(
        textReports ? "Create Using Graphic Interface (Recommended)" : "Create Using Graphic Interface");
    for (forms::TMenuItem* item : {menus.CreateManually1, menus.CreateUsingWizard1, menus.TextBasedPaperwork1})
        item->setVisible(textReports);
}

// Both states are written out in full, so a label marked as required for an earlier sheet goes
// back to plain when the setting is off.
void applyInvoiceLabel() {
    const bool required = startup::settings().invoiceNumberRequired();
    jobs::SheetView::invoiceLabel().setCaption(required ? "Invoice No *:" : "Invoice No:");
    jobs::SheetView::invoiceLabel().setFontColor(required ? forms::clRed : forms::clWindowText);
}

void applyJobWindowDefaults() {
    for (int line = 1; line <= jobs::kSheetOutworkLines; ++line)
        jobs::SheetView::outworkLine(line).company->setText(startup::settings().defaultOutworkCompany());
    for (const char* name : {"Edit7", "Edit53", "Edit54", "Edit55", "Edit56", "Edit57", "Edit58", "Edit59"})
        jobs::SheetView::control(name).setText("0.00");
    for (int n = 61; n <= 84; ++n) jobs::SheetView::control("Edit" + std::to_string(n)).setText("0.00");
    // The item slots get the same "0" in fields of these names from constantDefaults; this sets
    // the boxes of the window itself.
    for (const char* quantity : {"ComboBox40", "ComboBox42", "ComboBox43", "ComboBox21"})
        costing::RunDetailsView().setText(quantity, "0");
    jobs::SheetView::initiatedBy().setText(startup::settings().defaultUserName());
    // writeTaxNotes is later given the text of this box, so it has to be filled first.
    jobs::SheetView::taxRate().setText(startup::settings().defaultTaxRate());
}

void applyLeavesPerPad() {
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        jobs::ItemSlot& slot = jobs::slotStore().slot(s);
        // ComboBox58 was filled from the settings by setSlotDefaults, so this must run after it. A
        // slot where it reads "N.A." gets "1" instead of the shop's default.
        slot.setText("ComboBox25",
                     slot.text("ComboBox58") != "N.A." ? startup::settings().defaultLeavesPerPad() : std::string("1"));
    }
}

// The last delivery entry of that name sets the cost; a name found nowhere takes the first entry.
// Delivery lists that hold no cost at that position give "0.00" rather than a read past the list.
void applyDeliveryCost() {
    const std::string method = jobs::SheetView::delivery().Text();
    const bool courier = method == "Ship by Courier";
    // Courier delivery greys out the cost box and its label, but the cost is still looked up and
    // written below.
    jobs::SheetView::deliveryCost().setEnabled(!courier);
    jobs::SheetView::deliveryCostLabel().setEnabled(!courier);
    const forms::TStringList& names = startup::settings().delivery().names;
    int found = 0;
    for (int i = 0; i < names.Count(); ++i)
        if (names[i] == method) found = i;
    const forms::TStringList& costs = startup::settings().delivery().cost;
    // With three names and two costs, a match at index 2 fails 2 < 2 and gives "0.00"; so does an
    // empty cost list, where found stays 0.
    jobs::SheetView::deliveryCost().setText(found < costs.Count() ? costs[found] : std::string("0.00"));
}

}  // namespace

void writeTaxNotes(const std::string& rate) {
    // Doubles as the signal for "Not Applicable": it stays empty in that mode alone, and none then
    // empties every note. A mode outside the three returns before any caption is touched.
    std::string lead;
    const TaxSetting tax = settings().taxSetting();
    if (tax == TaxSetting::Including)
        lead = "Please note all prices include ";
    else if (tax == TaxSetting::Excluding)
        lead = "Please note all prices exclude ";
    else if (tax != TaxSetting::NotApplicable)
        return;
    const bool none = lead.empty();
    const std::string longName = startup::settings().taxLongName(), shortName = startup::settings().taxShortName();
    const std::string tail = "% unless otherwise stated";
    // The rate is joined in as text, not parsed. Including tax with names "Sales Tax" and "ST" and
    // rate "10" gives "Please note all prices include Sales Tax (ST) at 10% unless otherwise
    // stated".
    const std::string whole = none ? "" : lead + longName + " (" + shortName + ") at " + rate + tail;
    for (forms::TLabel* label : {settings().taxNote(), costDetailsTaxNote(), &jobs::SheetView::taxNote()})
        label->setCaption(whole);
    const costing::RunDetailsView runDetails;
    // Two windows show the sentence across a pair of labels, broken at different places: here
    // after the bracketed short name, in the job window before it. A change of wording must keep
    // each pair reading as the whole note.
    runDetails.label("Label248").setCaption(none ? "" : lead + longName + " (" + shortName + ")");
    runDetails.label("Label121").setCaption(none ? "" : "at " + rate + tail);
    jobs::SheetView::taxNoteName().setCaption(none ? "" : lead + longName);
    jobs::SheetView::taxNoteRate().setCaption(none ? "" : "(" + shortName + ") at " + rate + tail);
}

void applysettings() {
    applyReportMenus();
    applyInvoiceLabel();
    jobs::SlotStore& store = jobs::slotStore();
    // Marks every slot as holding untouched defaults before the loop fills them.
    store.SlotFreshDefaults.fill(true);
    for (int s = 1; s <= jobs::kSlotCount; ++s) setSlotDefaults(store.slot(s), s);
    applyJobWindowDefaults();
    costing::set_imp();
    // Uses the rate that applyJobWindowDefaults has just put into the job window, not the settings
    // directly.
    writeTaxNotes(jobs::SheetView::taxRate().Text());
    applyLeavesPerPad();
    applyDeliveryCost();
    // Comes last so that the prices are worked out from slots that already hold all their
    // defaults, including the leaves per pad.
    costing::priceAllStoredSlots();
}

}  // namespace startup
