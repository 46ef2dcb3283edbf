// Showing an item in the Run Details window, handing it back with OK or dropping it with Cancel,
// the docket-book stock rows of both item editors and the job window's outwork shipping lines.
#include "windows/run/form2.h"

#include "costing/job_columns.h"
#include "costing/shared_rules.h"
#include "forms/com_controls.h"
#include "forms/component.h"
#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "jobs/item_slot.h"
#include "jobs/item_store.h"
#include "jobs/job_sheet.h"
#include "jobs/outwork_lines.h"
#include "jobs/shipping_companies.h"
#include "rtl/numbers.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <array>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Controls = std::initializer_list<forms::TControl*>;

void label(forms::TLabel* l, const std::string& caption, forms::TColor colour) {
    l->setCaption(caption);
    l->setFontColor(colour);
}

// A required field's label: red with " *:" while the field still reads one of the "Please
// select" texts, plain with ":" once something (an empty text too) is chosen.
void MandatoryLabel(forms::TLabel* l, const std::string& name, const std::string& fieldText) {
    if (jobs::isPlaceholder(fieldText))
        label(l, name + " *:", forms::clRed);
    else
        label(l, name + ":", forms::clWindowText);
}

// The slot that the caption names; 0 when it names none.
int captionSlot(const TForm2& f) {
    for (int s = 1; s <= jobs::kSlotCount; ++s)
        if (jobs::SlotTitle(s) == f.Caption()) return s;
    return 0;
}

bool untitledSheet() {
    const std::string& caption = Form1->Caption();
    for (const char* edition : {"Pressvane", "Digivane", "Quellvane"})
        if (caption == std::string(edition) + " - [Untitled]") return true;
    return false;
}

// The three outwork lines of an item: company, operation and the costs of runs 1 to 3 and the job.
struct OutworkLine {
    forms::TComboBox* company;
    forms::TEdit* operation;
    std::array<forms::TEdit*, 4> costs;
};

std::array<OutworkLine, 3> outworkLines(TForm2& f) {
    return {{
        {f.ComboBox10, f.Edit23, {f.Edit20, f.Edit29, f.Edit32, f.Edit35}},
        {f.ComboBox53, f.Edit24, {f.Edit21, f.Edit30, f.Edit31, f.Edit33}},
        {f.ComboBox54, f.Edit25, {f.Edit22, f.Edit34, f.Edit36, f.Edit37}},
    }};
}

// The steps of showing an item, in their order. Several come twice with different captions or
// colours (crease, embossing, the originals note); each showing derives every caption, enabled
// state and visibility again, since the window keeps whatever the last item left.

void showJobWindow(TForm2&) { Form1b->setVisible(true); }

void resetShowFlags(TForm2& f) {
    Form1->RunEditorShown = true;
    f.ItemChanged = false;
    Form1->SlotJustLoaded = false;
    f.PrePressPageSet = false;
    // Cancel puts the job window's shipping lines back as they were before the item was shown.
    jobs::keepOutworkLines();
}

void writePrePressRate(TForm2& f) {
    const std::string note =
        "hourly rate of " + Form4->Edit141->Text() + Form9->Edit7->Text() + " this time is the total";
    f.Label103->setCaption(note);
    Form48->Label103->setCaption(note);
}

