/*
 * Prices one cost row over the twelve slots and puts the resulting texts where they belong.
 * runTally resolves the row's cell positions, then hands the slots in turn to priceOneSlot, which
 * picks the road, settles whether results may be kept, has priceSlot call the row's pricing
 * function and passes the texts to writeResult. ItemTexts hides the road from the pricing function
 * by reading either the window's controls or the stored slot under the same field names. The state
 * shared with other code is the slot store, the editor windows and the run flags.
 */
#include "costing/tally_frame.h"

#include "costing/item_cells.h"
#include "costing/item_view.h"
#include "costing/job_totals.h"
#include "costing/stored_totals.h"
#include "costing/tallies.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "rtl/errors.h"
#include "startup/run_flags_view.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace costing {

namespace {

constexpr std::array<char, 3> kQuoteColumns = {'e', 'f', 'g'};

// jobs::SlotTitle of a slot number 1 to 12, built once.
const std::string& slotTitle(int slotNumber) {
    // The number must be 1 to 12, as it is not checked here: slot 1 reads titles[0] and slot 12
    // titles[11].
    static const std::array<std::string, jobs::kSlotCount> titles = [] {
        std::array<std::string, jobs::kSlotCount> t;
        for (int s = 1; s <= jobs::kSlotCount; ++s) t[static_cast<std::size_t>(s - 1)] = jobs::SlotTitle(s);
        return t;
    }();
    return titles[static_cast<std::size_t>(slotNumber - 1)];
}

// The shown flag is tested first, so a caption that still names the slot counts for nothing while
// the flag is clear.
bool runEditorHolds(int slotNumber) {
    return startup::runFlags().RunEditorShown && RunDetailsView().caption() == slotTitle(slotNumber);
}

bool guidedEditorHolds(int slotNumber) {
    return startup::runFlags().GuidedEditorShown && GuidedView().caption() == slotTitle(slotNumber);
}

// Positions of the fields that every walk reads, found once.
struct FrameFields {
    std::array<int, 4> quantity{};  // by run column e, f, g, c
    std::array<int, 4> wastage{};
    int quoteAutomatic = -1;  // the slot flags RadioButton1 and RadioButton7
    int jobAutomatic = -1;
};

// The positions follow the order of CostCells::kColumns, so that CostCells::columnIndex of a
// letter finds its quantity and wastage here, as runColumn relies on.
const FrameFields& frameFields() {
    static const FrameFields fields = [] {
        FrameFields f;
        for (std::size_t i = 0; i < 4; ++i) {
            const char column = CostCells::kColumns[i];
            f.quantity[i] = jobs::ItemSlot::fieldIndex(quantityField(column));
            f.wastage[i] = jobs::ItemSlot::fieldIndex(wastageField(column));
        }
        f.quoteAutomatic = jobs::ItemSlot::flagIndex("RadioButton1");
        f.jobAutomatic = jobs::ItemSlot::flagIndex("RadioButton7");
        return f;
    }();
    return fields;
}

// Where one row writes a slot's results: the live cells by column and the stored fields of the
// same names, resolved once per call; a position of -1 leaves the write to the look-up by name.
struct RowCells {
    int row = -1;                 // among CostCells::kRowKeys
    std::array<int, 4> fields{};  // slot field of each cost column
};

// Resolved before the walk begins, so that the twelve slots share one look-up of the names. The
// fields are indexed like CostCells::kColumns, which lets writeResult use one column index for
// live cells and stored fields.
RowCells rowCells(const CostRowRule& rule) {
    RowCells cells;
    cells.row = CostCells::rowIndex(rule.key);
    for (std::size_t i = 0; i < 4; ++i)
        cells.fields[i] = jobs::ItemSlot::fieldIndex(CostCells::cellName(CostCells::kColumns[i], rule.key));
    return cells;
}

bool runDetailsAutomatic(bool quote) { return RunDetailsView().automaticCostingChecked(quote); }

// A radio counts only together with its own window's flag: with the Run Details radio selected but
// that window not shown, and the guided editor shown with its radio off, the answer is false.
bool eitherEditorAutomatic(bool quote) {
    const bool run = RunDetailsView().automaticCostingChecked(quote);
    const bool guided = GuidedView().automaticCostingChecked(quote);
    return (run && startup::runFlags().RunEditorShown) || (guided && startup::runFlags().GuidedEditorShown);
}

bool liveWriteAllowed(LiveWrite rule, int slotNumber) {
    const bool quote = jobs::isQuoteSlot(slotNumber);
    switch (rule) {
        case LiveWrite::RunDetails:
            return runDetailsAutomatic(quote);
        case LiveWrite::EitherEditor:
            return quote ? eitherEditorAutomatic(true) : runDetailsAutomatic(false);
        case LiveWrite::EitherEditorJobsToo:
            return eitherEditorAutomatic(quote);
        case LiveWrite::InkRows:
            // The condition groups as (slot 1 or a job slot): slots 1 and 7 ask the Run Details
            // window alone, slot 3 asks both editors.
            return slotNumber == 1 || !quote ? runDetailsAutomatic(quote) : eitherEditorAutomatic(true);
    }
    // A rule outside the four cases keeps the result unwritten.
    return false;
}

// The slot's own flag comes first, so a slot with it clear is refused even in mode "g". GOnly and
// GOnlyPricedWhenStored get the same answer here; they differ only in priceOneSlot, which skips
// the pricing for the latter.
bool storedWriteAllowed(StoreRule rule, const std::string& TallyMode, int slotNumber) {
    const jobs::ItemSlot& slot = jobs::slotStore().slot(slotNumber);
    const FrameFields& fields = frameFields();
    const int flag = jobs::isQuoteSlot(slotNumber) ? fields.quoteAutomatic : fields.jobAutomatic;
    const bool automatic = slot.Flags[static_cast<std::size_t>(flag)];
    if (!automatic) return false;
    return rule == StoreRule::AnyMode || TallyMode == "g";
}

struct SlotResult {
    std::vector<char> columns;
    std::vector<std::string> texts;
};

// Every column of the slot is priced before any result is written, so a failing column leaves
// the whole slot as it was.
SlotResult priceSlot(const CostRowRule& row, const ItemTexts& item, const RunPricing& price) {
    // Columns and texts are parallel: writeResult receives them pair by pair, so both must be
    // filled in the same order and to the same length.
    SlotResult result;
    if (!item.isQuote()) {
        result.columns = {'c'};
        result.texts = {price(item, runColumn(item, 'c'))};
        return result;
    }
    result.columns.assign(kQuoteColumns.begin(), kQuoteColumns.end());
    // Pricing once with run e and repeating the text also means that a warning raised by the
    // pricing function comes once for the slot, not three times.
    if (row.oneValue) {
        const std::string text = price(item, runColumn(item, 'e'));
        result.texts.assign(3, text);
        return result;
    }
    for (char column : kQuoteColumns) result.texts.push_back(price(item, runColumn(item, column)));
    return result;
}

void writeResult(const CostRowRule& row, const RowCells& cells, const ItemTexts& item, char column,
                 const std::string& text) {
    // The letter must be a cost column, since the index is used unchecked below; priceSlot hands
    // out only c, e, f and g.
    const int c = CostCells::columnIndex(column);
    if (item.isLive()) {
        const RunDetailsView editor;
        forms::TEdit* cell = cells.row >= 0 ? editor.costCellAt(c, cells.row) : editor.costCell(column, row.key);
        cell->setText(text);
        return;
    }
    jobs::ItemSlot& slot = jobs::slotStore().slot(item.slotNumber());
    const int field = cells.fields[static_cast<std::size_t>(c)];
    if (field >= 0)
        slot.setText(field, text);
    else
        slot.setText(CostCells::cellName(column, row.key), text);
}

void priceOneSlot(const std::string& TallyMode, const CostRowRule& row, const RowCells& cells, const RunPricing& price,
                  int slotNumber) {
    const ItemTexts item =
        takesLiveRoad(TallyMode, slotNumber) ? ItemTexts::live(slotNumber) : ItemTexts::stored(slotNumber);
    // Settled before pricing, because a GOnlyPricedWhenStored row must not touch the inputs of a
    // stored slot it will not write. Under the other store rules, and for the live slot, pricing
    // goes ahead even when nothing will be written, so a text that does not convert still stops
    // the walk there.
    const bool write = resultWritten(TallyMode, row, item);
    if (!write && !item.isLive() && row.store == StoreRule::GOnlyPricedWhenStored) return;
    const SlotResult result = priceSlot(row, item, price);
    if (!write) return;
    for (std::size_t i = 0; i < result.columns.size(); ++i)
        writeResult(row, cells, item, result.columns[i], result.texts[i]);
}

// A walk stopped part-way leaves some slots priced anew and the rest as they were; the job
// window's totals are brought up to what the slots now hold, so that none mixes the two. The
// first error is the one the user is told about: a second one on the way is dropped.
void totalsFromWhatTheSlotsHold() {
    try {
        // An error in estr_ext skips est_tally as well; either way control returns to runTally,
        // which rethrows the conversion error.
        estr_ext();
        est_tally();
    } catch (const std::exception&) {}
}

}  // namespace

