/*
 * Reads the part of settings.dat that follows the list sections: single values, report slots,
 * shipping, impressions, custom processes, company and media. Each reader takes its lines from the
 * shared SettingsLines, and position alone tells what a line means, so every next() and skip() has
 * to match the stored layout. Values go straight into the controls, and a number that cannot be
 * read throws and leaves the earlier ones in place. Lists that other windows offer are filled as
 * soon as their section has been read.
 */
#include "startup/settings_file.h"

#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "startup/settings_file_reader.h"
#include "startup/settings_file_singles.h"
#include "startup/settings_file_view.h"
#include "startup/settings_file_windows.h"
#include "startup/settings_fill_lists.h"
#include "startup/settings_view.h"
#include "startup/unit_captions.h"

#include <vector>

namespace startup {

ReportSlotTable& reportSlotTable() { return run().ReportSlots; }

bool isTextReport(const std::string& kind) { return kind == "#"; }

}  // namespace startup

namespace startup::settings_reading {

namespace {

// A value line followed by a "#" line that is passed over.
void valueThenMark(SettingsLines& in, forms::TControl* control) {
    control->setText(in.next());
    in.skip();
}

// The whole text must be a whole number: "10" passes, while "10.5" or an empty line ends the
// settings read with EConvertError.
int fontSize(const std::string& text) {
    int size = 0;
    if (!rtl::TryStrToInt(text, size))
        throw rtl::EConvertError("The settings file holds a default font size that is not a whole number: '" + text +
                                 "'");
    return size;
}

void readStockAndFont(SettingsLines& in) {
    const SettingsFileControls f = settingsFileControls();
    for (forms::TControl* c : f.stockValues) valueThenMark(in, c);
    const std::string font = in.next();
    in.skip();
    f.fontName->setText(font);
    setReportFontName(font);
    const std::string size = in.next();
    in.skip();
    f.fontSize->setText(size);
    // The size is checked only here, after the font name and the size text are already in their
    // controls, so a bad size leaves both showing.
    setReportFontSize(size, fontSize(size));
}

void readReportSlots(SettingsLines& in) {
    ReportSlotTable& table = reportSlotTable();
    // Titles and kinds come first as twelve pairs with no mark between them, 24 lines; the
    // variable types follow in a run of their own, each with a mark, another 24 lines. Merging the
    // two loops would misread the section.
    for (int n = 1; n <= 12; ++n) {
        table.ReportSlotTitle[n - 1] = in.next();
        table.ReportSlotKind[n - 1] = in.next();
        setReportMenuItems(n, table.ReportSlotTitle[n - 1]);
    }
    for (int n = 1; n <= 12; ++n) {
        table.ReportVariableType[n - 1] = in.next();
        in.skip();
    }
}

// Any text but "1", "2" or "3" leaves the tax buttons as they are.
void readTaxMode(SettingsLines& in) {
    const std::string code = in.next();
    in.skip();
    if (code == "1") settings().checkTaxSetting(TaxSetting::Including);
    if (code == "2") settings().checkTaxSetting(TaxSetting::Excluding);
    if (code == "3") settings().checkTaxSetting(TaxSetting::NotApplicable);
}

void readTaxAndLengths(SettingsLines& in) {
    const SettingsFileControls f = settingsFileControls();
    // One list in file order: the tax and date controls, then the first group of variable lengths,
    // every value with its own mark.
    std::vector<forms::TControl*> controls(f.taxAndDates.begin(), f.taxAndDates.end());
    for (forms::TControl* c : variableLengthsFirst()) controls.push_back(c);
    for (forms::TControl* c : controls) valueThenMark(in, c);
}

void readUnits(SettingsLines& in) {
    const SettingsFileControls f = settingsFileControls();
    valueThenMark(in, f.measurementSystem);
    for (forms::TControl* c : f.coverageAreas) valueThenMark(in, c);
    applyUnitCaptionSet();
}

void readShipping(SettingsLines& in) {
    std::vector<std::string> destinations;
    for (forms::TControl* c : shippingControls()) {
        c->setText(in.next());
        // Only the first ten shipping values are destinations for the job window; the rest go to
        // their controls alone. The text is taken back from the control, so the job list gets what
        // the control holds.
        if (destinations.size() < 10) destinations.push_back(c->Text());
    }
    // A single mark closes the whole run of shipping lines.
    in.skip();
    fillJobDestinations(destinations);
}

void readMarginsAndCountry(SettingsLines& in) {
    const SettingsFileControls f = settingsFileControls();
    valueThenMark(in, f.overseasTax);
    // The margins share one mark after the last of them, unlike the values read through
    // valueThenMark.
    for (forms::TControl* c : f.margins) c->setText(in.next());
    in.skip();
    valueThenMark(in, f.invoiceNumberRequired);
    f.currencyPrefix->setText(in.next());
    // Kept aside until the section's remaining lines are read, then handed to the job window and
    // applied at the end.
    const std::string country = in.next();
    in.skip();
    f.machineFolds->setText(in.next());
    for (forms::TControl* c : variableLengthsSecond()) c->setText(in.next());
    in.skip();
    valueThenMark(in, f.drillLift);
    setJobCountryCode(country);
    applyCountryCode(country);
}

void readImpressions(SettingsLines& in) {
    forms::TStringList& items = settings().impressionsPerHourList();
    items.Clear();
    std::vector<std::string> names;
    // An empty line ends the list as "#" does, so a file that stops early cannot keep this loop
    // running.
    for (std::string line = in.next(); !endsList(line); line = in.next()) {
        items.Add(line);
        names.push_back(line);
    }
    fillChoiceLists(37, names, {});
}

std::string costPerItem(const std::string& stored) {
    long double value = 0;
    if (!rtl::TryStrToFloat(stored, value))
        throw rtl::EConvertError("The settings file holds a custom-process cost that is not a number: '" + stored +
                                 "'");
    // The file holds the cost per thousand items and the control the cost of one: a stored 12.50
    // becomes 0.0125, which is why four decimals are kept.
    return rtl::MoneyText4(value / 1000);
}

void readCustomProcesses(SettingsLines& in) {
    const SettingsFileControls f = settingsFileControls();
    for (forms::TListBox* l : {f.customProcesses, f.customSetUp, f.customCostPerItem}) l->Items().Clear();
    f.customDefault->Items().Clear();
    std::vector<std::string> names;
    // The three columns, the default combo and names grow together, so one index means the same
    // process in all of them.
    auto add = [&](const std::string& name, const std::string& setup, const std::string& cost) {
        f.customProcesses->Items().Add(name);
        f.customSetUp->Items().Add(setup);
        f.customCostPerItem->Items().Add(cost);
        f.customDefault->Items().Add(name);
        names.push_back(name);
    };
    // The "N.A." row is put in by the reader ahead of the stored processes, so the list is never
    // empty and the fallback default below names an existing row.
    add("N.A.", "0.00", "0.0000");
    for (std::string name = in.next(); !endsList(name); name = in.next()) {
        const std::string setup = in.next();
        add(name, setup, costPerItem(in.next()));
    }
    std::string dflt = in.next();
    in.skip();
    if (dflt.empty()) dflt = "N.A.";
    f.customDefault->setText(dflt);
    fillChoiceLists(38, names, {dflt});
}

// values must hold at least one entry for each media column; the reader passes five, in stored
// order. The shown name is built from the first three and the unit system.
void addMedia(const std::vector<std::string>& values, bool metric, std::vector<std::string>& names) {
    const SettingsFileControls f = settingsFileControls();
    const std::vector<forms::TListBox*> columns = mediaColumns();
    for (std::size_t k = 0; k < columns.size(); ++k) columns[k]->Items().Add(values[k]);
    const std::string name = mediaDisplayName(values[0], values[1], values[2], metric);
    f.media->Items().Add(name);
    f.mediaDefault->Items().Add(name);
    names.push_back(name);
}

void readMedia(SettingsLines& in) {
    const SettingsFileControls f = settingsFileControls();
    f.media->Items().Clear();
    for (forms::TListBox* column : mediaColumns()) column->Items().Clear();
    f.mediaDefault->Items().Clear();
    // Relies on readUnits having filled the measurement control earlier in the same read; it
    // decides the display names, the default media and the empty bleed text.
    const bool metric = f.measurementSystem->Text() == "Metric";
    std::vector<std::string> names;
    for (std::string type = in.next(); !endsList(type); type = in.next()) {
        std::vector<std::string> values{type};
        for (int k = 1; k < 5; ++k) values.push_back(in.next());
        addMedia(values, metric, names);
    }
    std::string dflt = in.next();
    // A file without media gets the default set for its unit system, and the last of that set
    // replaces whatever default line was read.
    if (names.empty()) {
        for (const auto& media : defaultMedia(metric)) addMedia(media, metric, names);
        dflt = names.back();
    }
    f.mediaDefault->setText(dflt);
    fillChoiceLists(40, names, {dflt});

    // The mark after the default line, passed over only now; nothing in between reads from the
    // file, so the line count still holds.
    in.skip();
    const std::string markup = in.next();
    in.skip();
    f.markup->setText(markup.empty() ? "0.00" : markup);
    for (forms::TControl* bleed : f.bleeds) {
        const std::string line = in.next();
        // An empty bleed line shows "0" in metric and "0.0" otherwise. The bleed lines have no
        // marks between them.
        bleed->setText(!line.empty() ? line : metric ? "0" : "0.0");
    }
}

void readCompany(SettingsLines& in) {
    for (forms::TControl* c : companyControls()) c->setText(in.next());
    in.skip();
    std::string kind = in.next();
    in.skip();
    if (rtl::Trim(kind).empty()) kind = "Graphic & Text Based Reports";
    startup::settings().setReportMode(kind);
}

}  // namespace

// The calls follow the file's order, with the company details ahead of the media, and cannot be
// rearranged: each reader starts at the line where the one before it stopped.
void readSingleSections(SettingsLines& in) {
    readStockAndFont(in);
    readReportSlots(in);
    readTaxMode(in);
    readTaxAndLengths(in);
    readUnits(in);
    readShipping(in);
    readMarginsAndCountry(in);
    readImpressions(in);
    readCustomProcesses(in);
    readCompany(in);
    readMedia(in);
    setEditionNotice();
}

}  // namespace startup::settings_reading
