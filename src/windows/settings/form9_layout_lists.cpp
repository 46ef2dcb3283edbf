/*
 * Places the costed settings lists on the pages of the window from tables, one row per list.
 * buildCostLists runs the two table methods, and each hands its rows to buildList, which creates
 * the group, grid, buttons and default combo and stores them in the form through member pointers.
 * The pages must exist beforehand. The grids start with their titles and no item data, and the
 * lamination group is enlarged afterwards for two single costs.
 */
#include "windows/settings/form9.h"

#include "forms/com_controls.h"
#include "forms/grids.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

#include <string>
#include <vector>

namespace {

struct ButtonSpec {
    forms::TButton* TForm9::*member;
    const char* name;
    const char* caption;
};

// One costed settings list: its group box on a page, the grid with its design columns, the add,
// edit and delete buttons under the grid and the "Default:" combo under those.
struct CostListLayout {
    // Read when buildList runs, so buildPages must already have created the page.
    forms::TTabSheet* TForm9::*page;
    forms::TGroupBox* TForm9::*groupMember;  // nullptr where nothing outside the window names it
    const char* groupName;
    const char* groupCaption;
    // Pixels relative to the page. The group's height is not given, since groupHeight derives it
    // from gridHeight.
    int left, top, width, gridHeight;
    forms::TStringGrid* TForm9::*grid;
    const char* gridName;
    // The number of widths sets the column count, and headers is indexed by the same loop, so it
    // needs at least as many entries.
    std::vector<int> colWidths;
    std::vector<const char*> headers;
    // Rows at creation, title row included: 1 is a grid with titles only, 2 adds one row under
    // them.
    int designRows;
    ButtonSpec add, edit, remove;
    forms::TComboBox* TForm9::*combo;
    const char* comboName;
};

constexpr int kGridTop = 18;
constexpr int kButtonGap = 6;
constexpr int kButtonWidth = 190;
constexpr int kRowHeight = 18;

// Height of a list group: the grid, the button row, the default row and the bottom margin.
int groupHeight(int gridHeight) {
    using forms::layout::Builder;
    // The terms follow the vertical steps in buildList and must change with them. A 100 pixel grid
    // gives 18 + 100 + 6 + 4 + 8 = 136, plus one button height and one field height.
    return kGridTop + gridHeight + kButtonGap + Builder::kButtonHeight + 4 + Builder::kFieldHeight + 8;
}

}  // namespace

// Has to run before wireCostDetails, which sets handlers on the buttons, the default combos, Edit2
// and Edit3 made here.
void TForm9::buildCostLists() {
    buildStockLists();
    buildOtherLists();
}

namespace {

// Works from top to bottom inside the group: each vertical position is computed from the one
// before, so a change to gridHeight moves the buttons and the combo along with the group's lower
// edge.
void buildList(TForm9* form, const forms::layout::Builder& ui, const CostListLayout& s) {
    auto* box = ui.group(form->*s.page, s.groupName, s.groupCaption, s.left, s.top, s.width, groupHeight(s.gridHeight));
    // Without a member the group can still be found by its component name, as buildOtherLists does
    // for LaminationGroup.
    if (s.groupMember) form->*s.groupMember = box;

    auto* grid = ui.place<forms::TStringGrid>(box, s.gridName, 8, kGridTop, s.width - 16, s.gridHeight);
    grid->setColCount(static_cast<int>(s.colWidths.size()));
    grid->setRowCount(s.designRows);
    grid->setFixedCols(0);
    // A grid needs at least one row that is not fixed, so a grid with its title row alone cannot
    // have that row fixed.
    if (s.designRows == 1) grid->setFixedRows(0);
    grid->setDefaultRowHeight(kRowHeight);
    // goRowSelect selects whole rows, which suits item_delete::fromCosts, where the top of the
    // selection identifies the item.
    grid->setOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine | forms::goHorzLine |
                     forms::goColSizing | forms::goRowSelect);
    for (int c = 0; c < static_cast<int>(s.colWidths.size()); ++c) {
        grid->setColWidths(c, s.colWidths[c]);
        grid->setCells(c, 0, s.headers[c]);
    }
    form->*s.grid = grid;

    const int buttonTop = kGridTop + s.gridHeight + kButtonGap;
    int left = 8;
    // Add, edit and delete land at 8, 204 and 400, and the last ends at 590, inside the 660 pixel
    // groups. The order in this list is the order on screen.
    for (const ButtonSpec& b : {s.add, s.edit, s.remove}) {
        form->*b.member = ui.button(box, b.name, b.caption, left, buttonTop, kButtonWidth);
        left += kButtonWidth + kButtonGap;
    }

