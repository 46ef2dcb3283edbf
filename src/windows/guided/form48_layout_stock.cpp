#include "windows/guided/form48.h"

#include "forms/rich_edit.h"
#include "forms/std_controls.h"

void TForm48::buildDocketStep() {
    Label290 = heading("Label290", Panel7, "Docket Books:");
    Label291 = label("Label291", Panel7, "Type of Paper:", 16, 83);
    ComboBox7 = combo("ComboBox7", Panel7, 150, 80, 250, {}, "Duplicate CB and CF");
    Label292 = label("Label292", Panel7, "Numbering Required:", 16, 115);
    spacd = combo("spacd", Panel7, 150, 112, 60, {"Yes", "No"}, "Yes");

    GroupBox13 = put<forms::TGroupBox>("GroupBox13", Panel7, 16, 150, 400, 112);
    GroupBox13->setCaption("Color:");
    Label39 = label("Label39", GroupBox13, "CB Color:", 12, 23);
    ComboBox32 = combo("ComboBox32", GroupBox13, 100, 20, 200, {}, "White");
    Label40 = label("Label40", GroupBox13, "CBF Color:", 12, 51);
    ComboBox33 = combo("ComboBox33", GroupBox13, 100, 48, 200, {}, "Any Color");
    Label41 = label("Label41", GroupBox13, "CF Color:", 12, 79);
    ComboBox34 = combo("ComboBox34", GroupBox13, 100, 76, 200, {}, "Any Color");
}

void TForm48::buildStockStep() {
    Label293 = heading("Label293", Panel6, "Stock:");
    // Sheet stock, envelope stock and wide-format media share one place; the product and the press
    // decide which of them shows.
    Label13 = label("Label13", Panel6, "Stock/Media:", 16, 91);
    ComboBox2 = combo("ComboBox2", Panel6, 96, 88, 250);
    Label119 = label("Label119", Panel6, "Envelope Stock:", 8, 91, 86);
    ComboBox28 = combo("ComboBox28", Panel6, 96, 88, 250);
    ComboBox70 = combo("ComboBox70", Panel6, 96, 88, 250);
    for (forms::TControl* c : {static_cast<forms::TControl*>(Label119), static_cast<forms::TControl*>(ComboBox28),
                               static_cast<forms::TControl*>(ComboBox70)})
        c->setVisible(false);
    Button23 = button("Button23", Panel6, "Create New Stock...", 352, 86, 108);
    Label294 = label("Label294", Panel6, "CBF Stock:", 16, 117);
    ComboBox60 = combo("ComboBox60", Panel6, 96, 114, 250);
    Label295 = label("Label295", Panel6, "CF Stock:", 16, 143);
    ComboBox62 = combo("ComboBox62", Panel6, 96, 140, 250);
    buildStockSizes();

    Label143 = label("Label143", Panel6, "Impressions p/h:", 466, 340);
    Edit158 = combo("Edit158", Panel6, 562, 338, 64);
    Label164 = label("Label164", Panel6, "Stock Notes", 16, 424);
    Label165 = label("Label165", Panel6, "(limit of 255 characters):", 16, 440);
    Label166 = label("Label166", Panel6, "Characters left: 255", 16, 466);
    memo5 = notes("memo5", Panel6, 180, 423, 440, 100);
}

