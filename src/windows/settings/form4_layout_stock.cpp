/*
 * Builds two pages of the settings window, stock on TabSheet3 and docket books on TabSheet4, as a
 * grid of framed lists. Each frame is made in the same order: the group box, its list, any extra
 * columns, the default combos and the three item buttons, because each later step needs the group
 * box or list made before it. The results go into fields of TForm4, which the name list table
 * later reaches through member pointers. Some frames and buttons are then hidden or disabled, but
 * they are still created.
 */
#include "windows/settings/form4.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"

// Frames stand 248 apart across (8, 256, 504, 752) and 254 apart down (8, 262). The fourth place
// of the second row holds single fields in place of a frame.
void TForm4::buildStockPage() {
    GroupBox1 = listFrame(TabSheet3, "GroupBox1", "Edit Stock Details:", 8, 8);
    // The last argument matches the number of default combos the frame gets below: 1 here, 2 for
    // ListBox11 and ListBox14.
    ListBox1 = nameList(GroupBox1, "ListBox1", 1);
    // The letters pair with the fields in order, "a" with ListBox1a through "e" with ListBox1e, so
    // both must change together. The lists with such columns (ListBox1, ListBox12 and ListBox32)
    // have no row in the name list table.
    columns(GroupBox1, ListBox1, "abcde", {&ListBox1a, &ListBox1b, &ListBox1c, &ListBox1d, &ListBox1e});
    ComboBox10 = defaultCombo(GroupBox1, "ComboBox10", "Default:", 0, 1);
    // The buttons are passed by address because the helper fills in the fields; they cannot be
    // used before this call.
    itemButtons(GroupBox1, {{&Button1, "Button1"}, {&Button2, "Button2"}, {&Button3, "Button3"}},
                {"Add Item...", "Edit  Item...", "Delete  Item"});

    GroupBox12 = listFrame(TabSheet3, "GroupBox12", "Edit Envelope Details:", 256, 8);
    ListBox12 = nameList(GroupBox12, "ListBox12", 1);
    columns(GroupBox12, ListBox12, "abcde", {&ListBox12a, &ListBox12b, &ListBox12c, &ListBox12d, &ListBox12e});
    ComboBox12 = defaultCombo(GroupBox12, "ComboBox12", "Default:", 0, 1);
    itemButtons(GroupBox12, {{&Button36, "Button36"}, {&Button37, "Button37"}, {&Button38, "Button38"}},
                {"Add Item...", "Edit  Item...", "Delete Item"});

    GroupBox13 = listFrame(TabSheet3, "GroupBox13", "Edit Stock/Film/Plate Sizes:", 504, 8);
    ListBox13 = nameList(GroupBox13, "ListBox13", 1);
    ComboBox14 = defaultCombo(GroupBox13, "ComboBox14", "Default:", 0, 1);
    itemButtons(GroupBox13, {{&Button39, "Button39"}, {&Button40, "Button40"}, {&Button41, "Button41"}});

    GroupBox11 = listFrame(TabSheet3, "GroupBox11", "Edit No. out of Sheet Details:", 752, 8);
    ListBox11 = nameList(GroupBox11, "ListBox11", 2);
    // The last two arguments are the combo's place, counted from 0, and the number of combos in
    // the frame: 0 of 2, then 1 of 2.
    ComboBox11 = defaultCombo(GroupBox11, "ComboBox11", "Dflt 1:", 0, 2);
    ComboBox27 = defaultCombo(GroupBox11, "ComboBox27", "Dflt 2:", 1, 2);
    itemButtons(GroupBox11, {{&Button33, "Button33"}, {&Button34, "Button34"}, {&Button35, "Button35"}});

    GroupBox14 = listFrame(TabSheet3, "GroupBox14", "Edit Size of Printed and Finished St:", 8, 262);
    ListBox14 = nameList(GroupBox14, "ListBox14", 2);
    ComboBox13 = defaultCombo(GroupBox14, "ComboBox13", "Printed Dflt:", 0, 2);
    ComboBox28 = defaultCombo(GroupBox14, "ComboBox28", "Finished Dflt:", 1, 2);
    itemButtons(GroupBox14, {{&Button42, "Button42"}, {&Button43, "Button43"}, {&Button44, "Button44"}});

    GroupBox15 = listFrame(TabSheet3, "GroupBox15", "Edit Envelope Sizes:", 256, 262);
    ListBox15 = nameList(GroupBox15, "ListBox15", 1);
    ComboBox15 = defaultCombo(GroupBox15, "ComboBox15", "Default:", 0, 1);
    itemButtons(GroupBox15, {{&Button45, "Button45"}, {&Button46, "Button46"}, {&Button47, "Button47"}});

    GroupBox39 = listFrame(TabSheet3, "GroupBox39", "Edit Wide Format Media:", 504, 262);
    ListBox32 = nameList(GroupBox39, "ListBox32", 1);
    columns(GroupBox39, ListBox32, "abcde", {&ListBox32a, &ListBox32b, &ListBox32c, &ListBox32d, &ListBox32e});
    ComboBox54 = defaultCombo(GroupBox39, "ComboBox54", "Default:", 0, 1);
    itemButtons(GroupBox39, {{&Button100, "Button100"}, {&Button101, "Button101"}, {&Button102, "Button102"}},
                {"Add Item...", "Edit  Item...", "Delete Item"});
    // Only hidden, not left out: the name list table still has a row for ListBox11, and
    // wireNameLists goes through the pointers to its buttons.
    GroupBox11->setVisible(false);

    plainLabel(TabSheet3, "Maximum Height of", 752, 266);
    plainLabel(TabSheet3, "Paper in Guillotine", 752, 280);
    Label83 = ui_.label(TabSheet3, "Label83", "(in Millimeters)", 752, 294);
    Edit4 = ui_.edit(TabSheet3, "Edit4", 900, 276, 80);
    // The field is made before its caption, because plainLabel is handed the finished control.
    Edit3 = ui_.edit(TabSheet3, "Edit3", 900, 316, 80);
    plainLabel(TabSheet3, "Wastage Percent % *:", 752, 320, Edit3);
    // A combo in spite of its name, so it has a list of items as well as a text.
    Edit44 = ui_.combo(TabSheet3, "Edit44", 900, 341, 96);
    plainLabel(TabSheet3, "Default Business Card Size *:", 752, 345, Edit44);
    Edit5 = ui_.edit(TabSheet3, "Edit5", 900, 366, 80);
    plainLabel(TabSheet3, "Guillotining Cuts Required *:", 752, 370, Edit5);
    // Comes last, once both the field and the caption tied to it exist.
    hideWithCaption(Edit5);
}

