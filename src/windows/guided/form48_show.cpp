// Showing the guided editor: the copy-in from the Run Details window and the first step.
#include "windows/guided/form48.h"

#include "costing/item_cells.h"
#include "costing/press_type.h"
#include "costing/tallies.h"
#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "jobs/item_attachments.h"
#include "jobs/item_fields.h"
#include "jobs/item_slot.h"
#include "jobs/outwork_lines.h"
#include "rtl/numbers.h"
#include "startup/path_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <array>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ControlList = std::initializer_list<forms::TControl*>;

void label(forms::TLabel* l, const std::string& caption, forms::TColor colour) {
    l->setCaption(caption);
    l->setFontColor(colour);
}

std::vector<std::string> series(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int k = first; k <= last; ++k) names.push_back(prefix + std::to_string(k));
    return names;
}

void append(std::vector<std::string>& to, std::initializer_list<std::vector<std::string>> parts) {
    for (const std::vector<std::string>& part : parts) to.insert(to.end(), part.begin(), part.end());
}

// The edits and lists of the copy-in, in the order it copies them (the ink grid and the cost cells
// come between the two).
std::vector<std::string> copiedEdits() {
    std::vector<std::string> names = {"Edit3", "Edit1", "Edit26", "Edit26b", "Edit26c", "Edit26d",
                                      "Edit4", "Edit7", "Edit6",  "Edit5",   "Edit2",   "Edit158"};
    append(names, {series("Edit", 8, 19), series("Edit", 76, 79), series("Edit", 20, 25), series("Edit", 27, 38),
                   series("Edit", 171, 174)});
    return names;
}

std::vector<std::string> copiedLists() {
    std::vector<std::string> names = {
        "ComboBox41", "ComboBox71", "ComboBox70", "ComboBox1",  "ComboBox31", "ComboBox35", "ComboBox5",  "ComboBox23",
        "ComboBox3",  "ComboBox29", "ComboBox21", "ComboBox40", "ComboBox42", "ComboBox43", "ComboBox2",  "ComboBox28",
        "ComboBox20", "ComboBox22", "ComboBox8",  "ComboBox7",  "ComboBox32", "ComboBox33", "ComboBox34", "Combobox4"};
    append(names, {series("Combobox", 16, 18),
                   series("Combobox", 36, 39),
                   {"ComboBox44", "ComboBox45", "ComboBox26", "ComboBox27", "ComboBox6",  "ComboBox19",
                    "ComboBox11", "ComboBox24", "ComboBox25", "ComboBox12", "ComboBox14", "ComboBox13",
                    "ComboBox15", "ComboBox30", "ComboBox47", "ComboBox46", "ComboBox49", "ComboBox48",
                    "ComboBox50", "ComboBox51", "ComboBox52", "ComboBox9",  "ComboBox10"},
                   series("ComboBox", 53, 62)});
    return names;
}

// The cost rows the copy-in brings, per quote column: 1 to 13, 13a to 13e, 13g to 13j and 14.
constexpr std::array<std::string_view, 23> kCopiedRows = {"1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",
                                                          "9",   "10",  "11",  "12",  "13",  "13a", "13b", "13c",
                                                          "13d", "13e", "13g", "13h", "13i", "13j", "14"};

void addPair(TForm48& f, forms::TControl* own, forms::TControl* twin, const std::string& name) {
    if (own == nullptr || twin == nullptr) throw std::logic_error("The guided editor's " + name + " has no twin");
    f.copyInPairs.emplace_back(own, twin);
}

void resolveCopyIn(TForm48& f) {
    auto byName = [&](const std::string& name) {
        addPair(f, dynamic_cast<forms::TControl*>(f.FindComponent(name)), Form2->field(name), name);
    };
    for (const std::string& name : copiedEdits()) byName(name);
    for (int row = 1; row <= 12; ++row) addPair(f, f.inkCell(row, 15), Form2->inkCell(row, 15), "Ink_15");
    for (int row = 1; row <= 12; ++row)
        for (int column = 1; column <= 14; ++column)
            addPair(f, f.inkCell(row, column), Form2->inkCell(row, column), "Ink");
    for (char column : {'e', 'f', 'g'})
        for (std::string_view key : kCopiedRows)
            addPair(f, f.costCell(column, key), Form2->costCell(column, key), "Edit_" + std::string(key));
    addPair(f, f.Edit_e15, Form2->costCell('e', "15"), "Edit_e15");
    for (const std::string& name : copiedLists()) byName(name);
    byName("SpinEdit1");
}