ItemTexts ItemTexts::live(int slotNumber) { return ItemTexts(true, slotNumber); }

ItemTexts ItemTexts::stored(int slotNumber) { return ItemTexts(false, slotNumber); }

namespace {

// The last resort of the live reads, when no control was found by position. The
// std::invalid_argument is not an rtl::EConvertError, so it passes runTally's handler without the
// totals being recomputed.
const std::string& liveText(std::string_view field) {
    forms::TControl* control = RunDetailsView().find(field);
    if (!control) throw std::invalid_argument("The Run Details window has no control " + std::string(field));
    return control->Text();
}

}  // namespace

int slotFieldIndex(std::string_view name) { return jobs::ItemSlot::fieldIndex(name); }

const std::string& ItemTexts::operator[](std::string_view field) const {
    return (*this)[SlotField{field, jobs::ItemSlot::fieldIndex(field)}];
}

// A position of -1 falls back to the name on the stored road. On the live road the name is tried
// whenever fieldControl gives no control.
const std::string& ItemTexts::operator[](const SlotField& field) const {
    if (!live_) {
        const jobs::ItemSlot& slot = jobs::slotStore().slot(slotNumber_);
        return field.index >= 0 ? slot.text(field.index) : slot.text(field.name);
    }
    if (forms::TControl* control = RunDetailsView().fieldControl(field.index)) return control->Text();
    return liveText(field.name);
}

