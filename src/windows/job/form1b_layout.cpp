#include "windows/job/form1b.h"

#include "forms/com_controls.h"
#include "forms/std_controls.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Room a caption takes at the window's font, erring wide so that nothing is clipped.
int captionWidth(const std::string& caption) { return std::max(8, 6 * static_cast<int>(caption.size())); }

// Field rows of the "General" page's groups.
constexpr int kRowStep = 22;
// Left column (label, field) and right column (label, field) of the two header groups.
constexpr int kLeftLabel = 8;
constexpr int kLeftField = 130;
constexpr int kRightLabel = 330;

}  // namespace

forms::TLabel* TForm1b::label(const std::string& name, forms::TWinControl* parent, const std::string& caption,
                              int left, int top, int width) {
    auto* l = put<forms::TLabel>(name, parent, left, top, width > 0 ? width : captionWidth(caption), 13);
    l->setCaption(caption);
    return l;
}

forms::TEdit* TForm1b::edit(const std::string& name, forms::TWinControl* parent, int left, int top, int width,
                            const std::string& text) {
    auto* e = put<forms::TEdit>(name, parent, left, top, width, 21);
    e->setText(text);
    return e;
}

forms::TComboBox* TForm1b::combo(const std::string& name, forms::TWinControl* parent, int left, int top, int width,
                                 const std::vector<std::string>& items, const std::string& text) {
    auto* c = put<forms::TComboBox>(name, parent, left, top, width, 21);
    c->Items().Assign(items);
    c->setText(text);
    return c;
}

forms::TButton* TForm1b::button(const std::string& name, forms::TWinControl* parent, const std::string& caption,
                                int left, int top, int width) {
    auto* b = put<forms::TButton>(name, parent, left, top, width, 25);
    b->setCaption(caption);
    return b;
}

forms::TGroupBox* TForm1b::group(const std::string& name, forms::TWinControl* parent, const std::string& caption,
                                 int left, int top, int width, int height) {
    auto* g = put<forms::TGroupBox>(name, parent, left, top, width, height);
    g->setCaption(caption);
    return g;
}

// Designed wide; each showing narrows the page control to 660 and the window to 694 pixels, which
// puts everything further right out of view.
void TForm1b::buildFrame() {
    setCaption("Job/Quote Details");
    SetBounds(0, 0, 1147, 590);
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);

    PageControl1 = put<forms::TPageControl>("PageControl1", this, 8, 8, 1131, 548);
    forms::TTabSheet* TForm1b::*const sheets[] = {&TForm1b::TabSheet1, &TForm1b::TabSheet2, &TForm1b::TabSheet3,
                                                  &TForm1b::TabSheet4};
    const char* captions[] = {"General", "More Details", "Costing Details", "Shipping Cost Details"};
    for (int k = 0; k < 4; ++k) {
        auto* sheet = create<forms::TTabSheet>("TabSheet" + std::to_string(k + 1));
        sheet->setPageControl(PageControl1);
        sheet->setCaption(captions[k]);
        this->*sheets[k] = sheet;
    }
    PageControl1->setActivePage(TabSheet1);

    Label151 = label("Label151", this, "* Mandatory Fields", 8, 566);
    Label151->setFontColor(forms::clRed);
    Button29 = button("Button29", this, "Close", 580, 560, 75);
    Label27 = label("Label27", this, "", 150, 566, 60);
    Label7 = label("Label7", this, "", 220, 566, 40);
    Label27->setVisible(false);
    Label7->setVisible(false);
}

void TForm1b::buildGeneralGroup() {
    GroupBox1 = group("GroupBox1", TabSheet1, "General:", 4, 4, 644, 88);
    const int rows[] = {16, 16 + kRowStep, 16 + 2 * kRowStep};
    Label152 = label("Label152", GroupBox1, "General Description:", kLeftLabel, rows[0] + 3);
    Edit11 = edit("Edit11", GroupBox1, kLeftField, rows[0], 190);
    Label153 = label("Label153", GroupBox1, "Job No.  :", kLeftLabel, rows[1] + 3);
    Label153->setFontColor(forms::clRed);
    Edit14 = edit("Edit14", GroupBox1, kLeftField, rows[1], 80);
    Label154 = label("Label154", GroupBox1, "(Auto Incremented) ", 214, rows[1] + 3);
    Label155 = label("Label155", GroupBox1, "Job Status:", kLeftLabel, rows[2] + 3);
    ComboBox4 = combo("ComboBox4", GroupBox1, kLeftField, rows[2], 150,
                      {"Work in Progress", "Done", "Invoiced", "Paid"}, "Work in Progress");

    // Worded "Invoice No *:" in red by the settings when an invoice number is required.
    Label16 = label("Label16", GroupBox1, "Invoice No.:", kRightLabel, rows[0] + 3);
    Edit12 = edit("Edit12", GroupBox1, 420, rows[0], 150);
    Label156 = label("Label156", GroupBox1, "Date   :", kRightLabel, rows[1] + 3);
    Label156->setFontColor(forms::clRed);
    // Set by the date picker only.
    Edit13 = edit("Edit13", GroupBox1, 420, rows[1], 130);
    Edit13->setEnabled(false);
    Button27 = button("Button27", GroupBox1, "Select Date...", 554, rows[1], 84);
    Button27->setHeight(21);
    Label157 = label("Label157", GroupBox1, "Payment:", kRightLabel, rows[2] + 3);
    ComboBox5 = combo("ComboBox5", GroupBox1, 420, rows[2], 150);
}