bool firstShowing(const TForm48& f) { return !f.ReshowKeepsChanges; }

// A field that every showing starts afresh: on a first showing the new value goes into both
// windows, so that what is shown is what OK stores; on the showing after "No" to discarding the
// field comes back from its twin.
void resetField(TForm48& f, forms::TControl* own, const std::string& fresh) {
    forms::TControl* other = f.twin(*own);
    if (firstShowing(f)) {
        own->setText(fresh);
        other->setText(fresh);
    } else {
        own->setText(other->Text());
    }
}

// The showing's steps in their order.

void newItemValues(TForm48& f) {
    f.setBoth("ComboBox70", Form4->ComboBox54->Text());
    f.ComboBox70->setLeft(96);
    f.ComboBox70->setTop(88);
    // A new item is new work on either printer's step; the wide-format choice must not keep the
    // last item's "Reprint" while the item's plate field says new work.
    f.ComboBox31a->setText("New Job");
    f.ComboBox31b->setText("New Job");
    // The change handlers pass these to the twins; written into both here as well, so the twin
    // always ends as the editor does.
    f.setBoth("Edit38", "0.00");
    f.setBoth("Edit38", "0.0");
    for (forms::TComboBox* custom : {f.ComboBox65, f.ComboBox66, f.ComboBox67, f.ComboBox68, f.ComboBox69})
        resetField(f, custom, "N.A.");
    const std::array<forms::TEdit*, 4> bleeds = {Form4->Edit171, Form4->Edit172, Form4->Edit173, Form4->Edit174};
    const std::array<const char*, 4> names = {"Edit171", "Edit172", "Edit173", "Edit174"};
    for (std::size_t k = 0; k < bleeds.size(); ++k) f.setBoth(names[k], bleeds[k]->Text());
    const std::array<forms::TLabel*, 5> files = {f.Label184, f.Label185, f.Label186, f.Label187, f.Label188};
    const std::array<forms::TButton*, 5> clears = {f.Button31, f.Button32, f.Button33, f.Button34, f.Button35};
    for (std::size_t k = 0; k < files.size(); ++k) {
        resetField(f, files[k], "");
        clears[k]->setEnabled(!files[k]->Caption().empty());
    }
    forms::setVisible({f.Label177, f.Label178}, true);
}

// The job window stays behind the editor; its shipping lines are kept for Cancel to put back.
void showJobWindow(TForm48&) {
    Form1b->setVisible(true);
    jobs::keepOutworkLines();
}

void writeOriginals(TForm48& f) {
    resetField(f, f.ComboBox64, "1");
    const std::string note = "No. of Originals: " + f.ComboBox64->Text();
    f.Label250->setCaption(note);
    f.Label163->setCaption(note);
}

void placeInkCommands(TForm48& f) {
    for (forms::TButton* b : {f.Button19, f.Button20, f.Button16}) {
        b->setEnabled(false);
        b->setTop(157);
    }
    f.Bevel1->setTop(f.Button19->Top() + 40);
    f.Label148->setTop(f.Bevel1->Top() + 12);
    const int washUps = f.Label148->Top();
    for (forms::TLabel* l : {f.Label100, f.Label104, f.Label180, f.Label181}) l->setTop(washUps + 26);
    for (forms::TComboBox* c : {f.ComboBox44, f.ComboBox45}) c->setTop(washUps + 24);
    f.memo6->setTop(washUps + 76);
    const int notes = f.memo6->Top();
    f.Label167->setTop(notes + 2);
    f.Label174->setTop(notes + 20);
    f.Label168->setTop(notes + 64);
    f.Bevel3->setTop(notes - 14);
}

