#pragma once

#include "forms/form.h"
#include "forms/layout.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace forms {
class TButton;
class TObject;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPageControl;
class TStringGrid;
class TTabSheet;
class TWinControl;
}  // namespace forms

// "Cost Details": the shop's single cost rates (stored in costs.dat) and, as read-only grids with
// a default combo each, the thirteen costed settings lists of the Settings Details window. The
// grids and combos are views that the settings read rebuilds (startup::buildCostTables); every
// value is held as text.
class TForm9 : public forms::TForm {
public:
    explicit TForm9(forms::TComponent* owner);

    forms::TPageControl* PageControl1 = nullptr;
    forms::TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
                     *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr, *TabSheet8 = nullptr,
                     *TabSheet9 = nullptr;

    // Below the pages: the cost note, the tax note (set when the window is shown), the shipping
    // note and the mandatory-field note.
    forms::TLabel *Label2 = nullptr, *Label7 = nullptr, *Label24 = nullptr, *Label45 = nullptr;
    // "Labor Calculator...".
    forms::TButton* Button27 = nullptr;
    // "OK"; disabled while the costs were loaded read-only.
    forms::TButton* Button7 = nullptr;
    // "Cancel".
    forms::TButton* Button8 = nullptr;

    // The single costs, each with the costs.dat line it is stored on. Film, Plates: Edit26 (11).
    // Ink: Edit24 easy mix (117), Edit10 hard mix (1). General and Printing: Edit23 loading plate
    // (2), Edit7 pre-press hourly rate (111), numbering Edit13, Edit14 (3, 4), perforation Edit11,
    // Edit12 (5, 6), crease Edit8, Edit9 (18, 19), embossing Edit18, Edit19 (112, 113 and 114).
    // Finish 1: collating Edit16, Edit17 (12, 13), drilling Edit15, Edit20 (7, 8), folding Edit21,
    // Edit22 (9, 10), guillotining Edit1, Edit32 (14, 15), round corners Edit4, Edit5 (16, 17),
    // lamination Edit3, Edit2 (115, 116), wide-format cutting Edit28 (118), the hidden UV gloss
    // Edit6 (20).
    forms::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
                 *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
                 *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr,
                 *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr,
                 *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit24 = nullptr, *Edit26 = nullptr,
                 *Edit28 = nullptr, *Edit32 = nullptr;
    // Labels that the Digivane edition moves or hides: hard mix, loading plate, and the two lines of
    // the pre-press hourly rate.
    forms::TLabel *Label10 = nullptr, *Label23 = nullptr, *Label18 = nullptr, *Label3 = nullptr;
    // "Numbering:", "Edit Press/Digital Printer Details:", "Edit Wide Format Printing Media
    // Details:" and "Wide Format Guillotining/Cutting:".
    forms::TGroupBox *GroupBox5 = nullptr, *GroupBox11 = nullptr, *GroupBox17 = nullptr, *GroupBox23 = nullptr;

    // The cost grids: row 0 holds the headers, row r item r - 1 of the list (the ink grid: ink r).
    // StringGrid1 presses, 2 stock, 3 envelopes, 4 film, 5 plate sizes, 6 inks, 7 packaging,
    // 8 delivery, 9 binding processes, 10 outwork companies, 11 lamination rolls, 12 custom
    // processes, 13 wide-format media.
    forms::TStringGrid *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr, *StringGrid4 = nullptr,
                       *StringGrid5 = nullptr, *StringGrid6 = nullptr, *StringGrid7 = nullptr, *StringGrid8 = nullptr,
                       *StringGrid9 = nullptr, *StringGrid10 = nullptr, *StringGrid11 = nullptr,
                       *StringGrid12 = nullptr, *StringGrid13 = nullptr;
    // The "Default:" combos: ComboBox1 plate sizes, 2 film, 3 inks, 4 presses, 5 stock,
    // 6 envelopes, 7 binding processes, 8 packaging, 9 delivery, 10 outwork companies,
    // 11 lamination rolls, 12 custom processes, 13 wide-format media.
    forms::TComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
                     *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr,
                     *ComboBox9 = nullptr, *ComboBox10 = nullptr, *ComboBox11 = nullptr, *ComboBox12 = nullptr,
                     *ComboBox13 = nullptr;
    // Add, edit and delete of each list: media 1-3, presses 4-6, inks 9, 22, 23, envelopes 10-12,
    // stock 13-15, film 16-18, plate sizes 19-21, packaging 24-26, delivery 28-30, binding 31-33,
    // outwork 34-36, lamination 37-39, custom processes 40-42.
    forms::TButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                   *Button6 = nullptr, *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr,
                   *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr, *Button15 = nullptr,
                   *Button16 = nullptr, *Button17 = nullptr, *Button18 = nullptr, *Button19 = nullptr,
                   *Button20 = nullptr, *Button21 = nullptr, *Button22 = nullptr, *Button23 = nullptr,
                   *Button24 = nullptr, *Button25 = nullptr, *Button26 = nullptr, *Button28 = nullptr,
                   *Button29 = nullptr, *Button30 = nullptr, *Button31 = nullptr, *Button32 = nullptr,
                   *Button33 = nullptr, *Button34 = nullptr, *Button35 = nullptr, *Button36 = nullptr,
                   *Button37 = nullptr, *Button38 = nullptr, *Button39 = nullptr, *Button40 = nullptr,
                   *Button41 = nullptr, *Button42 = nullptr;