void writeMandatoryLabels(TForm2& f) {
    // Asked at every showing: the edition marker may come and go while the program runs.
    const std::string press = startup::DigitalEdition() ? "Digital Printer" : "Press/Digital Printer";
    MandatoryLabel(f.Label1, "Description", f.ComboBox1->Text());
    MandatoryLabel(f.Label44, press, f.ComboBox41->Text());
    MandatoryLabel(f.Label9, "Plate", f.ComboBox31->Text());
    MandatoryLabel(f.Label199, "Plate Size", f.ComboBox52->Text());
    MandatoryLabel(f.Label3, "Run", f.ComboBox21->Text());
    MandatoryLabel(f.Label52, "Run 1", f.ComboBox40->Text());
    MandatoryLabel(f.Label55, "Run 2", f.ComboBox42->Text());
    MandatoryLabel(f.Label56, "Run 3", f.ComboBox43->Text());
    MandatoryLabel(f.Label67, "Film", f.ComboBox3->Text());
    // The stock label keeps its caption; only its colour tells.
    MandatoryLabel(f.Label2, "Stock", f.ComboBox2->Text());
    f.Label2->setCaption("Stock:");
    MandatoryLabel(f.Label35, "Envelope Stock", f.ComboBox28->Text());
    MandatoryLabel(f.Label28, press, f.ComboBox22->Text());
    MandatoryLabel(f.Label99, "Final Product Size", f.ComboBox48->Text());
    MandatoryLabel(f.Label39, "CB Color", f.ComboBox32->Text());
    MandatoryLabel(f.Label40, "CBF Color", f.ComboBox33->Text());
    MandatoryLabel(f.Label41, "CF Color", f.ComboBox34->Text());
    MandatoryLabel(f.Label34, "Bit Size", f.ComboBox27->Text());
    // The lamination choice that counts is the hidden one the slot keeps.
    MandatoryLabel(f.Label8, "Lamination", f.ComboBox6->Text());
    MandatoryLabel(f.Label32, "Leaves per Pad/Item", f.ComboBox25->Text());
}

void layOutEnvelope(TForm2& f) {
    const bool envelope = costing::isEnvelope(f.ComboBox1->Text());
    forms::setEnabled({f.ComboBox2, f.Label2, f.ComboBox20, f.ComboBox22, f.Label5, f.Label28, f.Button22}, !envelope);
    forms::setEnabled({f.ComboBox28, f.Label35}, envelope);
}

// Only "Docket Books" opens the docket fields here; the stock rows test all docket products.
void enableDocketFields(TForm2& f) {
    if (f.ComboBox1->Text() == "Docket Books") {
        forms::setEnabled({f.ComboBox7, f.Label39, f.Label41, f.ComboBox32, f.ComboBox34, f.Label22}, true);
        forms::setEnabled({f.ComboBox33, f.Label40}, f.ComboBox7->Text() == "Triplicate CB, CBF and CF");
        forms::setEnabled({f.Edit4, f.Label12, f.ComboBox59, f.Label149}, f.ComboBox8->Text() == "Yes");
    } else {
        forms::setEnabled(
            {f.ComboBox7, f.Label39, f.Label41, f.Label40, f.ComboBox33, f.ComboBox32, f.ComboBox34, f.Label22}, false);
    }
}

void enableDieCut(TForm2& f) {
    const bool on = f.ComboBox13->Text() == "Yes";
    forms::setEnabled({f.Edit13, f.Label237, f.Edit14, f.Label238}, on);
    const forms::TColor colour = on ? forms::clRed : forms::clWindowText;
    label(f.Label237, on ? "Setup Cost *:" : "Setup Cost:", colour);
    label(f.Label238, on ? "Cost per 1000 *:" : "Cost per 1000:", colour);
}

void enablePerforation(TForm2& f) {
    const bool on = f.ComboBox14->Text() == "Yes";
    forms::setEnabled({f.Edit12, f.Label200}, on);
    label(f.Label200, on ? "Position *:" : "Position:", on ? forms::clRed : forms::clWindowText);
}

void enableOutworkLines(TForm2& f) {
    for (const OutworkLine& line : outworkLines(f)) {
        const std::string company = line.company->Text();
        const bool used = company != "N.A.";
        line.operation->setEnabled(used);
        for (forms::TEdit* cost : line.costs) cost->setEnabled(used);
        if (used) {
            f.outship(company);
        } else {
            for (forms::TEdit* cost : line.costs) cost->setText("0.00");
            line.operation->setText("");
        }
    }
}