// The loader enables the quantities of the slot's kind on the Run Details window.
void showQuantities(TForm48& f) {
    TForm2& r = *Form2;
    forms::setVisible({f.Label115, f.Label223}, r.Label3->Enabled());
    forms::setVisible({f.ComboBox21, f.Edit26d}, r.ComboBox21->Enabled());
    forms::setVisible({f.Label64, f.Label70}, r.Label52->Enabled());
    forms::setVisible({f.ComboBox40, f.Edit26}, r.ComboBox40->Enabled());
    forms::setVisible({f.Label74, f.Label221}, r.Label55->Enabled());
    forms::setVisible({f.ComboBox42, f.Edit26b}, r.ComboBox42->Enabled());
    forms::setVisible({f.Label101, f.Label222}, r.Label56->Enabled());
    forms::setVisible({f.ComboBox43, f.Edit26c}, r.ComboBox43->Enabled());
    f.Edit8->setVisible(false);
    r.Label217->setEnabled(true);
}

// Through the setters: an edit or check box that changes runs its handler, a list runs none.
void copyIn(TForm48& f) {
    if (f.copyInPairs.empty()) resolveCopyIn(f);
    for (const auto& [own, twin] : f.copyInPairs) {
        if (auto* spin = dynamic_cast<forms::TSpinEdit*>(own))
            spin->setValue(dynamic_cast<forms::TSpinEdit&>(*twin).Value());
        else
            own->setText(twin->Text());
    }
}

void resetNotes(TForm48& f) {
    for (forms::TRichEdit* memo : {f.memo1, f.memo2, f.memo3, f.memo4, f.memo5, f.memo6, f.memo7})
        resetField(f, memo, "");
}

void copyTicks(TForm48& f) {
    for (forms::TCheckBox* box :
         {f.Toggle1, f.Toggle2, f.Toggle3, f.Toggle4, f.Toggle5, f.Toggle6, f.Toggle7, f.Toggle8, f.Toggle9})
        box->setChecked(dynamic_cast<forms::TCheckBox&>(*f.twin(*box)).Checked());
    for (forms::TRadioButton* radio : {f.RadioButton1, f.RadioButton2, f.RadioButton7, f.RadioButton8})
        radio->setChecked(dynamic_cast<forms::TRadioButton&>(*f.twin(*radio)).Checked());
}

// This step's own list of book products ("Books (Without Cover)" is not among them).
void bookSides(TForm48& f) {
    for (const char* d :
         {"Magazine", "Book (Without Cover)", "Magazines", "Booklet", "Booklets", "Books, Booklets and Magazines"})
        if (f.ComboBox1->Text() == d) f.ComboBox5->setText("Double Sided");
}

// The totals price the item with the mark-up the editor shows: the job window's Add seeds only the
// editor's cells, while the loader filled the twins from the slot.
void markupIntoTwins(const TForm48& f) {
    const bool quote = Form2->Caption().compare(0, 5, "Quote") == 0;
    for (char column : quote ? std::string("efg") : std::string("c"))
        Form2->costCell(column, "14m")->setText(f.costCell(column, "14m")->Text());
}

void priceItem(TForm48&) {
    Form2->digenab();
    costing::est_tallytot();
}

void takeCaption(TForm48& f) { f.setCaption(Form2->Caption()); }

void markEarlyStep(TForm48&) { Form1->GuidedEarlyStep = true; }

void showFirstStep(TForm48& f) {
    f.panelhide();
    f.Panel16->setVisible(true);
    f.setWidth(660);
    f.setHeight(652);
    f.Button1->setCaption("Next >");
    f.Button2->setEnabled(false);
}

// The showing again after "No" keeps the item's changed mark, so a later Cancel asks again.
void resetFlags(TForm48& f) {
    Form1->GuidedEditorShown = true;
    Form2->ItemChanged = f.ReshowKeepsChanges;
    Form1->SlotJustLoaded = false;
}