    // --- Cost Details window: showing, checking, saving and discarding, the list buttons
    // (form9_show.cpp, form9_check.cpp, form9_ok.cpp, form9_items.cpp, form9_open.cpp) ---
    // The tax note and the Digivane column widths.
    void FormShow(forms::TObject* Sender);
    // OK: the thirteen defaults, then the single costs; the first failure is shown on its page and
    // the window stays open. When all pass, both files are composed before the window closes.
    void Button7Click(forms::TObject* Sender);
    void form9check();
    void OKroutine();
    void Cancelroutine();
    // The change handler of every single cost: marks the window changed while it is shown.
    void costChanged(forms::TObject* Sender);
    // The exit handler of every single cost: a number is rewritten as money, anything else stays.
    void costExit(forms::TObject* Sender);
    // The change handler of every default combo: its twin on the Settings Details window follows.
    void defaultChanged(forms::TObject* Sender);
    // "Labor Calculator...".
    void Button27Click(forms::TObject* Sender);
    // The Add and Edit buttons of the thirteen lists, found by the button clicked.
    void itemButtonClick(forms::TObject* Sender);
    // The single costs in the order OK checks them.
    std::vector<forms::TEdit*> singleCosts() const;
    // settings.dat and costs.dat as this window's last read or write left them; OK compares them
    // with the files to tell when another user saved in between.
    void rememberFiles();
    void wireCostDetails();

    // --- Deleting items (form9_delete.cpp): the Delete buttons of the thirteen grids, each running
    // the shared delete command of windows/settings/item_delete.h on the grid's top selected row:
    // media 3, presses 6, envelopes 12, stock 15, film 18, plate sizes 21, inks 23, packaging 26,
    // delivery 30, binding 33, outwork 36, lamination 39, custom processes 42.
    void Button3Click(forms::TObject* Sender);
    void Button6Click(forms::TObject* Sender);
    void Button12Click(forms::TObject* Sender);
    void Button15Click(forms::TObject* Sender);
    void Button18Click(forms::TObject* Sender);
    void Button21Click(forms::TObject* Sender);
    void Button23Click(forms::TObject* Sender);
    void Button26Click(forms::TObject* Sender);
    void Button30Click(forms::TObject* Sender);
    void Button33Click(forms::TObject* Sender);
    void Button36Click(forms::TObject* Sender);
    void Button39Click(forms::TObject* Sender);
    void Button42Click(forms::TObject* Sender);
    void wireDeletes();

private:
    void buildPages();
    void buildFooter();
    void buildInkAndPlateCosts();
    void buildGeneralCosts();
    void buildFinishCosts();
    void buildCostLists();
    void buildStockLists();
    void buildOtherLists();

    // A labelled single-cost edit: the label lines stacked to the left of the field.
    forms::TEdit* costEdit(forms::TWinControl* parent, const char* name, int top, int labelLeft, int fieldLeft,
                           std::initializer_list<const char*> lines);

    const forms::layout::Builder ui_{*this};

    // Cost Details window: the files as read, and the steps of OK.
    std::string settingsAtRead_, costsAtRead_;
    bool saveCostFiles();
    void repriceOpenJob();
    void showAgain();
};

extern TForm9* Form9;

// Opens the Cost Details window on a page, as the "Edit Costs" items and the "Costs" tool panel
// do: the settings and costs read again, the window shown modally, then its OK or Cancel routine.
void openCostDetails(forms::TTabSheet* page);
// The showing alone, on what the window already holds.
void showCostDetails(forms::TTabSheet* page);
