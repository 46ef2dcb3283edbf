#pragma once

#include "costing/item_cells.h"
#include "forms/form.h"
#include "forms/layout.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TOpenDialog;
class TPageControl;
class TRadioButton;
class TRichEdit;
class TScrollBar;
class TSpinEdit;
class TTabSheet;
class TTimer;
}  // namespace forms

// The Run Details window: the modal editor of one item slot, on eight pages. Every input control
// carries the name of the slot field it edits; the slot loaders fill the controls before the
// window is shown and the OK routine stores them back, so the controls' texts are the item while
// the window holds it. The window is built once and never rebuilt.
class TForm2 : public forms::TForm {
public:
    explicit TForm2(forms::TComponent* owner);

    // The control of that name (letter case ignored), or nullptr when there is none.
    forms::TControl* field(const std::string& name) const;
    // The input control of an item slot field by its position (jobs::ItemSlot::fieldIndex): the
    // control field() finds under the field's name. nullptr outside the fields, and for a field
    // whose name two controls share ignoring case (field() then decides by spelling).
    forms::TControl* slotFieldControl(int fieldIndex) const {
        return fieldIndex >= 0 && static_cast<std::size_t>(fieldIndex) < slotFieldControls_.size()
                   ? slotFieldControls_[static_cast<std::size_t>(fieldIndex)]
                   : nullptr;
    }
    // The cost cell of column 'e', 'f', 'g' or 'c' and a row key (costing::CostCells), or nullptr.
    forms::TEdit* costCell(char column, std::string_view rowKey) const { return costCells_.cell(column, rowKey); }
    // The cost cell by its positions in CostCells::kColumns and CostCells::kRowKeys, both in range.
    forms::TEdit* costCellAt(int column, int row) const { return costCells_.at(column, row); }
    // The ink table cell Ink<row>_<col>, row 1 to 12, col 1 to 15; nullptr outside.
    forms::TEdit* inkCell(int row, int col) const { return inkCells_.cell(row, col); }

    forms::TPageControl* PageControl1 = nullptr;
    forms::TTabSheet *TabSheet1 = nullptr, *TabSheet7 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr,
                     *TabSheet5 = nullptr, *TabSheet4 = nullptr, *TabSheet8 = nullptr, *TabSheet6 = nullptr;
    forms::TButton *Button27 = nullptr, *Button1 = nullptr, *Button2 = nullptr;
    forms::TTimer* Timer1 = nullptr;
    forms::TOpenDialog *OpenDialog1 = nullptr, *OpenDialog2 = nullptr, *OpenDialog3 = nullptr, *OpenDialog4 = nullptr,
                       *OpenDialog5 = nullptr;
    // Written with the tax note by the job window; never shown.
    forms::TLabel* Label248 = nullptr;

    // "Pre Press" page.
    forms::TGroupBox* GroupPrePressLabor = nullptr;
    forms::TEdit *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr;
    forms::TLabel *Label98 = nullptr, *Label103 = nullptr, *Label171 = nullptr;
    forms::TLabel *Label184 = nullptr, *Label185 = nullptr, *Label186 = nullptr, *Label187 = nullptr,
                  *Label188 = nullptr;
    forms::TButton *Button26 = nullptr, *Button16 = nullptr, *Button28 = nullptr, *Button29 = nullptr,
                   *Button30 = nullptr;
    forms::TButton *Button17 = nullptr, *Button18 = nullptr, *Button19 = nullptr, *Button20 = nullptr,
                   *Button23 = nullptr;
    forms::TRichEdit* memo1 = nullptr;
    forms::TLabel *Label148 = nullptr, *Label123 = nullptr;

