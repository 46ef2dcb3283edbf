#pragma once

#include "costing/item_cells.h"
#include "forms/form.h"
#include "forms/layout.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {
class TBevel;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TOpenDialog;
class TPanel;
class TRadioButton;
class TRichEdit;
class TScrollBar;
class TSpinEdit;
}  // namespace forms

// The guided item editor: one item slot entered step by step, one step panel at a time. Every input
// control is the twin of the Run Details window's control of the same name, which stays the master
// copy of the item; this window keeps only its own step panels, trail, questions and layout.
class TForm48 : public forms::TForm {
public:
    explicit TForm48(forms::TComponent* owner);

    // Cell of the ink grid, row 1 to 12 and column 1 to 15; nullptr outside the grid.
    forms::TEdit* inkCell(int row, int column) const { return inkCells_.cell(row, column); }
    // Cost cell of a column letter and row key (costCell('e', "13g") is Edit_e13g); nullptr when
    // there is none.
    forms::TEdit* costCell(char column, std::string_view key) const { return costCells_.cell(column, key); }
    // The cost cell by its positions in costing::CostCells::kColumns and kRowKeys, both in range.
    forms::TEdit* costCellAt(int column, int row) const { return costCells_.at(column, row); }
    // Step panel Panel1 to Panel18; nullptr outside that range.
    forms::TPanel* stepPanel(int n) const;
    // A cost cell changed, typed or written by code (costing/editor_totals.h): a Total Cost goes
    // to the Run Details window's cell and "Price:" edit, some cells mark the item changed.
    void costCellChange(forms::TObject* Sender);
    // Run by the job window's Add once the editor has closed: okroutine after OK stores the item,
    // Cancelroutine after any other result leaves a new position free again.
    void okroutine();
    void Cancelroutine();
    // The automatic quantities of the guided editor's own size controls, worked out without
    // questions (form48_sizes.cpp).
    void nout1();
    void nout2();
    // The size boxes' change handlers, which a custom size delivered here runs (form48_sizes.cpp).
    void ComboBox22Change(forms::TObject* Sender);
    void ComboBox48Change(forms::TObject* Sender);

    // The twin of a field: the Run Details window's control of the same name (letter case
    // ignored), which holds the item; nullptr for a control of this window's own (form48_twin.cpp).
    forms::TControl* twin(const forms::TControl& field) const;
    // Copies the field's text, ticked state or selection into its twin, whose own handlers then run
    // as for any write from code.
    void copyToTwin(const forms::TControl& field);
    // Writes a text into the named field on this window and into its twin.
    void setBoth(const std::string& name, const std::string& text);
    // Re-prices the cost rows of the keys ("8", "13b") in that order, in mode "l".
    static void reprice(std::initializer_list<std::string_view> rowKeys);

    // ---- Showing, steps, trail, OK and Cancel (form48_show.cpp, form48_steps.cpp) ----
    void wireShow();
    void FormShow(forms::TObject* Sender);
    void FormDestroy(forms::TObject* Sender);
    void Button15Click(forms::TObject* Sender);
    void panelhide();
    void dispdisp();
    void breadcrumbs();
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    void Button17Click(forms::TObject* Sender);
    // Set while Cancel shows the editor again after "No" to discarding: the fields the showing
    // resets come back from their twins, and the item keeps its changed mark.
    bool ReshowKeepsChanges = false;
    // Set while the showing runs: the cost rows it prices follow from what the item already holds
    // and leave the item's changed mark as it was.
    bool Showing = false;
    // The copy-in's pairs of a field of this window and its twin, in the order the showing copies
    // them; found by name at the first showing.
    std::vector<std::pair<forms::TControl*, forms::TControl*>> copyInPairs;

    // ---- Field handlers, pre-press hours, notes and attached files (form48_fields*.cpp,
    // form48_prepress.cpp) ----
    void wireFields();
    // A pre-press hour field changed (also bound to the job column's cost cells): the item changed.
    void Edit15Change(forms::TObject* Sender);
    // The checked fields' change and exit, each run by its row (form48_fields.h).
    void fieldChange(forms::TObject* Sender);
    void fieldExit(forms::TObject* Sender);
    // A plain field (texts, custom processes, check boxes): the item changed, the value copied.
    void Edit3Change(forms::TObject* Sender);
    // The four quantities: the item changed even when refused; columns, prices, captions and the
    // costing choice's place.
    void ComboBox40Change(forms::TObject* Sender);
    // Leaving any wastage field tests all four in turn, each copied and priced by itself.
    void Edit26Exit(forms::TObject* Sender);
    void ComboBox58Change(forms::TObject* Sender);
    void ComboBox8Change(forms::TObject* Sender);
    void ComboBox26Change(forms::TObject* Sender);
    // The outwork companies of lines 1 to 3, and the twelve costs.
    void ComboBox10Change(forms::TObject* Sender);
    void Edit20Exit(forms::TObject* Sender);
    // The notes, the attached files and their links (form48_prepress.cpp).
    void wirePrePress();
    void memo1Change(forms::TObject* Sender);
    void memo1Exit(forms::TObject* Sender);
    void Button26Click(forms::TObject* Sender);
    void Button31Click(forms::TObject* Sender);
    void Label184Click(forms::TObject* Sender);

