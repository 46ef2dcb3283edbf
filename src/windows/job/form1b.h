#pragma once

#include "forms/form.h"
#include "forms/layout.h"

#include <array>
#include <string>

namespace forms {
class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListBox;
class TMemo;
class TPageControl;
class TTabSheet;
}  // namespace forms

// The Job/Quote Details window: the open job sheet, shown by the main window's New and Open commands.
// It holds the sheet's header, customer, delivery, notes, item lists, totals and outwork shipping
// lines, and every other part of the program reads and writes its controls.
// The slot buttons and include boxes on the "More Details" page lie beyond the narrowed window and
// only record which item slots are free or present.
class TForm1b : public forms::TForm {
public:
    explicit TForm1b(forms::TComponent* owner);

    // Empties the two costing notes.
    void FormCreate(forms::TObject* Sender);
    // "Email Customer": a new message to the customer's address (jobs::email).
    void BitBtn1Click(forms::TObject* Sender);
    // The sheet's life in the main window (form1b_close.cpp, form1b_sheet.cpp):
    // showing opens it there, stops the main window's refresh and narrows the window; closing asks
    // to save a changed sheet, then resets it; once closed the main window's folders, menus and
    // refresh are back.
    void FormShow(forms::TObject* Sender);
    void FormCloseQuery(forms::TObject* Sender, bool& CanClose);
    void FormClose(forms::TObject* Sender, forms::TCloseAction& Action);

    // Header inputs (form1b_header.cpp): the number filter, the status-bar
    // echo of description and job number, the date picker, the delivery method, cost and
    // destination, and the finish text.
    static std::string altval(const std::string& text);
    void Edit11Change(forms::TObject* Sender);
    void Edit14Change(forms::TObject* Sender);
    void Button27Click(forms::TObject* Sender);
    void ComboBox2Change(forms::TObject* Sender);
    void ComboBox2Exit(forms::TObject* Sender);
    void Edit60Exit(forms::TObject* Sender);
    void ComboBox11Change(forms::TObject* Sender);
    void ComboBox11Exit(forms::TObject* Sender);
    void ComboBox18Change(forms::TObject* Sender);
    void Edit10Change(forms::TObject* Sender);

    // The window's own show steps, its page changes, its "Close" and the edits that mark the sheet
    // changed (form1b_close.cpp).
    // The live quote and job columns (an item slot with a description) enable their totals and
    // inputs; then the sheet is totalled again.
    void PageControl1Change(forms::TObject* Sender);
    // "Close": an unchanged sheet closes at once; a changed one hides the window and asks in the
    // save prompt, whose buttons decide (Tform1d).
    void Button29Click(forms::TObject* Sender);
    // Keys typed into the header fields and picks in its lists mark the sheet changed; values
    // written by code do not. The title and first name also put the window back on top, and a pick
    // in the title list lets the guided item editor lie under other windows from then on.
    void Edit11KeyPress(forms::TObject* Sender, char& Key);
    void ComboBox10KeyPress(forms::TObject* Sender, char& Key);
    void Edit23KeyPress(forms::TObject* Sender, char& Key);
    void ComboBox4Click(forms::TObject* Sender);
    void ComboBox10Click(forms::TObject* Sender);

    // The outwork shipping lines of "Shipping Cost Details" (form1b_outwork.cpp). One handler of each
    // kind serves the eight lines and finds its line by the control in the table of lines.
    // A company changed marks the sheet changed, zeroes and disables the costs of an "N.A." line and
    // prices the line; a cost changed, by the user or by code, only marks the sheet changed; a cost
    // left that reads as a number has its line priced again and the sheet totalled, any other text
    // is refused with the line's company named, its page in front and the focus back in the field.
    void ComboBox1Change(forms::TObject* Sender);
    void Edit61Change(forms::TObject* Sender);
    void Edit61Exit(forms::TObject* Sender);

    // The totals' inputs and their check (form1b_totals.cpp, jobs/totals_inputs.cpp). Edit30Exit
    // serves all eight adjustment and discount fields (jobs::totalsInputs()). CheckBox6Click serves
    // the twelve include boxes: a tick changed re-totals while the main window's RetallyEnabled is
    // set. updtot runs before a changed sheet is saved or closed.
    void Edit30Exit(forms::TObject* Sender);
    void Edit22Exit(forms::TObject* Sender);
    void Button10Click(forms::TObject* Sender);
    void Button9Click(forms::TObject* Sender);
    void Label68Click(forms::TObject* Sender);
    void CheckBox6Click(forms::TObject* Sender);
    void updtot();

