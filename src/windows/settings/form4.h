#pragma once

#include "forms/form.h"
#include "forms/layout.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace forms {
class TButton;
class TComboBox;
class TEdit;
class TFileListBox;
class TGroupBox;
class TLabel;
class TListBox;
class TPageControl;
class TRadioButton;
class TTabSheet;
class TWinControl;
}  // namespace forms

// "Settings Details": the editor of the shop's settings and at the same time the program's store
// of them. Every setting is the text of one of these controls; the settings file fills them and
// is written from them, and the rest of the program reads them by name.
//
// A settings list is a visible list box of item names (ListBoxN) with hidden parallel columns
// (ListBoxNa, ListBoxNb, ...: one attribute of item i at index i in each) and one to three
// default combos whose items copy the names and whose text is the list's default.
class TForm4 : public forms::TForm {
public:
    explicit TForm4(forms::TComponent* owner);

    forms::TPageControl* PageControl1 = nullptr;
    // Pages in tab order: 7 "General", 8 "Company Details && System", 2 "Printing", 3 "Stock",
    // 12 "Bleed", 4 "Docket Books", 5 "Ink", 11 "Custom", 6 "Finishing", 1 "Packaging &&
    // Delivery", 10 "Shipping", 9 "Variable Lengths".
    forms::TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
                     *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr, *TabSheet8 = nullptr,
                     *TabSheet9 = nullptr, *TabSheet10 = nullptr, *TabSheet11 = nullptr, *TabSheet12 = nullptr;

    // "OK" (validation), disabled while the settings were loaded read-only; "Cancel".
    forms::TButton *Button4 = nullptr, *Button5 = nullptr;
    // Below the pages: the two "* Mandatory Fields" notes, the cost note, the tax note and the
    // hidden label through which an opener asks for a page ("tab7": "General").
    // Labels named by the program: the tax fields (36, 37, 38, 149, 150), the variable lengths
    // (Label(N + 32) beside EditN for N = 10..43, Label160..Label176 beside Edit142..Edit157 with
    // Label163 the second line of Edit21's caption), the unit captions (81, 82, 83, 85, 86, 177,
    // 182, 203), the shipping page (93..147, 178) and the company tax-number caption (195).
    forms::TLabel *Label27 = nullptr, *Label36 = nullptr, *Label37 = nullptr, *Label38 = nullptr, *Label42 = nullptr,
                  *Label43 = nullptr, *Label44 = nullptr, *Label45 = nullptr, *Label46 = nullptr, *Label47 = nullptr,
                  *Label48 = nullptr, *Label49 = nullptr, *Label50 = nullptr, *Label51 = nullptr, *Label52 = nullptr,
                  *Label53 = nullptr, *Label54 = nullptr, *Label55 = nullptr, *Label56 = nullptr, *Label57 = nullptr,
                  *Label58 = nullptr, *Label59 = nullptr, *Label60 = nullptr, *Label61 = nullptr, *Label62 = nullptr,
                  *Label63 = nullptr, *Label64 = nullptr, *Label65 = nullptr, *Label66 = nullptr, *Label67 = nullptr,
                  *Label68 = nullptr, *Label69 = nullptr, *Label70 = nullptr, *Label71 = nullptr, *Label72 = nullptr,
                  *Label73 = nullptr, *Label74 = nullptr, *Label75 = nullptr, *Label81 = nullptr, *Label82 = nullptr,
                  *Label83 = nullptr, *Label85 = nullptr, *Label86 = nullptr, *Label87 = nullptr, *Label88 = nullptr,
                  *Label93 = nullptr, *Label94 = nullptr, *Label95 = nullptr, *Label96 = nullptr, *Label97 = nullptr,
                  *Label98 = nullptr, *Label99 = nullptr, *Label100 = nullptr, *Label101 = nullptr, *Label102 = nullptr,
                  *Label103 = nullptr, *Label104 = nullptr, *Label105 = nullptr, *Label106 = nullptr,
                  *Label107 = nullptr, *Label108 = nullptr, *Label109 = nullptr, *Label110 = nullptr,
                  *Label111 = nullptr, *Label112 = nullptr, *Label113 = nullptr, *Label114 = nullptr,
                  *Label115 = nullptr, *Label116 = nullptr, *Label117 = nullptr, *Label118 = nullptr,
                  *Label119 = nullptr, *Label120 = nullptr, *Label121 = nullptr, *Label122 = nullptr,
                  *Label123 = nullptr, *Label124 = nullptr, *Label125 = nullptr, *Label126 = nullptr,
                  *Label127 = nullptr, *Label128 = nullptr, *Label129 = nullptr, *Label130 = nullptr,
                  *Label131 = nullptr, *Label132 = nullptr, *Label133 = nullptr, *Label134 = nullptr,
                  *Label135 = nullptr, *Label136 = nullptr, *Label137 = nullptr, *Label138 = nullptr,
                  *Label139 = nullptr, *Label140 = nullptr, *Label141 = nullptr, *Label142 = nullptr,
                  *Label143 = nullptr, *Label144 = nullptr, *Label145 = nullptr, *Label146 = nullptr;
    forms::TLabel* Label147 = nullptr;
    forms::TLabel *Label148 = nullptr, *Label149 = nullptr, *Label150 = nullptr, *Label159 = nullptr,
                  *Label160 = nullptr, *Label161 = nullptr, *Label162 = nullptr, *Label163 = nullptr,
                  *Label164 = nullptr, *Label165 = nullptr, *Label166 = nullptr, *Label167 = nullptr,
                  *Label168 = nullptr, *Label169 = nullptr, *Label170 = nullptr, *Label171 = nullptr,
                  *Label172 = nullptr, *Label173 = nullptr, *Label174 = nullptr, *Label175 = nullptr,
                  *Label176 = nullptr, *Label177 = nullptr, *Label178 = nullptr, *Label182 = nullptr,
                  *Label195 = nullptr, *Label198 = nullptr, *Label203 = nullptr;