    // "Run" page: the item.
    forms::TLabel *Label44 = nullptr, *Label1 = nullptr, *Label30 = nullptr, *Label15 = nullptr, *Label17 = nullptr,
                  *Label113 = nullptr, *Label117 = nullptr, *Label11 = nullptr, *Label149 = nullptr, *Label12 = nullptr,
                  *Label23 = nullptr, *Label170 = nullptr;
    forms::TComboBox *ComboBox41 = nullptr, *ComboBox1 = nullptr, *ComboBox5 = nullptr, *ComboBox11 = nullptr,
                     *ComboBox55 = nullptr, *ComboBox8 = nullptr, *ComboBox59 = nullptr, *ComboBox64 = nullptr;
    forms::TEdit *Edit1 = nullptr, *Edit5 = nullptr, *Edit27 = nullptr, *Edit4 = nullptr, *Edit7 = nullptr;
    // "Run" page: the job run and the three quote runs.
    forms::TLabel *Label3 = nullptr, *Label217 = nullptr, *Label218 = nullptr, *Label51 = nullptr;
    forms::TComboBox* ComboBox21 = nullptr;
    forms::TEdit *Edit26d = nullptr, *Edit8 = nullptr;
    forms::TGroupBox* GroupBox3 = nullptr;
    forms::TLabel *Label52 = nullptr, *Label55 = nullptr, *Label56 = nullptr, *Label58 = nullptr, *Label57 = nullptr,
                  *Label59 = nullptr, *Label213 = nullptr, *Label215 = nullptr;
    forms::TComboBox *ComboBox40 = nullptr, *ComboBox42 = nullptr, *ComboBox43 = nullptr;
    forms::TEdit *Edit26 = nullptr, *Edit26b = nullptr, *Edit26c = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
                 *Edit11 = nullptr;
    // "Run" page: the option groups of digital printers, wide-format printers and mechanical presses.
    forms::TGroupBox* GroupDigitalOptions = nullptr;
    forms::TLabel *Label118 = nullptr, *Label204 = nullptr, *Label132 = nullptr;
    forms::TComboBox *ComboBox56 = nullptr, *ComboBox31a = nullptr;
    forms::TSpinEdit* SpinEdit1 = nullptr;
    forms::TScrollBar* ScrollBar1 = nullptr;
    forms::TGroupBox* GroupBox12 = nullptr;
    forms::TLabel* Label206 = nullptr;
    forms::TComboBox* ComboBox71 = nullptr;
    forms::TGroupBox* GroupBox10 = nullptr;
    forms::TLabel *Label9 = nullptr, *Label199 = nullptr, *Label42 = nullptr, *Label192 = nullptr, *Label29 = nullptr,
                  *Label38 = nullptr, *Label67 = nullptr, *Label190 = nullptr, *Label100 = nullptr, *Label104 = nullptr,
                  *Label143 = nullptr;
    forms::TLabel *Label174 = nullptr, *Label175 = nullptr, *Label176 = nullptr, *Label177 = nullptr;
    forms::TComboBox *ComboBox31 = nullptr, *ComboBox52 = nullptr, *ComboBox35 = nullptr, *ComboBox47 = nullptr,
                     *ComboBox23 = nullptr, *ComboBox3 = nullptr, *ComboBox29 = nullptr, *ComboBox44 = nullptr,
                     *ComboBox45 = nullptr;
    // Impressions per hour: a drop-down list despite its name.
    forms::TComboBox* Edit158 = nullptr;
    forms::TEdit* Edit3 = nullptr;
    forms::TRichEdit* memo4 = nullptr;
    forms::TLabel *Label169 = nullptr, *Label163 = nullptr, *Label161 = nullptr, *Label124 = nullptr;
    // Hidden; Label121 carries the job window's tax note.
    forms::TLabel *Label13 = nullptr, *Label121 = nullptr;