void enableStandingPlate(TForm2& f) {
    const bool on = f.ComboBox31->Text() == "Standing Plate";
    forms::setEnabled({f.Edit3, f.Label38}, on);
    label(f.Label38, on ? "Standing Plate Date *:" : "Standing Plate Date:", on ? forms::clRed : forms::clWindowText);
}

void enableDrill(TForm2& f) {
    const bool on = f.ComboBox26->Text() == "Yes";
    forms::setEnabled({f.Edit6, f.ComboBox27, f.Label34, f.Label20}, on);
    label(f.Label20, on ? "Position *:" : "Position:", on ? forms::clRed : forms::clWindowText);
}

void enableLaminatedSides(TForm2& f) { forms::setEnabled({f.ComboBox19, f.Label27}, f.ComboBox6->Text() != "None"); }

void enableCrease(TForm2& f) {
    const bool on = f.ComboBox11->Text() == "Yes";
    forms::setEnabled({f.Edit5, f.Label17}, on);
    label(f.Label17, on ? "Position *:" : "Position:", on ? forms::clRed : forms::clWindowText);
}

void defaultBindingLeaves(TForm2& f) {
    if (f.ComboBox58->Text() == "N.A.") f.ComboBox25->setText("1");
}

// Any text but "No" counts here, where the step before asked for "Yes".
void enableCreaseAgain(TForm2& f) { forms::setEnabled({f.Edit5, f.Label17}, f.ComboBox11->Text() != "No"); }

void enableEmbossing(TForm2& f) { forms::setEnabled({f.Edit27, f.Label117}, f.ComboBox55->Text() != "No"); }

void enableNumbering(TForm2& f) {
    const bool on = f.ComboBox8->Text() == "Yes";
    forms::setEnabled({f.Edit4, f.Edit7, f.ComboBox59, f.Label149, f.Label12, f.Label23}, on);
    const forms::TColor colour = on ? forms::clRed : forms::clWindowText;
    label(f.Label12, on ? "Numbered From *:" : "Numbered From:", colour);
    label(f.Label23, on ? "Position *:" : "Position:", colour);
}

void enableSide2Inks(TForm2& f) {
    forms::setEnabled({f.Label43, f.Label46, f.Label47, f.Label48, f.Label85, f.Label82, f.Button7, f.Button8,
                       f.Button9, f.Button10, f.Button14, f.Button13},
                      f.ComboBox5->Text() != "Single Sided");
}

void enableEmbossingAgain(TForm2& f) {
    const bool on = f.ComboBox55->Text() != "No";
    forms::setEnabled({f.Edit27, f.Label117}, on);
    f.Label117->setCaption(on ? "Position *:" : "Position:");
}

void enablePackagingOther(TForm2& f) {
    const bool on = f.ComboBox9->Text() == "Other";
    forms::setEnabled({f.Label61, f.Edit19}, on);
    f.Label61->setCaption(on ? "Packaging Other *:" : "Packaging Other :");
}

void writeOriginalsNote(TForm2& f) { f.Label250->setCaption("No. of Originals: " + f.ComboBox64->Text()); }

void turnToPrePress(TForm2& f) { f.PageControl1->setActivePage(f.TabSheet1); }

void writeCostingHeads(TForm2& f) {
    if (f.Caption().compare(0, 13, "Quote Details") == 0) {
        f.Label68->setCaption(f.ComboBox40->Text() + " Copies");
        f.Label71->setCaption(f.ComboBox42->Text() + " Copies");
        f.Label77->setCaption(f.ComboBox43->Text() + " Copies");
    } else {
        f.Label68->setCaption(f.ComboBox21->Text() + " Copies");
    }
}

void writeOriginalsNotes(TForm2& f) {
    const std::string note = "No. of Originals: " + f.ComboBox64->Text();
    f.Label250->setCaption(note);
    f.Label173->setCaption(note);
}

void writeOutworkHeads(TForm2& f) {
    f.Label139->setCaption(f.ComboBox40->Text() + " Copies");
    f.Label140->setCaption(f.ComboBox42->Text() + " Copies");
    f.Label141->setCaption(f.ComboBox43->Text() + " Copies");
    f.Label142->setCaption(f.ComboBox21->Text() + " Copies");
}