    // The group box of each settings list: GroupBoxN holds ListBoxN for N = 1..24; film is in
    // GroupBox28, plate sizes 29, outwork companies 30, binding processes 31, impressions per
    // hour 35, lamination rolls 36, custom processes 37, wide-format media 39. GroupBox25 holds
    // the tax mode, GroupBox26 the page margins and GroupBox32 the bleed.
    forms::TGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
                     *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr, *GroupBox8 = nullptr,
                     *GroupBox9 = nullptr, *GroupBox10 = nullptr, *GroupBox11 = nullptr, *GroupBox12 = nullptr,
                     *GroupBox13 = nullptr, *GroupBox14 = nullptr, *GroupBox15 = nullptr, *GroupBox16 = nullptr,
                     *GroupBox17 = nullptr, *GroupBox18 = nullptr, *GroupBox19 = nullptr, *GroupBox20 = nullptr,
                     *GroupBox21 = nullptr, *GroupBox22 = nullptr, *GroupBox23 = nullptr, *GroupBox24 = nullptr,
                     *GroupBox25 = nullptr, *GroupBox26 = nullptr, *GroupBox28 = nullptr, *GroupBox29 = nullptr,
                     *GroupBox30 = nullptr, *GroupBox31 = nullptr, *GroupBox32 = nullptr, *GroupBox35 = nullptr,
                     *GroupBox36 = nullptr, *GroupBox37 = nullptr, *GroupBox39 = nullptr;