    const int defaultTop = buttonTop + forms::layout::Builder::kButtonHeight + 4;
    ui.label(box, std::string(s.comboName) + "Caption", "Default:", 8, defaultTop + 4, 44);
    form->*s.combo = ui.combo(box, s.comboName, 60, defaultTop, 320);
}

}  // namespace

void TForm9::buildStockLists() {
    // The three TabSheet3 groups start at 2, 152 and 302, 150 pixels apart. Each 58 pixel grid
    // makes a group of 94 pixels plus a button and a field height, so a taller grid means moving
    // the groups under it.
    const CostListLayout lists[] = {
        {&TForm9::TabSheet1, nullptr, "FilmGroup", "Edit Film Details:", 8, 8, 660, 300, &TForm9::StringGrid4,
         "StringGrid4", {165, 128, 102}, {"Film Type", "Size", "Cost"}, 1,
         {&TForm9::Button16, "Button16", "Add Film..."}, {&TForm9::Button17, "Button17", "Edit Film..."},
         {&TForm9::Button18, "Button18", "Delete Film"}, &TForm9::ComboBox2, "ComboBox2"},
        {&TForm9::TabSheet2, nullptr, "PlateSizeGroup", "Edit Plate Size Details:", 8, 8, 660, 220,
         &TForm9::StringGrid5, "StringGrid5", {165, 69, 117}, {"Size", "Cost", "CTP (Computer to Plate)"}, 1,
         {&TForm9::Button19, "Button19", "Add Plate..."}, {&TForm9::Button20, "Button20", "Edit Plate..."},
         {&TForm9::Button21, "Button21", "Delete Plate"}, &TForm9::ComboBox1, "ComboBox1"},
        {&TForm9::TabSheet3, nullptr, "StockGroup", "Edit Stock Details:", 8, 2, 660, 58, &TForm9::StringGrid2,
         "StringGrid2", {256, 88, 98, 89}, {"Description", "Cost per 1000", "Size", "Impressions p/h"}, 1,
         {&TForm9::Button13, "Button13", "Add Stock Item..."}, {&TForm9::Button14, "Button14", "Edit Stock Item..."},
         {&TForm9::Button15, "Button15", "Delete Stock Item"}, &TForm9::ComboBox5, "ComboBox5"},
        {&TForm9::TabSheet3, nullptr, "EnvelopeGroup", "Edit Envelope Details:", 8, 152, 660, 58,
         &TForm9::StringGrid3, "StringGrid3", {183, 98, 88, 81, 80},
         {"Description", "Cost per 1000", "Size", "Window Option", "Impressions p/h"}, 1,
         {&TForm9::Button10, "Button10", "Add Envelope..."}, {&TForm9::Button11, "Button11", "Edit Envelope..."},
         {&TForm9::Button12, "Button12", "Delete Envelope"}, &TForm9::ComboBox6, "ComboBox6"},
        {&TForm9::TabSheet3, &TForm9::GroupBox17, "GroupBox17", "Edit Wide Format Printing Media Details:", 8, 302,
         660, 58, &TForm9::StringGrid13, "StringGrid13", {183, 98, 88, 81, 80},
         {"Media Type", "Roll Width", "Roll Length", "Cost of Roll", "Density"}, 1,
         {&TForm9::Button1, "Button1", "Add Stock Item..."}, {&TForm9::Button2, "Button2", "Edit Stock Item..."},
         {&TForm9::Button3, "Button3", "Delete Stock Item"}, &TForm9::ComboBox13, "ComboBox13"},
    };
    for (const CostListLayout& s : lists) buildList(this, ui_, s);
}

