/*
 * Creates the controls of the docket, stock and book steps at fixed positions, then restacks the
 * stock step as its rows come and go. The build methods store each control in a form member, so
 * they must run before placeStockRows, which moves those controls. That method remembers its last
 * displacement in stockRowsShift_, which productLayout also reads to put the impressions box and
 * the notes back. Positions inside a group box count from the box, so its contents travel with it.
 */
#include "windows/guided/form48.h"

#include "forms/rich_edit.h"
#include "forms/std_controls.h"

#include <initializer_list>

namespace {

// The stock step's rows: the stock field, then the CBF and the CF stock, as built; the sizes and
// everything under them follow the last stock row shown.
constexpr int kStockTop = 88;
// The three rows start at 88, 114 and 140 and end at 166, just above the first size label at 168.
constexpr int kStockRowHeight = 26;
constexpr int kStockLeft = 96;
constexpr int kStockWidth = 250;
// Under the docket layouts' labels "CBF Stock (colour):" the fields start where the size fields
// do, and end before "Create New Stock...".
constexpr int kDocketStockLeft = 184;
// 184 + 166 = 350, two short of the button at 352; the ordinary fields end at 96 + 250 = 346.
constexpr int kDocketStockWidth = 166;

}  // namespace

void TForm48::buildDocketStep() {
    Label290 = heading(Panel7, "Label290", "Docket Books:");
    Label291 = ui_.label(Panel7, "Label291", "Type of Paper:", 16, 83);
    ComboBox7 = ui_.combo(Panel7, "ComboBox7", 150, 80, 250, {}, "Duplicate CB and CF");
    Label292 = ui_.label(Panel7, "Label292", "Numbering Required:", 16, 115);
    spacd = ui_.combo(Panel7, "spacd", 150, 112, 60, {"Yes", "No"}, "Yes");

    GroupBox13 = ui_.group(Panel7, "GroupBox13", "Color:", 16, 150, 400, 112);
    Label39 = ui_.label(GroupBox13, "Label39", "CB Color:", 12, 23);
    ComboBox32 = ui_.combo(GroupBox13, "ComboBox32", 100, 20, 200, {}, "White");
    Label40 = ui_.label(GroupBox13, "Label40", "CBF Color:", 12, 51);
    ComboBox33 = ui_.combo(GroupBox13, "ComboBox33", 100, 48, 200, {}, "Any Color");
    Label41 = ui_.label(GroupBox13, "Label41", "CF Color:", 12, 79);
    ComboBox34 = ui_.combo(GroupBox13, "ComboBox34", 100, 76, 200, {}, "Any Color");
}

void TForm48::buildStockStep() {
    Label293 = heading(Panel6, "Label293", "Stock:");
    // Sheet stock, envelope stock and wide-format media share one place; the product and the press
    // decide which of them shows.
    Label13 = ui_.label(Panel6, "Label13", "Stock/Media:", 16, kStockTop + 3);
    ComboBox2 = ui_.combo(Panel6, "ComboBox2", kStockLeft, kStockTop, kStockWidth);
    Label119 = ui_.label(Panel6, "Label119", "Envelope Stock:", 8, 91, 86);
    // These two fields repeat the numbers of kStockTop, kStockLeft and kStockWidth, so a change of
    // those constants must be made here too. placeStockRows never moves them.
    ComboBox28 = ui_.combo(Panel6, "ComboBox28", 96, 88, 250);
    ComboBox70 = ui_.combo(Panel6, "ComboBox70", 96, 88, 250);
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (forms::TControl* c : {static_cast<forms::TControl*>(Label119), static_cast<forms::TControl*>(ComboBox28),
                               static_cast<forms::TControl*>(ComboBox70)})
        c->setVisible(false);
    Button23 = ui_.button(Panel6, "Button23", "Create New Stock...", 352, 86, 108);
    Label153 = ui_.label(Panel6, "Label153", "CBF Stock:", 16, kStockTop + kStockRowHeight + 3);
    ComboBox60 = ui_.combo(Panel6, "ComboBox60", kStockLeft, kStockTop + kStockRowHeight, kStockWidth);
    Label154 = ui_.label(Panel6, "Label154", "CF Stock:", 16, kStockTop + 2 * kStockRowHeight + 3);
    ComboBox62 = ui_.combo(Panel6, "ComboBox62", kStockLeft, kStockTop + 2 * kStockRowHeight, kStockWidth);
    buildStockSizes();

    // The tops of this pair and of the notes below are repeated in productLayout's constants (338
    // and 423, with small offsets for the labels); change both together, or the controls jump when
    // the layout is next applied.
    Label143 = ui_.label(Panel6, "Label143", "Impressions p/h:", 466, 340);
    Edit158 = ui_.combo(Panel6, "Edit158", 562, 338, 64);
    Label164 = ui_.label(Panel6, "Label164", "Stock Notes", 16, 424);
    Label165 = ui_.label(Panel6, "Label165", "(limit of 255 characters):", 16, 440);
    Label166 = ui_.label(Panel6, "Label166", "Characters left: 255", 16, 466);
    memo5 = notes(Panel6, "memo5", 180, 423, 440, 100);
}