    // ---- Sizes, number out, imposition, media and the step tests (form48_sizes.cpp,
    // form48_checks.cpp) ----
    void wireSizes();
    // The tests of the shown step, run by Next before it leaves the step: true when the step may be
    // left.
    bool checkStep(const forms::TPanel* step);
    // The size boxes' exits and the other handlers of the stock and books steps.
    void Button36Click(forms::TObject* Sender);
    void ComboBox22Exit(forms::TObject* Sender);
    void ComboBox48Exit(forms::TObject* Sender);
    void ComboBox20Change(forms::TObject* Sender);
    void ComboBox49Change(forms::TObject* Sender);
    void ComboBox50Change(forms::TObject* Sender);
    // Also bound to ComboBox51: the cut counts are copied, nothing more.
    void ComboBox46Change(forms::TObject* Sender);
    // Bound to Edit171 to Edit174: the bleed margins mark the item changed and are copied.
    void Edit171Change(forms::TObject* Sender);
    void Button21Click(forms::TObject* Sender);
    void Button22Click(forms::TObject* Sender);
    void Button24Click(forms::TObject* Sender);
    void Button25Click(forms::TObject* Sender);
    void Edit28Exit(forms::TObject* Sender);
    void ComboBox57Change(forms::TObject* Sender);
    void ComboBox70Change(forms::TObject* Sender);
    void ComboBox70Exit(forms::TObject* Sender);
    // The chosen media is no wider than the chosen wide-format printer takes; when it is wider the
    // user has been told. A media or printer that cannot be found, or a width that is no number,
    // sets no limit.
    bool mediacheck();
    // The four bleed margins of the stock step, left, right, top and bottom: the first that is not
    // a number is focused and named in an error box, and the answer is false.
    bool bleedsValid();
    // The special requirements and finishing tests, which their questions run as well: true when they
    // pass.
    bool specreq();
    bool finish();
    // The four yes/no questions: docket numbering, special requirements, finishing, outwork.
    void spacdChange(forms::TObject* Sender);
    void spaceChange(forms::TObject* Sender);
    void spadChange(forms::TObject* Sender);
    void spacefChange(forms::TObject* Sender);
    // Moves the focus to the control only when it can take it: it and every parent up to this
    // window are visible and enabled, so it stands on the shown step. Otherwise the focus stays.
    void focusIfShown(forms::TWinControl* control);
    // Hides every step panel and shows this one.
    void showStep(forms::TPanel* step);

    // ---- Colour counts, ink rows, CMYK and side copy (form48_inks.cpp, form48_cmyk.cpp) ----
    void wireInks();
    // Applies the colour counts to the ink rows, the plates, the sides and the printing method;
    // spacaaa does the same but leaves the printing method as it stands. Both change nothing while
    // either count is not one of its items.
    void spacaa();
    void spacaaa(forms::TObject* Sender);
    void spacaChange(forms::TObject* Sender);
    void spacbChange(forms::TObject* Sender);
    // The twelve "Ink..." buttons, told apart by the sender: each opens the ink details dialog on
    // its ink row.
    void Button3Click(forms::TObject* Sender);
    // The number of distinct colour names among the twelve ink rows, gathered in ComboBox63.
    int diffinkcount();
    void diffinkcount2(const std::string& colour);
    // The light and dark wash-up counts.
    void ComboBox44Change(forms::TObject* Sender);
    void ComboBox45Change(forms::TObject* Sender);
    // "Set First 4 Colors to CMYK..." of side 1 (or of both sides) and of side 2, "Colors on Side 2
    // to Match Side 1" and the finishing step's "Labor Calculator..." (form48_cmyk.cpp).
    void Button19Click(forms::TObject* Sender);
    void Button20Click(forms::TObject* Sender);
    void Button16Click(forms::TObject* Sender);
    void Button18Click(forms::TObject* Sender);