// An originals text that is no whole number (a damaged job file) counts as one original; OK's
// check refuses it later.
void showPerOriginalLabels(TForm2& f) {
    const bool many = rtl::StrToIntDef(f.ComboBox64->Text(), 1) > 1;
    forms::setVisible({f.Label174, f.Label175, f.Label176, f.Label177, f.Label178, Form48->Label177, Form48->Label178,
                       Form48->Label180, Form48->Label181, Form48->Label182},
                      many);
}

void enableClearButtons(TForm2& f) {
    const std::pair<forms::TButton*, forms::TLabel*> rows[] = {{f.Button17, f.Label184},
                                                               {f.Button18, f.Label185},
                                                               {f.Button19, f.Label186},
                                                               {f.Button20, f.Label187},
                                                               {f.Button23, f.Label188}};
    for (const auto& [clear, path] : rows) clear->setEnabled(!path->Caption().empty());
}

// A new sheet's slot gets its automatic quantities on its first showing only; a sheet read from a
// file keeps what it holds.
void fillFreshSlot(TForm2& f) {
    const int slot = captionSlot(f);
    if (slot == 0 || !untitledSheet()) return;
    bool& fresh = jobs::slotStore().SlotFreshDefaults[static_cast<std::size_t>(slot - 1)];
    if (!fresh) return;
    f.nout1(0);
    fresh = false;
}

void layOutDocketStock(TForm2& f) { f.dbupdate(); }

// The store keeps each line break as "%%%" followed by the line feed of the break, so putting the
// carriage return back restores the break. The counters count the text as held, a break as two.
void restoreNotes(TForm2& f) {
    const std::pair<forms::TRichEdit*, forms::TLabel*> notes[] = {
        {f.memo1, f.Label148}, {f.memo2, f.Label158}, {f.memo3, f.Label160}, {f.memo4, f.Label161},
        {f.memo5, f.Label166}, {f.memo6, f.Label168}, {f.memo7, f.Label155}};
    for (const auto& [memo, counter] : notes) {
        std::string text = memo->Text();
        for (std::size_t at = 0; (at = text.find("%%%", at)) != std::string::npos; ++at) text.replace(at, 3, "\r");
        memo->setText(text);
        counter->setCaption("Characters left: " + std::to_string(255 - static_cast<long>(memo->Text().size())));
    }
}

void deriveNewReprint(TForm2& f) {
    const std::string plate = f.ComboBox31->Text();
    f.ComboBox31a->setText(plate == "New Plate" ? "New Job" : plate);
}

void layOutStockPage(TForm2& f) { f.branch(); }

// The job window's item buttons stay off while an item is open.
void disableJobWindowItemButtons(TForm2&) {
    TForm1b& b = *Form1b;
    forms::setEnabled(
        {b.Button15, b.Button24, b.Button16, b.Button25, b.Button23, b.Button26, b.Button14, b.Button8, b.BitBtn1},
        false);
}

using ShowStep = void (*)(TForm2&);
constexpr ShowStep kShowSteps[] = {
    showJobWindow,        resetShowFlags,        writePrePressRate,
    writeMandatoryLabels, layOutEnvelope,        enableDocketFields,
    enableDieCut,         enablePerforation,     enableOutworkLines,
    enableStandingPlate,  enableDrill,           enableLaminatedSides,
    enableCrease,         defaultBindingLeaves,  enableCreaseAgain,
    enableEmbossing,      enableNumbering,       enableSide2Inks,
    enableEmbossingAgain, enablePackagingOther,  writeOriginalsNote,
    turnToPrePress,       writeCostingHeads,     writeOriginalsNotes,
    writeOutworkHeads,    showPerOriginalLabels, enableClearButtons,
    fillFreshSlot,        layOutDocketStock,     restoreNotes,
    deriveNewReprint,     layOutStockPage,       disableJobWindowItemButtons,
};
static_assert(std::size(kShowSteps) == 33);