    // The settings lists. Names: 1 stock (rebuilt from 1a, 1e, 1c), 2 descriptions, 3 delivery,
    // 4 packaging, 5 keep samples, 6 presses, 7 plates, 8 numbers of new plates, 9 runs, 10 user
    // names, 11 numbers out of a sheet, 12 envelopes (rebuilt), 13 stock/film/plate sizes,
    // 14 printed and finished sizes, 15 envelope sizes, 16 positions of perforation, 17 docket
    // bindings, 18 colours, 19 types of paper, 20 inks (row 0 always "N.A."), 21 bit sizes,
    // 22 lamination finishes, 23 leaves per pad, 24 payment terms, 25 film (rebuilt), 26 plate
    // sizes (rebuilt), 27 outwork companies, 28 binding processes, 29 impressions per hour,
    // 30 lamination rolls, 31 custom processes, 32 wide-format media (rebuilt).
    forms::TListBox *ListBox1 = nullptr, *ListBox2 = nullptr, *ListBox3 = nullptr, *ListBox4 = nullptr,
                    *ListBox5 = nullptr, *ListBox6 = nullptr, *ListBox7 = nullptr, *ListBox8 = nullptr,
                    *ListBox9 = nullptr, *ListBox10 = nullptr, *ListBox11 = nullptr, *ListBox12 = nullptr,
                    *ListBox13 = nullptr, *ListBox14 = nullptr, *ListBox15 = nullptr, *ListBox16 = nullptr,
                    *ListBox17 = nullptr, *ListBox18 = nullptr, *ListBox19 = nullptr, *ListBox20 = nullptr,
                    *ListBox21 = nullptr, *ListBox22 = nullptr, *ListBox23 = nullptr, *ListBox24 = nullptr,
                    *ListBox25 = nullptr, *ListBox26 = nullptr, *ListBox27 = nullptr, *ListBox28 = nullptr,
                    *ListBox29 = nullptr, *ListBox30 = nullptr, *ListBox31 = nullptr, *ListBox32 = nullptr;
    // The parallel columns, hidden. Stock: 1a description, 1b cost per 1000 sheets, 1c size,
    // 1d impressions per hour, 1e gsm. Delivery: 3a cost. Packaging: 4a cost, 4b..4k five pairs
    // of job type and quantity, 4l quantity for other jobs. Presses: 6a impressions per hour,
    // 6b hourly rate, 6c colours, 6d packed options, 6e press type, 6f 6g 6i 6j click rates,
    // 6h make-ready, 6k 6l wash-ups. Envelopes: 12a size, 12b cost per 1000, 12c window, 12d
    // seal, 12e impressions per hour. Inks: 20a price. Film: 25a type, 25b size, 25c cost. Plate
    // sizes: 26a size, 26b cost, 26d "Yes" for computer-to-plate. Outwork: 27a delivery kind,
    // 27b delivery cost, 27c destination, 27d trip. Binding: 28a setup, 28b cost per item.
    // Lamination rolls: 30a width, 30b thickness, 30c length, 30d cost, 30e details. Custom
    // processes: 31a setup, 31b cost per item. Media: 32a type, 32b width, 32c length, 32d cost,
    // 32e gsm.
    forms::TListBox *ListBox1a = nullptr, *ListBox1b = nullptr, *ListBox1c = nullptr, *ListBox1d = nullptr,
                    *ListBox1e = nullptr, *ListBox3a = nullptr, *ListBox4a = nullptr, *ListBox4b = nullptr,
                    *ListBox4c = nullptr, *ListBox4d = nullptr, *ListBox4e = nullptr, *ListBox4f = nullptr,
                    *ListBox4g = nullptr, *ListBox4h = nullptr, *ListBox4i = nullptr, *ListBox4j = nullptr,
                    *ListBox4k = nullptr, *ListBox4l = nullptr, *ListBox6a = nullptr, *ListBox6b = nullptr,
                    *ListBox6c = nullptr, *ListBox6d = nullptr, *ListBox6e = nullptr, *ListBox6f = nullptr,
                    *ListBox6g = nullptr, *ListBox6h = nullptr, *ListBox6i = nullptr, *ListBox6j = nullptr,
                    *ListBox6k = nullptr, *ListBox6l = nullptr, *ListBox12a = nullptr, *ListBox12b = nullptr,
                    *ListBox12c = nullptr, *ListBox12d = nullptr, *ListBox12e = nullptr, *ListBox20a = nullptr,
                    *ListBox25a = nullptr, *ListBox25b = nullptr, *ListBox25c = nullptr, *ListBox26a = nullptr,
                    *ListBox26b = nullptr, *ListBox26d = nullptr, *ListBox27a = nullptr, *ListBox27b = nullptr,
                    *ListBox27c = nullptr, *ListBox27d = nullptr, *ListBox28a = nullptr, *ListBox28b = nullptr,
                    *ListBox30a = nullptr, *ListBox30b = nullptr, *ListBox30c = nullptr, *ListBox30d = nullptr,
                    *ListBox30e = nullptr, *ListBox31a = nullptr, *ListBox31b = nullptr, *ListBox32a = nullptr,
                    *ListBox32b = nullptr, *ListBox32c = nullptr, *ListBox32d = nullptr, *ListBox32e = nullptr;