    // ---- Product, press and stock choices (form48_choices.cpp) ----
    void wireChoices();
    // The product reshapes the stock and finishing steps and the item's defaults; the press
    // clears what a printer does not use; both need a press from the list first
    // (form48_choices.cpp).
    void ComboBox1Change(forms::TObject* Sender);
    void ComboBox1Exit(forms::TObject* Sender);
    void ComboBox41Change(forms::TObject* Sender);
    void ComboBox41Exit(forms::TObject* Sender);
    // The stock and the impressions per hour, advised against the press's and the stock's limits
    // (form48_speed.cpp).
    void ComboBox2Change(forms::TObject* Sender);
    void Edit158Change(forms::TObject* Sender);
    // Plate, printing method and originals (form48_plates.cpp).
    void ComboBox31Change(forms::TObject* Sender);
    void ComboBox29Change(forms::TObject* Sender);
    void ComboBox29Exit(forms::TObject* Sender);
    void ComboBox64Exit(forms::TObject* Sender);
    // The smaller choices of the stock, printer, film and docket steps, one table of rows
    // (form48_choice_rules.cpp): choiceChange and choiceExit run the row of the sender.
    void wireChoiceRules();
    void choiceChange(forms::TObject* Sender);
    void choiceExit(forms::TObject* Sender);
    void SpinEdit1Change(forms::TObject* Sender);
    void ScrollBar1Change(forms::TObject* Sender);
    void Button23Click(forms::TObject* Sender);
    // The stock and finishing steps laid out for an envelope or for any other product
    // (form48_product_layout.cpp).
    void productLayout(bool envelope);

    // ---- Cost page (form48_costing.cpp) ----
    void wireCost();
    // The exit check of every cost cell but Total Cost (costing/guided_cost_cells.h): a number
    // becomes money text here and in the twin and its column is totalled; anything else is refused
    // and the slot's stored text comes back on both windows.
    void CostCellCheck(forms::TObject* Sender);
    // Lock (false) or open (true) the computed cells of the quote columns e, f and g (edoff) or of
    // the job column c (edoff2); Additional Costs, Markup % and Cost Price keep their state. These
    // are this window's own; jobs::edoff and edoff2 are the Run Details window's.
    void edoff(bool enabled);
    void edoff2(bool enabled);
    // The costing choices of the item's kind lock or open their columns, then select their twin,
    // whose own click re-prices the item under "Automatic Costing". The hidden run 2 and run 3
    // choices only pass their state on.
    void RadioButton1Click(forms::TObject* Sender);
    void RadioButton2Click(forms::TObject* Sender);
    void RadioButton3Click(forms::TObject* Sender);
    void RadioButton4Click(forms::TObject* Sender);
    void RadioButton5Click(forms::TObject* Sender);
    void RadioButton6Click(forms::TObject* Sender);
    void RadioButton7Click(forms::TObject* Sender);
    void RadioButton8Click(forms::TObject* Sender);

    // Step panels; Panel4 belongs to no step.
    forms::TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr,
                  *Panel6 = nullptr, *Panel7 = nullptr, *Panel8 = nullptr, *Panel9 = nullptr, *Panel10 = nullptr,
                  *Panel11 = nullptr, *Panel12 = nullptr, *Panel13 = nullptr, *Panel14 = nullptr, *Panel15 = nullptr,
                  *Panel16 = nullptr, *Panel17 = nullptr, *Panel18 = nullptr;

