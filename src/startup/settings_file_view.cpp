/*
 * Maps the lines of settings.dat and costs.dat to the controls that hold their values. The
 * functions return tables of pointers to controls on the global forms, so values are read and
 * written in place and nothing is cached here. In the line-by-line tables the order of the entries
 * is the order of the lines in the file, which makes moving, adding or dropping an entry a change
 * of file format. The forms a function reaches through must exist before it is called.
 */
#include "startup/settings_file_view.h"

#include "forms/std_controls.h"
#include "startup/costs_file.h"
#include "startup/settings_file_sections.h"
#include "startup/settings_file_singles.h"
#include "startup/settings_view.h"
#include "windows/job/form20.h"
#include "windows/main/form18.h"
#include "windows/main/form64.h"
#include "windows/settings/form12.h"
#include "windows/settings/form27.h"
#include "windows/settings/form28.h"
#include "windows/settings/form37.h"
#include "windows/settings/form4.h"
#include "windows/settings/form46.h"
#include "windows/settings/form7.h"
#include "windows/settings/form9.h"

namespace startup {

namespace {

// Ten destinations by nine bands give the 90 price lines of costsFileControls; shippingControls
// lists ten names and nine thresholds of each kind to match.
constexpr int kShippingDestinations = 10;
constexpr int kShippingBands = 9;

}  // namespace

// The table is built anew on each call, but its pointers lead to the same controls, so a change
// made through one copy is seen through the next.
std::vector<ListSection> listSections() {
    TForm4& f = *Form4;
    using enum SortOrder;
    using enum NameRule;
    // Each row gives number, names, stored columns, parallel columns, defaults, sort order, name
    // rule and first stored row. Stored order can differ from column order: section 4 stores
    // ListBox6a third, after 6b and 6c, and section 5 stores ListBox25b before 25a. The Film rule
    // relies on the latter, as it takes the type from stored[1]. Sections 5, 6, 11 and 14 leave
    // the names list out of the stored columns because rebuiltName composes the name. A column
    // missing from the parallel columns would not move with its names in a sort.
    return {
        {1,
         f.ListBox4,
         {f.ListBox4, f.ListBox4a, f.ListBox4b, f.ListBox4c, f.ListBox4d, f.ListBox4e, f.ListBox4f, f.ListBox4g,
          f.ListBox4h, f.ListBox4i, f.ListBox4j, f.ListBox4k, f.ListBox4l},
         {f.ListBox4a, f.ListBox4b, f.ListBox4c, f.ListBox4d, f.ListBox4e, f.ListBox4f, f.ListBox4g, f.ListBox4h,
          f.ListBox4i, f.ListBox4j, f.ListBox4k, f.ListBox4l},
         {f.ComboBox2},
         Text,
         Stored,
         0},
        {2, f.ListBox3, {f.ListBox3, f.ListBox3a}, {f.ListBox3a}, {f.ComboBox3}, Text, Stored, 0},
        {3, f.ListBox5, {f.ListBox5}, {}, {f.ComboBox4}, Text, Stored, 0},
        {4,
         f.ListBox6,
         {f.ListBox6, f.ListBox6b, f.ListBox6c, f.ListBox6a, f.ListBox6d, f.ListBox6e, f.ListBox6f, f.ListBox6g,
          f.ListBox6h, f.ListBox6i, f.ListBox6j, f.ListBox6k, f.ListBox6l},
         {f.ListBox6a, f.ListBox6b, f.ListBox6c, f.ListBox6d, f.ListBox6e, f.ListBox6f, f.ListBox6g, f.ListBox6h,
          f.ListBox6i, f.ListBox6j, f.ListBox6k, f.ListBox6l},
         {f.ComboBox5},
         Text,
         Stored,
         0},
        {5,
         f.ListBox25,
         {f.ListBox25b, f.ListBox25a, f.ListBox25c},
         {f.ListBox25a, f.ListBox25b, f.ListBox25c},
         {f.ComboBox33},
         Text,
         Film,
         0},
        {6,
         f.ListBox26,
         {f.ListBox26a, f.ListBox26b, f.ListBox26d},
         {f.ListBox26a, f.ListBox26b, f.ListBox26d},
         {f.ComboBox34},
         Text,
         PlateSize,
         0},
        {7, f.ListBox2, {f.ListBox2}, {}, {f.ComboBox6}, Text, Stored, 0},
        {8, f.ListBox7, {f.ListBox7}, {}, {f.ComboBox7}, Text, Stored, 0},
        {9, f.ListBox8, {f.ListBox8}, {}, {f.ComboBox8}, Number, Stored, 0},
        {10, f.ListBox9, {f.ListBox9}, {}, {f.ComboBox9}, Number, Stored, 0},
        {11,
         f.ListBox1,
         {f.ListBox1a, f.ListBox1b, f.ListBox1c, f.ListBox1d, f.ListBox1e},
         {f.ListBox1a, f.ListBox1b, f.ListBox1c, f.ListBox1d, f.ListBox1e},
         {f.ComboBox10},
         Text,
         Stock,
         0},
        {12, f.ListBox10, {f.ListBox10}, {}, {f.ComboBox25}, Text, Stored, 0},
        {13, f.ListBox11, {f.ListBox11}, {}, {f.ComboBox11, f.ComboBox27}, Text, Stored, 0},
        {14,
         f.ListBox12,
         {f.ListBox12a, f.ListBox12b, f.ListBox12c, f.ListBox12d, f.ListBox12e},
         {f.ListBox12a, f.ListBox12b, f.ListBox12c, f.ListBox12d, f.ListBox12e},
         {f.ComboBox12},
         Text,
         Envelope,
         0},
        {15, f.ListBox14, {f.ListBox14}, {}, {f.ComboBox13, f.ComboBox28}, Text, Stored, 0},
        {16, f.ListBox19, {f.ListBox19}, {}, {f.ComboBox16}, Text, Stored, 0},
        {17, f.ListBox18, {f.ListBox18}, {}, {f.ComboBox17, f.ComboBox1, f.ComboBox26}, Text, Stored, 0},
        {18, f.ListBox17, {f.ListBox17}, {}, {f.ComboBox18}, Text, Stored, 0},
        {19, f.ListBox16, {f.ListBox16}, {}, {f.ComboBox19}, Text, Stored, 0},
        {20, f.ListBox20, {f.ListBox20, f.ListBox20a}, {f.ListBox20a}, {f.ComboBox20}, Text, Stored, 1},
        {21, f.ListBox21, {f.ListBox21}, {}, {f.ComboBox21}, Text, Stored, 0},
        {22, f.ListBox22, {f.ListBox22}, {}, {f.ComboBox22}, Text, Stored, 0},
        {23, f.ListBox23, {f.ListBox23}, {}, {f.ComboBox23}, Number, Stored, 0},
        {24,
         f.ListBox27,
         {f.ListBox27, f.ListBox27a, f.ListBox27b, f.ListBox27c, f.ListBox27d},
         {f.ListBox27a, f.ListBox27b, f.ListBox27c, f.ListBox27d},
         {f.ComboBox48},
         Text,
         Stored,
         0},
        {25,
         f.ListBox28,
         {f.ListBox28, f.ListBox28a, f.ListBox28b},
         {f.ListBox28a, f.ListBox28b},
         {f.ComboBox49},
         Text,
         Stored,
         0},
        {26,
         f.ListBox30,
         {f.ListBox30, f.ListBox30a, f.ListBox30b, f.ListBox30c, f.ListBox30d, f.ListBox30e},
         {f.ListBox30a, f.ListBox30b, f.ListBox30c, f.ListBox30d, f.ListBox30e},
         {f.ComboBox51},
         Text,
         Stored,
         0},
        {27, f.ListBox24, {f.ListBox24}, {}, {f.ComboBox24}, Text, Stored, 0},
        {28, f.ListBox13, {f.ListBox13}, {}, {f.ComboBox14}, Text, Stored, 0},
        {29, f.ListBox15, {f.ListBox15}, {}, {f.ComboBox15}, Text, Stored, 0},
    };
}

// 35 lines for 34 controls: Edit10 to Edit33 make 24, Edit20 comes again as the 25th, and Edit34
// to Edit43 make the last ten. When the lines are applied in order, the 25th replaces what the
// 11th put into Edit20, so the repeat has to stay for the later lines to meet their controls.
std::vector<forms::TControl*> variableLengthsFirst() {
    TForm4& f = *Form4;
    return {f.Edit10, f.Edit11, f.Edit12, f.Edit13, f.Edit14, f.Edit15, f.Edit16, f.Edit17, f.Edit18,
            f.Edit19, f.Edit20, f.Edit21, f.Edit22, f.Edit23, f.Edit24, f.Edit25, f.Edit26, f.Edit27,
            f.Edit28, f.Edit29, f.Edit30, f.Edit31, f.Edit32, f.Edit33, f.Edit20, f.Edit34, f.Edit35,
            f.Edit36, f.Edit37, f.Edit38, f.Edit39, f.Edit40, f.Edit41, f.Edit42, f.Edit43};
}

// Sixteen lines, one for each control in number order.
std::vector<forms::TControl*> variableLengthsSecond() {
    TForm4& f = *Form4;
    return {f.Edit142, f.Edit143, f.Edit144, f.Edit145, f.Edit146, f.Edit147, f.Edit148, f.Edit149,
            f.Edit150, f.Edit151, f.Edit152, f.Edit153, f.Edit154, f.Edit155, f.Edit156, f.Edit157};
}

// 39 lines. The label numbers are not continuous: the names are Label102 to 106 and 108 to 112,
// the thresholds Label117 to 125 and 126 to 134. ComboBox35, the shipping method, comes last
// although its number is the lowest of the combos.
std::vector<forms::TControl*> shippingControls() {
    TForm4& f = *Form4;
    return {f.Label102,   f.Label103,   f.Label104,   f.Label105,   f.Label106,   f.Label108,   f.Label109,
            f.Label110,   f.Label111,   f.Label112,   f.Label117,   f.Label118,   f.Label119,   f.Label120,
            f.Label121,   f.Label122,   f.Label123,   f.Label124,   f.Label125,   f.Label126,   f.Label127,
            f.Label128,   f.Label129,   f.Label130,   f.Label131,   f.Label132,   f.Label133,   f.Label134,
            f.ComboBox36, f.ComboBox37, f.ComboBox38, f.ComboBox39, f.ComboBox40, f.ComboBox41, f.ComboBox42,
            f.ComboBox43, f.ComboBox44, f.ComboBox45, f.ComboBox35};
}

// The order is not that of the control numbers: Edit168 stands sixth, between Edit163 and Edit164,
// and Edit159 is absent because it is the drill lift of section 36.
std::vector<forms::TControl*> companyControls() {
    TForm4& f = *Form4;
    return {f.Edit158, f.Edit160, f.Edit161, f.Edit162, f.Edit163, f.Edit168,
            f.Edit164, f.Edit165, f.Edit166, f.Edit167, f.Edit169};
}

// The names list, ListBox32, is not among these columns; mediaDisplayName composes a name from the
// first three values, type, width and length.
std::vector<forms::TListBox*> mediaColumns() {
    TForm4& f = *Form4;
    return {f.ListBox32a, f.ListBox32b, f.ListBox32c, f.ListBox32d, f.ListBox32e};
}

// Gives 118 lines in all: 20 single costs, 90 shipping prices and 8 closing costs.
std::vector<forms::TControl*> costsFileControls() {
    TForm9& f = *Form9;
    std::vector<forms::TControl*> lines = {f.Edit10, f.Edit23, f.Edit13, f.Edit14, f.Edit11, f.Edit12, f.Edit15,
                                           f.Edit20, f.Edit21, f.Edit22, f.Edit26, f.Edit16, f.Edit17, f.Edit1,
                                           f.Edit32, f.Edit4,  f.Edit5,  f.Edit8,  f.Edit9,  f.Edit6};
    // The band runs fastest, so the nine prices of destination 1 come before those of destination
    // 2. Counting from zero, destination 2, band 1 is entry 20 + 9 = 29. Swapping the loops would
    // keep the count but assign the prices to other cells.
    for (int destination = 1; destination <= kShippingDestinations; ++destination)
        for (int band = 1; band <= kShippingBands; ++band)
            lines.push_back(settings().shippingPriceCell(destination, band));
    // Edit19 fills two successive lines, so the two must both be kept for Edit3 and those after it
    // to stay on their own lines.
    for (forms::TControl* c : {f.Edit7, f.Edit18, f.Edit19, f.Edit19, f.Edit3, f.Edit2, f.Edit24, f.Edit28})
        lines.push_back(c);
    return lines;
}

// The initializers are named and must stay in the order of the struct's declaration, as C++
// requires. The inks, their prices and the ink default are the same controls as in section 20 of
// listSections(), so both routes reach the same rows.
SettingsFileControls settingsFileControls() {
    TForm4& f = *Form4;
    return {
        .stockValues = {f.Edit4, f.Edit3, f.Edit5, f.Edit44},
        .fontName = f.ComboBox29,
        .fontSize = f.Edit6,
        .taxAndDates = {f.Edit7, f.Edit8, f.Edit9, f.ComboBox30, f.ComboBox31},
        .measurementSystem = f.ComboBox32,
        .coverageAreas = {f.Edit45, f.Edit46},
        .overseasTax = f.ComboBox46,
        .margins = {f.Edit137, f.Edit138, f.Edit139, f.Edit140},
        .invoiceNumberRequired = f.ComboBox47,
        .currencyPrefix = f.Edit141,
        .machineFolds = f.ComboBox50,
        .drillLift = f.Edit159,
        .impressionsPerHour = f.ListBox29,
        .customProcesses = f.ListBox31,
        .customSetUp = f.ListBox31a,
        .customCostPerItem = f.ListBox31b,
        .customDefault = f.ComboBox52,
        .reportMode = f.ComboBox53,
        .media = f.ListBox32,
        .mediaDefault = f.ComboBox54,
        .markup = f.Edit170,
        .bleeds = {f.Edit171, f.Edit172, f.Edit173, f.Edit174},
        .inks = f.ListBox20,
        .inkPrices = f.ListBox20a,
        .inkDefault = f.ComboBox20,
    };
}

forms::TForm* settingsDetailsForm() { return Form4; }

forms::TComboBox* costDetailsOutworkChoice() { return Form9->ComboBox10; }

// The order within `sizes` matters: fillDialogChoiceLists gives the default to the first entry,
// Form7's combo, and only the names to the other three.
DialogChoiceLists dialogChoiceLists() {
    return {
        .packagingJobTypes = {Form37->ComboBox1, Form37->ComboBox2, Form37->ComboBox3, Form37->ComboBox4,
                              Form37->ComboBox5},
        .searchInitiatedBy = Form64->ComboBox1,
        .sizes = {Form7->ComboBox1, Form27->ComboBox2, Form28->ComboBox2, Form46->ComboBox2},
        .envelopeSize = Form12->ComboBox3,
    };
}

// The cast also gives null when the component of that name is not a label, so callers must test
// the result, as applyCountryCode does.
forms::TLabel* welcomeLabel(const std::string& name) {
    return dynamic_cast<forms::TLabel*>(Form18->FindComponent(name));
}

VatNumberField contactVatNumber() { return {Form20->Label7, Form20->Edit7}; }

}  // namespace startup