    // Default combos of the lists and the single choices. Edit44, the default business-card
    // size, is a combo box too.
    forms::TComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
                     *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr,
                     *ComboBox9 = nullptr, *ComboBox10 = nullptr, *ComboBox11 = nullptr, *ComboBox12 = nullptr,
                     *ComboBox13 = nullptr, *ComboBox14 = nullptr, *ComboBox15 = nullptr, *ComboBox16 = nullptr,
                     *ComboBox17 = nullptr, *ComboBox18 = nullptr, *ComboBox19 = nullptr, *ComboBox20 = nullptr,
                     *ComboBox21 = nullptr, *ComboBox22 = nullptr, *ComboBox23 = nullptr, *ComboBox24 = nullptr,
                     *ComboBox25 = nullptr, *ComboBox26 = nullptr, *ComboBox27 = nullptr, *ComboBox28 = nullptr,
                     *ComboBox29 = nullptr, *ComboBox30 = nullptr, *ComboBox31 = nullptr, *ComboBox32 = nullptr,
                     *ComboBox33 = nullptr, *ComboBox34 = nullptr, *ComboBox35 = nullptr, *ComboBox36 = nullptr,
                     *ComboBox37 = nullptr, *ComboBox38 = nullptr, *ComboBox39 = nullptr, *ComboBox40 = nullptr,
                     *ComboBox41 = nullptr, *ComboBox42 = nullptr, *ComboBox43 = nullptr, *ComboBox44 = nullptr,
                     *ComboBox45 = nullptr, *ComboBox46 = nullptr, *ComboBox47 = nullptr, *ComboBox48 = nullptr,
                     *ComboBox49 = nullptr, *ComboBox50 = nullptr, *ComboBox51 = nullptr, *ComboBox52 = nullptr,
                     *ComboBox53 = nullptr, *ComboBox54 = nullptr;
    forms::TComboBox* Edit44 = nullptr;

    // The tax mode: "Costs Including Tax", "Costs Excluding Tax", "Not Applicable".
    forms::TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;

    // Single fields. Edit1 the files location (the data folder with a final "/", shown disabled),
    // Edit2 guillotining height (hidden), Edit3 wastage percent, Edit4 guillotine height, Edit5
    // guillotining cuts (hidden), Edit6 report font size, Edit7 Edit8 long and short tax name,
    // Edit9 default tax rate, Edit45 Edit46 ink and lamination coverage (Edit46 hidden).
    forms::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
                 *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit45 = nullptr;
    forms::TEdit* Edit46 = nullptr;
    // Variable lengths of the text reports.
    forms::TEdit *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr,
                 *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr,
                 *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit24 = nullptr,
                 *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr,
                 *Edit30 = nullptr, *Edit31 = nullptr, *Edit32 = nullptr, *Edit33 = nullptr, *Edit34 = nullptr,
                 *Edit35 = nullptr, *Edit36 = nullptr, *Edit37 = nullptr, *Edit38 = nullptr, *Edit39 = nullptr,
                 *Edit40 = nullptr, *Edit41 = nullptr, *Edit42 = nullptr, *Edit43 = nullptr, *Edit142 = nullptr,
                 *Edit143 = nullptr, *Edit144 = nullptr, *Edit145 = nullptr, *Edit146 = nullptr, *Edit147 = nullptr,
                 *Edit148 = nullptr, *Edit149 = nullptr, *Edit150 = nullptr, *Edit151 = nullptr, *Edit152 = nullptr,
                 *Edit153 = nullptr, *Edit154 = nullptr, *Edit155 = nullptr, *Edit156 = nullptr;
    forms::TEdit* Edit157 = nullptr;
    // The shipping price table: destination r (1..10), band c (1..9) in Edit(47 + 9(r-1) + (c-1)).
    forms::TEdit *Edit47 = nullptr, *Edit48 = nullptr, *Edit49 = nullptr, *Edit50 = nullptr, *Edit51 = nullptr,
                 *Edit52 = nullptr, *Edit53 = nullptr, *Edit54 = nullptr, *Edit55 = nullptr, *Edit56 = nullptr,
                 *Edit57 = nullptr, *Edit58 = nullptr, *Edit59 = nullptr, *Edit60 = nullptr, *Edit61 = nullptr,
                 *Edit62 = nullptr, *Edit63 = nullptr, *Edit64 = nullptr, *Edit65 = nullptr, *Edit66 = nullptr,
                 *Edit67 = nullptr, *Edit68 = nullptr, *Edit69 = nullptr, *Edit70 = nullptr, *Edit71 = nullptr,
                 *Edit72 = nullptr, *Edit73 = nullptr, *Edit74 = nullptr, *Edit75 = nullptr, *Edit76 = nullptr,
                 *Edit77 = nullptr, *Edit78 = nullptr, *Edit79 = nullptr, *Edit80 = nullptr, *Edit81 = nullptr,
                 *Edit82 = nullptr, *Edit83 = nullptr, *Edit84 = nullptr, *Edit85 = nullptr, *Edit86 = nullptr,
                 *Edit87 = nullptr, *Edit88 = nullptr, *Edit89 = nullptr, *Edit90 = nullptr, *Edit91 = nullptr,
                 *Edit92 = nullptr, *Edit93 = nullptr, *Edit94 = nullptr, *Edit95 = nullptr, *Edit96 = nullptr,
                 *Edit97 = nullptr, *Edit98 = nullptr, *Edit99 = nullptr, *Edit100 = nullptr, *Edit101 = nullptr,
                 *Edit102 = nullptr, *Edit103 = nullptr, *Edit104 = nullptr, *Edit105 = nullptr, *Edit106 = nullptr,
                 *Edit107 = nullptr, *Edit108 = nullptr, *Edit109 = nullptr, *Edit110 = nullptr, *Edit111 = nullptr,
                 *Edit112 = nullptr, *Edit113 = nullptr, *Edit114 = nullptr, *Edit115 = nullptr, *Edit116 = nullptr,
                 *Edit117 = nullptr, *Edit118 = nullptr, *Edit119 = nullptr, *Edit120 = nullptr, *Edit121 = nullptr,
                 *Edit122 = nullptr, *Edit123 = nullptr, *Edit124 = nullptr, *Edit125 = nullptr, *Edit126 = nullptr,
                 *Edit127 = nullptr, *Edit128 = nullptr, *Edit129 = nullptr, *Edit130 = nullptr, *Edit131 = nullptr,
                 *Edit132 = nullptr, *Edit133 = nullptr, *Edit134 = nullptr, *Edit135 = nullptr, *Edit136 = nullptr;
    // Edit137..Edit140 page margins, Edit141 currency prefix, Edit158 your name, Edit159 drill
    // height, Edit160..Edit169 company details, Edit170 mark-up, Edit171..Edit174 bleed.
    forms::TEdit *Edit137 = nullptr, *Edit138 = nullptr, *Edit139 = nullptr, *Edit140 = nullptr, *Edit141 = nullptr,
                 *Edit158 = nullptr, *Edit159 = nullptr, *Edit160 = nullptr, *Edit161 = nullptr, *Edit162 = nullptr,
                 *Edit163 = nullptr, *Edit164 = nullptr, *Edit165 = nullptr, *Edit166 = nullptr, *Edit167 = nullptr,
                 *Edit168 = nullptr, *Edit169 = nullptr, *Edit170 = nullptr, *Edit171 = nullptr, *Edit172 = nullptr,
                 *Edit173 = nullptr, *Edit174 = nullptr;