void writePrePressRate(TForm48& f) {
    f.Label103->setCaption("hourly rate of " + Form4->Edit141->Text() + Form9->Edit7->Text() +
                           " this time is the total");
}

void writeMandatoryLabels(TForm48& f) {
    const std::string press = startup::DigitalEdition() ? "Digital Printer" : "Press/Digital Printer";
    struct Row {
        forms::TComboBox* list;
        forms::TLabel* label;
        std::string name;
    };
    const Row rows[] = {
        {f.ComboBox1, f.Label1, "Description"}, {f.ComboBox41, f.Label2, press},
        {f.ComboBox31, f.Label9, "Plate"},      {f.ComboBox52, f.Label199, "Plate Size"},
        {f.ComboBox21, f.Label115, "QTY"},      {f.ComboBox40, f.Label64, "QTY 1"},
        {f.ComboBox42, f.Label74, "QTY 2"},     {f.ComboBox43, f.Label101, "QTY 3"},
        {f.ComboBox3, f.Label67, "Film"},       {f.ComboBox28, f.Label119, "Envelope Stock"},
        {f.ComboBox22, f.Label28, press},       {f.ComboBox48, f.Label99, "Final Product Size"},
        {f.ComboBox32, f.Label39, "CB Color"},  {f.ComboBox33, f.Label40, "CBF Color"},
        {f.ComboBox34, f.Label41, "CF Color"},  {f.ComboBox27, f.Label36, "Bit Size"},
        {f.ComboBox6, f.Label44, "Lamination"}, {f.ComboBox25, f.Label45, "Leaves per Pad/Item"},
    };
    for (const Row& r : rows) {
        if (jobs::isPlaceholder(r.list->Text()))
            label(r.label, r.name + " *:", forms::clRed);
        else
            label(r.label, r.name + ":", forms::clWindowText);
    }
    // The stock label never turns red.
    label(f.Label13, "Stock/Media:", forms::clWindowText);
}

void layOutStockStep(TForm48& f) {
    const std::string d = f.ComboBox1->Text();
    const bool envelope = d == "Envelopes" || d == "Fancy Envelopes";
    forms::setVisible({f.Button21, f.Button22, f.Label144, f.Label151, f.Label152, f.ComboBox2, f.ComboBox60,
                       f.ComboBox62, f.Label13},
                      !envelope);
    forms::setVisible({f.ComboBox28, f.Label119}, envelope);
    forms::setVisible({f.ComboBox20, f.ComboBox22, f.Label134, f.Label28, f.Label14, f.Label99, f.Label197, f.Label120,
                       f.ComboBox48, f.ComboBox49, f.ComboBox50, f.GroupBox5},
                      !envelope);
    if (!envelope) {
        // Asked for exactly while the item's own press is a mechanical press: the box is left as the
        // item shown before had it otherwise, and a new offset item came up without it.
        forms::setVisible(
            {f.Edit158, f.Label143},
            costing::isMechanicalPress(costing::PressType(costing::itemPress(f.ComboBox41->Text(), false))));
        f.Edit158->setTop(338);
        f.Label143->setTop(340);
        f.memo5->setTop(423);
        f.Label164->setTop(424);
        f.Label165->setTop(440);
        f.Label166->setTop(466);
        return;
    }
    const forms::TStringList& methods = Form4->ListBox6e->Items();
    forms::setVisible({f.Edit158, f.Label143}, methods.Count() > 0 && methods[0] != "Mechanical Press");
    f.Edit158->setTop(148);
    f.Label143->setTop(150);
    f.memo5->setTop(f.Edit158->Visible() ? 180 : 156);
    f.Label164->setTop(f.memo5->Top() + 2);
    f.Label165->setTop(f.memo5->Top() + 18);
    f.Label166->setTop(f.memo5->Top() + 42);
}

void enableDocketColours(TForm48& f) {
    const std::string d = f.ComboBox1->Text();
    if (d == "Docket Books" || d == "Invoice Books" || d == "NCR")
        forms::setEnabled({f.ComboBox33, f.Label40}, f.ComboBox7->Text() == "Triplicate CB, CBF and CF");
}