    forms::TPageControl* PageControl1 = nullptr;
    forms::TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    forms::TButton* Button29 = nullptr;
    // The legend, and two hidden holders: the sheet's origin ("new" or "existing") and the country
    // code of the installation.
    forms::TLabel *Label151 = nullptr, *Label27 = nullptr, *Label7 = nullptr;

    // "General" page, group "General:".
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TLabel *Label152 = nullptr, *Label153 = nullptr, *Label154 = nullptr, *Label16 = nullptr,
                  *Label155 = nullptr, *Label156 = nullptr, *Label157 = nullptr;
    forms::TEdit *Edit11 = nullptr, *Edit14 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr;
    forms::TComboBox *ComboBox4 = nullptr, *ComboBox5 = nullptr;
    forms::TButton* Button27 = nullptr;

    // "General" page, group "Name and Address Details:".
    forms::TGroupBox* GroupBox2 = nullptr;
    forms::TButton* Button8 = nullptr;
    forms::TLabel *Label158 = nullptr, *Label159 = nullptr, *Label160 = nullptr, *Label161 = nullptr,
                  *Label162 = nullptr, *Label163 = nullptr, *Label164 = nullptr, *Label165 = nullptr,
                  *Label166 = nullptr, *Label167 = nullptr, *Label168 = nullptr, *Label85 = nullptr;
    forms::TComboBox* ComboBox10 = nullptr;
    forms::TEdit *Edit23 = nullptr, *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit15 = nullptr,
                 *Edit20 = nullptr, *Edit21 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
                 *Edit85 = nullptr;
    forms::TBitBtn* BitBtn1 = nullptr;
    forms::TCheckBox* CheckBox13 = nullptr;

    // "General" page, group "Items to be printed:": quote items and job items.
    forms::TGroupBox* GroupBox3 = nullptr;
    forms::TLabel *Label169 = nullptr, *Label170 = nullptr;
    forms::TListBox *ListBox1 = nullptr, *ListBox2 = nullptr;
    forms::TButton *Button15 = nullptr, *Button16 = nullptr, *Button23 = nullptr, *Button24 = nullptr,
                   *Button25 = nullptr, *Button26 = nullptr, *Button14 = nullptr;

    // "General" page, group "Delivery:".
    forms::TGroupBox* GroupBox4 = nullptr;
    forms::TLabel *Label171 = nullptr, *Label10 = nullptr, *Label74 = nullptr, *Label172 = nullptr, *Label173 = nullptr,
                  *Label83 = nullptr, *Label52 = nullptr;
    forms::TComboBox *ComboBox2 = nullptr, *ComboBox11 = nullptr;
    forms::TEdit *Edit8 = nullptr, *Edit60 = nullptr;

    // "General" page, group "Price Details:": the price of each quote run and of the job run, each
    // with its tax caption.
    forms::TGroupBox* GroupBox5 = nullptr;
    forms::TLabel *Label174 = nullptr, *Label175 = nullptr, *Label176 = nullptr, *Label177 = nullptr,
                  *Label58 = nullptr, *Label59 = nullptr, *Label60 = nullptr, *Label61 = nullptr;
    forms::TEdit *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit16 = nullptr;

    // "More Details" page, groups "More Details:" and "More Delivery Details:", the tax notes and
    // the hidden "Time to Print:" (finish time and date).
    forms::TGroupBox *GroupBox9 = nullptr, *GroupBox6 = nullptr;
    forms::TLabel *Label178 = nullptr, *Label179 = nullptr, *Label180 = nullptr, *Label35 = nullptr, *Label25 = nullptr,
                  *Label181 = nullptr, *Label182 = nullptr, *Label183 = nullptr, *Label184 = nullptr,
                  *Label55 = nullptr, *Label56 = nullptr, *Label185 = nullptr;
    forms::TComboBox *ComboBox7 = nullptr, *ComboBox9 = nullptr, *ComboBox8 = nullptr, *ComboBox6 = nullptr,
                     *ComboBox3 = nullptr, *ComboBox18 = nullptr, *Edit10 = nullptr;
    forms::TEdit *Edit22 = nullptr, *Edit50 = nullptr, *Edit9 = nullptr;
    forms::TButton* Button10 = nullptr;
    forms::TMemo* Memo2 = nullptr;