    // Add, Edit and Delete of each list (Button9a adds delivery, Button9 adds bit sizes),
    // Button63 Button82 Button83 open the shipping dialog, Button75 picks the files location and
    // Button99 imports stock.
    forms::TButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button6 = nullptr, *Button7 = nullptr,
                   *Button8 = nullptr, *Button9 = nullptr, *Button9a = nullptr, *Button10 = nullptr,
                   *Button11 = nullptr, *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr,
                   *Button15 = nullptr, *Button16 = nullptr, *Button17 = nullptr, *Button18 = nullptr,
                   *Button19 = nullptr, *Button20 = nullptr, *Button21 = nullptr, *Button22 = nullptr,
                   *Button23 = nullptr, *Button24 = nullptr, *Button25 = nullptr, *Button26 = nullptr,
                   *Button27 = nullptr, *Button28 = nullptr, *Button29 = nullptr, *Button30 = nullptr,
                   *Button31 = nullptr, *Button32 = nullptr, *Button33 = nullptr, *Button34 = nullptr,
                   *Button35 = nullptr, *Button36 = nullptr, *Button37 = nullptr, *Button38 = nullptr,
                   *Button39 = nullptr, *Button40 = nullptr, *Button41 = nullptr, *Button42 = nullptr,
                   *Button43 = nullptr, *Button44 = nullptr, *Button45 = nullptr, *Button46 = nullptr,
                   *Button47 = nullptr, *Button48 = nullptr, *Button49 = nullptr, *Button50 = nullptr,
                   *Button51 = nullptr, *Button52 = nullptr, *Button53 = nullptr, *Button54 = nullptr,
                   *Button55 = nullptr, *Button56 = nullptr, *Button57 = nullptr, *Button58 = nullptr,
                   *Button59 = nullptr, *Button60 = nullptr, *Button61 = nullptr, *Button62 = nullptr,
                   *Button63 = nullptr, *Button64 = nullptr, *Button65 = nullptr, *Button66 = nullptr,
                   *Button67 = nullptr, *Button68 = nullptr, *Button69 = nullptr, *Button70 = nullptr,
                   *Button71 = nullptr, *Button72 = nullptr, *Button73 = nullptr, *Button74 = nullptr,
                   *Button75 = nullptr, *Button76 = nullptr, *Button77 = nullptr, *Button78 = nullptr,
                   *Button79 = nullptr, *Button80 = nullptr, *Button81 = nullptr, *Button82 = nullptr,
                   *Button83 = nullptr, *Button84 = nullptr, *Button85 = nullptr, *Button86 = nullptr,
                   *Button87 = nullptr, *Button88 = nullptr, *Button89 = nullptr, *Button90 = nullptr,
                   *Button91 = nullptr, *Button92 = nullptr, *Button93 = nullptr, *Button94 = nullptr,
                   *Button95 = nullptr, *Button96 = nullptr, *Button97 = nullptr, *Button98 = nullptr,
                   *Button99 = nullptr, *Button100 = nullptr, *Button101 = nullptr, *Button102 = nullptr;

