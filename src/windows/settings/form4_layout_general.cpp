/*
 * Builds the general, company and bleed pages of the settings window. List frames go through the
 * same helpers as on the other pages, while single fields are placed at fixed coordinates, with a
 * label about 4 lower than its edit so that the texts line up. Repeated rows come from small
 * tables that pair a member's address with its component name and caption. The name matters as
 * much as the pointer, since the change handlers are bound by looking up many of these fields by
 * name.
 */
#include "windows/settings/form4.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"

#include <string>
#include <vector>

namespace {

// Shared by the three yes/no combos of the general page; the text passed after it differs, Yes for
// ComboBox31 and No for the other two.
const std::vector<std::string> kYesNo = {"Yes", "No"};

}  // namespace

void TForm4::buildGeneralPage() {
    GroupBox24 = listFrame(TabSheet7, "GroupBox24", "Edit Payment Details:", 8, 8);
    ListBox24 = nameList(GroupBox24, "ListBox24", 1);
    ComboBox24 = defaultCombo(GroupBox24, "ComboBox24", "Default:", 0, 1);
    itemButtons(GroupBox24, {{&Button72, "Button72"}, {&Button73, "Button73"}, {&Button74, "Button74"}});

    // A plain group of fixed size, since it holds no list. The last radio button ends at 85 of the
    // 96 height. None of the three is checked here.
    GroupBox25 = ui_.group(TabSheet7, "GroupBox25", "Tax Applied to Costs:", 256, 8, 240, 96);
    RadioButton1 = ui_.place<forms::TRadioButton>(GroupBox25, "RadioButton1", 8, 20, 220, 17);
    RadioButton1->setCaption("Costs Including Tax");
    RadioButton2 = ui_.place<forms::TRadioButton>(GroupBox25, "RadioButton2", 8, 44, 220, 17);
    RadioButton2->setCaption("Costs Excluding Tax");
    RadioButton3 = ui_.place<forms::TRadioButton>(GroupBox25, "RadioButton3", 8, 68, 220, 17);
    RadioButton3->setCaption("Not Applicable");

    Label36 = ui_.label(TabSheet7, "Label36", "Tax Name Long *: ", 504, 12);
    Edit7 = ui_.edit(TabSheet7, "Edit7", 660, 8, 150);
    Label37 = ui_.label(TabSheet7, "Label37", "Tax Name Short *:", 504, 37);
    Edit8 = ui_.edit(TabSheet7, "Edit8", 660, 33, 80);
    Label38 = ui_.label(TabSheet7, "Label38", "Default Tax Rate (%) *:", 504, 62);
    Edit9 = ui_.edit(TabSheet7, "Edit9", 660, 58, 60);
    Label149 = ui_.label(TabSheet7, "Label149", "Include Tax on Printing for Jobs Sent Overseas with", 504, 86);
    Label150 = ui_.label(TabSheet7, "Label150", "no Tax for Shipping:", 504, 102);
    ComboBox46 = ui_.combo(TabSheet7, "ComboBox46", 820, 90, 60, kYesNo, "No");

    plainLabel(TabSheet7, "Format *:", 256, 120);
    ComboBox30 = ui_.combo(TabSheet7, "ComboBox30", 400, 116, 96,
                           {"Day Month Year", "Month Day Year", "Year Month Day"}, "Day Month Year");
    plainLabel(TabSheet7, "Measurement System *:", 256, 145);
    ComboBox32 = ui_.combo(TabSheet7, "ComboBox32", 400, 141, 96, {"Metric", "Imperial"}, "Metric");
    // The user cannot change the measurement system in this state, though code can still set the
    // combo's text.
    ComboBox32->setEnabled(false);
    plainLabel(TabSheet7, "Default Font Name *:", 256, 170);
    ComboBox29 = ui_.combo(TabSheet7, "ComboBox29", 400, 166, 96);
    plainLabel(TabSheet7, "Default Font Size *:", 256, 195);
    Edit6 = ui_.edit(TabSheet7, "Edit6", 400, 191, 40);

    GroupBox26 = ui_.group(TabSheet7, "GroupBox26", "Page Margins:", 504, 130, 240, 150);
    const char* marginCaptions[] = {"Left *:", "Right *:", "Top *:", "Bottom *:"};
    // The three arrays run in parallel, so one index must mean the same side in each. For i = 2
    // the caption is Top, the label is at 74, and the edit at 70 is named Edit139 and stored in
    // that member. A name that did not match its slot would send the change binding to another
    // control.
    forms::TEdit** margins[] = {&Edit137, &Edit138, &Edit139, &Edit140};
    const char* marginNames[] = {"Edit137", "Edit138", "Edit139", "Edit140"};
    for (int i = 0; i < 4; ++i) {
        plainLabel(GroupBox26, marginCaptions[i], 8, 24 + 25 * i);
        *margins[i] = ui_.edit(GroupBox26, marginNames[i], 80, 20 + 25 * i, 60);
    }
    Label177 = ui_.label(GroupBox26, "Label177", "Margins are in Millimeters", 8, 124);

    plainLabel(TabSheet7, "Markup on Cost Prices (%):", 256, 270);
    Edit170 = ui_.edit(TabSheet7, "Edit170", 420, 266, 60);
    plainLabel(TabSheet7, "Currency Prefix:", 256, 295);
    Edit141 = ui_.edit(TabSheet7, "Edit141", 420, 291, 60);
    plainLabel(TabSheet7, "Show Startup Dialog Box:", 256, 320);
    ComboBox31 = ui_.combo(TabSheet7, "ComboBox31", 420, 316, 60, kYesNo, "Yes");
    plainLabel(TabSheet7, "Invoice No. Required:", 256, 345);
    ComboBox47 = ui_.combo(TabSheet7, "ComboBox47", 420, 341, 60, kYesNo, "No");
    plainLabel(TabSheet7, "Reports:", 256, 370);
    // The last argument repeats one of the choices word for word, so rewording that choice means
    // changing both places.
    ComboBox53 = ui_.combo(TabSheet7, "ComboBox53", 420, 366, 200, {"Graphic Only", "Graphic & Text Based Reports"},
                           "Graphic & Text Based Reports");
}