// A dependent field's label: the first caption in red while its fields are enabled, the second in
// the window text colour otherwise; `keepColour` leaves the colour alone.
void dependent(ControlList fields, bool on, forms::TLabel* l, const std::string& onCaption,
               const std::string& offCaption, bool keepColour = false) {
    forms::setEnabled(fields, on);
    if (l == nullptr) return;
    l->setCaption(on ? onCaption : offCaption);
    if (!keepColour) l->setFontColor(on ? forms::clRed : forms::clWindowText);
}

void enableDependentFields(TForm48& f) {
    dependent({f.Edit13, f.Label237, f.Edit14, f.Label238}, f.ComboBox13->Text() == "Yes", f.Label237,
              "Setup Cost *:", "Setup Cost:");
    dependent({}, f.ComboBox13->Text() == "Yes", f.Label238, "Cost per 1000 *:", "Cost per 1000:");
    dependent({f.Edit12, f.Label200}, f.ComboBox14->Text() == "Yes", f.Label200, "Position *:", "Position:");
    const bool standing = f.ComboBox31->Text() == "Standing Plate";
    dependent({f.Edit3, f.Label38}, standing, f.Label38, "Standing Plate Date*:", "Standing Plate Date:");
    f.ComboBox3->setEnabled(!standing);
    if (standing) f.ComboBox3->setText(jobs::kStandingPlateFilm);
    dependent({f.Edit6, f.ComboBox27, f.Label36, f.Label37}, f.ComboBox26->Text() == "Yes", f.Label37,
              "Position *:", "Position:");
    forms::setEnabled({f.ComboBox19}, f.ComboBox6->Text() != "None");
    forms::setEnabled({f.Edit5, f.Label21}, f.ComboBox11->Text() != "No");
    label(f.Label21, f.ComboBox11->Text() == "Yes" ? "Position *:" : "Position:",
          f.ComboBox11->Text() == "Yes" ? forms::clRed : forms::clWindowText);
    const bool bound = f.ComboBox58->Text() != "N.A.";
    forms::setEnabled({f.Label45, f.ComboBox25}, bound);
    if (!bound) f.setBoth("ComboBox25", "1");
    dependent({f.Edit27, f.Label117}, f.ComboBox55->Text() != "No", f.Label117, "Position *:", "Position:", true);
    const bool numbered = f.ComboBox8->Text() == "Yes";
    dependent({f.Edit4, f.Edit7, f.Label27, f.Label31, f.Label149, f.ComboBox59}, numbered, f.Label27,
              "Numbered From *:", "Numbered From:");
    dependent({}, numbered, f.Label31, "Position of Number *:", "Position of Number:");
    dependent({f.Label61, f.Edit19}, f.ComboBox9->Text() == "Other", f.Label61,
              "Packaging Other *:", "Packaging Other :", true);
}

// A line without a company loses its costs and operation on both windows; a company gets its line
// among the job window's outwork shipping lines.
void enterOutworkLines(TForm48& f) {
    struct Line {
        forms::TComboBox* company;
        forms::TEdit* operation;
        std::array<forms::TEdit*, 4> costs;
    };
    const Line lines[] = {
        {f.ComboBox10, f.Edit23, {f.Edit20, f.Edit29, f.Edit32, f.Edit35}},
        {f.ComboBox53, f.Edit24, {f.Edit21, f.Edit30, f.Edit31, f.Edit33}},
        {f.ComboBox54, f.Edit25, {f.Edit22, f.Edit34, f.Edit36, f.Edit37}},
    };
    for (const Line& line : lines) {
        const std::string company = line.company->Text();
        if (company == "N.A.") {
            for (forms::TEdit* cost : line.costs) f.setBoth(cost->Name(), "0.00");
            f.setBoth(line.operation->Name(), "");
        } else {
            f.twin(*line.company)->setText(company);
            Form2->outship(company);
        }
    }
}