    // The files of the data folder, for the data-folder move; hidden.
    forms::TFileListBox* FileListBox1 = nullptr;

    // The shipping price cell of destination row (1..10) and band column (1..9).
    forms::TEdit* priceCell(int row, int column) const;

    // Copies the settings lists into the guided editor's choice lists (form4_combos.cpp); empty
    // until the guided editor's choices are filled from the settings.
    void updatecombos();

    // Files location: the folder picker and the move of the data folder (form4_folder_move.cpp).
    void Button75Click(forms::TObject* Sender);
    void transferfiles();
    void wireFolderMove();
    // The name-only lists (form4_name_lists.cpp): the Add, Edit and Delete buttons of the
    // nineteen lists that hold item texts alone (Button72Click, Button73Click, Button74Click for
    // the payment terms and so on for every row of name_lists::nameLists()) share these three
    // handlers, each finding its list by the button that sent it.
    void NameListAddClick(forms::TObject* Sender);
    void NameListEditClick(forms::TObject* Sender);
    void NameListDeleteClick(forms::TObject* Sender);
    void wireNameLists();
    // --- Showing, checking and saving the window (form4_show.cpp, form4_check.cpp, form4_ok.cpp,
    // form4_handlers.cpp, form4_open.cpp) ---
    void FormShow(forms::TObject* Sender);
    void FormClose(forms::TObject* Sender, forms::TCloseAction& Action);
    // OK: the whole window checked, then both files composed; the window closes with OK only
    // when the check passed and the files can be written.
    void Button4Click(forms::TObject* Sender);
    void form4check();
    void OKroutine();
    void Cancelroutine();
    // The combo's items become the list box's items in order; its text stays.
    static void uplist(forms::TComboBox* combo, const forms::TListBox* list);
    // The choice combos of the job window, both item editors and the ink dialog refilled from
    // every settings list (the OK routine's refill; texts stay).
    void refillChoiceCombos();

    void RadioButton1Click(forms::TObject* Sender);
    void RadioButton2Click(forms::TObject* Sender);
    void RadioButton3Click(forms::TObject* Sender);
    void ComboBox32Change(forms::TObject* Sender);
    void ComboBox53Change(forms::TObject* Sender);
    void ComboBox47Change(forms::TObject* Sender);
    void Edit8Change(forms::TObject* Sender);
    // The plain change handler of the single fields, variable lengths, margins and company
    // details: it marks the settings changed and nothing else.
    void settingChanged(forms::TObject* Sender);
    // Default combos copied into the Cost Details window's combo that shows the same default.
    void ComboBox5Change(forms::TObject* Sender);
    void ComboBox33Change(forms::TObject* Sender);
    void ComboBox34Change(forms::TObject* Sender);
    void ComboBox10Change(forms::TObject* Sender);
    void ComboBox20Change(forms::TObject* Sender);
    void ComboBox12Change(forms::TObject* Sender);
    void ComboBox49Change(forms::TObject* Sender);
    void ComboBox48Change(forms::TObject* Sender);
    void ComboBox2Change(forms::TObject* Sender);
    void ComboBox3Change(forms::TObject* Sender);
    void ComboBox7Change(forms::TObject* Sender);
    void Edit4Exit(forms::TObject* Sender);