void TForm4::buildDocketBooksPage() {
    GroupBox16 = listFrame(TabSheet4, "GroupBox16", "Edit Position of Perforation Details:", 8, 8);
    ListBox16 = nameList(GroupBox16, "ListBox16", 1);
    ComboBox19 = defaultCombo(GroupBox16, "ComboBox19", "Default:", 0, 1);
    itemButtons(GroupBox16, {{&Button48, "Button48"}, {&Button49, "Button49"}, {&Button50, "Button50"}});

    GroupBox17 = listFrame(TabSheet4, "GroupBox17", "Edit Binding Details:", 256, 8);
    ListBox17 = nameList(GroupBox17, "ListBox17", 1);
    ComboBox18 = defaultCombo(GroupBox17, "ComboBox18", "Default:", 0, 1);
    itemButtons(GroupBox17, {{&Button51, "Button51"}, {&Button52, "Button52"}, {&Button53, "Button53"}});

    GroupBox18 = listFrame(TabSheet4, "GroupBox18", "Edit Color Details:", 504, 8);
    ListBox18 = nameList(GroupBox18, "ListBox18", 3);
    // The places 0, 1 and 2 follow the order of the defaults in this list's table row, where the
    // position also picks the marker in the edit dialog. Reordering one side alone would mix up
    // CB, CBF and CF.
    ComboBox17 = defaultCombo(GroupBox18, "ComboBox17", "CB Default:", 0, 3);
    ComboBox1 = defaultCombo(GroupBox18, "ComboBox1", "CBF Default:", 1, 3);
    ComboBox26 = defaultCombo(GroupBox18, "ComboBox26", "CF Default:", 2, 3);
    itemButtons(GroupBox18, {{&Button54, "Button54"}, {&Button55, "Button55"}, {&Button56, "Button56"}});

    GroupBox19 = listFrame(TabSheet4, "GroupBox19", "Edit Type of Paper Details:", 752, 8);
    ListBox19 = nameList(GroupBox19, "ListBox19", 1);
    ComboBox16 = defaultCombo(GroupBox19, "ComboBox16", "Default:", 0, 1);
    itemButtons(GroupBox19, {{&Button57, "Button57"}, {&Button58, "Button58"}, {&Button59, "Button59"}});
    // These two frames are hidden but stay built, since ListBox16 and ListBox17 have rows in the
    // name list table.
    GroupBox16->setVisible(false);
    GroupBox17->setVisible(false);
    // Users can see the paper types but cannot add, edit or delete them here. The buttons still
    // get their click handlers from wireNameLists, so enabling them is enough to bring them into
    // use.
    for (forms::TButton* b : {Button57, Button58, Button59}) b->setEnabled(false);
}