void writeQuantityHeadings(TForm48& f) {
    f.Label250->setCaption("No. of Originals: " + f.ComboBox64->Text());
    if (f.Caption().compare(0, 13, "Quote Details") == 0) {
        f.Label68->setCaption(f.ComboBox40->Text() + " Copies");
        f.Label71->setCaption(f.ComboBox42->Text() + " Copies");
        f.Label77->setCaption(f.ComboBox43->Text() + " Copies");
    } else {
        f.Label68->setCaption(f.ComboBox21->Text() + " Copies");
    }
    f.Label163->setCaption("No. of Originals: " + f.ComboBox64->Text());
    f.Label139->setCaption(f.ComboBox40->Text() + " Copies");
    f.Label140->setCaption(f.ComboBox42->Text() + " Copies");
    f.Label141->setCaption(f.ComboBox43->Text() + " Copies");
    f.Label142->setCaption(f.ComboBox21->Text() + " Copies");
}

bool untitledSheet() {
    const std::string& caption = Form1->Caption();
    for (const char* edition : {"Pressvane", "Digivane", "Quellvane"})
        if (caption == std::string(edition) + " - [Untitled]") return true;
    return false;
}

// A new sheet's slot gets its automatic quantities on its first showing only.
void fillFreshSlot(TForm48& f) {
    if (!untitledSheet()) return;
    for (int slot = 1; slot <= jobs::kSlotCount; ++slot) {
        if (jobs::SlotTitle(slot) != f.Caption()) continue;
        bool& fresh = jobs::slotStore().SlotFreshDefaults[static_cast<std::size_t>(slot - 1)];
        if (!fresh) return;
        f.nout1();
        fresh = false;
        return;
    }
}

void layOutSide2(TForm48& f) {
    const bool side2 = rtl::StrToInt(f.spacb->Text()) >= 1;
    forms::setEnabled({f.Button16, f.Label50}, side2);
    if (!side2) {
        forms::setVisible({f.Label43, f.Combobox36, f.Button7}, false);
        return;
    }
    forms::setVisible({f.Label43, f.Combobox36}, f.ComboBox29->Text() == "Sheetwork");
    f.Button7->setVisible(true);
    f.setBoth("ComboBox5", "Double Sided");
}

void resetOutworkQuestion(TForm48& f) {
    f.spacef->setText("No");
    forms::setEnabled(
        {f.ComboBox10, f.ComboBox53, f.ComboBox54, f.Edit23, f.Edit24, f.Edit25, f.Edit20, f.Edit29, f.Edit32, f.Edit35,
         f.Edit21, f.Edit30, f.Edit31, f.Edit33, f.Edit22, f.Edit34, f.Edit36, f.Edit37},
        false);
}

// The cost step from the outwork column headings; each rule that holds applies, in this order.
void layOutCostColumns(TForm48& f) {
    auto place = [&](int width, int left) {
        f.Bevel2->setWidth(width);
        for (forms::TControl* c : ControlList{f.RadioButton1, f.RadioButton2, f.Button15, f.Label250}) c->setLeft(left);
        forms::setVisible({f.RadioButton1, f.RadioButton2}, true);
        forms::setVisible({f.RadioButton7, f.RadioButton8}, false);
    };
    const bool run1 = f.Label108->Visible(), run2 = f.Label128->Visible(), run3 = f.Label129->Visible();
    if (run1 && !run2 && !run3) place(425, 208);
    if (run1 && run2 && !run3) place(489, 288);
    if (run1 && run2 && run3) place(553, 360);
    if (f.Label130->Visible()) {
        f.Bevel2->setWidth(425);
        for (forms::TControl* c : ControlList{f.RadioButton7, f.RadioButton8, f.Label250}) c->setLeft(208);
        forms::setVisible({f.RadioButton7, f.RadioButton8}, true);
        forms::setVisible({f.RadioButton1, f.RadioButton2}, false);
    }
}

void layOutInkRowsAndStock(TForm48& f) {
    f.spacaa();
    Form2->dbupdate();
}