    // The tax notes of this window, the Cost Details, Run Details and job windows by the checked
    // tax mode, and the tax fields enabled by it; Edit9 is not touched.
    void writeTaxNotes();

    // Changes count only while the window is shown and no read or showing is filling it: a
    // settings read sets radio buttons and edits from code, which fires their handlers.
    bool tracking() const;
    class TrackingPause {
    public:
        explicit TrackingPause(TForm4& form) : form_(form) { ++form_.trackingPaused_; }
        ~TrackingPause() { --form_.trackingPaused_; }
        TrackingPause(const TrackingPause&) = delete;
        TrackingPause& operator=(const TrackingPause&) = delete;

    private:
        TForm4& form_;
    };
    // The settings and costs read again into the window, with tracking paused and the fields of
    // an item open in an editor kept as they are.
    void readSettingsForEditing();
    // Shipping tab (form4_shipping*.cpp).
    // BandBounds: the thresholds of the current threshold method, copied by refresh; BandUnit the
    // unit of the band headings (" Kg", " lb" or none for cost bands).
    std::array<std::string, 9> BandBounds{};
    std::string BandUnit;
    // Lays the tab out for the method in ComboBox35: buttons, headings, rows, cells, tax column;
    // refills the destination lists of the job window and the outwork company dialog.
    void refresh();
    // The band headings and the row-1 cells of the threshold methods; nothing in the others.
    void redraw();
    // Hides the rows without a destination name.
    void redraw2();
    // The note under the table, by method and tax mode.
    void shipnote();
    void ComboBox35Change(forms::TObject* Sender);
    // The exit of every price cell Edit47..Edit136: the cell's row and column come from its name.
    void priceCellExit(forms::TObject* Sender);
    // Open the destinations and thresholds dialog in its three modes.
    void Button63Click(forms::TObject* Sender);
    void Button82Click(forms::TObject* Sender);
    void Button83Click(forms::TObject* Sender);
    // The first price cell, row by row, whose text is not a number, visible or not: the costs file
    // converts every cell, and an empty one would be priced as a conversion error. The message names
    // its row and column.
    struct ShippingCellFailure {
        int row = 0;
        int column = 0;
        forms::TEdit* cell = nullptr;
        std::string message;
    };
    std::optional<ShippingCellFailure> shippingCellsCheck() const;
    void wireShipping();

    // Stock, envelope and ink dialogs (form4_stock_dialogs.cpp): the Add and Edit buttons of the
    // stock, envelope and ink lists open their row dialogs (Button1Click, Button2Click: stock;
    // Button36Click, Button37Click: envelopes; Button60Click, Button61Click: inks) and run the
    // dialog's OKroutine after OK; "Import Paper Sizes..." (Button99Click) runs the stock import.
    void Button1Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);
    void Button36Click(forms::TObject* Sender);
    void Button37Click(forms::TObject* Sender);
    void Button60Click(forms::TObject* Sender);
    void Button61Click(forms::TObject* Sender);
    void Button99Click(forms::TObject* Sender);
    // Adds the import button to the stock group, then wires the handlers above.
    void wireStockDialogs();
    void buildStockImportButton();

    // Press and media dialogs (form4_press_dialogs.cpp): "Add Item..." and "Edit Item..." of the
    // press list (Button18Click, Button19Click) and of the wide-format media list (Button100Click,
    // Button101Click) open their dialogs after their own refusals; leaving the media "Add Item..."
    // (Button100Exit) marks the settings changed and copies the media default to the Cost Details
    // window.
    void Button18Click(forms::TObject* Sender);
    void Button19Click(forms::TObject* Sender);
    void Button100Click(forms::TObject* Sender);
    void Button101Click(forms::TObject* Sender);
    void Button100Exit(forms::TObject* Sender);
    void wirePressDialogs();

    // Film to lamination dialogs (form4_cost_dialogs.cpp): the Add and Edit buttons of the film
    // (Button76Click, Button77Click), plate size (Button79Click, Button80Click), delivery
    // (Button9aClick, Button10Click), packaging (Button12Click, Button13Click), binding process
    // (Button87Click, Button88Click), custom process (Button96Click, Button97Click), outwork company
    // (Button84Click, Button85Click) and lamination roll (Button93Click, Button94Click) lists. An
    // Edit first refuses the list's protected names, then a missing selection, and only then opens
    // the dialog on the selected item.
    void Button76Click(forms::TObject* Sender);
    void Button77Click(forms::TObject* Sender);
    void Button79Click(forms::TObject* Sender);
    void Button80Click(forms::TObject* Sender);
    void Button9aClick(forms::TObject* Sender);
    void Button10Click(forms::TObject* Sender);
    void Button12Click(forms::TObject* Sender);
    void Button13Click(forms::TObject* Sender);
    void Button87Click(forms::TObject* Sender);
    void Button88Click(forms::TObject* Sender);
    void Button96Click(forms::TObject* Sender);
    void Button97Click(forms::TObject* Sender);
    void Button84Click(forms::TObject* Sender);
    void Button85Click(forms::TObject* Sender);
    void Button93Click(forms::TObject* Sender);
    void Button94Click(forms::TObject* Sender);
    void wireCostDialogs();
    // --- Deleting items (form4_delete.cpp): the Delete buttons of the thirteen costed lists, each
    // running the shared delete command of windows/settings/item_delete.h on the selected item:
    // stock, envelopes, wide-format media, inks, presses, film, plate sizes, packaging, delivery,
    // outwork companies, binding processes, lamination rolls, custom processes.
    void Button3Click(forms::TObject* Sender);
    void Button38Click(forms::TObject* Sender);
    void Button102Click(forms::TObject* Sender);
    void Button62Click(forms::TObject* Sender);
    void Button20Click(forms::TObject* Sender);
    void Button78Click(forms::TObject* Sender);
    void Button81Click(forms::TObject* Sender);
    void Button14Click(forms::TObject* Sender);
    void Button11Click(forms::TObject* Sender);
    void Button86Click(forms::TObject* Sender);
    void Button89Click(forms::TObject* Sender);
    void Button95Click(forms::TObject* Sender);
    void Button98Click(forms::TObject* Sender);
    void wireDeletes();