void TForm9::buildOtherLists() {
    // Some tops leave room for controls of the other build methods: 206 and 210 lie under the
    // small groups of TabSheet4 and TabSheet5, and 68 lies under the two mixing costs. The ink
    // grid alone starts with two rows.
    const CostListLayout lists[] = {
        {&TForm9::TabSheet4, nullptr, "CustomProcessGroup", "Edit Custom Processes:", 8, 206, 660, 150,
         &TForm9::StringGrid12, "StringGrid12", {344, 88, 98}, {"Custom Process", "Setup Cost", "Cost per Unit"}, 1,
         {&TForm9::Button40, "Button40", "Add Custom Process..."},
         {&TForm9::Button41, "Button41", "Edit Custom Process..."},
         {&TForm9::Button42, "Button42", "Delete Custom Process"}, &TForm9::ComboBox12, "ComboBox12"},
        {&TForm9::TabSheet5, nullptr, "LaminationGroup", "Edit Lamination Details:", 8, 210, 660, 100,
         &TForm9::StringGrid11, "StringGrid11", {108, 88, 90, 84, 158},
         {"Thickness", "Roll Width", "Roll Length", "Cost per Roll", "Details"}, 1,
         {&TForm9::Button37, "Button37", "Add Lamination Details..."},
         {&TForm9::Button38, "Button38", "Edit Lamination Details..."},
         {&TForm9::Button39, "Button39", "Delete Lamination Details"}, &TForm9::ComboBox11, "ComboBox11"},
        {&TForm9::TabSheet6, &TForm9::GroupBox11, "GroupBox11", "Edit Press/Digital Printer Details:", 8, 8, 660,
         340, &TForm9::StringGrid1, "StringGrid1", {133, 91, 80, 70, 74, 82},
         {"Description", "Press Type", "No. of Colors", "Hourly Cost", "B/W CTR (5%)", "Color CTR (5%)"}, 1,
         {&TForm9::Button4, "Button4", "Add Press/Digital Printer..."},
         {&TForm9::Button5, "Button5", "Edit Press/Digital Printer..."},
         {&TForm9::Button6, "Button6", "Delete Press/Digital Printer"}, &TForm9::ComboBox4, "ComboBox4"},
        {&TForm9::TabSheet7, nullptr, "InkGroup", "Edit Ink Details:", 8, 68, 660, 280, &TForm9::StringGrid6,
         "StringGrid6", {165, 143}, {"Ink", "Cost"}, 2, {&TForm9::Button9, "Button9", "Add Ink..."},
         {&TForm9::Button22, "Button22", "Edit Ink..."}, {&TForm9::Button23, "Button23", "Delete Ink"},
         &TForm9::ComboBox3, "ComboBox3"},
        {&TForm9::TabSheet8, nullptr, "BindingGroup", "Edit Binding Details:", 8, 2, 660, 130, &TForm9::StringGrid9,
         "StringGrid9", {344, 88, 98}, {"Binding Process", "Setup Cost", "Cost per Unit"}, 1,
         {&TForm9::Button31, "Button31", "Add Binding Process..."},
         {&TForm9::Button32, "Button32", "Edit Binding Process..."},
         {&TForm9::Button33, "Button33", "Delete Binding Process"}, &TForm9::ComboBox7, "ComboBox7"},
        {&TForm9::TabSheet8, nullptr, "OutworkGroup", "Edit Outwork Company Details:", 8, 224, 660, 130,
         &TForm9::StringGrid10, "StringGrid10", {133, 88, 114, 108, 85},
         {"Outwork Company", "Delivery", "Default Delivery Cost", "Shipping Destination", "One Way/Return"}, 1,
         {&TForm9::Button34, "Button34", "Add Outwork Company..."},
         {&TForm9::Button35, "Button35", "Edit Outwork Company..."},
         {&TForm9::Button36, "Button36", "Delete Outwork Company"}, &TForm9::ComboBox10, "ComboBox10"},
        {&TForm9::TabSheet9, nullptr, "PackagingGroup", "Edit Packaging Details:", 8, 2, 660, 130,
         &TForm9::StringGrid7, "StringGrid7", {233, 135}, {"Packaging Material", "Cost"}, 1,
         {&TForm9::Button24, "Button24", "Add Packaging..."}, {&TForm9::Button25, "Button25", "Edit Packaging..."},
         {&TForm9::Button26, "Button26", "Delete Packaging"}, &TForm9::ComboBox8, "ComboBox8"},
        {&TForm9::TabSheet9, nullptr, "DeliveryGroup", "Edit Delivery Details:", 8, 224, 660, 130,
         &TForm9::StringGrid8, "StringGrid8", {233, 135}, {"Delivery Details", "Cost"}, 1,
         {&TForm9::Button28, "Button28", "Add Delivery..."}, {&TForm9::Button29, "Button29", "Edit Delivery..."},
         {&TForm9::Button30, "Button30", "Delete Delivery"}, &TForm9::ComboBox9, "ComboBox9"},
    };
    for (const CostListLayout& s : lists) buildList(this, ui_, s);

    // The lamination set-up costs sit in the lamination group, under its default.
    auto* lamination = static_cast<forms::TWinControl*>(FindComponent("LaminationGroup"));
    // Can run only after the loop has made the group. The 56 extra pixels hold the two rows below.
    lamination->setHeight(lamination->Height() + 56);
    // The 100 repeats the gridHeight of the lamination row and must change with it; top is the
    // group's height before it was enlarged.
    const int top = groupHeight(100);
    // The combo ends 8 pixels above top, so top - 4 puts this field 4 pixels under it; the next
    // one follows 26 pixels lower.
    Edit3 = costEdit(lamination, "Edit3", top - 4, 8, 200, {"Setup Cost for Lamination*:"});
    Edit2 = costEdit(lamination, "Edit2", top + 22, 8, 200, {"Cost for changing both Rolls *:"});
}