    // "Stock" page.
    forms::TLabel *Label2 = nullptr, *Label153 = nullptr, *Label154 = nullptr, *Label35 = nullptr, *Label205 = nullptr,
                  *Label207 = nullptr, *Label208 = nullptr, *Label134 = nullptr, *Label28 = nullptr, *Label99 = nullptr;
    forms::TComboBox *ComboBox2 = nullptr, *ComboBox60 = nullptr, *ComboBox62 = nullptr, *ComboBox28 = nullptr,
                     *ComboBox70 = nullptr, *ComboBox22 = nullptr, *ComboBox48 = nullptr;
    forms::TEdit* Edit38 = nullptr;
    forms::TButton *Button21 = nullptr, *Button22 = nullptr;
    forms::TGroupBox *GroupDocketBooks = nullptr, *GroupColor = nullptr;
    forms::TLabel *Label22 = nullptr, *Label39 = nullptr, *Label40 = nullptr, *Label41 = nullptr;
    forms::TComboBox *ComboBox7 = nullptr, *ComboBox32 = nullptr, *ComboBox33 = nullptr, *ComboBox34 = nullptr;
    forms::TLabel* Label197 = nullptr;
    forms::TComboBox* ComboBox50 = nullptr;
    forms::TGroupBox* GroupAutoQuantities = nullptr;
    forms::TLabel *Label5 = nullptr, *Label203 = nullptr, *Label120 = nullptr;
    forms::TComboBox *ComboBox20 = nullptr, *ComboBox49 = nullptr;
    forms::TButton *Button24 = nullptr, *Button25 = nullptr;
    forms::TComboBox *ComboBox46 = nullptr, *ComboBox51 = nullptr;
    forms::TGroupBox* GroupBooks = nullptr;
    forms::TLabel *Label126 = nullptr, *Label127 = nullptr;
    forms::TEdit* Edit28 = nullptr;
    forms::TComboBox* ComboBox57 = nullptr;
    forms::TGroupBox* GroupBleed = nullptr;
    forms::TEdit *Edit171 = nullptr, *Edit172 = nullptr, *Edit173 = nullptr, *Edit174 = nullptr;
    forms::TButton* Button36 = nullptr;
    forms::TLabel* Label230 = nullptr;
    forms::TLabel* Label14 = nullptr;
    forms::TRichEdit* memo5 = nullptr;
    forms::TLabel* Label166 = nullptr;

    // "Ink" page. The colour names Combobox4 to Combobox39 are plain edits.
    forms::TLabel *Label49 = nullptr, *Label50 = nullptr;
    forms::TLabel *Label6 = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label79 = nullptr,
                  *Label80 = nullptr;
    forms::TLabel *Label43 = nullptr, *Label46 = nullptr, *Label47 = nullptr, *Label48 = nullptr, *Label85 = nullptr,
                  *Label82 = nullptr;
    forms::TEdit *Combobox4 = nullptr, *Combobox16 = nullptr, *Combobox17 = nullptr, *Combobox18 = nullptr,
                 *Edit76 = nullptr, *Edit77 = nullptr;
    forms::TEdit *Combobox36 = nullptr, *Combobox37 = nullptr, *Combobox38 = nullptr, *Combobox39 = nullptr,
                 *Edit78 = nullptr, *Edit79 = nullptr;
    forms::TButton *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr, *Button6 = nullptr, *Button11 = nullptr,
                   *Button12 = nullptr;
    forms::TButton *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr, *Button14 = nullptr,
                   *Button13 = nullptr;
    forms::TRichEdit* memo6 = nullptr;
    forms::TLabel* Label168 = nullptr;

    // "General Details" page.
    forms::TCheckBox *Toggle3 = nullptr, *Toggle4 = nullptr, *Toggle5 = nullptr, *Toggle6 = nullptr, *Toggle7 = nullptr,
                     *Toggle8 = nullptr, *Toggle9 = nullptr;
    forms::TEdit* Edit2 = nullptr;
    forms::TRichEdit* memo7 = nullptr;
    forms::TLabel *Label150 = nullptr, *Label155 = nullptr;
    forms::TGroupBox* GroupBox11 = nullptr;
    forms::TComboBox *ComboBox65 = nullptr, *ComboBox66 = nullptr, *ComboBox67 = nullptr, *ComboBox68 = nullptr,
                     *ComboBox69 = nullptr;