    // Trail of each step: bc1_a, bc1_b and bc1_c on the first line, bc1_d on the second.
    forms::TLabel *bc1_a1 = nullptr, *bc1_b1 = nullptr, *bc1_c1 = nullptr, *bc1_d1 = nullptr, *bc1_a2 = nullptr,
                  *bc1_b2 = nullptr, *bc1_c2 = nullptr, *bc1_d2 = nullptr, *bc1_a3 = nullptr, *bc1_b3 = nullptr,
                  *bc1_c3 = nullptr, *bc1_d3 = nullptr, *bc1_a4 = nullptr, *bc1_b4 = nullptr, *bc1_c4 = nullptr,
                  *bc1_d4 = nullptr, *bc1_a5 = nullptr, *bc1_b5 = nullptr, *bc1_c5 = nullptr, *bc1_d5 = nullptr,
                  *bc1_a6 = nullptr, *bc1_b6 = nullptr, *bc1_c6 = nullptr, *bc1_d6 = nullptr, *bc1_a15 = nullptr,
                  *bc1_b15 = nullptr, *bc1_c15 = nullptr, *bc1_d15 = nullptr, *bc1_a15a = nullptr, *bc1_b15a = nullptr,
                  *bc1_c15a = nullptr, *bc1_d15a = nullptr, *bc1_a16 = nullptr, *bc1_b16 = nullptr, *bc1_c16 = nullptr,
                  *bc1_d16 = nullptr, *bc1_a7 = nullptr, *bc1_b7 = nullptr, *bc1_c7 = nullptr, *bc1_d7 = nullptr,
                  *bc1_a8 = nullptr, *bc1_b8 = nullptr, *bc1_c8 = nullptr, *bc1_d8 = nullptr, *bc1_a9 = nullptr,
                  *bc1_b9 = nullptr, *bc1_c9 = nullptr, *bc1_d9 = nullptr, *bc1_a10 = nullptr, *bc1_b10 = nullptr,
                  *bc1_c10 = nullptr, *bc1_d10 = nullptr, *bc1_a11 = nullptr, *bc1_b11 = nullptr, *bc1_c11 = nullptr,
                  *bc1_d11 = nullptr, *bc1_a12 = nullptr, *bc1_b12 = nullptr, *bc1_c12 = nullptr, *bc1_d12 = nullptr,
                  *bc1_a13 = nullptr, *bc1_b13 = nullptr, *bc1_c13 = nullptr, *bc1_d13 = nullptr;

    // Frame under the steps.
    forms::TButton *Button2 = nullptr, *Button1 = nullptr, *Button17 = nullptr;
    forms::TLabel* Label136 = nullptr;
    forms::TImage* Image1 = nullptr;
    forms::TBevel *Bevel1 = nullptr, *Bevel2 = nullptr, *Bevel3 = nullptr;

    // "Run" step (Panel16): quantities, wastage and originals; Edit8 to Edit11 hold the prices.
    forms::TLabel *Label253 = nullptr, *Label254 = nullptr, *Label64 = nullptr, *Label74 = nullptr, *Label101 = nullptr,
                  *Label115 = nullptr, *Label70 = nullptr, *Label221 = nullptr, *Label222 = nullptr,
                  *Label223 = nullptr;
    forms::TComboBox *ComboBox40 = nullptr, *ComboBox42 = nullptr, *ComboBox43 = nullptr, *ComboBox21 = nullptr,
                     *ComboBox64 = nullptr;
    forms::TEdit *Edit26 = nullptr, *Edit26b = nullptr, *Edit26c = nullptr, *Edit26d = nullptr, *Edit8 = nullptr,
                 *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr;

    // "Pre-Press" step (Panel12): hours, rate note, attached files and notes.
    forms::TLabel *Label255 = nullptr, *Label256 = nullptr, *Label257 = nullptr, *Label258 = nullptr,
                  *Label259 = nullptr, *Label260 = nullptr, *Label261 = nullptr, *Label262 = nullptr,
                  *Label263 = nullptr, *Label98 = nullptr, *Label103 = nullptr, *Label264 = nullptr,
                  *Label265 = nullptr, *Label266 = nullptr, *Label267 = nullptr, *Label268 = nullptr,
                  *Label269 = nullptr, *Label184 = nullptr, *Label185 = nullptr, *Label186 = nullptr,
                  *Label187 = nullptr, *Label188 = nullptr, *Label270 = nullptr, *Label158 = nullptr;
    forms::TEdit *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr;
    forms::TButton *Button26 = nullptr, *Button27 = nullptr, *Button28 = nullptr, *Button29 = nullptr,
                   *Button30 = nullptr, *Button31 = nullptr, *Button32 = nullptr, *Button33 = nullptr,
                   *Button34 = nullptr, *Button35 = nullptr;
    forms::TOpenDialog *OpenDialog1 = nullptr, *OpenDialog2 = nullptr, *OpenDialog3 = nullptr, *OpenDialog4 = nullptr,
                       *OpenDialog5 = nullptr;
    forms::TRichEdit* memo1 = nullptr;

    // "General" step (Panel1). Edit39 is kept but used by nothing.
    forms::TLabel *Label271 = nullptr, *Label2 = nullptr, *Label1 = nullptr;
    forms::TComboBox *ComboBox41 = nullptr, *ComboBox1 = nullptr;
    forms::TEdit* Edit39 = nullptr;

    // "No. of Colors" step (Panel2): colours on side 1 and side 2.
    forms::TLabel *Label272 = nullptr, *Label273 = nullptr, *Label274 = nullptr;
    forms::TComboBox *spaca = nullptr, *spacb = nullptr;