// Cancel leaves a slot that was never stored as free as it found it: its slot button still shows
// the free caption, so its include box and menu entry go again.
void releaseNeverStoredSlot(const TForm2& f) {
    const int slot = captionSlot(f);
    if (slot == 0) return;
    const jobs::ItemControls c = jobs::itemControls(slot);
    const std::string freeCaption = std::string(jobs::isQuoteSlot(slot) ? "Show Quote " : "Show Job ") +
                                    std::to_string(jobs::itemNumber(slot)) + "...";
    if (c.showButton->Caption() != freeCaption) return;
    c.includeBox->setChecked(false);
    c.editMenuItem->setVisible(false);
}

void enableJobWindowAfterCancel() {
    Form1b->butenab();
    Form1b->Button14->setEnabled(Form1b->ListBox1->Items().Count() > 0);
    forms::setEnabled({Form1b->Button8, Form1b->BitBtn1}, true);
}


}  // namespace

void TForm2::wireShow() {
    OnShow = forms::handler(this, &TForm2::FormShow);
    // The close button is Cancel: the pending exit handlers still run first, so the question
    // whether to disregard the changes knows of every change shown.
    setExitsBeforeClose(true);
    Timer1->OnTimer = forms::handler(this, &TForm2::Timer1Timer);
    Button1->OnClick = forms::handler(this, &TForm2::Button1Click);
}

// Each step runs as its own message, as the loader's steps do: a conversion error in one (a
// damaged number reaching the automatic quantities) is shown and the rest still run, so the job
// window's buttons and the stock layout always follow the item.
void TForm2::FormShow(forms::TObject*) {
    for (ShowStep step : kShowSteps) forms::atBoundary([&] { step(*this); });
    // The show's own writes (outwork costs, notes, leaves, New/Reprint) are not the user's changes;
    // a showing again after "No" to discarding keeps the changes made before it.
    ItemChanged = ReshowKeepsChanges;
    // What OK's store compares with: the item as first shown, not as a showing again after "No".
    if (!ReshowKeepsChanges) jobs::noteShownItem();
}

// Runs every 100 ms for the whole run, shown or not: the first tick after a showing turns to
// "Pre Press", whatever page a step after the show sequence chose.
void TForm2::Timer1Timer(forms::TObject*) {
    if (PrePressPageSet) return;
    PrePressPageSet = true;
    PageControl1->setActivePage(TabSheet1);
}

// OK first runs the exit handlers of what the user changed without leaving it (a field still
// focused when OK is pressed by its key, a box picked while the focus was elsewhere): their checks
// and copies come before the window's own checks, and a refusal keeps the window open.
void TForm2::Button1Click(forms::TObject*) {
    if (!CommitPendingExits(Button1)) return;
    form2check();
}

void TForm2::OKroutine() {
    if (ItemChanged) Form1->JobSheetModified = true;
    Form1b->butenab();
    form2exitroutine();
}

// "No" to discarding shows the item again with every typed value; it then ends with OK (stored) or
// with Cancel, which asks again while the item holds changes.
void TForm2::Cancelroutine() {
    // First, so that a showing again after "No" keeps the lines as they were before the edit.
    jobs::restoreOutworkLines();
    while (true) {
        Form1->RunEditorShown = false;
        if (!ItemChanged || forms::MessageDlg("Disregard changes to job?", forms::TMsgDlgType::mtConfirmation,
                                              forms::mbYesNo) == forms::mrYes)
            break;
        const int result = [this] {
            struct Keep {
                bool& keep;
                ~Keep() { keep = false; }
            } guard{ReshowKeepsChanges = true};
            return ShowModal();
        }();
        if (result == forms::mrOk) {
            OKroutine();
            ItemChanged = false;
            enableJobWindowAfterCancel();
            return;
        }
    }
    startup::run().QuietLocks = true;
    ItemChanged = false;
    jobs::forgetShownItem();
    releaseNeverStoredSlot(*this);
    enableJobWindowAfterCancel();
}