    // "Finishing" page.
    forms::TLabel *Label33 = nullptr, *Label34 = nullptr, *Label20 = nullptr, *Label8 = nullptr, *Label32 = nullptr,
                  *Label219 = nullptr, *Label216 = nullptr, *Label237 = nullptr, *Label238 = nullptr,
                  *Label200 = nullptr, *Label27 = nullptr, *Label31 = nullptr;
    forms::TComboBox *ComboBox26 = nullptr, *ComboBox27 = nullptr, *ComboBox61 = nullptr, *ComboBox58 = nullptr,
                     *ComboBox25 = nullptr, *ComboBox12 = nullptr, *ComboBox30 = nullptr, *ComboBox13 = nullptr,
                     *ComboBox14 = nullptr, *ComboBox15 = nullptr, *ComboBox6 = nullptr, *ComboBox19 = nullptr,
                     *ComboBox24 = nullptr;
    forms::TEdit *Edit6 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit12 = nullptr;
    forms::TGroupBox* GroupGuillotining = nullptr;
    forms::TCheckBox *Toggle1 = nullptr, *Toggle2 = nullptr;
    forms::TRichEdit* memo2 = nullptr;
    forms::TLabel* Label158 = nullptr;
    // Outwork companies: one line per company, with its operation and one cost per run.
    forms::TGroupBox* GroupBox7 = nullptr;
    forms::TComboBox *ComboBox10 = nullptr, *ComboBox53 = nullptr, *ComboBox54 = nullptr;
    forms::TEdit *Edit23 = nullptr, *Edit20 = nullptr, *Edit29 = nullptr, *Edit32 = nullptr, *Edit35 = nullptr;
    forms::TEdit *Edit24 = nullptr, *Edit21 = nullptr, *Edit30 = nullptr, *Edit31 = nullptr, *Edit33 = nullptr;
    forms::TEdit *Edit25 = nullptr, *Edit22 = nullptr, *Edit34 = nullptr, *Edit36 = nullptr, *Edit37 = nullptr;
    forms::TLabel *Label108 = nullptr, *Label128 = nullptr, *Label129 = nullptr, *Label130 = nullptr;
    forms::TLabel *Label139 = nullptr, *Label140 = nullptr, *Label141 = nullptr, *Label142 = nullptr;
    forms::TLabel *Label173 = nullptr, *Label178 = nullptr;

    // "Packaging" page.
    forms::TComboBox* ComboBox9 = nullptr;
    forms::TLabel* Label61 = nullptr;
    forms::TEdit* Edit19 = nullptr;
    forms::TRichEdit* memo3 = nullptr;
    forms::TLabel* Label160 = nullptr;

