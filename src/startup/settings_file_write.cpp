/*
 * Composes the complete text of settings.dat in memory from the controls of the settings windows,
 * then replaces the file with it. Each value becomes one line, and marker lines close the groups,
 * so the order of the calls is the file format itself. The list sections go first, followed by the
 * groups of single fields, with the media list and the bleeds at the end. Lists are sorted in
 * their controls on the way, so composing also reorders what the windows show. A value that cannot
 * be stored throws SettingsWriteError while the text is being composed, before settingswrite
 * touches a file.
 */
#include "startup/settings_file.h"

#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "startup/settings_file_sections.h"
#include "startup/settings_file_singles.h"
#include "startup/settings_file_view.h"
#include "startup/settings_fill_lists.h"
#include "startup/settings_snapshot.h"
#include "startup/settings_view.h"
#include "startup/web_export.h"

namespace startup {

namespace {

// writeListSection treats these two sections apart: 13 stores a fixed first default, and 25
// converts its third column and closes its defaults with another marker.
constexpr int kSheetsOutSection = 13;
constexpr int kBindingSection = 25;

// The lines of the file as they are composed; nothing reaches the disk until all are there.
class Lines {
public:
    // A value that would break the line count of every later section is refused, naming where
    // it stands; `where` gives that place, and is asked only for a refusal.
    template <class Where>
    void addAt(const std::string& value, const Where& where) {
        // Ctrl-Z is refused along with line breaks because settingswrite itself cuts the old
        // file's text at the first one.
        if (value.find_first_of("\r\n\x1A") != std::string::npos)
            throw SettingsWriteError("The settings cannot be saved: " + where() +
                                     " holds a line break or Ctrl-Z, which the settings file cannot carry.");
        bytes_ += value;
        bytes_ += "\r\n";
    }
    void add(const std::string& value, const std::string& where) {
        addAt(value, [&] { return where; });
    }
    void add(const forms::TControl* control) {
        addAt(control->Text(), [&] { return "the field " + control->Name(); });
    }
    // A line holding just "#" ends a list or a group of values, which is why addItem refuses it as
    // an item's first value.
    void mark() { bytes_ += "#\r\n"; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// A list without a parent control is named by its own name in the error text.
std::string listCaption(const forms::TListBox* names) {
    return names->Parent() ? names->Parent()->Caption() : names->Name();
}

std::string itemPlace(const forms::TListBox* names, int row) {
    return "the item \"" + names->Items()[row] + "\" of the list \"" + listCaption(names) + "\"";
}

// Costs per item are held per item and stored per thousand items.
std::string perThousand(const forms::TListBox* names, int row, const std::string& cost) {
    // A cost of 0.025 per item is stored as the money text of 25. Text that does not parse stops
    // the whole save instead of being stored as zero.
    long double value = 0;
    if (!rtl::TryStrToFloat(cost, value))
        throw SettingsWriteError("The settings cannot be saved: the cost per item \"" + cost + "\" of " +
                                 itemPlace(names, row) + " is not a number.");
    return rtl::MoneyText4(value * 1000);
}

// An item whose first line is empty or "#" would read back as the end of its list.
void addItem(Lines& out, const forms::TListBox* names, int row, const std::vector<std::string>& values) {
    // `values` must hold at least one entry, since front() is read unconditionally. Just the first
    // value is tested here; later ones may be empty or "#".
    if (values.front().empty() || values.front() == "#")
        throw SettingsWriteError(
            "The settings cannot be saved: " + itemPlace(names, row) +
            (values.front().empty() ? " has an empty first value." : " has \"#\" as its first value."));
    for (const std::string& value : values) out.addAt(value, [&] { return itemPlace(names, row); });
}

void writeListSection(Lines& out, const ListSection& s) {
    // The sort comes before any row is read and is given the columns too, because a row's values
    // are gathered by one shared index across the parallel lists. Rows before firstStoredRow are
    // left out of the file.
    sortSettingsList(*s.names, s.columns, s.order, s.firstStoredRow);
    for (int row = s.firstStoredRow; row < s.names->Items().Count(); ++row) {
        std::vector<std::string> values;
        values.reserve(s.stored.size());
        for (const forms::TListBox* column : s.stored) values.push_back(column->Items()[row]);
        // Section 25 therefore needs at least three stored columns, the third being the cost per
        // item.
        if (s.number == kBindingSection) values[2] = perThousand(s.names, row, values[2]);
        addItem(out, s.names, row, values);
    }
    // Written for an empty list as well, so the section still has its end.
    out.mark();
    // Each default gets a closing marker of its own. In section 13 the first one is stored as "1"
    // whatever its control holds; the fixed texts need no place name because they cannot be
    // refused.
    for (std::size_t d = 0; d < s.defaults.size(); ++d) {
        if (s.number == kSheetsOutSection && d == 0)
            out.add("1", "");
        else
            out.add(s.defaults[d]);
        if (s.number == kBindingSection)
            out.add("#2.3.4", "");
        else
            out.mark();
    }
}

void addEach(Lines& out, const std::vector<forms::TControl*>& controls) {
    // No marker is written here; the caller closes the group, often after adding further fields to
    // it.
    for (const forms::TControl* c : controls) out.add(c);
}

void addEachMarked(Lines& out, const std::vector<forms::TControl*>& controls) {
    for (const forms::TControl* c : controls) {
        out.add(c);
        out.mark();
    }
}

// Unset falls out of the switch and is stored as an empty line, so the line count stays the same.
std::string taxModeCode() {
    switch (settings().taxSetting()) {
        case TaxSetting::Including:
            return "1";
        case TaxSetting::Excluding:
            return "2";
        case TaxSetting::NotApplicable:
            return "3";
        case TaxSetting::Unset:
            break;
    }
    return "";
}

void writeReportsAndTax(Lines& out) {
    const SettingsFileControls f = settingsFileControls();
    addEachMarked(out, {f.stockValues.begin(), f.stockValues.end()});
    addEachMarked(out, {f.fontName, f.fontSize});
    const ReportSlotTable& slots = reportSlotTable();
    // Titles and kinds alternate with no marker between or after them, 24 lines in all. The
    // variable types that follow have a marker each, which makes another 24 lines.
    for (int n = 0; n < 12; ++n) {
        out.add(slots.ReportSlotTitle[n], "the title of report " + rtl::IntToStr(n + 1));
        out.add(slots.ReportSlotKind[n], "the kind of report " + rtl::IntToStr(n + 1));
    }
    for (int n = 0; n < 12; ++n) {
        out.add(slots.ReportVariableType[n], "the variable type of report " + rtl::IntToStr(n + 1));
        out.mark();
    }
    out.add(taxModeCode(), "");
    out.mark();
    addEachMarked(out, {f.taxAndDates.begin(), f.taxAndDates.end()});
    addEachMarked(out, variableLengthsFirst());
    addEachMarked(out, {f.measurementSystem, f.coverageAreas[0], f.coverageAreas[1]});
}

void writeShippingToDrill(Lines& out) {
    const SettingsFileControls f = settingsFileControls();
    addEach(out, shippingControls());
    out.mark();
    out.add(f.overseasTax);
    out.mark();
    addEach(out, {f.margins.begin(), f.margins.end()});
    out.mark();
    out.add(f.invoiceNumberRequired);
    out.mark();
    out.add(f.currencyPrefix);
    // The code comes from the job window's label, not from a settings field, and shares one group
    // with the currency prefix.
    out.add(jobCountryCode(), "the country code");
    out.mark();
    out.add(f.machineFolds);
    addEach(out, variableLengthsSecond());
    out.mark();
    out.add(f.drillLift);
    out.mark();
}

void writeImpressionsAndCustom(Lines& out) {
    const SettingsFileControls f = settingsFileControls();
    forms::TListBox* impressions = f.impressionsPerHour;
    // This list has no parallel columns, so the names are sorted alone, by number. An empty row
    // makes addItem refuse the save.
    sortSettingsList(*impressions, {}, SortOrder::Number);
    for (int row = 0; row < impressions->Items().Count(); ++row)
        addItem(out, impressions, row, {impressions->Items()[row]});
    out.mark();

    forms::TListBox* custom = f.customProcesses;
    sortSettingsList(*custom, {f.customSetUp, f.customCostPerItem}, SortOrder::Text);
    for (int row = 0; row < custom->Items().Count(); ++row) {
        // The "N.A." entry stays in the window but is left out of the file. Any other process
        // takes three lines: name, set-up and cost per thousand.
        if (custom->Items()[row] == "N.A.") continue;
        addItem(out, custom, row,
                {custom->Items()[row], f.customSetUp->Items()[row],
                 perThousand(custom, row, f.customCostPerItem->Items()[row])});
    }
    out.mark();
    out.add(f.customDefault);
    out.mark();
}

void writeCompanyAndMedia(Lines& out) {
    const SettingsFileControls f = settingsFileControls();
    addEach(out, companyControls());
    out.mark();
    out.add(f.reportMode);
    out.mark();

    const std::vector<forms::TListBox*> columns = mediaColumns();
    // f.media supplies the sort key, the row count and the name used in errors, while the stored
    // lines come from mediaColumns. Those columns have to be sorted with it to stay on the same
    // rows.
    sortSettingsList(*f.media, columns, SortOrder::Text);
    for (int row = 0; row < f.media->Items().Count(); ++row) {
        std::vector<std::string> values;
        for (const forms::TListBox* column : columns) values.push_back(column->Items()[row]);
        addItem(out, f.media, row, values);
    }
    out.mark();
    out.add(f.mediaDefault);
    out.mark();
    out.add(f.markup);
    out.mark();
    // The bleeds end the file, and no marker follows them.
    addEach(out, {f.bleeds.begin(), f.bleeds.end()});
}

}  // namespace

std::string settingsFileContent() {
    // The sequence of these calls is the sequence of sections in the file; moving one shifts the
    // lines of those after it.
    Lines out;
    for (const ListSection& s : listSections()) writeListSection(out, s);
    writeReportsAndTax(out);
    writeShippingToDrill(out);
    writeImpressionsAndCustom(out);
    writeCompanyAndMedia(out);
    return out.bytes();
}

void settingswrite() {
    // Composed first, so a refused value leaves both settings.dat and settings.bak as they were.
    const std::string content = settingsFileContent();
    const std::string folder = run().DataFolder;
    std::string previous = rtl::readWholeFile(folder + "settings.dat");
    // Text from the first Ctrl-Z on is dropped from the backup. Without one, find gives npos and
    // substr keeps everything.
    previous = previous.substr(0, previous.find('\x1A'));
    // The backup is written before settings.dat is replaced, so the previous settings are already
    // in settings.bak if the second write fails.
    rtl::writeWholeFile(folder + "settings.bak", previous);
    rtl::writeWholeFile(folder + "settings.dat", content);
    setJobInvoiceCaption(startup::settings().invoiceNumberRequired());
    writeSettingsWebExport();
    filedatestamp("settings.dat");
}

}  // namespace startup
