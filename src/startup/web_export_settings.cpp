/*
 * Turns the controls of the Settings Details window into the PHP lines of the settings export. A
 * table of list blocks drives the first part, and a row of small writers adds the single fields in
 * a fixed order. All of them append to one php::Lines, so the order of calls is the order of the
 * file. Controls are found by name at each write, and a misspelt name throws before the old file
 * is touched.
 */
#include "startup/web_export.h"

#include "forms/form.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "rtl/numbers.h"
#include "startup/settings_file.h"
#include "startup/settings_file_view.h"
#include "startup/web_export_php.h"

#include <string>
#include <vector>

namespace startup {

namespace {

using php::Kind;
constexpr Kind T = Kind::Text;
constexpr Kind N = Kind::Number;

// The list name serves twice: it finds the list box and, through entry, names the PHP array.
struct Column {
    const char* list;
    Kind kind;
    // The binding cost per item is held per item and exported per 1000 items, four decimals.
    bool perThousand = false;
};

// A combo box whose current text is written as a single value after the list's items.
struct Default {
    const char* combo;
    Kind kind;
};

// One settings list: its arrays are declared in `declared` order (the element order when empty),
// then each item gives one element line per column; the first column is the name list.
struct ListBlock {
    // Must not be empty, because the first column sets the number of items for the whole block.
    std::vector<Column> elements;
    std::vector<Default> defaults;
    // When given, it should name the same lists as the elements, since it replaces their
    // declarations and does not add to them.
    std::vector<const char*> declared = {};
    // Governs only the "#" after the items; each default is followed by its own "#" in any case.
    bool separator = true;
    // The packaging block writes "[]= ".
    bool tight = false;
};

forms::TControl* control(const std::string& name) { return namedControl<forms::TControl>(settingsDetailsForm(), name); }

std::string entry(const std::string& name) { return php::entryName(*control(name)); }

// A column shorter than the name list gives an empty text for the absent rows. That keeps the PHP
// arrays equally long, so one index addresses the same item in each of them. For a per-thousand
// column a held 0.0125 is exported as 12.5 with four decimals.
std::string elementValue(const Column& column, int i) {
    const forms::TStringList& items = namedControl<forms::TListBox>(settingsDetailsForm(), column.list)->Items();
    const std::string value = i < items.Count() ? items[i] : std::string();
    return column.perThousand ? rtl::MoneyText4(rtl::StrToFloat(value) * 1000) : value;
}

// Items are written row by row, not column by column. For ListBox3 and ListBox3a with two items
// this gives two declarations, then name, value, name, value, then "#", then the text of ComboBox3
// and a last "#": nine lines in all.
void writeBlock(php::Lines& out, const ListBlock& block) {
    if (block.declared.empty())
        for (const Column& c : block.elements) out.declaration(entry(c.list));
    else
        for (const char* name : block.declared) out.declaration(entry(name));
    // Rows that another column has beyond this count are not exported.
    const int items =
        namedControl<forms::TListBox>(settingsDetailsForm(), block.elements.front().list)->Items().Count();
    for (int i = 0; i < items; ++i)
        for (const Column& c : block.elements) out.element(entry(c.list), elementValue(c, i), c.kind, block.tight);
    if (block.separator) out.separator();
    for (const Default& d : block.defaults) {
        out.scalar(entry(d.combo), control(d.combo)->Text(), d.kind);
        out.separator();
    }
}

// Both ends are included: "Edit", 137, 140 gives Edit137 to Edit140. A first number above the last
// gives no names.
std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back(prefix + std::to_string(n));
    return names;
}

// One kind holds for the whole call, so a run of fields that mixes texts and numbers is split into
// several calls. Without separatorEach the caller writes the "#" that closes the group.
void scalars(php::Lines& out, const std::vector<std::string>& names, Kind kind, bool separatorEach) {
    for (const std::string& name : names) {
        out.scalar(entry(name), control(name)->Text(), kind);
        if (separatorEach) out.separator();
    }
}

// Rows 2 to 31 of the file: the settings lists in the order of settings.dat, the lamination rolls
// twice (first every column as text, then the measures as numbers).
const std::vector<ListBlock>& listBlocks() {
    // The table holds names only and is built once; the values are read from the controls at every
    // write. ListBox30 and its columns appear in two blocks, and the second block's declarations
    // empty the arrays in PHP again, so a page that includes the file ends up with the numeric
    // form. Where a block has a third list, its arrays are declared in another order than its
    // elements are written, as with ListBox6, whose elements run b, c, a.
    static const std::vector<ListBlock> blocks = {
        {{{"ListBox4", T}, {"ListBox4a", N}, {"ListBox4b", T}, {"ListBox4c", N}, {"ListBox4d", T}, {"ListBox4e", N},
          {"ListBox4f", T}, {"ListBox4g", N}, {"ListBox4h", T}, {"ListBox4i", N}, {"ListBox4j", T}, {"ListBox4k", N},
          {"ListBox4l", N}},
         {{"ComboBox2", T}}, {}, true, true},
        {{{"ListBox3", T}, {"ListBox3a", N}}, {{"ComboBox3", T}}},
        {{{"ListBox5", T}}, {{"ComboBox4", T}}},
        {{{"ListBox6", T}, {"ListBox6b", N}, {"ListBox6c", N}, {"ListBox6a", N}, {"ListBox6d", T}, {"ListBox6e", T},
          {"ListBox6f", T}, {"ListBox6g", T}, {"ListBox6h", N}, {"ListBox6i", T}, {"ListBox6j", T}, {"ListBox6k", N},
          {"ListBox6l", N}},
         {{"ComboBox5", T}},
         {"ListBox6", "ListBox6a", "ListBox6b", "ListBox6c", "ListBox6d", "ListBox6e", "ListBox6f", "ListBox6g",
          "ListBox6h", "ListBox6i", "ListBox6j", "ListBox6k", "ListBox6l"}},
        {{{"ListBox25", T}, {"ListBox25b", T}, {"ListBox25a", T}, {"ListBox25c", N}},
         {{"ComboBox33", T}},
         {"ListBox25", "ListBox25a", "ListBox25b", "ListBox25c"}},
        {{{"ListBox26", T}, {"ListBox26a", T}, {"ListBox26b", N}, {"ListBox26d", T}}, {{"ComboBox34", T}}},
        {{{"ListBox2", T}}, {{"ComboBox6", T}}},
        {{{"ListBox7", T}}, {{"ComboBox7", T}}},
        {{{"ListBox8", N}}, {{"ComboBox8", N}}},
        {{{"ListBox9", N}}, {{"ComboBox9", N}}},
        {{{"ListBox1", T}, {"ListBox1a", T}, {"ListBox1b", N}, {"ListBox1c", T}, {"ListBox1d", N}, {"ListBox1e", N}},
         {{"ComboBox10", T}}},
        {{{"ListBox10", T}}, {{"ComboBox25", T}}},
        {{{"ListBox11", N}}, {{"ComboBox11", N}, {"ComboBox27", N}}},
        {{{"ListBox12", T}, {"ListBox12a", T}, {"ListBox12b", N}, {"ListBox12c", T}, {"ListBox12d", T},
          {"ListBox12e", N}},
         {{"ComboBox12", T}}},
        {{{"ListBox14", T}}, {{"ComboBox13", T}, {"ComboBox28", T}}},
        {{{"ListBox19", T}}, {{"ComboBox16", T}}},
        {{{"ListBox18", T}}, {{"ComboBox17", T}, {"ComboBox1", T}, {"ComboBox26", T}}},
        {{{"ListBox17", T}}, {{"ComboBox18", T}}},
        {{{"ListBox16", T}}, {{"ComboBox19", T}}},
        {{{"ListBox20", T}, {"ListBox20a", N}}, {{"ComboBox20", T}}},
        {{{"ListBox21", T}}, {{"ComboBox21", T}}},
        {{{"ListBox30", T}, {"ListBox30a", T}, {"ListBox30b", T}, {"ListBox30c", T}, {"ListBox30d", T},
          {"ListBox30e", T}},
         {{"ComboBox51", T}}},
        {{{"ListBox22", T}}, {{"ComboBox22", T}}},
        {{{"ListBox23", N}}, {{"ComboBox23", N}}},
        {{{"ListBox27", T}, {"ListBox27a", T}, {"ListBox27b", N}, {"ListBox27c", T}, {"ListBox27d", T}},
         {{"ComboBox48", T}}},
        {{{"ListBox28", T}, {"ListBox28a", N}, {"ListBox28b", N, true}}, {{"ComboBox49", T}}},
        {{{"ListBox30", T}, {"ListBox30a", N}, {"ListBox30b", N}, {"ListBox30c", N}, {"ListBox30d", N},
          {"ListBox30e", T}},
         {{"ComboBox51", T}}},
        {{{"ListBox24", T}}, {{"ComboBox24", T}}},
        {{{"ListBox13", T}}, {{"ComboBox14", T}}},
        {{{"ListBox15", T}}, {{"ComboBox15", T}}},
    };
    return blocks;
}

// "1" for costs including tax, "2" excluding, "3" not applicable, the last selected one winning;
// with none selected the mode is unknown and is written as an empty text.
std::string taxMode() {
    std::string mode;
    if (namedControl<forms::TRadioButton>(settingsDetailsForm(), "RadioButton1")->Checked()) mode = "1";
    if (namedControl<forms::TRadioButton>(settingsDetailsForm(), "RadioButton2")->Checked()) mode = "2";
    if (namedControl<forms::TRadioButton>(settingsDetailsForm(), "RadioButton3")->Checked()) mode = "3";
    return mode;
}

// Edit6 needs a call of its own because it is a number again after three texts.
void writeSingleSettings(php::Lines& out) {
    scalars(out, {"Edit4", "Edit3"}, N, true);
    scalars(out, {"Edit5", "Edit44", "ComboBox29"}, T, true);
    scalars(out, {"Edit6"}, N, true);
}

void writeReportSlots(php::Lines& out) {
    const ReportSlotTable& slots = reportSlotTable();
    // Titles and kinds share the "repp" prefix, with the kind 50 numbers above its title: the
    // first slot gives repp1 and repp51. The two ranges stay apart only up to 50 slots, as a 51st
    // title would take the name of the first kind. The kinds are indexed by the title count, so
    // that list must be at least as long.
    for (std::size_t i = 0; i < slots.ReportSlotTitle.size(); ++i) {
        out.scalar("repp" + std::to_string(i + 1), slots.ReportSlotTitle[i], T);
        out.scalar("repp" + std::to_string(i + 51), slots.ReportSlotKind[i], T);
    }
    // Unlike the slots above, each of these entries is followed by its own "#".
    for (std::size_t i = 0; i < slots.ReportVariableType.size(); ++i) {
        out.scalar("reg" + std::to_string(i + 1), slots.ReportVariableType[i], T);
        out.separator();
    }
}

void writeTaxAndLengths(php::Lines& out) {
    // Three radio buttons become one entry under the first one's name, which is why the name is
    // spelled out and not built by entry.
    out.scalar("form4_radiobutton1", taxMode(), N);
    out.separator();
    scalars(out, {"Edit7", "Edit8"}, T, true);
    scalars(out, {"Edit9"}, N, true);
    scalars(out, {"ComboBox30", "ComboBox31"}, T, true);
    scalars(out, numbered("Edit", 10, 33), N, true);
    // The range above has already written Edit20; the repeat assigns the same text, so it affects
    // the sequence of lines and not the value PHP sees.
    scalars(out, {"Edit20"}, N, true);
    scalars(out, numbered("Edit", 34, 43), N, true);
    scalars(out, {"ComboBox32"}, T, true);
    scalars(out, {"Edit45", "Edit46"}, N, true);
}

// Collects 39 names first (28 labels, then 11 combo boxes) so that they form one group with a
// single "#" at its end. The label numbers have gaps: 107 and 113 to 116 are not part of the
// export.
void writeShipping(php::Lines& out) {
    std::vector<std::string> names = numbered("Label", 102, 106);
    for (const auto& group : {numbered("Label", 108, 112), numbered("Label", 117, 134), numbered("ComboBox", 36, 45)})
        names.insert(names.end(), group.begin(), group.end());
    names.push_back("ComboBox35");
    scalars(out, names, T, false);
    out.separator();
}

void writeMarginsAndCompany(php::Lines& out) {
    scalars(out, {"ComboBox46"}, T, true);
    scalars(out, numbered("Edit", 137, 140), N, false);
    out.separator();
    scalars(out, {"ComboBox47"}, T, true);
    scalars(out, {"Edit141"}, T, false);
    // This caption belongs to another window, so neither entry nor scalars, which search the
    // Settings Details window, can write it.
    out.scalar("form1_label7", jobs::SheetView::countryCode().Caption(), T);
    out.separator();
    scalars(out, {"ComboBox50"}, N, false);
    scalars(out, numbered("Edit", 142, 157), N, false);
    out.separator();
    scalars(out, {"Edit159"}, N, true);
    // With no defaults and the separator off, the list runs straight on into the texts below.
    writeBlock(out, {{{"ListBox29", N}}, {}, {}, false});
    // Edit168 stands between Edit163 and Edit164, so numbered cannot produce this run. No "#"
    // follows, because finish adds the closing "?>" next.
    scalars(out,
            {"Edit158", "Edit160", "Edit161", "Edit162", "Edit163", "Edit168", "Edit164", "Edit165", "Edit166",
             "Edit167", "Edit169"},
            T, false);
}

}  // namespace

std::vector<std::string> settingsWebExportLines() {
    php::Lines out;
    for (const ListBlock& block : listBlocks()) writeBlock(out, block);
    writeSingleSettings(out);
    writeReportSlots(out);
    writeTaxAndLengths(out);
    writeShipping(out);
    writeMarginsAndCompany(out);
    return out.finish();
}

// The lines are an argument, so they are complete before the file is rewritten.
void writeSettingsWebExport() { php::writeExportFile("wexo_settings.php", settingsWebExportLines()); }

}  // namespace startup