void writeCharactersLeft(TForm48& f) {
    f.Label158->setCaption(jobs::noteCounterCaption(f.memo1->Text()));
}

void buildTrail(TForm48& f) { f.breadcrumbs(); }

// OK and the "Cancel" button enable them again by the numbers of items.
void disableJobWindowItemButtons(TForm48&) {
    TForm1b& b = *Form1b;
    forms::setEnabled(
        {b.Button15, b.Button16, b.Button23, b.Button24, b.Button25, b.Button26, b.Button14, b.Button8, b.BitBtn1},
        false);
}

using ShowStep = void (*)(TForm48&);
constexpr ShowStep kShowSteps[] = {newItemValues,
                                   showJobWindow,
                                   writeOriginals,
                                   placeInkCommands,
                                   showQuantities,
                                   copyIn,
                                   resetNotes,
                                   copyTicks,
                                   bookSides,
                                   priceItem,
                                   takeCaption,
                                   markEarlyStep,
                                   showFirstStep,
                                   resetFlags,
                                   writePrePressRate,
                                   writeMandatoryLabels,
                                   layOutStockStep,
                                   enableDocketColours,
                                   enableDependentFields,
                                   enterOutworkLines,
                                   writeQuantityHeadings,
                                   fillFreshSlot,
                                   layOutSide2,
                                   resetOutworkQuestion,
                                   layOutCostColumns,
                                   layOutInkRowsAndStock,
                                   writeCharactersLeft,
                                   buildTrail,
                                   disableJobWindowItemButtons};
static_assert(std::size(kShowSteps) == 29);

}  // namespace

void TForm48::wireShow() {
    OnShow = forms::handler(this, &TForm48::FormShow);
    // The close button cancels, as "Cancel" does; the pending exit handlers run first, so the item
    // holds every value shown when the question whether to disregard the changes is asked.
    setExitsBeforeClose(true);
    Button1->OnClick = forms::handler(this, &TForm48::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm48::Button2Click);
    Button17->OnClick = forms::handler(this, &TForm48::Button17Click);
    Button15->OnClick = forms::handler(this, &TForm48::Button15Click);
}

// Each step runs as its own message: a conversion error in one (a damaged number reaching the
// automatic quantities) is shown and the rest still run, so the job window's buttons and the
// first step always follow. The mark-up goes into the twins just before the totals.
void TForm48::FormShow(forms::TObject*) {
    struct Guard {
        bool& showing;
        ~Guard() { showing = false; }
    } guard{Showing = true};
    for (std::size_t k = 0; k < std::size(kShowSteps); ++k) {
        if (kShowSteps[k] == priceItem) forms::atBoundary([&] { markupIntoTwins(*this); });
        forms::atBoundary([&] { kShowSteps[k](*this); });
    }
}

void TForm48::FormDestroy(forms::TObject*) {}

void TForm48::Button15Click(forms::TObject*) {}

void TForm48::panelhide() {
    for (int n = 1; n <= 18; ++n) {
        forms::TPanel* panel = stepPanel(n);
        panel->setVisible(false);
        panel->SetBounds(8, 16, 633, 569);
    }
}

void TForm48::dispdisp() {
    auto place = [&](int width, int left) {
        Bevel2->setWidth(width);
        for (forms::TControl* c : ControlList{RadioButton1, RadioButton2, Button15, Label250}) c->setLeft(left);
        forms::setVisible({RadioButton1, RadioButton2}, true);
        forms::setVisible({RadioButton7, RadioButton8}, false);
    };
    if (Caption().compare(0, 5, "Quote") != 0) {
        Bevel2->setWidth(425);
        for (forms::TControl* c : ControlList{RadioButton7, RadioButton8, Label250}) c->setLeft(208);
        forms::setVisible({RadioButton7, RadioButton8}, true);
        forms::setVisible({RadioButton1, RadioButton2}, false);
        return;
    }
    const bool second = Label71->Visible(), third = Label77->Visible();
    if (!second && !third) place(425, 208);
    if (second && !third) place(489, 288);
    if (second && third) place(553, 360);
}