const std::string& ItemTexts::text(int fieldIndex) const {
    if (!live_) return jobs::slotStore().slot(slotNumber_).text(fieldIndex);
    if (forms::TControl* control = RunDetailsView().fieldControl(fieldIndex)) return control->Text();
    return liveText(jobs::ItemSlot::fieldNames().at(static_cast<std::size_t>(fieldIndex)));
}

int ItemTexts::coverage() const {
    return live_ ? RunDetailsView().coverage() : jobs::slotStore().slot(slotNumber_).SpinEdit1;
}

bool ItemTexts::isQuote() const { return jobs::isQuoteSlot(slotNumber_); }

const char* quantityField(char column) {
    switch (column) {
        case 'e':
            return "ComboBox40";
        case 'f':
            return "ComboBox42";
        case 'g':
            return "ComboBox43";
        default:
            return "ComboBox21";
    }
}

const char* wastageField(char column) {
    switch (column) {
        case 'e':
            return "Edit26";
        case 'f':
            return "Edit26b";
        case 'g':
            return "Edit26c";
        default:
            return "Edit26d";
    }
}

// The texts are copied into the RunColumn, so they stay as read even if the control or field is
// written later. A letter that is no cost column goes by name and, through the defaults of the two
// field functions, gets the job run's texts.
RunColumn runColumn(const ItemTexts& item, char column) {
    const int c = CostCells::columnIndex(column);
    if (c < 0) return RunColumn{column, item[quantityField(column)], item[wastageField(column)]};
    const FrameFields& fields = frameFields();
    return RunColumn{column, item.text(fields.quantity[static_cast<std::size_t>(c)]),
                     item.text(fields.wastage[static_cast<std::size_t>(c)])};
}

bool resultWritten(const std::string& TallyMode, const CostRowRule& row, const ItemTexts& item) {
    if (item.isLive()) return liveWriteAllowed(row.live, item.slotNumber());
    return storedWriteAllowed(row.store, TallyMode, item.slotNumber());
}

// A slot held only by the guided editor takes the live road too, and its texts then still come
// from the Run Details window's controls. In a mode other than "l" the editors are not asked at
// all.
bool takesLiveRoad(const std::string& TallyMode, int slotNumber) {
    if (TallyMode != "l") return false;
    return runEditorHolds(slotNumber) || guidedEditorHolds(slotNumber);
}

void runTally(const std::string& TallyMode, const CostRowRule& row, const RunPricing& price) {
    const RowCells cells = rowCells(row);
    try {
        // If slot 4 fails, slots 1 to 3 keep what this call wrote, while slot 4 itself and slots 5
        // to 12 stay unchanged.
        for (int slotNumber = 1; slotNumber <= jobs::kSlotCount; ++slotNumber)
            priceOneSlot(TallyMode, row, cells, price, slotNumber);
    } catch (const rtl::EConvertError&) {
        totalsFromWhatTheSlotsHold();
        throw;
    }
    // Outside the try block, so an error raised while totalling does not set off the recomputation
    // above.
    est_tallytot();
}

}  // namespace costing