    // "Film" step (Panel3): film, printing method and plates.
    forms::TLabel *Label11 = nullptr, *Label67 = nullptr, *Label276 = nullptr, *Label275 = nullptr, *Label9 = nullptr,
                  *Label199 = nullptr, *Label277 = nullptr, *Label177 = nullptr, *Label278 = nullptr,
                  *Label178 = nullptr, *Label279 = nullptr, *Label38 = nullptr;
    forms::TComboBox *ComboBox3 = nullptr, *ComboBox29 = nullptr, *ComboBox31 = nullptr, *ComboBox52 = nullptr,
                     *ComboBox35 = nullptr, *ComboBox47 = nullptr, *ComboBox23 = nullptr;
    forms::TEdit* Edit3 = nullptr;

    // "Ink" step (Panel5): twelve ink rows (label, colour name, button), the colour commands, the
    // wash ups, the notes and the hidden scratch list of distinct colours; the hidden ink grid
    // Ink1_1 to Ink12_15 is reached through inkCell.
    forms::TLabel *Label12 = nullptr, *Label49 = nullptr, *Label50 = nullptr, *Label10 = nullptr, *Label24 = nullptr,
                  *Label25 = nullptr, *Label26 = nullptr, *Label79 = nullptr, *Label80 = nullptr, *Label43 = nullptr,
                  *Label46 = nullptr, *Label47 = nullptr, *Label48 = nullptr, *Label85 = nullptr, *Label82 = nullptr,
                  *Label148 = nullptr, *Label100 = nullptr, *Label180 = nullptr, *Label104 = nullptr,
                  *Label181 = nullptr, *Label167 = nullptr, *Label174 = nullptr, *Label168 = nullptr;
    forms::TEdit *combobox4 = nullptr, *Combobox16 = nullptr, *Combobox17 = nullptr, *Combobox18 = nullptr,
                 *Edit76 = nullptr, *Edit77 = nullptr, *Combobox36 = nullptr, *Combobox37 = nullptr,
                 *Combobox38 = nullptr, *Combobox39 = nullptr, *Edit78 = nullptr, *Edit79 = nullptr;
    forms::TButton *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr, *Button6 = nullptr, *Button11 = nullptr,
                   *Button12 = nullptr, *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr,
                   *Button14 = nullptr, *Button13 = nullptr, *Button19 = nullptr, *Button20 = nullptr,
                   *Button16 = nullptr;
    forms::TComboBox *ComboBox44 = nullptr, *ComboBox45 = nullptr, *ComboBox63 = nullptr;
    forms::TRichEdit* memo6 = nullptr;

    // "Digital Printer" step (Panel10).
    forms::TLabel *Label280 = nullptr, *Label281 = nullptr, *Label282 = nullptr, *Label283 = nullptr,
                  *Label284 = nullptr;
    forms::TComboBox *ComboBox56 = nullptr, *ComboBox5 = nullptr, *ComboBox31a = nullptr;
    forms::TSpinEdit* SpinEdit1 = nullptr;
    forms::TScrollBar* ScrollBar1 = nullptr;

    // "Wide Format Printer" step (Panel18).
    forms::TLabel *Label285 = nullptr, *Label286 = nullptr, *Label287 = nullptr, *Label288 = nullptr,
                  *Label289 = nullptr;
    forms::TComboBox *ComboBox31b = nullptr, *ComboBox71 = nullptr;
    forms::TEdit* Edit38 = nullptr;

    // "Docket Books" step (Panel7).
    forms::TLabel *Label290 = nullptr, *Label291 = nullptr, *Label292 = nullptr, *Label39 = nullptr, *Label40 = nullptr,
                  *Label41 = nullptr;
    forms::TComboBox *ComboBox7 = nullptr, *spacd = nullptr, *ComboBox32 = nullptr, *ComboBox33 = nullptr,
                     *ComboBox34 = nullptr;
    forms::TGroupBox* GroupBox13 = nullptr;