    // Costing page: column heads, row labels, the cost cells Edit_<column><row key>, the costing
    // choices (all eight radio buttons form one group) and the inert "Refresh" button.
    forms::TLabel *Label68 = nullptr, *Label71 = nullptr, *Label77 = nullptr, *Label250 = nullptr;
    forms::TLabel *Label63 = nullptr, *Label66 = nullptr, *Label78 = nullptr, *Label90 = nullptr, *Label69 = nullptr,
                  *Label81 = nullptr, *Label209 = nullptr, *Label84 = nullptr, *Label172 = nullptr, *Label65 = nullptr,
                  *Label87 = nullptr, *Label114 = nullptr, *Label75 = nullptr, *Label4 = nullptr, *Label93 = nullptr,
                  *Label37 = nullptr, *Label214 = nullptr, *Label144 = nullptr, *Label212 = nullptr,
                  *Label116 = nullptr, *Label201 = nullptr, *Label106 = nullptr;
    forms::TEdit *Edit_e13g = nullptr, *Edit_f13g = nullptr, *Edit_g13g = nullptr, *Edit_c13g = nullptr;
    forms::TEdit *Edit_e1 = nullptr, *Edit_f1 = nullptr, *Edit_g1 = nullptr, *Edit_c1 = nullptr;
    forms::TEdit *Edit_e2 = nullptr, *Edit_f2 = nullptr, *Edit_g2 = nullptr, *Edit_c2 = nullptr;
    forms::TEdit *Edit_e5 = nullptr, *Edit_f5 = nullptr, *Edit_g5 = nullptr, *Edit_c5 = nullptr;
    forms::TEdit *Edit_e9 = nullptr, *Edit_f9 = nullptr, *Edit_g9 = nullptr, *Edit_c9 = nullptr;
    forms::TEdit *Edit_e3 = nullptr, *Edit_f3 = nullptr, *Edit_g3 = nullptr, *Edit_c3 = nullptr;
    forms::TEdit *Edit_e6 = nullptr, *Edit_f6 = nullptr, *Edit_g6 = nullptr, *Edit_c6 = nullptr;
    forms::TEdit *Edit_e13b = nullptr, *Edit_f13b = nullptr, *Edit_g13b = nullptr, *Edit_c13b = nullptr;
    forms::TEdit *Edit_e7 = nullptr, *Edit_f7 = nullptr, *Edit_g7 = nullptr, *Edit_c7 = nullptr;
    forms::TEdit *Edit_e11 = nullptr, *Edit_f11 = nullptr, *Edit_g11 = nullptr, *Edit_c11 = nullptr;
    forms::TEdit *Edit_e13e = nullptr, *Edit_f13e = nullptr, *Edit_g13e = nullptr, *Edit_c13e = nullptr;
    forms::TEdit *Edit_e8 = nullptr, *Edit_f8 = nullptr, *Edit_g8 = nullptr, *Edit_c8 = nullptr;
    forms::TEdit *Edit_e13i = nullptr, *Edit_f13i = nullptr, *Edit_g13i = nullptr, *Edit_c13i = nullptr;
    forms::TEdit *Edit_e4 = nullptr, *Edit_f4 = nullptr, *Edit_g4 = nullptr, *Edit_c4 = nullptr;
    forms::TEdit *Edit_e12 = nullptr, *Edit_f12 = nullptr, *Edit_g12 = nullptr, *Edit_c12 = nullptr;
    forms::TEdit *Edit_e10 = nullptr, *Edit_f10 = nullptr, *Edit_g10 = nullptr, *Edit_c10 = nullptr;
    forms::TEdit *Edit_e13 = nullptr, *Edit_f13 = nullptr, *Edit_g13 = nullptr, *Edit_c13 = nullptr;
    forms::TEdit *Edit_e13c = nullptr, *Edit_f13c = nullptr, *Edit_g13c = nullptr, *Edit_c13c = nullptr;
    forms::TEdit *Edit_e15 = nullptr, *Edit_f15 = nullptr, *Edit_g15 = nullptr, *Edit_c15 = nullptr;
    forms::TEdit *Edit_e13d = nullptr, *Edit_f13d = nullptr, *Edit_g13d = nullptr, *Edit_c13d = nullptr;
    forms::TEdit *Edit_e13j = nullptr, *Edit_f13j = nullptr, *Edit_g13j = nullptr, *Edit_c13j = nullptr;
    forms::TEdit *Edit_e13a = nullptr, *Edit_f13a = nullptr, *Edit_g13a = nullptr, *Edit_c13a = nullptr;
    forms::TEdit *Edit_e13h = nullptr, *Edit_f13h = nullptr, *Edit_g13h = nullptr, *Edit_c13h = nullptr;
    forms::TEdit *Edit_e20 = nullptr, *Edit_f20 = nullptr, *Edit_g20 = nullptr, *Edit_c20 = nullptr;
    forms::TEdit *Edit_e14m = nullptr, *Edit_f14m = nullptr, *Edit_g14m = nullptr, *Edit_c14m = nullptr;
    forms::TEdit *Edit_e14 = nullptr, *Edit_f14 = nullptr, *Edit_g14 = nullptr, *Edit_c14 = nullptr;
    forms::TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                        *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr,
                        *RadioButton7 = nullptr, *RadioButton8 = nullptr;
    forms::TButton* Button15 = nullptr;

    void Timer1Timer(forms::TObject* Sender);

    // State of the item editors. ItemChanged: the open item holds changes that OK stores and
    // Cancel asks about. CurrentSlotNumber: the slot (1 to 12) last loaded into this window.
    bool ItemChanged = false;
    int CurrentSlotNumber = 0;

    // Costing of the open item (costing/number_out.h, costing/size_text.h, costing/size_change.h).
    void nout1(int prompt);
    void nout2(int prompt);
    static void getinchsizex(const std::string& size, std::string& inches);
    static void getinchsizey(const std::string& size, std::string& inches);
    // The size boxes' change handlers; ComboBox48Change is also the bleed box's "Refresh".
    void ComboBox22Change(forms::TObject* Sender);
    void ComboBox48Change(forms::TObject* Sender);

    // A cost cell changed: a Total Cost cell goes to the run's "Price:" edit, the others mark the
    // item changed (Pre-Press also reaches its guided twin).
    void costCellChange(forms::TObject* Sender);

    // The costing choices of the cost page: Automatic Costing locks the column's computed cells and
    // re-prices the item, Manual Costing/Lock Costing opens them as they stand.
    void RadioButton1Click(forms::TObject* Sender);
    void RadioButton2Click(forms::TObject* Sender);
    void RadioButton7Click(forms::TObject* Sender);
    void RadioButton8Click(forms::TObject* Sender);