void TForm48::buildStockSizes() {
    Label134 = label("Label134", Panel6, "Size of Sheet/Media through", 16, 168);
    Label28 = label("Label28", Panel6, "Press/Digital Printer:", 16, 182);
    ComboBox22 = combo("ComboBox22", Panel6, 184, 172, 176);
    Button21 = button("Button21", Panel6, "Custom Size...", 364, 170, 90);
    Label99 = label("Label99", Panel6, "Final Product Size:", 16, 203);
    ComboBox48 = combo("ComboBox48", Panel6, 184, 200, 176);
    Button22 = button("Button22", Panel6, "Custom Size...", 364, 198, 90);
    Label144 = label("Label144", Panel6,
                     "Please select a Final Product Size from the drop down menu or click the above buttons", 16, 228);
    Label151 = label("Label151", Panel6,
                     "Please note if printing a magazine, booklet or book the finished product size is the", 16, 242);
    Label152 = label("Label152", Panel6, "folded size.", 16, 256);
    Label152->setFontStyle(forms::fsBold);

    GroupBox2 = put<forms::TGroupBox>("GroupBox2", Panel6, 466, 84, 161, 140);
    GroupBox2->setCaption("Bleed:");
    struct Margin {
        forms::TLabel* TForm48::*label;
        const char* labelName;
        const char* caption;
        forms::TEdit* TForm48::*field;
        const char* fieldName;
    };
    const Margin margins[] = {
        {&TForm48::Label296, "Label296", "Left *:", &TForm48::Edit171, "Edit171"},
        {&TForm48::Label297, "Label297", "Right *:", &TForm48::Edit172, "Edit172"},
        {&TForm48::Label249, "Label249", "Top *:", &TForm48::Edit173, "Edit173"},
        {&TForm48::Label251, "Label251", "Bottom *:", &TForm48::Edit174, "Edit174"},
    };
    int top = 16;
    for (const Margin& m : margins) {
        forms::TLabel* caption = label(m.labelName, GroupBox2, m.caption, 8, top + 3);
        caption->setFontColor(forms::clRed);
        this->*m.label = caption;
        this->*m.field = edit(m.fieldName, GroupBox2, 62, top, 42);
        top += 24;
    }
    Button36 = button("Button36", GroupBox2, "Refresh", 108, 40, 48);
    // Worded by the measurement system of the settings.
    Label252 = label("Label252", GroupBox2, "Margins are in Millimeters", 8, 116, 150);

    Label197 = label("Label197", Panel6, "Internal Guillotining Cuts:", 16, 275);
    ComboBox50 = combo("ComboBox50", Panel6, 184, 272, 80, {"Double", "Single"}, "Double");

    GroupBox5 = put<forms::TGroupBox>("GroupBox5", Panel6, 8, 300, 452, 90);
    GroupBox5->setCaption("Automatically Generated QTYs:");
    Label14 = label("Label14", GroupBox5, "No. of Printed Sheets out of Stock Sheet:", 8, 18, 240);
    ComboBox20 = combo("ComboBox20", GroupBox5, 252, 16, 56, numbers(1, 100), "16");
    Button24 = button("Button24", GroupBox5, "Details...", 314, 14, 70);
    Label120 = label("Label120", GroupBox5, "No. out of Printed Sheet (ignore no. of pages if applicable):", 8, 42,
                     240);
    Label120->setWordWrap(true);
    Label120->setAutoSize(false);
    Label120->setHeight(26);
    ComboBox49 = combo("ComboBox49", GroupBox5, 252, 44, 56, numbers(1, 100), "16");
    Button25 = button("Button25", GroupBox5, "Details...", 314, 42, 70);
    // The guillotine cuts are worked out with the quantities and never shown.
    ComboBox46 = combo("ComboBox46", GroupBox5, 390, 16, 56, numbers(0, 100), "8");
    ComboBox51 = combo("ComboBox51", GroupBox5, 390, 44, 56, numbers(0, 100), "8");
    ComboBox46->setVisible(false);
    ComboBox51->setVisible(false);
    Label298 = label("Label298", GroupBox5, "Please note these can be overridden", 8, 70);
}

void TForm48::buildBooksStep() {
    Label299 = heading("Label299", Panel8, "Books and Magazines:");
    Label300 = label("Label300", Panel8, "No. of Pages:", 16, 83);
    Edit28 = edit("Edit28", Panel8, 170, 80, 60);
    Label301 = label("Label301", Panel8, "Primary Imposition Size:", 16, 115);
    ComboBox57 = combo("ComboBox57", Panel8, 170, 112, 100,
                       {"None", "4 Page", "8 Page", "16 Page", "32 Page", "64 Page"}, "16 Page");
}
