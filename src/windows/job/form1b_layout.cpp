/*
 * Creates the window frame and the controls of the "General" page entirely in code. Most controls
 * come from the ui_ helper, which takes a parent, a name and a position, and each result is kept
 * in a member so that other methods can reach it. buildFrame has to run before the group builders,
 * because it creates the page control and the tab sheet they use as parent. Where controls repeat,
 * a local table pairs pointers to members with control names, and a loop places the rows.
 * Positions are pixels counted from the parent's corner, so moving a group moves its contents
 * along.
 */
#include "windows/job/form1b.h"

#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/layout.h"
#include "forms/std_controls.h"

namespace {

// Field rows of the "General" page's groups.
constexpr int kRowStep = 22;
// Left column (label, field) and right column (label, field) of the two header groups.
constexpr int kLeftLabel = 8;
// Captions start at 8, which leaves them 122 pixels before the field begins.
constexpr int kLeftField = 130;
// The widest left field is 190 pixels and ends at 320, ten short of this column. The right fields
// have no shared constant: they start at 420 in the first group and at 444 in the second, where
// the captions are longer.
constexpr int kRightLabel = 330;

// The e-mail button's picture: a closed envelope, 16 x 16, on the button's face colour.
void drawEnvelope(forms::TBitmap& glyph) {
    // The size comes first, since a bitmap without dimensions has no pixels to paint on.
    glyph.SetSize(16, 16);
    forms::TCanvas& c = glyph.Canvas();
    c.Brush.Color = forms::clBtnFace;
    c.Brush.Style = forms::TBrushStyle::bsSolid;
    c.FillRect({0, 0, 16, 16});
    c.Pen.Color = forms::RGB(64, 64, 64);
    // The brush turns white only after the background has been filled. Rectangle fills with the
    // current brush and outlines with the current pen, so swapping these steps would change the
    // picture.
    c.Brush.Color = forms::clWhite;
    c.Rectangle(1, 3, 15, 13);
    // The flap runs from the top left corner down to (8, 9) and up to x = 14, one less than the
    // right bound of 15 given to Rectangle.
    c.Polyline({{1, 3}, {8, 9}, {14, 3}});
}

}  // namespace

// Designed wide; each showing narrows the page control to 660 and the window to 694 pixels, which
// puts everything further right out of view.
void TForm1b::buildFrame() {
    setCaption("Job/Quote Details");
    SetBounds(0, 0, 1147, 590);
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    // Only "Close" and the main window's command close the sheet: the frame offers no button.
    setFormStyle(forms::TFormStyle::fsStayOnTop);
    setBorderIcons(0);

    PageControl1 = ui_.place<forms::TPageControl>(this, "PageControl1", 8, 8, 1131, 548);
    // Fills the four TabSheet members. The page control must exist by now, and the group builders
    // must not run earlier, as they pass these members on as parents.
    forms::layout::addPages(*this, PageControl1,
                            {
                                {TabSheet1, "TabSheet1", "General"},
                                {TabSheet2, "TabSheet2", "More Details"},
                                {TabSheet3, "TabSheet3", "Costing Details"},
                                {TabSheet4, "TabSheet4", "Shipping Cost Details"},
                            });

    // The page control ends at 8 + 548 = 556, so this line of controls sits in the strip beneath
    // it and stays visible whichever page is open.
    Label151 = ui_.label(this, "Label151", "* Mandatory Fields", 8, 566);
    Label151->setFontColor(forms::clRed);
    Button29 = ui_.button(this, "Button29", "Close", 580, 560);
    Label27 = ui_.label(this, "Label27", "", 150, 566, 60);
    Label7 = ui_.label(this, "Label7", "", 220, 566, 40);
    Label27->setVisible(false);
    Label7->setVisible(false);
}