private:
    static constexpr int kListGroupWidth = 240;
    static constexpr int kListGroupHeight = 248;

    void buildFrame();
    void buildGeneralPage();
    void buildCompanyPage();
    void buildPrintingPage();
    void buildStockPage();
    void buildBleedPage();
    void buildDocketBooksPage();
    void buildInkPage();
    void buildCustomPage();
    void buildFinishingPage();
    void buildPackagingPage();
    void buildShippingPage();
    void buildVariableLengthsPage();

    // A settings list's group box at the given place on its page, with the list box sized to leave
    // room for `defaults` rows of default combos and the row of Add, Edit and Delete buttons.
    forms::TGroupBox* listFrame(forms::TWinControl* page, const char* name, const std::string& caption, int left,
                                int top);
    forms::TListBox* nameList(forms::TGroupBox* frame, const char* name, int defaults);
    // The hidden parallel columns of a list: listName followed by each letter, in order.
    void columns(forms::TGroupBox* frame, const forms::TListBox* names, const std::string& letters,
                 std::initializer_list<forms::TListBox**> slots);
    forms::TComboBox* defaultCombo(forms::TGroupBox* frame, const char* name, const std::string& caption, int row,
                                   int defaults);
    // Hides a field together with the labels that caption it.
    void hideWithCaption(forms::TWinControl* field);
    void itemButtons(forms::TGroupBox* frame, std::initializer_list<std::pair<forms::TButton**, const char*>> buttons,
                     std::initializer_list<const char*> captions = {"Add Item...", "Edit Item...", "Delete Item"});
    // A caption that nothing refers to by name; it gets the next free label name. With a field, the
    // label is that field's caption (its focus control).
    forms::TLabel* plainLabel(forms::TWinControl* parent, const std::string& text, int left, int top,
                              forms::TWinControl* field = nullptr);

    const forms::layout::Builder ui_{*this};
    int nextLabelNumber_ = 204;
    int trackingPaused_ = 0;
    // settings.dat and costs.dat as the last read or write of this window left them, so that OK
    // can tell when another user saved in between.
    std::string settingsAtRead_, costsAtRead_;
    void rememberFiles();
    bool saveSettingsFiles();
    void repriceOpenJob();
    void showAgain();
    void wireDetails();
    void mirror(const forms::TComboBox* from, forms::TComboBox* into);
    void setTaxFieldsEnabled(bool enabled);
};

extern TForm4* Form4;

// Opens the Settings Details window on a page, as every settings menu item and the settings tool
// panel do: quiet lock waits and the changed mark cleared, the settings read, the page made
// active ("General" through the hidden label when general), the window shown modally, then its
// OK or Cancel routine.
void openSettingsDetails(forms::TTabSheet* page, bool general);