void TForm2::dbupdate() {
    TForm48& g = *Form48;
    const bool docket = costing::isDocketKind(ComboBox1->Text());
    const bool duplicate = ComboBox7->Text() == "Duplicate CB and CF";
    const bool triplicate = docket && !duplicate;

    if (!docket) {
        Label32->setCaption("Leaves per Pad/Item");
        Label219->setVisible(false);
        g.Label45->setCaption("Leaves per Pad/Item");
        g.Label156->setVisible(false);
        ComboBox60->setText("N.A.");
        g.ComboBox60->setText("N.A.");
        Label2->setCaption("Stock:");
        label(Label153, "CBF Stock:", forms::clWindowText);
        label(Label154, "CF Stock:", forms::clWindowText);
        forms::setEnabled({Label153, Label154, ComboBox60, ComboBox62}, false);
        g.Label13->setCaption("Stock/Media:");
        label(g.Label153, "CBF Stock:", forms::clWindowText);
        label(g.Label154, "CF Stock:", forms::clWindowText);
        forms::setVisible({g.Label153, g.ComboBox60, g.Label154, g.ComboBox62}, false);
        forms::setEnabled({g.Label154, g.ComboBox62}, false);
        g.placeStockRows(false, false, false);
        return;
    }

    ComboBox30->setText("Yes");
    g.ComboBox30->setText("Yes");
    Label32->setCaption("Leaves per Docket");
    Label219->setVisible(true);
    g.Label45->setCaption("Leaves per Docket");
    g.Label156->setVisible(true);
    g.ComboBox25->setText("1");

    Label2->setCaption("CB Stock:");
    label(Label153, "CBF Stock:", forms::clWindowText);
    label(Label154, "CF Stock:", forms::clWindowText);
    forms::setEnabled({Label153, ComboBox60}, triplicate);
    forms::setEnabled({Label154, ComboBox62}, true);
    if (!triplicate) {
        ComboBox60->setText("N.A.");
        g.ComboBox60->setText("N.A.");
    }

    g.Label13->setCaption("CB Stock (" + ComboBox32->Text() + "):");
    g.Label153->setCaption("CBF Stock (" + ComboBox33->Text() + "):");
    g.Label154->setCaption("CF Stock (" + ComboBox34->Text() + "):");
    forms::setVisible({g.Label153, g.ComboBox60}, triplicate);
    forms::setEnabled({g.Label153, g.ComboBox60}, triplicate);
    forms::setVisible({g.Label154, g.ComboBox62}, true);
    forms::setEnabled({g.Label154, g.ComboBox62}, true);
    g.placeStockRows(triplicate, true, true);

    if (triplicate && Form1->GuidedEditorShown) {
        const std::string cbf = g.ComboBox2->Text();
        ComboBox60->setText(cbf);
        g.ComboBox60->setText(cbf);
    }
}

// Rebuilds the shipping lines from the stored items. A company past the eighth line has no line,
// so its shipping would drop out of the totals unseen: the user is told which.
void TForm2::outship_refresh() {
    for (int k = 1; k <= costing::kOutworkLines; ++k) {
        const costing::OutworkLine line = costing::outworkLine(k);
        line.company->setText("N.A.");
        line.company->setEnabled(false);
        for (forms::TEdit* cost : line.costs) {
            cost->setText("0.00");
            cost->setEnabled(false);
        }
    }
    const std::vector<std::string> companies = jobs::shippingCompanies();
    std::string left;
    for (std::size_t k = 0; k < companies.size(); ++k) {
        if (k < static_cast<std::size_t>(costing::kOutworkLines))
            outship(companies[k]);
        else
            left += (left.empty() ? "" : ", ") + companies[k];
    }
    if (!left.empty())
        forms::MessageDlg(
            "The job window has shipping lines for eight outwork companies only. No shipping is costed "
            "for: " +
                left,
            forms::TMsgDlgType::mtWarning, forms::mbOK);
}