    // "More Details" page, beyond the narrowed window: the slot buttons and include boxes of quote
    // items 1 to 6 and job items 1 to 6, a second copy button and a button without a caption.
    forms::TGroupBox *GroupBox7 = nullptr, *GroupBox8 = nullptr;
    forms::TButton *Button17 = nullptr, *Button20 = nullptr, *Button18 = nullptr, *Button21 = nullptr,
                   *Button19 = nullptr, *Button6 = nullptr, *Button1 = nullptr, *Button4 = nullptr, *Button2 = nullptr,
                   *Button5 = nullptr, *Button3 = nullptr, *Button7 = nullptr, *Button22 = nullptr, *Button28 = nullptr;
    forms::TCheckBox *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr, *CheckBox9 = nullptr,
                     *CheckBox10 = nullptr, *CheckBox11 = nullptr, *CheckBox1 = nullptr, *CheckBox2 = nullptr,
                     *CheckBox3 = nullptr, *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox12 = nullptr;

    // "Costing Details" page: the totals of quote runs 1 to 3 and of the job run, row by row (items
    // 1 to 6, printing total, adjustments, discount, shipping, total excluding tax, tax, total), and
    // the notes under them.
    forms::TGroupBox *GroupBox10 = nullptr, *GroupBox11 = nullptr, *GroupBox12 = nullptr;
    forms::TLabel *Label186 = nullptr, *Label187 = nullptr, *Label188 = nullptr, *Label150 = nullptr,
                  *Label96 = nullptr, *Label97 = nullptr, *Label98 = nullptr, *Label99 = nullptr, *Label100 = nullptr,
                  *Label189 = nullptr, *Label190 = nullptr, *Label191 = nullptr, *Label192 = nullptr,
                  *Label54 = nullptr, *Label47 = nullptr, *Label48 = nullptr, *Label193 = nullptr, *Label84 = nullptr,
                  *Label101 = nullptr, *Label102 = nullptr, *Label103 = nullptr, *Label104 = nullptr,
                  *Label105 = nullptr, *Label194 = nullptr, *Label195 = nullptr, *Label196 = nullptr,
                  *Label197 = nullptr, *Label115 = nullptr, *Label116 = nullptr, *Label117 = nullptr,
                  *Label198 = nullptr, *Label57 = nullptr, *Label63 = nullptr, *Label64 = nullptr, *Label199 = nullptr,
                  *Label68 = nullptr, *Label200 = nullptr;
    forms::TEdit *Edit106 = nullptr, *Edit107 = nullptr, *Edit108 = nullptr, *Edit102 = nullptr, *Edit103 = nullptr,
                 *Edit104 = nullptr, *Edit98 = nullptr, *Edit99 = nullptr, *Edit100 = nullptr, *Edit94 = nullptr,
                 *Edit95 = nullptr, *Edit96 = nullptr, *Edit90 = nullptr, *Edit91 = nullptr, *Edit92 = nullptr,
                 *Edit86 = nullptr, *Edit87 = nullptr, *Edit88 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr,
                 *Edit26 = nullptr, *Edit30 = nullptr, *Edit31 = nullptr, *Edit32 = nullptr, *Edit33 = nullptr,
                 *Edit34 = nullptr, *Edit35 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr,
                 *Edit49 = nullptr, *Edit51 = nullptr, *Edit52 = nullptr, *Edit36 = nullptr, *Edit37 = nullptr,
                 *Edit38 = nullptr, *Edit39 = nullptr, *Edit40 = nullptr, *Edit41 = nullptr, *Edit109 = nullptr,
                 *Edit105 = nullptr, *Edit101 = nullptr, *Edit97 = nullptr, *Edit93 = nullptr, *Edit89 = nullptr,
                 *Edit42 = nullptr, *Edit44 = nullptr, *Edit45 = nullptr, *Edit43 = nullptr, *Edit48 = nullptr,
                 *Edit46 = nullptr, *Edit47 = nullptr;
    forms::TButton* Button9 = nullptr;

