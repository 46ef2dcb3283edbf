/*
 * Builds the finishing and the packaging pages of the settings window. Each list frame is made in
 * the same order: the frame, its name list, any extra column lists, the default combo and the
 * buttons, because the later calls take the frame or list pointer that the earlier ones return.
 * The frames stand on a grid 248 apart across and 254 apart down. Results are stored in TForm4
 * members, which the wiring methods dereference later, so these builders have to run before them.
 */
#include "windows/settings/form4.h"

#include "forms/com_controls.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

namespace {

// A list frame's Add, Edit and Delete buttons whose captions are too long for one row of three:
// Add and Edit side by side above, Delete below, each half the frame wide. The frame's list and
// default combo leave room for the upper row (laid out as for two defaults).
struct ItemButton {
    // Refers to the form's own button pointer, so assigning the new button through it fills the
    // TForm4 member even though the struct itself is a temporary.
    forms::TButton*& slot;
    const char* name;
    const char* caption;
};

void itemButtonsInTwoRows(const forms::layout::Builder& ui, forms::TGroupBox* frame, const ItemButton& add,
                          const ItemButton& edit, const ItemButton& del) {
    // The 20 is made up of 8 to the left, 4 between the buttons and 8 to the right. A frame 240
    // wide gives 110: Add covers 8 to 118 and Edit 122 to 232. With an odd width the integer
    // division leaves one more pixel on the right.
    const int width = (frame->Width() - 20) / 2;
    // Both rows are counted up from the frame's height: Delete ends 8 above it, and the upper row
    // ends 2 above Delete, so the rows follow a change of frame or button height.
    const int bottom = frame->Height() - forms::layout::Builder::kButtonHeight - 8;
    const int upper = bottom - forms::layout::Builder::kButtonHeight - 2;
    add.slot = ui.button(frame, add.name, add.caption, 8, upper, width);
    edit.slot = ui.button(frame, edit.name, edit.caption, 12 + width, upper, width);
    del.slot = ui.button(frame, del.name, del.caption, 8, bottom, width);
}

}  // namespace