    // The Run page's option groups switched by the chosen press's type (form2_options.cpp).
    void digenab();

    // The typed cost cells and the ink colour names (form2_cost_cells.cpp, costing/cost_page_inputs.h).
    // CostCellCheck is the exit check of every cell of costing::kCheckedCostRows: a number becomes
    // money text and re-totals its column, anything else is refused and the open slot's stored text
    // comes back. Combobox4Change serves all twelve colour names: the item is changed and its
    // Printing and Press Setup rows re-priced.
    void CostCellCheck(forms::TObject* Sender);
    void Combobox4Change(forms::TObject* Sender);

    // Showing an item, OK and Cancel (form2_show.cpp). PrePressPageSet: the timer has turned to
    // the Pre Press page once during this showing.
    bool PrePressPageSet = false;
    // Set while Cancel shows the item again after "No" to discarding: that showing keeps
    // ItemChanged, so a later OK marks the sheet and a later Cancel asks again.
    bool ReshowKeepsChanges = false;
    void FormShow(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    void OKroutine();
    void Cancelroutine();
    void dbupdate();
    void outship_refresh();
    // The whole item checked before OK closes the window (form2_check.cpp).
    void form2check();
    // The Stock page laid out for the product and press (form2_stock.cpp): branch lays out both
    // item editors for one of the four stock layouts (sheet, docket book, envelope, wide format);
    // widprintmodefill lists the chosen wide-format printer's printing modes in both editors.
    void branch();
    void widprintmodefill();
    // The Run page's option groups as the stock layout switches them: the digital printer's
    // options, and the mechanical press's without their four "(per original)" marks.
    std::vector<forms::TControl*> DigitalOptionSet() const;
    std::vector<forms::TControl*> PressOptionSet() const;
    // The choices that decide how the item is printed (form2_stock_changes.cpp): press,
    // impressions per hour, originals, stock, wide-format medium and printing mode.
    void ComboBox41Change(forms::TObject* Sender);
    void Edit158Change(forms::TObject* Sender);
    void Edit158Exit(forms::TObject* Sender);
    void ComboBox64Change(forms::TObject* Sender);
    void ComboBox2Change(forms::TObject* Sender);
    void ComboBox70Change(forms::TObject* Sender);
    void ComboBox71Change(forms::TObject* Sender);
    // An outwork company entered into the job window's shipping lines (form2_outwork.cpp).
    void outship(const std::string& company);
    // The outwork companies of the Finishing page (form2_outwork.cpp): a company choice re-prices
    // row 13j and enters the company into the job window's lines, or frees its line for "N.A.".
    // Edit20Exit serves all twelve costs and Edit23Change the three operations (which only mark
    // the item changed).
    void ComboBox10Change(forms::TObject* Sender);
    void ComboBox53Change(forms::TObject* Sender);
    void ComboBox54Change(forms::TObject* Sender);
    void Edit20Exit(forms::TObject* Sender);
    void Edit23Change(forms::TObject* Sender);
    // Attached files and notes (form2_attachments.cpp). Each handler serves every row or note
    // through its sender: Button26Click the five "File..." buttons, Button17Click the five "Clear"
    // buttons, Label184Click the five path labels, memo1Change the seven notes' counters.
    void Button26Click(forms::TObject* Sender);
    void Button17Click(forms::TObject* Sender);
    void Label184Click(forms::TObject* Sender);
    void memo1Change(forms::TObject* Sender);
    // The open item stored back into the slot its caption names (form2_store.cpp).
    void form2exitroutine();

private:
    void buildFrame();
    void buildPrePressPage();
    void buildRunItemFields();
    void buildRunQuantities();
    void buildRunOptionGroups();
    void buildRunNotes();
    void buildStockSheetFields();
    void buildStockGroups();
    void buildInkPage();
    void buildGeneralDetailsPage();
    void buildFinishingFields();
    void buildOutworkGroup();
    void buildPackagingPage();
    void buildCostingGrid();
    void buildCostingChoices();

    void wire();
    // Each behaviour file wires its own handlers; wire() calls them in this order.
    void wireShow();
    void wireStock();
    void wireFields();
    void wireOutwork();
    // Options and costing page (form2_option_changes.cpp).
    void wireOptions();

public:
    // The product and option choices of the Run Details window (form2_option_changes.cpp). Each
    // runs on the user's choice or typing only: a choice that is no item of its list (a typed drill
    // that is not picked) is refused with an error box and changes nothing; otherwise the item is
    // changed, the dependent fields follow, the rows the choice prices are re-priced in mode "l",
    // and the manual-costing note shows while this window is active. The docket paper type takes a
    // removed choice with the removed-setting note, re-prices nothing and never notes.
    void ComboBox1Change(forms::TObject* Sender);
    void ComboBox5Change(forms::TObject* Sender);
    void ComboBox31Change(forms::TObject* Sender);
    void ComboBox7Change(forms::TObject* Sender);
    void ComboBox8Change(forms::TObject* Sender);
    void ComboBox26Change(forms::TObject* Sender);
    void ComboBox27Change(forms::TObject* Sender);
    void ComboBox11Change(forms::TObject* Sender);
    void ComboBox14Change(forms::TObject* Sender);

private:
    // Ink buttons and the ink details dialog (form2_inks.cpp).
    void wireInks();

public:
    // The twelve "Ink..." buttons, told apart by the sender: each opens the ink details dialog on
    // its ink row.
    void Button3Click(forms::TObject* Sender);

private:
    // Labour calculator and coverage dialog (form2_labour.cpp).
    void wireLabour();

public:
    // "Labor Calculator...": the labour calculator with the tag "other" (form2_labour.cpp).
    void Button27Click(forms::TObject* Sender);

private:
    // Custom sizes and sheet layout pictures (form2_sizes.cpp).
    void wireSizes();

public:
    // "Custom Size..." beside the size through the press (Button21) and beside the final product
    // size (Button22): the custom size dialog delivers to both editors and runs this window's size
    // handler. "Details..." beside the automatic quantities: the stock sheet layout (Button24), and
    // once the four bleed margins are numbers the printed sheet layout (Button25).
    void Button21Click(forms::TObject* Sender);
    void Button22Click(forms::TObject* Sender);
    void Button24Click(forms::TObject* Sender);
    void Button25Click(forms::TObject* Sender);

private:

public:
    // The field checks of the Pre Press, Run, Stock, Finishing and Packaging pages and of the run
    // quantities (form2_fields*.cpp, the table in run_fields::fieldRules). fieldChange and
    // fieldExit run the row of the control that raised the event: test, report, mark the item
    // changed, write, re-price in mode "l", note manual costing. Edit15Change and its like only
    // mark the item changed.
    void fieldChange(forms::TObject* Sender);
    void fieldExit(forms::TObject* Sender);
    void Edit15Change(forms::TObject* Sender);
    // "No. of Pages:" left: a multiple of 4 sets the leaves per item to a quarter of it and
    // re-prices the rows that count leaves. A number with a fraction stops at its conversion.
    void Edit28Exit(forms::TObject* Sender);
    // "Invalid Input for No. of Pages", then the Stock page with the page count focused.
    void refusePageCount();
    // "Primary Imposition Size:" chosen: the number out and the second cut count follow from the
    // page count, then the final size is asked for.
    void ComboBox57Change(forms::TObject* Sender);
    // The coverage pair follow each other; the spin edit's change re-prices the item once.
    void ScrollBar1Change(forms::TObject* Sender);
    void SpinEdit1Change(forms::TObject* Sender);
    // A page chosen by the user re-prices the item; pages shown by code fire nothing.
    void PageControl1Change(forms::TObject* Sender);

private:
    // A notes memo, scrolling vertically. Typing is not limited: its counter goes below zero and
    // the store keeps the first 255 characters.
    forms::TRichEdit* notes(forms::TWinControl* parent, const forms::layout::Name& name, int left, int top, int width,
                            int height);

    void indexSlotFields();

    const forms::layout::Builder ui_{*this};
    costing::CostCells costCells_;
    costing::InkCells inkCells_;
    std::vector<forms::TControl*> slotFieldControls_;
};

extern TForm2* Form2;