    // "Stock" step (Panel6): stock or media, sizes, bleed, cuts, automatic quantities, impressions
    // and notes.
    forms::TLabel *Label293 = nullptr, *Label13 = nullptr, *Label119 = nullptr, *Label153 = nullptr,
                  *Label154 = nullptr, *Label134 = nullptr, *Label28 = nullptr, *Label99 = nullptr, *Label144 = nullptr,
                  *Label151 = nullptr, *Label152 = nullptr, *Label296 = nullptr, *Label297 = nullptr,
                  *Label249 = nullptr, *Label251 = nullptr, *Label252 = nullptr, *Label197 = nullptr,
                  *Label14 = nullptr, *Label120 = nullptr, *Label298 = nullptr, *Label143 = nullptr,
                  *Label164 = nullptr, *Label165 = nullptr, *Label166 = nullptr;
    forms::TComboBox *ComboBox2 = nullptr, *ComboBox28 = nullptr, *ComboBox70 = nullptr, *ComboBox60 = nullptr,
                     *ComboBox62 = nullptr, *ComboBox22 = nullptr, *ComboBox48 = nullptr, *ComboBox50 = nullptr,
                     *ComboBox20 = nullptr, *ComboBox49 = nullptr, *ComboBox46 = nullptr, *ComboBox51 = nullptr,
                     *Edit158 = nullptr;
    forms::TButton *Button23 = nullptr, *Button21 = nullptr, *Button22 = nullptr, *Button36 = nullptr,
                   *Button24 = nullptr, *Button25 = nullptr;
    forms::TEdit *Edit171 = nullptr, *Edit172 = nullptr, *Edit173 = nullptr, *Edit174 = nullptr;
    forms::TGroupBox *GroupBox2 = nullptr, *GroupBox5 = nullptr;
    forms::TRichEdit* memo5 = nullptr;
    // Places the stock rows one under another: the stock row, then the CBF row and the CF row where
    // they show, then the sizes and everything below them. The docket layouts' longer stock labels
    // push the three stock fields to the right.
    void placeStockRows(bool cbfShown, bool cfShown, bool docketLabels);

    // "Books and Magazines" step (Panel8).
    forms::TLabel *Label299 = nullptr, *Label300 = nullptr, *Label301 = nullptr;
    forms::TEdit* Edit28 = nullptr;
    forms::TComboBox* ComboBox57 = nullptr;

    // "Special Requirements 1:" step (Panel9): the question and the special requirements group.
    forms::TLabel *Label302 = nullptr, *Label303 = nullptr, *Label304 = nullptr, *Label305 = nullptr,
                  *Label21 = nullptr, *Label306 = nullptr, *Label117 = nullptr, *Label23 = nullptr, *Label149 = nullptr,
                  *Label27 = nullptr, *Label31 = nullptr, *Label159 = nullptr, *Label161 = nullptr;
    forms::TComboBox *space = nullptr, *ComboBox11 = nullptr, *ComboBox55 = nullptr, *ComboBox8 = nullptr,
                     *ComboBox59 = nullptr;
    forms::TEdit *Edit1 = nullptr, *Edit5 = nullptr, *Edit27 = nullptr, *Edit4 = nullptr, *Edit7 = nullptr;
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TRichEdit* memo4 = nullptr;

    // "Specific Requirements 2:" step (Panel17): check boxes, general notes and custom processes. Edit2 is a
    // stored text without a visible use.
    forms::TLabel *Label307 = nullptr, *Label160 = nullptr, *Label162 = nullptr, *Label308 = nullptr,
                  *Label309 = nullptr, *Label310 = nullptr, *Label311 = nullptr, *Label312 = nullptr;
    forms::TCheckBox *Toggle3 = nullptr, *Toggle4 = nullptr, *Toggle5 = nullptr, *Toggle6 = nullptr, *Toggle7 = nullptr,
                     *Toggle8 = nullptr, *Toggle9 = nullptr;
    forms::TEdit* Edit2 = nullptr;
    forms::TComboBox *ComboBox65 = nullptr, *ComboBox66 = nullptr, *ComboBox67 = nullptr, *ComboBox68 = nullptr,
                     *ComboBox69 = nullptr;
    forms::TGroupBox* GroupBox11 = nullptr;
    forms::TRichEdit* memo7 = nullptr;

    // "Finishing" step (Panel11): the question and the finishing group. ComboBox6, ComboBox19 and
    // ComboBox24 are stored choices that are never shown.
    forms::TLabel *Label313 = nullptr, *Label314 = nullptr, *Label315 = nullptr, *Label36 = nullptr, *Label37 = nullptr,
                  *Label44 = nullptr, *Label316 = nullptr, *Label45 = nullptr, *Label317 = nullptr, *Label318 = nullptr,
                  *Label319 = nullptr, *Label320 = nullptr, *Label237 = nullptr, *Label238 = nullptr,
                  *Label321 = nullptr, *Label200 = nullptr, *Label322 = nullptr, *Label323 = nullptr,
                  *Label170 = nullptr, *Label156 = nullptr;
    forms::TComboBox *spad = nullptr, *ComboBox26 = nullptr, *ComboBox27 = nullptr, *ComboBox61 = nullptr,
                     *ComboBox58 = nullptr, *ComboBox25 = nullptr, *ComboBox12 = nullptr, *ComboBox30 = nullptr,
                     *ComboBox13 = nullptr, *ComboBox14 = nullptr, *ComboBox15 = nullptr, *ComboBox6 = nullptr,
                     *ComboBox19 = nullptr, *ComboBox24 = nullptr;
    forms::TEdit *Edit6 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit12 = nullptr;
    forms::TCheckBox *Toggle1 = nullptr, *Toggle2 = nullptr;
    forms::TButton* Button18 = nullptr;
    forms::TGroupBox *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    forms::TRichEdit* memo2 = nullptr;