void TForm1b::buildGeneralGroup() {
    GroupBox1 = ui_.group(TabSheet1, "GroupBox1", "General:", 4, 4, 644, 88);
    // Gives tops of 16, 38 and 60, used by both columns so that they line up. Labels are placed 3
    // pixels lower than their field to bring the two texts level.
    const int rows[] = {16, 16 + kRowStep, 16 + 2 * kRowStep};
    Label152 = ui_.label(GroupBox1, "Label152", "General Description:", kLeftLabel, rows[0] + 3);
    Edit11 = ui_.edit(GroupBox1, "Edit11", kLeftField, rows[0], 190);
    Label153 = ui_.label(GroupBox1, "Label153", "Job No.  :", kLeftLabel, rows[1] + 3);
    Label153->setFontColor(forms::clRed);
    Edit14 = ui_.edit(GroupBox1, "Edit14", kLeftField, rows[1], 80);
    Label154 = ui_.label(GroupBox1, "Label154", "(Auto Incremented) ", 214, rows[1] + 3);
    Label155 = ui_.label(GroupBox1, "Label155", "Job Status:", kLeftLabel, rows[2] + 3);
    ComboBox4 = ui_.combo(GroupBox1, "ComboBox4", kLeftField, rows[2], 150,
                          {"Work in Progress", "Done", "Invoiced", "Paid"}, "Work in Progress");

    // Worded "Invoice No *:" in red by the settings when an invoice number is required.
    Label16 = ui_.label(GroupBox1, "Label16", "Invoice No.:", kRightLabel, rows[0] + 3);
    Edit12 = ui_.edit(GroupBox1, "Edit12", 420, rows[0], 150);
    Label156 = ui_.label(GroupBox1, "Label156", "Date   :", kRightLabel, rows[1] + 3);
    Label156->setFontColor(forms::clRed);
    // Set by the date picker only.
    Edit13 = ui_.edit(GroupBox1, "Edit13", 420, rows[1], 130);
    Edit13->setEnabled(false);
    // Follows the date field with a gap of 4: 420 + 130 + 4 = 554. It ends at 638, inside the
    // group's width of 644.
    Button27 = ui_.button(GroupBox1, "Button27", "Select Date...", 554, rows[1], 84);
    Button27->setHeight(21);
    Label157 = ui_.label(GroupBox1, "Label157", "Payment:", kRightLabel, rows[2] + 3);
    ComboBox5 = ui_.combo(GroupBox1, "ComboBox5", 420, rows[2], 150);
}