void TForm48::buildStockSizes() {
    Label134 = ui_.label(Panel6, "Label134", "Size of Sheet/Media through", 16, 168);
    Label28 = ui_.label(Panel6, "Label28", "Press/Digital Printer:", 16, 182);
    ComboBox22 = ui_.combo(Panel6, "ComboBox22", 184, 172, 176);
    Button21 = ui_.button(Panel6, "Button21", "Custom Size...", 364, 170, 90);
    Label99 = ui_.label(Panel6, "Label99", "Final Product Size:", 16, 203);
    ComboBox48 = ui_.combo(Panel6, "ComboBox48", 184, 200, 176);
    Button22 = ui_.button(Panel6, "Button22", "Custom Size...", 364, 198, 90);
    Label144 =
        ui_.label(Panel6, "Label144",
                  "Please select a Final Product Size from the drop down menu or click the above buttons", 16, 228);
    Label151 =
        ui_.label(Panel6, "Label151",
                  "Please note if printing a magazine, booklet or book the finished product size is the", 16, 242);
    // Finishes the sentence of Label151 in a label of its own, so that the bold falls on these
    // words alone.
    Label152 = ui_.label(Panel6, "Label152", "folded size.", 16, 256);
    Label152->setFontStyle(forms::fsBold);

    GroupBox2 = ui_.group(Panel6, "GroupBox2", "Bleed:", 466, 84, 161, 140);
    // Pairs each margin's caption and field with the form members that receive them, so one loop
    // builds all four rows, at tops 16, 40, 64 and 88.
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
        forms::TLabel* caption = ui_.label(GroupBox2, m.labelName, m.caption, 8, top + 3);
        caption->setFontColor(forms::clRed);
        this->*m.label = caption;
        this->*m.field = ui_.edit(GroupBox2, m.fieldName, 62, top, 42);
        top += 24;
    }
    Button36 = ui_.button(GroupBox2, "Button36", "Refresh", 108, 40, 48);
    // Worded by the measurement system of the settings.
    Label252 = ui_.label(GroupBox2, "Label252", "Margins are in Millimeters", 8, 116, 150);

    Label197 = ui_.label(Panel6, "Label197", "Internal Guillotining Cuts:", 16, 275);
    ComboBox50 = ui_.combo(Panel6, "ComboBox50", 184, 272, 80, {"Double", "Single"}, "Double");

    GroupBox5 = ui_.group(Panel6, "GroupBox5", "Automatically Generated QTYs:", 8, 300, 452, 90);
    Label14 = ui_.label(GroupBox5, "Label14", "No. of Printed Sheets out of Stock Sheet:", 8, 18, 240);
    ComboBox20 = ui_.combo(GroupBox5, "ComboBox20", 252, 16, 56, forms::layout::numberItems(1, 100), "16");
    Button24 = ui_.button(GroupBox5, "Button24", "Details...", 314, 14, 70);
    Label120 =
        ui_.label(GroupBox5, "Label120", "No. out of Printed Sheet (ignore no. of pages if applicable):", 8, 42, 240);
    // Wraps the caption within 240 and fixes its height, with automatic sizing off first so that
    // the height holds: 42 + 26 = 68 stays clear of the note at 70.
    Label120->setWordWrap(true);
    Label120->setAutoSize(false);
    Label120->setHeight(26);
    ComboBox49 = ui_.combo(GroupBox5, "ComboBox49", 252, 44, 56, forms::layout::numberItems(1, 100), "16");
    Button25 = ui_.button(GroupBox5, "Button25", "Details...", 314, 42, 70);
    // The guillotine cuts are worked out with the quantities and never shown.
    ComboBox46 = ui_.combo(GroupBox5, "ComboBox46", 390, 16, 56, forms::layout::numberItems(0, 100), "8");
    // Though hidden, this field is working state: ComboBox57Change leaves the counts alone while
    // it reads "0", and otherwise writes the cuts into it with four decimals. A 32-page book in
    // "16 Page" signatures gives "0.1875".
    ComboBox51 = ui_.combo(GroupBox5, "ComboBox51", 390, 44, 56, forms::layout::numberItems(0, 100), "8");
    ComboBox46->setVisible(false);
    ComboBox51->setVisible(false);
    Label298 = ui_.label(GroupBox5, "Label298", "Please note these can be overridden", 8, 70);
}