    // "Outwork" step (Panel13): the question and three outwork lines (company, operation, cost of
    // runs 1 to 3 and of the job run).
    forms::TLabel *Label324 = nullptr, *Label325 = nullptr, *Label326 = nullptr, *Label327 = nullptr,
                  *Label108 = nullptr, *Label128 = nullptr, *Label129 = nullptr, *Label130 = nullptr,
                  *Label139 = nullptr, *Label140 = nullptr, *Label141 = nullptr, *Label142 = nullptr,
                  *Label328 = nullptr, *Label329 = nullptr, *Label330 = nullptr, *Label163 = nullptr,
                  *Label182 = nullptr;
    forms::TComboBox *spacef = nullptr, *ComboBox10 = nullptr, *ComboBox53 = nullptr, *ComboBox54 = nullptr;
    forms::TEdit *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr, *Edit20 = nullptr, *Edit29 = nullptr,
                 *Edit32 = nullptr, *Edit35 = nullptr, *Edit21 = nullptr, *Edit30 = nullptr, *Edit31 = nullptr,
                 *Edit33 = nullptr, *Edit22 = nullptr, *Edit34 = nullptr, *Edit36 = nullptr, *Edit37 = nullptr;

    // "Packaging" step (Panel14).
    forms::TLabel *Label331 = nullptr, *Label332 = nullptr, *Label61 = nullptr, *Label333 = nullptr,
                  *Label173 = nullptr;
    forms::TComboBox* ComboBox9 = nullptr;
    forms::TEdit* Edit19 = nullptr;
    forms::TRichEdit* memo3 = nullptr;