void TForm1b::buildCustomerGroup() {
    GroupBox2 = ui_.group(TabSheet1, "GroupBox2", "Name and Address Details:", 4, 96, 644, 172);
    // Row 0 is at 14 and row 6 at 146. Row 0 belongs to the title and the customer button, which
    // is why both loops below place entry k in row k + 1.
    auto row = [](int k) { return 14 + kRowStep * k; };
    // One caption and its field. The pointers to members let a loop assign through this, while the
    // names are plain strings that nothing compares with the members, so both must be edited
    // together.
    struct Field {
        forms::TLabel* TForm1b::*label;
        const char* labelName;
        const char* caption;
        forms::TEdit* TForm1b::*edit;
        const char* editName;
        int width;
    };
    const Field left[] = {
        {&TForm1b::Label159, "Label159", "First Name:", &TForm1b::Edit23, "Edit23", 180},
        {&TForm1b::Label160, "Label160", "Surname:", &TForm1b::Edit1, "Edit1", 180},
        {&TForm1b::Label161, "Label161", "Company Name:", &TForm1b::Edit2, "Edit2", 180},
        {&TForm1b::Label166, "Label166", "Phone (*):", &TForm1b::Edit4, "Edit4", 180},
        {&TForm1b::Label167, "Label167", "Fax:", &TForm1b::Edit5, "Edit5", 180},
        {&TForm1b::Label168, "Label168", "Email:", &TForm1b::Edit6, "Edit6", 150},
    };
    Label158 = ui_.label(GroupBox2, "Label158", "Title:", kLeftLabel, row(0) + 3);
    // The starting text is not one of the entries, which keeps "nothing chosen yet" distinct from
    // the blank entry.
    ComboBox10 = ui_.combo(GroupBox2, "ComboBox10", kLeftField, row(0), 120,
                           {"", "Mr", "Mrs", "Ms", "Miss", "Dr", "Rev", "Sir"}, "Please Select...");
    // The bound is written out and must equal the number of entries in the table; the same holds
    // for the loop of five below.
    for (int k = 0; k < 6; ++k) {
        const Field& f = left[k];
        this->*f.label = ui_.label(GroupBox2, f.labelName, f.caption, kLeftLabel, row(k + 1) + 3);
        this->*f.edit = ui_.edit(GroupBox2, f.editName, kLeftField, row(k + 1), f.width);
    }
    Label166->setFontColor(forms::clRed);
    // The e-mail field is 150 wide instead of 180 to make room here: 130 + 150 + 4 = 284.
    auto* email = ui_.place<forms::TGlyphBitBtn>(GroupBox2, "BitBtn1", 284, row(6), 23, 21);
    drawEnvelope(email->Glyph());
    // Has to follow the drawing, as it tells the button that its picture is now different.
    email->glyphChanged();
    BitBtn1 = email;
    BitBtn1->setHint("Email Customer");
    BitBtn1->setShowHint(true);

    Button8 = ui_.button(GroupBox2, "Button8", "Existing Customer...", kRightLabel, row(0), 130);
    Button8->setHeight(21);
    const Field right[] = {
        {&TForm1b::Label162, "Label162", "Address Line 1:", &TForm1b::Edit3, "Edit3", 190},
        {&TForm1b::Label163, "Label163", "Address Line 2:", &TForm1b::Edit15, "Edit15", 190},
        {&TForm1b::Label164, "Label164", "Address Line 3:", &TForm1b::Edit20, "Edit20", 190},
        {&TForm1b::Label165, "Label165", "Address Line 4:", &TForm1b::Edit21, "Edit21", 190},
        {&TForm1b::Label85, "Label85", "VAT No. (SA Only):", &TForm1b::Edit85, "Edit85", 190},
    };
    for (int k = 0; k < 5; ++k) {
        const Field& f = right[k];
        this->*f.label = ui_.label(GroupBox2, f.labelName, f.caption, kRightLabel, row(k + 1) + 3);
        this->*f.edit = ui_.edit(GroupBox2, f.editName, 444, row(k + 1), f.width);
    }
    CheckBox13 =
        ui_.check(GroupBox2, "CheckBox13", "Save Details to Address Book if New Contact", kRightLabel, row(6) + 2, 300);
    CheckBox13->setChecked(true);
}

void TForm1b::buildItemsGroup() {
    GroupBox3 = ui_.group(TabSheet1, "GroupBox3", "Items to be printed:", 4, 272, 270, 244);
    // One list with its caption and three buttons. The buttons are matched to the captions by
    // index, so their order in the table must stay add, edit, delete.
    struct List {
        forms::TLabel* TForm1b::*label;
        const char* labelName;
        const char* caption;
        forms::TListBox* TForm1b::*list;
        const char* listName;
        forms::TButton* TForm1b::*buttons[3];
        const char* buttonNames[3];
        int left;
    };
    const List lists[] = {
        {&TForm1b::Label169, "Label169", "Quotes:", &TForm1b::ListBox1, "ListBox1",
         {&TForm1b::Button15, &TForm1b::Button16, &TForm1b::Button23}, {"Button15", "Button16", "Button23"}, 8},
        {&TForm1b::Label170, "Label170", "Jobs:", &TForm1b::ListBox2, "ListBox2",
         {&TForm1b::Button24, &TForm1b::Button25, &TForm1b::Button26}, {"Button24", "Button25", "Button26"}, 140},
    };
    const char* captions[] = {"Add...", "Edit...", "Delete"};
    // Buttons are 40 wide and 42 apart. For the quotes they start at 8, 50 and 92, and the last
    // ends at 132, flush with the right edge of the list (8 + 124).
    for (const List& l : lists) {
        this->*l.label = ui_.label(GroupBox3, l.labelName, l.caption, l.left, 16);
        this->*l.list = ui_.place<forms::TListBox>(GroupBox3, l.listName, l.left, 32, 124, 140);
        for (int k = 0; k < 3; ++k)
            this->*l.buttons[k] = ui_.button(GroupBox3, l.buttonNames[k], captions[k], l.left + 42 * k, 176, 40);
    }
    Button14 = ui_.button(GroupBox3, "Button14", "Copy Details from Quotes to Job Sheets...", 8, 210, 254);
}