void TForm4::buildFinishingPage() {
    GroupBox21 = listFrame(TabSheet6, "GroupBox21", "Edit Bit Size Details:", 8, 8);
    ListBox21 = nameList(GroupBox21, "ListBox21", 1);
    ComboBox21 = defaultCombo(GroupBox21, "ComboBox21", "Default:", 0, 1);
    itemButtons(GroupBox21, {{&Button9, "Button9"}, {&Button64, "Button64"}, {&Button65, "Button65"}});

    GroupBox22 = listFrame(TabSheet6, "GroupBox22", "Edit Lamination Details:", 256, 8);
    ListBox22 = nameList(GroupBox22, "ListBox22", 1);
    ComboBox22 = defaultCombo(GroupBox22, "ComboBox22", "Default:", 0, 1);
    itemButtons(GroupBox22, {{&Button66, "Button66"}, {&Button67, "Button67"}, {&Button68, "Button68"}});

    GroupBox23 = listFrame(TabSheet6, "GroupBox23", "Edit Leaves Per Pad Details:", 504, 8);
    ListBox23 = nameList(GroupBox23, "ListBox23", 1);
    ComboBox23 = defaultCombo(GroupBox23, "ComboBox23", "Default:", 0, 1);
    itemButtons(GroupBox23, {{&Button69, "Button69"}, {&Button70, "Button70"}, {&Button71, "Button71"}});

    GroupBox30 = listFrame(TabSheet6, "GroupBox30", "Outwork Companies:", 752, 8);
    ListBox27 = nameList(GroupBox30, "ListBox27", 2);
    // The letters and the slots are listed in the same order, one slot for each letter; a new
    // column needs an entry in both.
    columns(GroupBox30, ListBox27, "abcd", {&ListBox27a, &ListBox27b, &ListBox27c, &ListBox27d});
    ComboBox48 = defaultCombo(GroupBox30, "ComboBox48", "Default:", 0, 2);
    itemButtonsInTwoRows(ui_, GroupBox30, {Button84, "Button84", "Add Company..."},
                         {Button85, "Button85", "Edit Company..."}, {Button86, "Button86", "Delete Company"});

    GroupBox31 = listFrame(TabSheet6, "GroupBox31", "Edit Binding Processes:", 8, 262);
    ListBox28 = nameList(GroupBox31, "ListBox28", 2);
    columns(GroupBox31, ListBox28, "ab", {&ListBox28a, &ListBox28b});
    ComboBox49 = defaultCombo(GroupBox31, "ComboBox49", "Default:", 0, 2);
    itemButtonsInTwoRows(ui_, GroupBox31, {Button87, "Button87", "Add Process..."},
                         {Button88, "Button88", "Edit Process..."}, {Button89, "Button89", "Delete Process"});

    GroupBox36 = listFrame(TabSheet6, "GroupBox36", "Edit Lamination Details:", 256, 262);
    ListBox30 = nameList(GroupBox36, "ListBox30", 1);
    columns(GroupBox36, ListBox30, "abcde", {&ListBox30a, &ListBox30b, &ListBox30c, &ListBox30d, &ListBox30e});
    ComboBox51 = defaultCombo(GroupBox36, "ComboBox51", "Default:", 0, 1);
    itemButtons(GroupBox36, {{&Button93, "Button93"}, {&Button94, "Button94"}, {&Button95, "Button95"}});
    // GroupBox22 and GroupBox36 carry the same caption, and this leaves just GroupBox36 showing.
    // The hidden frame's controls still exist, so ListBox22 stays a usable pointer and wireDetails
    // can still bind ComboBox22.
    GroupBox22->setVisible(false);
    hideWithCaption(ComboBox48);

    plainLabel(TabSheet6, "Maximum Height of Paper in Drill", 504, 266);
    Label182 = ui_.label(TabSheet6, "Label182", "(in Millimeters) *:", 504, 282);
    Edit159 = ui_.edit(TabSheet6, "Edit159", 700, 270, 80);
    // Made before its three caption lines, because each of them is passed the ComboBox50 pointer.
    // The lines are 14 apart, and the combo's top falls between the first two.
    ComboBox50 = ui_.combo(TabSheet6, "ComboBox50", 700, 310, 60, {"1", "2", "3", "4", "5", "6"}, "1");
    plainLabel(TabSheet6, "No. of Folds *:", 504, 304, ComboBox50);
    plainLabel(TabSheet6, "Folding Machine", 504, 318, ComboBox50);
    plainLabel(TabSheet6, "can Process at a time", 504, 332, ComboBox50);
    Edit2 = ui_.edit(TabSheet6, "Edit2", 700, 356, 80);
    plainLabel(TabSheet6, "Guillotining Height:", 504, 360, Edit2);
    hideWithCaption(Edit2);
    Edit46 = ui_.edit(TabSheet6, "Edit46", 700, 390, 80);
    Label85 = ui_.label(TabSheet6, "Label85", "Coverage area of Lamination per", 504, 386);
    Label86 = ui_.label(TabSheet6, "Label86", "KG/Square Meters including Waste *:", 504, 402);
    // Both caption lines are tied to Edit46 before hideWithCaption is called on it, so the link is
    // already in place when that call runs. Edit2 above follows the same order.
    Label85->setFocusControl(Edit46);
    Label86->setFocusControl(Edit46);
    hideWithCaption(Edit46);
}

void TForm4::buildPackagingPage() {
    GroupBox3 = listFrame(TabSheet1, "GroupBox3", "Edit Delivery Details:", 8, 8);
    ListBox3 = nameList(GroupBox3, "ListBox3", 1);
    columns(GroupBox3, ListBox3, "a", {&ListBox3a});
    ComboBox3 = defaultCombo(GroupBox3, "ComboBox3", "Default:", 0, 1);
    // The first button is Button9a because the name Button9 already belongs to the first button of
    // GroupBox21 on the finishing page.
    itemButtons(GroupBox3, {{&Button9a, "Button9a"}, {&Button10, "Button10"}, {&Button11, "Button11"}});

    GroupBox4 = listFrame(TabSheet1, "GroupBox4", "Edit Packaging Details:", 256, 8);
    ListBox4 = nameList(GroupBox4, "ListBox4", 1);
    columns(GroupBox4, ListBox4, "abcdefghijkl",
            {&ListBox4a, &ListBox4b, &ListBox4c, &ListBox4d, &ListBox4e, &ListBox4f, &ListBox4g, &ListBox4h, &ListBox4i,
             &ListBox4j, &ListBox4k, &ListBox4l});
    ComboBox2 = defaultCombo(GroupBox4, "ComboBox2", "Default:", 0, 1);
    itemButtons(GroupBox4, {{&Button12, "Button12"}, {&Button13, "Button13"}, {&Button14, "Button14"}});

    GroupBox5 = listFrame(TabSheet1, "GroupBox5", "Edit Keep Samples Details:", 504, 8);
    ListBox5 = nameList(GroupBox5, "ListBox5", 1);
    ComboBox4 = defaultCombo(GroupBox5, "ComboBox4", "Default:", 0, 1);
    itemButtons(GroupBox5, {{&Button15, "Button15"}, {&Button16, "Button16"}, {&Button17, "Button17"}});
}