void TForm1b::buildCustomerGroup() {
    GroupBox2 = group("GroupBox2", TabSheet1, "Name and Address Details:", 4, 96, 644, 172);
    auto row = [](int k) { return 14 + kRowStep * k; };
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
    Label158 = label("Label158", GroupBox2, "Title:", kLeftLabel, row(0) + 3);
    ComboBox10 = combo("ComboBox10", GroupBox2, kLeftField, row(0), 120,
                       {"", "Mr", "Mrs", "Ms", "Miss", "Dr", "Rev", "Sir"}, "Please Select...");
    for (int k = 0; k < 6; ++k) {
        const Field& f = left[k];
        this->*f.label = label(f.labelName, GroupBox2, f.caption, kLeftLabel, row(k + 1) + 3);
        this->*f.edit = edit(f.editName, GroupBox2, kLeftField, row(k + 1), f.width);
    }
    Label166->setFontColor(forms::clRed);
    BitBtn1 = put<forms::TBitBtn>("BitBtn1", GroupBox2, 284, row(6), 23, 21);
    BitBtn1->setHint("Email Customer");
    BitBtn1->setShowHint(true);

    Button8 = button("Button8", GroupBox2, "Existing Customer...", kRightLabel, row(0), 130);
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
        this->*f.label = label(f.labelName, GroupBox2, f.caption, kRightLabel, row(k + 1) + 3);
        this->*f.edit = edit(f.editName, GroupBox2, 444, row(k + 1), f.width);
    }
    CheckBox13 = put<forms::TCheckBox>("CheckBox13", GroupBox2, kRightLabel, row(6) + 2, 300, 17);
    CheckBox13->setCaption("Save Details to Address Book if New Contact");
    CheckBox13->setChecked(true);
}

void TForm1b::buildItemsGroup() {
    GroupBox3 = group("GroupBox3", TabSheet1, "Items to be printed:", 4, 272, 270, 244);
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
    for (const List& l : lists) {
        this->*l.label = label(l.labelName, GroupBox3, l.caption, l.left, 16);
        this->*l.list = put<forms::TListBox>(l.listName, GroupBox3, l.left, 32, 124, 140);
        for (int k = 0; k < 3; ++k)
            this->*l.buttons[k] = button(l.buttonNames[k], GroupBox3, captions[k], l.left + 42 * k, 176, 40);
    }
    Button14 = button("Button14", GroupBox3, "Copy Details from Quotes to Job Sheets...", 8, 210, 254);
}

void TForm1b::buildDeliveryGroup() {
    GroupBox4 = group("GroupBox4", TabSheet1, "Delivery:", 278, 272, 370, 150);
    Label171 = label("Label171", GroupBox4, "Delivery:", 8, 19);
    ComboBox2 = combo("ComboBox2", GroupBox4, 150, 16, 200);
    Label10 = label("Label10", GroupBox4, "Delivery Other:", 8, 41);
    Edit8 = edit("Edit8", GroupBox4, 150, 38, 200);
    Label74 = label("Label74", GroupBox4, "Delivery Cost:", 8, 63);
    Edit60 = edit("Edit60", GroupBox4, 150, 60, 80, "0.00");
    Label172 = label("Label172", GroupBox4, "Please note if you have selected 'Ship by Courier' the ", 8, 84, 354);
    Label173 = label("Label173", GroupBox4, "delivery costs are handled separately.", 8, 97);
    Label83 = label("Label83", GroupBox4, "Click here to set this", 8, 110);
    Label83->setFont({"Tahoma", 8, forms::fsUnderline, forms::clBlue});
    Label52 = label("Label52", GroupBox4, "Shipping Destination *:", 8, 127);
    Label52->setFontColor(forms::clRed);
    ComboBox11 = combo("ComboBox11", GroupBox4, 150, 124, 200, {}, "Please Select...");
}

// Written by the job sheet totals; the tax captions by the settings.
void TForm1b::buildPriceGroup() {
    GroupBox5 = group("GroupBox5", TabSheet1, "Price Details:", 278, 426, 370, 94);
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
    int top = 14;
    for (const Price& p : prices) {
        this->*p.label = label(p.labelName, GroupBox5, p.caption, 8, top + 3, 84);
        forms::TEdit* price = put<forms::TEdit>(p.priceName, GroupBox5, 96, top, 70, 19);
        price->setText("0.00");
        price->setReadOnly(true);
        this->*p.price = price;
        this->*p.tax = label(p.taxName, GroupBox5, "", 172, top + 3, 180);
        top += 19;
    }
}