void TForm4::buildCompanyPage() {
    struct Field {
        forms::TEdit** slot;
        const char* name;
        const char* caption;
    };
    // The order here is the order on the page and not that of the numbers: Edit168 stands between
    // Edit163 and Edit164.
    const Field fields[] = {
        {&Edit158, "Edit158", "Your Name *:"},      {&Edit160, "Edit160", "Company Name *:"},
        {&Edit161, "Edit161", "Phone No.:"},        {&Edit162, "Edit162", "Fax No.:"},
        {&Edit163, "Edit163", "Email Address:"},    {&Edit168, "Edit168", "Website Address:"},
        {&Edit164, "Edit164", "Address Line 1 *:"}, {&Edit165, "Edit165", "Address Line 2:"},
        {&Edit166, "Edit166", "Address Line 3:"},   {&Edit167, "Edit167", "Address Line 4:"},
    };
    int top = 16;
    for (const Field& f : fields) {
        plainLabel(TabSheet8, f.caption, 8, top + 4);
        *f.slot = ui_.edit(TabSheet8, f.name, 130, top, 300);
        top += 25;
    }
    // The loop leaves top at 16 + 10 * 25 = 266, so this row follows the ten fields directly. It
    // is written out because its label is kept in Label195. The files location below is fixed at
    // 320, so each field added to the table brings this row 25 closer to it.
    Label195 = ui_.label(TabSheet8, "Label195", "VAT Number:", 8, top + 4);
    Edit169 = ui_.edit(TabSheet8, "Edit169", 130, top, 300);

    plainLabel(TabSheet8, "Files Location:", 8, 324);
    Edit1 = ui_.edit(TabSheet8, "Edit1", 130, 320, 400);
    // The path cannot be typed here. Button75Click hands this text to Form22 as the starting point
    // and lets the user pick a folder there.
    Edit1->setEnabled(false);
    Button75 = ui_.button(TabSheet8, "Button75", "Select Directory Location...", 540, 318, 170);
    FileListBox1 = ui_.place<forms::TFileListBox>(TabSheet8, "FileListBox1", 130, 350, 400, 97);
    FileListBox1->setVisible(false);

    GroupBox10 = listFrame(TabSheet8, "GroupBox10", "Edit User Names:", 752, 8);
    ListBox10 = nameList(GroupBox10, "ListBox10", 1);
    ComboBox25 = defaultCombo(GroupBox10, "ComboBox25", "Default:", 0, 1);
    // The captions replace the usual ones and are given in the order of the buttons.
    itemButtons(GroupBox10, {{&Button30, "Button30"}, {&Button31, "Button31"}, {&Button32, "Button32"}},
                {"Add Name...", "Edit Name...", "Delete Name"});
}

void TForm4::buildBleedPage() {
    GroupBox32 = ui_.group(TabSheet12, "GroupBox32", "Bleed:", 8, 8, 240, 150);
    const char* captions[] = {"Left *:", "Right *:", "Top *:", "Bottom *:"};
    // Parallel arrays as for the page margins: index 0 is Left and Edit171, index 3 is Bottom and
    // Edit174 at 95.
    forms::TEdit** bleeds[] = {&Edit171, &Edit172, &Edit173, &Edit174};
    const char* names[] = {"Edit171", "Edit172", "Edit173", "Edit174"};
    for (int i = 0; i < 4; ++i) {
        plainLabel(GroupBox32, captions[i], 8, 24 + 25 * i);
        *bleeds[i] = ui_.edit(GroupBox32, names[i], 80, 20 + 25 * i, 60);
    }
    Label203 = ui_.label(GroupBox32, "Label203", "Bleed Margins are in Millimeters", 8, 124);
}