    // "Shipping Cost Details" page: eight outwork shipping lines (company; quote 1, 2 and 3; job)
    // and the shipping totals per column.
    forms::TGroupBox *GroupBox13 = nullptr, *GroupBox14 = nullptr;
    forms::TLabel *Label201 = nullptr, *Label202 = nullptr, *Label203 = nullptr, *Label204 = nullptr,
                  *Label205 = nullptr, *Label206 = nullptr, *Label207 = nullptr, *Label208 = nullptr,
                  *Label209 = nullptr, *Label210 = nullptr, *Label211 = nullptr, *Label212 = nullptr,
                  *Label213 = nullptr, *Label214 = nullptr, *Label215 = nullptr, *Label216 = nullptr;
    forms::TComboBox *ComboBox1 = nullptr, *ComboBox53 = nullptr, *ComboBox54 = nullptr, *ComboBox12 = nullptr,
                     *ComboBox16 = nullptr, *ComboBox15 = nullptr, *ComboBox14 = nullptr, *ComboBox13 = nullptr;
    forms::TEdit *Edit61 = nullptr, *Edit65 = nullptr, *Edit69 = nullptr, *Edit7 = nullptr, *Edit62 = nullptr,
                 *Edit66 = nullptr, *Edit70 = nullptr, *Edit53 = nullptr, *Edit63 = nullptr, *Edit67 = nullptr,
                 *Edit71 = nullptr, *Edit54 = nullptr, *Edit64 = nullptr, *Edit68 = nullptr, *Edit72 = nullptr,
                 *Edit55 = nullptr, *Edit73 = nullptr, *Edit77 = nullptr, *Edit81 = nullptr, *Edit56 = nullptr,
                 *Edit74 = nullptr, *Edit78 = nullptr, *Edit82 = nullptr, *Edit57 = nullptr, *Edit75 = nullptr,
                 *Edit79 = nullptr, *Edit83 = nullptr, *Edit58 = nullptr, *Edit76 = nullptr, *Edit80 = nullptr,
                 *Edit84 = nullptr, *Edit59 = nullptr, *Edit110 = nullptr, *Edit111 = nullptr, *Edit112 = nullptr,
                 *Edit113 = nullptr, *Edit27a = nullptr, *Edit28a = nullptr, *Edit29a = nullptr, *Edit43a = nullptr;
    forms::TButton *Button11 = nullptr, *Button12 = nullptr;

    // The item lists: buttons enabled by what the lists hold, include boxes by the job list
    // (form1b_items.cpp).
    void butenab();
    void checkb();
    // Add..., Edit... and Delete of the quote list (Button15, Button16, Button23) and the job list
    // (Button24, Button25, Button26); Button14 copies the quote items to the job items. The main
    // menu's forwarding commands call them with no sender.
    void Button15Click(forms::TObject* Sender);
    void Button24Click(forms::TObject* Sender);
    void Button16Click(forms::TObject* Sender);
    void Button25Click(forms::TObject* Sender);
    void Button23Click(forms::TObject* Sender);
    void Button26Click(forms::TObject* Sender);
    void Button14Click(forms::TObject* Sender);
    // A delete moves every later item of its kind down one slot: quote slots 2 to 6 into 1 to 5,
    // job slots 8 to 12 into 7 to 11 (jobs::shiftSlot).
    void p2to1p();
    void p3to2p();
    void p4to3p();
    void p5to4p();
    void p6to5p();
    void p8to7p();
    void p9to8p();
    void p10to9p();
    void p11to10p();
    void p12to11p();

    // The customer picker: "Existing Customer..." (form1b_customer.cpp).
    void Button8Click(forms::TObject* Sender);
    void wireCustomer();
    // Shipping link (form1b_shipping.cpp): "Click here to set this" under the delivery note opens
    // the Settings Details window on its Shipping tab, the job window hidden meanwhile.
    void Label83Click(forms::TObject* Sender);
    void wireShippingLink();

private:
    const forms::layout::Builder ui_{*this};

    // One outwork shipping line: its company list, its costs of quote runs 1 to 3 and the job, the
    // controls' names, and the routine that prices it from the settings.
    struct OutworkLineRow {
        forms::TComboBox* TForm1b::*company;
        const char* companyName;
        std::array<forms::TEdit* TForm1b::*, 4> costs;
        std::array<const char*, 4> costNames;
        void (*price)();
    };
    static const std::array<OutworkLineRow, 8>& outworkLineRows();
    const OutworkLineRow* outworkLineOf(const forms::TObject* control) const;

    void buildFrame();
    void buildGeneralGroup();
    void buildCustomerGroup();
    void buildItemsGroup();
    void buildDeliveryGroup();
    void buildPriceGroup();
    void buildMoreDetailsPage();
    void buildSlotHolders();
    void buildCostingPage();
    void buildShippingPage();
    void wire();
    // The main window's side of a showing: its refresh stopped, its sheet commands on and the
    // folder commands off, the status bar on the sheet (form1b_sheet.cpp).
    void openInMainWindow();
    // A number field left (the delivery cost, the adjustments, discounts and tax rate): true when its
    // text is taken as typed; otherwise jobs::numberRefusal(name) shows on the field's page with the
    // focus back in the field, and the text stays as typed.
    bool numberTaken(forms::TEdit& field, const std::string& name);
    // Each behaviour file wires its own handlers; wire() calls them.
    void wireItems();
};

extern TForm1b* Form1b;