void TForm48::buildBooksStep() {
    Label299 = heading(Panel8, "Label299", "Books and Magazines:");
    Label300 = ui_.label(Panel8, "Label300", "No. of Pages:", 16, 83);
    Edit28 = ui_.edit(Panel8, "Edit28", 170, 80, 60);
    Label301 = ui_.label(Panel8, "Label301", "Primary Imposition Size:", 16, 115);
    // ComboBox57Change matches these texts exactly against its signature table and refuses others
    // except "None", so an item renamed or added here needs the same name there.
    ComboBox57 = ui_.combo(Panel8, "ComboBox57", 170, 112, 100,
                           {"None", "4 Page", "8 Page", "16 Page", "32 Page", "64 Page"}, "16 Page");
}

// Stacks the shown CBF and CF rows without gaps; it sets positions only, not visibility. With CF
// alone, its field goes to 114 and the next free top is 140.
void TForm48::placeStockRows(bool cbfShown, bool cfShown, bool docketLabels) {
    int top = kStockTop + kStockRowHeight;
    if (cbfShown) {
        Label153->setTop(top + 3);
        ComboBox60->setTop(top);
        top += kStockRowHeight;
    }
    if (cfShown) {
        Label154->setTop(top + 3);
        ComboBox62->setTop(top);
        top += kStockRowHeight;
    }
    const int left = docketLabels ? kDocketStockLeft : kStockLeft;
    const int width = docketLabels ? kDocketStockWidth : kStockWidth;
    for (forms::TControl* field : {ComboBox2, ComboBox60, ComboBox62}) {
        field->setLeft(left);
        field->setWidth(width);
    }

    // As built, both docket rows show.
    const int shift = top - (kStockTop + 3 * kStockRowHeight);
    // The shift is measured from the built layout: 0 with both rows, -26 with one, -52 with none.
    // Only the difference from the last shift is applied, so going from one row to none moves
    // things by -26, and repeating a call moves nothing.
    const int by = shift - stockRowsShift_;
    stockRowsShift_ = shift;
    // The fields' left and width are already set by now, so a change of docket labels takes effect
    // even when no row comes or goes.
    if (by == 0) return;
    // Moving by a difference keeps the gaps between these controls. A control added below the
    // stock rows must join this list, or the rows will run into it; the bleed box and "Create New
    // Stock..." stand beside them and stay put.
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{
             Label134, Label28, ComboBox22, Button21, Label99, ComboBox48, Button22, Label144, Label151, Label152,
             Label197, ComboBox50, GroupBox5, Label143, Edit158, Label164, Label165, Label166, memo5})
        c->setTop(c->Top() + by);
}