void TForm1b::buildDeliveryGroup() {
    GroupBox4 = ui_.group(TabSheet1, "GroupBox4", "Delivery:", 278, 272, 370, 150);
    Label171 = ui_.label(GroupBox4, "Label171", "Delivery:", 8, 19);
    ComboBox2 = ui_.combo(GroupBox4, "ComboBox2", 150, 16, 200);
    Label10 = ui_.label(GroupBox4, "Label10", "Delivery Other:", 8, 41);
    Edit8 = ui_.edit(GroupBox4, "Edit8", 150, 38, 200);
    Label74 = ui_.label(GroupBox4, "Label74", "Delivery Cost:", 8, 63);
    Edit60 = ui_.edit(GroupBox4, "Edit60", 150, 60, 80, "0.00");
    // This label and the next form one sentence split over two lines, so a change of wording may
    // need the break moved.
    Label172 = ui_.label(GroupBox4, "Label172", "Please note if you have selected 'Ship by Courier' the ", 8, 84, 354);
    Label173 = ui_.label(GroupBox4, "Label173", "delivery costs are handled separately.", 8, 97);
    Label83 = ui_.label(GroupBox4, "Label83", "Click here to set this", 8, 110);
    Label83->setFont({"Tahoma", 8, forms::fsUnderline, forms::clBlue});
    Label83->setCursor(forms::TCursor::crHandPoint);
    Label52 = ui_.label(GroupBox4, "Label52", "Shipping Destination *:", 8, 127);
    Label52->setFontColor(forms::clRed);
    // The empty list stands in for the entries, because the starting text is the argument after
    // it.
    ComboBox11 = ui_.combo(GroupBox4, "ComboBox11", 150, 124, 200, {}, "Please Select...");
}

// Written by the job sheet totals; the tax captions by the settings.
void TForm1b::buildPriceGroup() {
    GroupBox5 = ui_.group(TabSheet1, "GroupBox5", "Price Details:", 278, 426, 370, 94);
    struct Price {
        forms::TLabel* TForm1b::*label;
        const char* labelName;
        const char* caption;
        forms::TEdit* TForm1b::*price;
        const char* priceName;
        forms::TLabel* TForm1b::*tax;
        const char* taxName;
    };
    const Price prices[] = {
        {&TForm1b::Label174, "Label174", "Quote Price 1:", &TForm1b::Edit17, "Edit17", &TForm1b::Label58, "Label58"},
        {&TForm1b::Label175, "Label175", "Quote Price 2:", &TForm1b::Edit18, "Edit18", &TForm1b::Label59, "Label59"},
        {&TForm1b::Label176, "Label176", "Quote Price 3:", &TForm1b::Edit19, "Edit19", &TForm1b::Label60, "Label60"},
        {&TForm1b::Label177, "Label177", "Job Price: ", &TForm1b::Edit16, "Edit16", &TForm1b::Label61, "Label61"},
    };
    // Rows are 19 pixels apart, the same as the field height, so the fields touch: tops 14, 33, 52
    // and 71, the last ending at 90 in a group 94 high.
    int top = 14;
    for (const Price& p : prices) {
        this->*p.label = ui_.label(GroupBox5, p.labelName, p.caption, 8, top + 3, 84);
        // Placed directly rather than through ui_.edit so that the height can be given.
        forms::TEdit* price = ui_.place<forms::TEdit>(GroupBox5, p.priceName, 96, top, 70, 19);
        price->setText("0.00");
        price->setReadOnly(true);
        this->*p.price = price;
        this->*p.tax = ui_.label(GroupBox5, p.taxName, "", 172, top + 3, 180);
        top += 19;
    }
}
