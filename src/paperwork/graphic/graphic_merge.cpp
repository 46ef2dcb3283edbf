/*
 * Types a job's values over the tokens of one rich-text element. A pass hands a variable table to
 * offerRows, which checks through NamesHeld which tokens the text holds, computes those values and
 * lets offerForms write them through replaceEach. re_replace chains the passes: job-level names,
 * then one ticked item's names, then the totals. The routines for a single name or token reach
 * replaceEach without that scan. What the passes share is the element's text and caret; item
 * slots, settings and sheet controls are only read.
 */
#include "paperwork/graphic/graphic_merge.h"

#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "paperwork/graphic/graphic_merge_variables.h"
#include "paperwork/text/merge_values.h"
#include "paperwork/text/token_substitution.h"
#include "startup/main_window_view.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <array>
#include <utility>

namespace paperwork {

const char* const kQuoteVariables = "Use Quote Variables";
const char* const kJobVariables = "Use Job Variables";

namespace {

constexpr std::string_view kColoursLabel = "Total no. of Colors (both sides)/Digital Printer Color Option";
constexpr std::size_t kOptionFill = 5;

// Strips the two-character delimiter from both ends, so "[[QTY_1]]" gives "QTY_1"; a token too
// short to hold both delimiters gives an empty name. The view points into the token, which must
// outlive it.
std::string_view nameOf(const std::string& token) {
    if (token.size() < 4) return {};
    return std::string_view(token).substr(2, token.size() - 4);
}

// The plain and quantity forms write "B & W" for exactly "Black & White".
std::string plainWritten(const std::string& value) { return value == "Black & White" ? "B & W" : value; }

// The option form compares without the blanks around the value.
std::string optionShown(const std::string& value) { return trimmedBlanks(value) == "Black & White" ? "B & W" : value; }

// The search loop of every routine: from the caret at 0, each occurrence of the token, searched
// from the end of the selection, is selected and typed over; the caret stays after the new text.
// The number of occurrences replaced.
int replaceEach(forms::TRichEdit& edit, const std::string& token, const std::string& with) {
    edit.setSelStart(0);
    const int length = static_cast<int>(token.size());
    int replaced = 0;
    for (;;) {
        // Searching from the end of the selection steps over the text just written. A value that
        // contains its own token is therefore not found again, and the loop ends.
        const int at = edit.FindText(token, edit.SelStart() + edit.SelLength(), -1, forms::stMatchCase);
        if (at < 0) return replaced;
        edit.select(at, length);
        edit.setSelText(with);
        ++replaced;
    }
}

// Which of a name's three tokens a routine looks for.
struct Forms {
    // The defaults ask for all three forms, which is what stringreplace10 and stringreplace11 rely
    // on, since they do not scan the element first.
    bool plain = true, option = true, quantity = true;
};

// The three forms of one name. Whether the option token is removed is decided on the value as
// the job holds it: "0.00" means none whatever the separator it is written with.
int offerForms(forms::TRichEdit& edit, const std::string& reportKind, const std::string& description,
               const std::string& name, const std::string& value, bool meansNone, Forms wanted = {}) {
    int replaced = 0;
    if (wanted.plain) replaced += replaceEach(edit, "<<" + name + ">>", plainWritten(value));
    if (wanted.option)
        replaced +=
            replaceEach(edit, "&&" + name + "&&", meansNone ? std::string() : optionText(name, value, description));
    // The quantities are read only for a name that has a quantity token.
    const std::string quantity = "[[" + name + "]]";
    if (!wanted.quantity || edit.FindText(quantity, 0, -1, forms::stMatchCase) < 0) {
        // A quantity search that found nothing would have left the caret at 0, so skipping the
        // search must do the same.
        edit.setSelStart(0);
        return replaced;
    }
    return replaced +
           replaceEach(edit, quantity, quantityCounts(reportKind, name) ? plainWritten(value) : std::string());
}

bool meansNone(const std::string& value) { return isEmptyOptionValue(optionShown(value)); }

// Every text between the delimiters, sorted, without repeats.
std::vector<std::string> namesBetween(std::string_view text, std::string_view open, std::string_view close) {
    std::vector<std::string> names;
    // The search resumes one character further on, not after the closing delimiter, so overlapping
    // candidates are all collected: "[[[x]]" gives "[x" and "x". With "&&" a closing delimiter
    // also counts as an opening one, so the text between two tokens is listed too; a name that is
    // in no table is simply not asked for.
    for (std::size_t at = text.find(open); at != std::string_view::npos; at = text.find(open, at + 1)) {
        const std::size_t start = at + open.size();
        const std::size_t end = text.find(close, start);
        // With no closing delimiter after this point, no later opening one can have a partner
        // either.
        if (end == std::string_view::npos) break;
        names.emplace_back(text.substr(start, end - start));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// The binary search needs the sorted list that namesBetween returns.
bool holdsName(const std::vector<std::string>& names, std::string_view name) {
    return std::binary_search(names.begin(), names.end(), name);
}

// The names the element holds in each form, kept in step with its text; a routine runs only for
// the forms the element holds.
class NamesHeld {
public:
    explicit NamesHeld(forms::TRichEdit& edit) : edit_(edit) { rescan(); }
    Forms formsOf(std::string_view name) const {
        return {holdsName(plain_, name), holdsName(option_, name), holdsName(quantity_, name)};
    }
    // A value may have brought a token in.
    void rescan() {
        const std::string& text = edit_.Text();
        plain_ = namesBetween(text, "<<", ">>");
        option_ = namesBetween(text, "&&", "&&");
        quantity_ = namesBetween(text, "[[", "]]");
    }

private:
    // Not owned: the element must outlive this object.
    forms::TRichEdit& edit_;
    std::vector<std::string> plain_, option_, quantity_;
};

// One pass: the rows in table order, each name's value computed only when the element holds one
// of its tokens. The caret ends at 0, where the last routine of a pass over every name leaves it.
template <class Row, class ValueOf>
void offerRows(forms::TRichEdit& edit, const std::vector<Row>& rows, const std::string& reportKind,
               const std::string& description, ValueOf valueOf) {
    NamesHeld held(edit);
    for (const Row& row : rows) {
        const Forms heldForms = held.formsOf(row.name);
        if (!heldForms.plain && !heldForms.option && !heldForms.quantity) continue;
        const std::optional<std::string> value = valueOf(row);
        // A row may decline to give a value. Its token then stays in the text, where a later row
        // of the same name can still fill it, as the stock rows of the run table do.
        if (!value) continue;
        const std::string name(row.name);
        const std::string written = row.decimal ? decimalConverted(*value, startup::settings().currencyPrefix(),
                                                                   startup::systemDecimalSeparator())
                                                : *value;
        // The text changes only when something was replaced, so only then can the held names be
        // out of date. The none test gets the unconverted value.
        if (offerForms(edit, reportKind, description, name, written, meansNone(*value), heldForms) > 0) held.rescan();
    }
    edit.setSelStart(0);
}

// This compares text, not numbers: an empty quantity or "0.0" is not "0" and so counts as a
// quantity.
bool isQuantityZero(const std::string& quantity) { return quantity == "0"; }

// Some item of the kind has a quantity other than "0" in the field.
bool someQuantity(bool quote, std::string_view field) {
    for (int item = 1; item <= jobs::kItemsPerKind; ++item)
        if (!isQuantityZero(jobs::slotStore().slot(jobs::SlotNumber(quote, item)).text(field))) return true;
    return false;
}

}  // namespace

void replace1(forms::TRichEdit& edit, const std::string& reportKind) {
    // The job table ends with the totals, so this pass offers them too.
    offerRows(edit, graphicJobVariables(), reportKind, std::string(),
              [](const GraphicJobVariable& row) { return row.value(); });
}

void re_replace(forms::TRichEdit& edit, const std::string& reportKind, int copy) {
    replace1(edit, reportKind);
    // Reports of any other kind have no items to merge and keep the job-level result.
    if (reportKind != kQuoteVariables && reportKind != kJobVariables) return;
    const std::optional<int> slot = tickedSlot(reportKind == kQuoteVariables, copy);
    if (!slot) return;
    replaceall(edit, reportKind, std::to_string(jobs::itemNumber(*slot)), jobs::slotStore().slot(*slot));
    // An item's value may itself have brought in a totals token after the first pass offered the
    // totals; this pass picks it up.
    replace222(edit, reportKind);
}

void replaceall(forms::TRichEdit& edit, const std::string& reportKind, const std::string& number,
                const jobs::ItemSlot& item) {
    const RunMergeInput input{number, item};
    const std::string& description = item.text("ComboBox1");
    offerRows(edit, graphicRunVariables(), reportKind, description,
              [&input](const GraphicRunVariable& row) { return row.value(input); });
    // Running after the rows, this reaches only the tokens they left in place, and it writes the
    // bare stock without a label.
    if (isEnvelopeDescription(description))
        StringReplace7(edit, description, "&&Stock/Envelope_Stock&&", item.text("ComboBox28"), "e");
    // This token is spelt with blanks while the table's name has underscores, so no row matches
    // it. It becomes the bare media text.
    if (isWideFormatItem(item))
        StringReplace7(edit, description, "&&Wide Format Media&&", item.text("ComboBox70"), "w");
    edit.setSelStart(0);
}

void replace222(forms::TRichEdit& edit, const std::string& reportKind) {
    offerRows(edit, graphicTotalsVariables(), reportKind, std::string(),
              [](const GraphicJobVariable& row) { return row.value(); });
}

void stringreplace10(forms::TRichEdit& edit, const std::string& reportKind, const std::string& description,
                     const std::string& name, const std::string& value) {
    // An empty name would make the search look for bare pairs of delimiters.
    if (name.empty()) return;
    offerForms(edit, reportKind, description, name, value, meansNone(value));
}

void stringreplace11(forms::TRichEdit& edit, const std::string& reportKind, const std::string& description,
                     const std::string& name, const std::string& value) {
    if (name.empty()) return;
    const std::string written =
        decimalConverted(value, startup::settings().currencyPrefix(), startup::systemDecimalSeparator());
    offerForms(edit, reportKind, description, name, written, meansNone(value));
}

void StringReplace3(forms::TRichEdit& edit, const std::string& token, const std::string& value) {
    replaceEach(edit, token, plainWritten(value));
}

void StringReplace5(forms::TRichEdit& edit, const std::string& description, const std::string& value,
                    const std::string& token) {
    replaceEach(edit, token, meansNone(value) ? std::string() : optionText(nameOf(token), value, description));
}

void StringReplace7(forms::TRichEdit& edit, const std::string&, const std::string& token, const std::string& value,
                    const std::string&) {
    // The test keeps the caret where it is when the token is absent; replaceEach would move it to
    // 0 first.
    if (edit.FindText(token, 0, -1, forms::stMatchCase) >= 0) StringReplace3(edit, token, value);
}

void StringReplace8(forms::TRichEdit& edit, const std::string& reportKind, const std::string& token,
                    const std::string& value) {
    replaceEach(edit, token, quantityCounts(reportKind, nameOf(token)) ? plainWritten(value) : std::string());
}

std::string decimalConverted(const std::string& value, const std::string& currencyPrefix,
                             const std::string& separator) {
    if (separator == ".") return value;
    // For "Rs.1234.50" with the prefix "Rs." the search starts at 3 and finds the point at 7,
    // passing over the one in the prefix. A value without the prefix is searched from its start.
    const std::size_t from = value.starts_with(currencyPrefix) ? currencyPrefix.size() : 0;
    const std::size_t point = value.find('.', from);
    if (point == std::string::npos) return value;
    std::string converted = value;
    converted.replace(point, 1, separator);
    return converted;
}

std::string optionText(std::string_view name, const std::string& value, const std::string& description) {
    const std::string shown = optionShown(value);
    std::string label = OptionLabel(name);
    // One variable covers two meanings, so the value picks the label: a colour count gets the
    // colours label, any other value the printer option label.
    if (trimmedBlanks(label) == kColoursLabel)
        label = isColourCount(shown) ? "Total no. of Colors (both sides)" : "Printer Color Option";
    label = inkShortened(label);
    // This comes after the other label steps, so for a docket book it overrides whatever they
    // produced.
    if (name == "Stock/Envelope_Stock" && isDocketDescription(description)) label = "Docket Book CB Stock";
    const std::string suffix = name == "Total_Prepress_Time" ? " hrs" : "";
    return label + ": " + shown + suffix + std::string(kOptionFill, ' ');
}

bool quantityCounts(const std::string& reportKind, std::string_view name) {
    // Outside quote reports the name plays no part: one job item with a quantity lets every name
    // count.
    if (reportKind != kQuoteVariables) return someQuantity(false, "ComboBox21");
    static constexpr std::array<std::string_view, 3> kRunQuantity = {"ComboBox40", "ComboBox42", "ComboBox43"};
    static constexpr std::array<std::string_view, 3> kRunMark = {"_1", "_2", "_3"};
    // The two arrays are read in step, so their order must agree: "QTY_2" looks at ComboBox42 of
    // the quote items. A name with several marks, such as "Ink_2_-_Side_1", needs a quantity in
    // just one of those runs, and a name without a mark never counts in a quote report.
    for (std::size_t run = 0; run < kRunQuantity.size(); ++run)
        if (name.find(kRunMark[run]) != std::string_view::npos && someQuantity(true, kRunQuantity[run])) return true;
    return false;
}

std::optional<int> tickedSlot(bool quoteReport, int copy) {
    int ticked = 0;
    for (int item = 1; item <= jobs::kItemsPerKind; ++item) {
        const int slot = jobs::SlotNumber(quoteReport, item);
        // The counter moves only for ticked items, because the right side of the && is skipped for
        // the others. With items 2 and 5 ticked, copy 2 gives item 5's slot and copy 3 gives none.
        if (jobs::SheetView::item(slot).includeBox->Checked() && ++ticked == copy) return slot;
    }
    return std::nullopt;
}

std::vector<std::string> delimitedNames(std::string_view text) {
    std::vector<std::string> names;
    for (const auto& [open, close] : {std::pair{"<<", ">>"}, std::pair{"&&", "&&"}, std::pair{"[[", "]]"}}) {
        const std::vector<std::string> form = namesBetween(text, open, close);
        names.insert(names.end(), form.begin(), form.end());
    }
    // Each form's list is sorted by itself, but joined they are not, and a name used in two forms
    // appears twice until this step.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace paperwork
