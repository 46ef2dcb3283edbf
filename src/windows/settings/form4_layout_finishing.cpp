#include "windows/settings/form4.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"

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
    ListBox27 = nameList(GroupBox30, "ListBox27", 1);
    columns(GroupBox30, ListBox27, "abcd", {&ListBox27a, &ListBox27b, &ListBox27c, &ListBox27d});
    ComboBox48 = defaultCombo(GroupBox30, "ComboBox48", "Default:", 0, 1);
    itemButtons(GroupBox30, {{&Button84, "Button84"}, {&Button85, "Button85"}, {&Button86, "Button86"}},
                {"Add Company...", "Edit Company...", "Delete Company"});

    GroupBox31 = listFrame(TabSheet6, "GroupBox31", "Edit Binding Processes:", 8, 262);
    ListBox28 = nameList(GroupBox31, "ListBox28", 1);
    columns(GroupBox31, ListBox28, "ab", {&ListBox28a, &ListBox28b});
    ComboBox49 = defaultCombo(GroupBox31, "ComboBox49", "Default:", 0, 1);
    itemButtons(GroupBox31, {{&Button87, "Button87"}, {&Button88, "Button88"}, {&Button89, "Button89"}},
                {"Add Process...", "Edit Process...", "Delete Process"});

    GroupBox36 = listFrame(TabSheet6, "GroupBox36", "Edit Lamination Details:", 256, 262);
    ListBox30 = nameList(GroupBox36, "ListBox30", 1);
    columns(GroupBox36, ListBox30, "abcde", {&ListBox30a, &ListBox30b, &ListBox30c, &ListBox30d, &ListBox30e});
    ComboBox51 = defaultCombo(GroupBox36, "ComboBox51", "Default:", 0, 1);
    itemButtons(GroupBox36, {{&Button93, "Button93"}, {&Button94, "Button94"}, {&Button95, "Button95"}});
    GroupBox22->setVisible(false);
    hideWithCaption(ComboBox48);

    plainLabel(TabSheet6, "Maximum Height of Paper in Drill", 504, 266);
    Label182 = ui_.label(TabSheet6, "Label182", "(in Millimeters) *:", 504, 282);
    Edit159 = ui_.edit(TabSheet6, "Edit159", 700, 270, 80);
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
    Label85->setFocusControl(Edit46);
    Label86->setFocusControl(Edit46);
    hideWithCaption(Edit46);
}

void TForm4::buildPackagingPage() {
    GroupBox3 = listFrame(TabSheet1, "GroupBox3", "Edit Delivery Details:", 8, 8);
    ListBox3 = nameList(GroupBox3, "ListBox3", 1);
    columns(GroupBox3, ListBox3, "a", {&ListBox3a});
    ComboBox3 = defaultCombo(GroupBox3, "ComboBox3", "Default:", 0, 1);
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