    // Cost page (Panel15): headings, row labels, the cost cells of columns e, f, g and c, the
    // costing choices and the fixed-price note.
    forms::TLabel *Label334 = nullptr, *Label68 = nullptr, *Label71 = nullptr, *Label77 = nullptr, *Label250 = nullptr,
                  *Label335 = nullptr, *Label63 = nullptr, *Label66 = nullptr, *Label78 = nullptr, *Label90 = nullptr,
                  *Label69 = nullptr, *Label81 = nullptr, *Label209 = nullptr, *Label84 = nullptr, *Label172 = nullptr,
                  *Label65 = nullptr, *Label87 = nullptr, *Label114 = nullptr, *Label75 = nullptr, *Label72 = nullptr,
                  *Label93 = nullptr, *Label73 = nullptr, *Label214 = nullptr, *Label138 = nullptr, *Label212 = nullptr,
                  *Label116 = nullptr, *Label201 = nullptr, *Label106 = nullptr, *Label336 = nullptr,
                  *Label337 = nullptr, *Label338 = nullptr, *Label339 = nullptr, *Label340 = nullptr,
                  *Label341 = nullptr, *Label342 = nullptr, *Label343 = nullptr, *Label231 = nullptr,
                  *Label232 = nullptr, *Label344 = nullptr, *Label345 = nullptr, *Label346 = nullptr,
                  *Label347 = nullptr, *Label348 = nullptr;
    forms::TEdit *Edit_e13g = nullptr, *Edit_e1 = nullptr, *Edit_e2 = nullptr, *Edit_e5 = nullptr, *Edit_e9 = nullptr,
                 *Edit_e3 = nullptr, *Edit_e6 = nullptr, *Edit_e13b = nullptr, *Edit_e7 = nullptr, *Edit_e11 = nullptr,
                 *Edit_e13e = nullptr, *Edit_e8 = nullptr, *Edit_e13i = nullptr, *Edit_e4 = nullptr,
                 *Edit_e12 = nullptr, *Edit_e10 = nullptr, *Edit_e13 = nullptr, *Edit_e13c = nullptr,
                 *Edit_e15 = nullptr, *Edit_e13d = nullptr, *Edit_e13j = nullptr, *Edit_e13a = nullptr,
                 *Edit_e13h = nullptr, *Edit_e20 = nullptr, *Edit_e14m = nullptr, *Edit_e14 = nullptr;
    forms::TEdit *Edit_f13g = nullptr, *Edit_f1 = nullptr, *Edit_f2 = nullptr, *Edit_f5 = nullptr, *Edit_f9 = nullptr,
                 *Edit_f3 = nullptr, *Edit_f6 = nullptr, *Edit_f13b = nullptr, *Edit_f7 = nullptr, *Edit_f11 = nullptr,
                 *Edit_f13e = nullptr, *Edit_f8 = nullptr, *Edit_f13i = nullptr, *Edit_f4 = nullptr,
                 *Edit_f12 = nullptr, *Edit_f10 = nullptr, *Edit_f13 = nullptr, *Edit_f13c = nullptr,
                 *Edit_f15 = nullptr, *Edit_f13d = nullptr, *Edit_f13j = nullptr, *Edit_f13a = nullptr,
                 *Edit_f13h = nullptr, *Edit_f20 = nullptr, *Edit_f14m = nullptr, *Edit_f14 = nullptr;
    forms::TEdit *Edit_g13g = nullptr, *Edit_g1 = nullptr, *Edit_g2 = nullptr, *Edit_g5 = nullptr, *Edit_g9 = nullptr,
                 *Edit_g3 = nullptr, *Edit_g6 = nullptr, *Edit_g13b = nullptr, *Edit_g7 = nullptr, *Edit_g11 = nullptr,
                 *Edit_g13e = nullptr, *Edit_g8 = nullptr, *Edit_g13i = nullptr, *Edit_g4 = nullptr,
                 *Edit_g12 = nullptr, *Edit_g10 = nullptr, *Edit_g13 = nullptr, *Edit_g13c = nullptr,
                 *Edit_g15 = nullptr, *Edit_g13d = nullptr, *Edit_g13j = nullptr, *Edit_g13a = nullptr,
                 *Edit_g13h = nullptr, *Edit_g20 = nullptr, *Edit_g14m = nullptr, *Edit_g14 = nullptr;
    forms::TEdit *Edit_c13g = nullptr, *Edit_c1 = nullptr, *Edit_c2 = nullptr, *Edit_c5 = nullptr, *Edit_c9 = nullptr,
                 *Edit_c3 = nullptr, *Edit_c6 = nullptr, *Edit_c13b = nullptr, *Edit_c7 = nullptr, *Edit_c11 = nullptr,
                 *Edit_c13e = nullptr, *Edit_c8 = nullptr, *Edit_c13i = nullptr, *Edit_c4 = nullptr,
                 *Edit_c12 = nullptr, *Edit_c10 = nullptr, *Edit_c13 = nullptr, *Edit_c13c = nullptr,
                 *Edit_c15 = nullptr, *Edit_c13d = nullptr, *Edit_c13j = nullptr, *Edit_c13a = nullptr,
                 *Edit_c13h = nullptr, *Edit_c20 = nullptr, *Edit_c14m = nullptr, *Edit_c14 = nullptr;
    forms::TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                        *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr,
                        *RadioButton7 = nullptr, *RadioButton8 = nullptr;
    forms::TButton* Button15 = nullptr;

private:
    void wire();

    // A step's bold heading under its trail.
    forms::TLabel* heading(forms::TPanel* panel, const forms::layout::Name& name, const std::string& caption,
                           int top = 48);
    forms::TRichEdit* notes(forms::TWinControl* parent, const forms::layout::Name& name, int left, int top, int width,
                            int height);

    static const std::array<forms::TPanel * TForm48::*, 18> kStepPanels;

    void buildFrame();
    void buildTrails();
    void buildRunStep();
    void buildPrePressStep();
    void buildGeneralStep();
    void buildColorsStep();
    void buildFilmStep();
    void buildInkStep();
    void buildInkRows();
    void buildInkGrid();
    void buildDigitalStep();
    void buildWideFormatStep();
    void buildDocketStep();
    void buildStockStep();
    void buildStockSizes();
    void buildBooksStep();
    void buildSpecialReq1Step();
    void buildSpecialReq2Step();
    void buildFinishingStep();
    void buildOutworkStep();
    void buildPackagingStep();
    void buildCostPage();
    void buildCostCells();
    void buildCostNote();

    const forms::layout::Builder ui_{*this};
    // How far the rows under the stock rows sit from where the step was built (placeStockRows).
    int stockRowsShift_ = 0;
    costing::CostCells costCells_;
    costing::InkCells inkCells_;
};

extern TForm48* Form48;
