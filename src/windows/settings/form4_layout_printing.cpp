/*
 * Builds the printing, ink and custom process pages of the settings window. Nearly all of the
 * content is list frames made by the same helper calls, each taking the frame or list returned
 * before it and filling TForm4 members. The printing page has two rows of four frames, 248 apart
 * across and 254 apart down. Several default combos made here are later copied to Form9 by the
 * change handlers, so wireDetails relies on these builders having run.
 */
#include "windows/settings/form4.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"

void TForm4::buildPrintingPage() {
    GroupBox6 = listFrame(TabSheet2, "GroupBox6", "Edit Press/Printer Details:", 8, 8);
    ListBox6 = nameList(GroupBox6, "ListBox6", 1);
    columns(GroupBox6, ListBox6, "abcdefghijkl",
            {&ListBox6a, &ListBox6b, &ListBox6c, &ListBox6d, &ListBox6e, &ListBox6f, &ListBox6g, &ListBox6h, &ListBox6i,
             &ListBox6j, &ListBox6k, &ListBox6l});
    // This combo matters beyond its own frame: its change handler also serves many other default
    // combos and the exit of the frame buttons, and each time it copies this combo's text to
    // Form9.
    ComboBox5 = defaultCombo(GroupBox6, "ComboBox5", "Default:", 0, 1);
    itemButtons(GroupBox6, {{&Button18, "Button18"}, {&Button19, "Button19"}, {&Button20, "Button20"}});

    GroupBox2 = listFrame(TabSheet2, "GroupBox2", "Edit Description Details:", 256, 8);
    ListBox2 = nameList(GroupBox2, "ListBox2", 1);
    ComboBox6 = defaultCombo(GroupBox2, "ComboBox6", "Default:", 0, 1);
    itemButtons(GroupBox2, {{&Button6, "Button6"}, {&Button7, "Button7"}, {&Button8, "Button8"}});

    GroupBox7 = listFrame(TabSheet2, "GroupBox7", "Edit Plate Details:", 504, 8);
    ListBox7 = nameList(GroupBox7, "ListBox7", 1);
    ComboBox7 = defaultCombo(GroupBox7, "ComboBox7", "Default:", 0, 1);
    itemButtons(GroupBox7, {{&Button21, "Button21"}, {&Button22, "Button22"}, {&Button23, "Button23"}});

    GroupBox8 = listFrame(TabSheet2, "GroupBox8", "Edit No of New Plates Details:", 752, 8);
    ListBox8 = nameList(GroupBox8, "ListBox8", 1);
    ComboBox8 = defaultCombo(GroupBox8, "ComboBox8", "Default:", 0, 1);
    itemButtons(GroupBox8, {{&Button24, "Button24"}, {&Button25, "Button25"}, {&Button26, "Button26"}});

    GroupBox9 = listFrame(TabSheet2, "GroupBox9", "Edit Run Details:", 8, 262);
    ListBox9 = nameList(GroupBox9, "ListBox9", 1);
    ComboBox9 = defaultCombo(GroupBox9, "ComboBox9", "Default:", 0, 1);
    itemButtons(GroupBox9, {{&Button27, "Button27"}, {&Button28, "Button28"}, {&Button29, "Button29"}});

    GroupBox28 = listFrame(TabSheet2, "GroupBox28", "Edit Film Details:", 256, 262);
    ListBox25 = nameList(GroupBox28, "ListBox25", 1);
    columns(GroupBox28, ListBox25, "abc", {&ListBox25a, &ListBox25b, &ListBox25c});
    ComboBox33 = defaultCombo(GroupBox28, "ComboBox33", "Default:", 0, 1);
    itemButtons(GroupBox28, {{&Button76, "Button76"}, {&Button77, "Button77"}, {&Button78, "Button78"}});

    GroupBox29 = listFrame(TabSheet2, "GroupBox29", "Edit Plate Size Details:", 504, 262);
    ListBox26 = nameList(GroupBox29, "ListBox26", 1);
    // The letters go from b to d, so the slots skip c as well; the two lists must keep the same
    // order and length.
    columns(GroupBox29, ListBox26, "abd", {&ListBox26a, &ListBox26b, &ListBox26d});
    ComboBox34 = defaultCombo(GroupBox29, "ComboBox34", "Default:", 0, 1);
    itemButtons(GroupBox29, {{&Button79, "Button79"}, {&Button80, "Button80"}, {&Button81, "Button81"}});

    GroupBox35 = listFrame(TabSheet2, "GroupBox35", "Edit Impressions per Hour:", 752, 262);
    ListBox29 = nameList(GroupBox35, "ListBox29", 0);
    itemButtons(GroupBox35, {{&Button90, "Button90"}, {&Button91, "Button91"}, {&Button92, "Button92"}});
    // Hidden, yet still present under its name, so wireDetails goes on binding it with the other
    // default combos.
    hideWithCaption(ComboBox9);
    // This frame has no default combo, hence the 0 passed to nameList. The list is set to start at
    // 34 and end at 194, which frees the line at 18 for the note that follows.
    ListBox29->SetBounds(8, 34, 224, 160);
    plainLabel(GroupBox35, "Default from Press and Stock", 8, 18);
    // The frame rows start at 8 and 262, so 516 is where a third row would begin, directly below
    // the lower frames' row.
    Label27 = ui_.label(TabSheet2, "Label27", "Wastage Percent:", 8, 516);
}

void TForm4::buildInkPage() {
    GroupBox20 = listFrame(TabSheet5, "GroupBox20", "Edit Ink Details:", 8, 8);
    ListBox20 = nameList(GroupBox20, "ListBox20", 1);
    columns(GroupBox20, ListBox20, "a", {&ListBox20a});
    ComboBox20 = defaultCombo(GroupBox20, "ComboBox20", "Default:", 0, 1);
    itemButtons(GroupBox20, {{&Button60, "Button60"}, {&Button61, "Button61"}, {&Button62, "Button62"}});
    // One caption on two lines, at 16 and 32; the edit's top at 24 lies midway between them.
    Label81 = ui_.label(TabSheet5, "Label81", "Coverage area of Ink per", 256, 16);
    Label82 = ui_.label(TabSheet5, "Label82", "KG/Square Meters including Waste *:", 256, 32);
    Edit45 = ui_.edit(TabSheet5, "Edit45", 480, 24, 80);
}

void TForm4::buildCustomPage() {
    GroupBox37 = listFrame(TabSheet11, "GroupBox37", "Edit Custom Processes:", 8, 8);
    ListBox31 = nameList(GroupBox37, "ListBox31", 1);
    columns(GroupBox37, ListBox31, "ab", {&ListBox31a, &ListBox31b});
    // wireDetails gives this combo the handler of ComboBox2, so a change here marks the settings
    // changed and copies the text of ComboBox2 to Form9.
    ComboBox52 = defaultCombo(GroupBox37, "ComboBox52", "Default:", 0, 1);
    itemButtons(GroupBox37, {{&Button96, "Button96"}, {&Button97, "Button97"}, {&Button98, "Button98"}});
}
