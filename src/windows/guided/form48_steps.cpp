// The guided editor's steps: Next, Previous, the trail, and handing the item back.
#include "windows/guided/form48.h"

#include "costing/press_type.h"
#include "costing/tally_order.h"
#include "forms/canvas.h"
#include "forms/dialogs.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "jobs/outwork_lines.h"
#include "rtl/numbers.h"
#include "startup/run_state.h"
#include "windows/guided/form48_route.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace guided {

const std::array<StepInfo, 17> kSteps = {{
    {Step::Run, "Run", &TForm48::Panel16, "1"},
    {Step::PrePress, "Pre-Press", &TForm48::Panel12, "2"},
    {Step::General, "General", &TForm48::Panel1, "3"},
    {Step::Colors, "No. of Colors", &TForm48::Panel2, "4"},
    {Step::Film, "Film", &TForm48::Panel3, "5"},
    {Step::Ink, "Ink", &TForm48::Panel5, "6"},
    {Step::DigitalPrinter, "Digital Printer", &TForm48::Panel10, "15"},
    {Step::WideFormatPrinter, "Wide Format Printer", &TForm48::Panel18, "15a"},
    {Step::DocketBooks, "Docket Books", &TForm48::Panel7, "16"},
    {Step::Stock, "Stock", &TForm48::Panel6, "7"},
    {Step::BooksAndMagazines, "Books and Magazines", &TForm48::Panel8, "8"},
    {Step::SpecialReq1, "Special Req 1", &TForm48::Panel9, "9"},
    {Step::SpecialReq2, "Special Req 2", &TForm48::Panel17, "10"},
    {Step::Finishing, "Finishing", &TForm48::Panel11, "11"},
    {Step::Outwork, "Outwork", &TForm48::Panel13, "12"},
    {Step::Packaging, "Packaging", &TForm48::Panel14, "13"},
    {Step::Finish, "Finish", &TForm48::Panel15, ""},
}};

const StepInfo& info(Step step) { return kSteps[static_cast<std::size_t>(step)]; }

std::string pressTypeOf(const std::string& press) { return costing::PressType(costing::findPress(press)); }

bool docketProduct(const std::string& description) {
    for (const char* d : {"Docket Books", "Invoice Books", "NCR"})
        if (description == d) return true;
    return false;
}

bool bookProduct(const std::string& description) {
    for (const char* d : {"Book (Without Cover)", "Books (Without Cover)", "Magazine", "Magazines", "Booklet",
                          "Booklets", "Books, Booklets and Magazines"})
        if (description == d) return true;
    return false;
}

std::vector<Step> route(const std::string& description, const std::string& press) {
    std::vector<Step> steps = {Step::Run, Step::PrePress, Step::General};
    const std::string type = pressTypeOf(press);
    if (type == "Mechanical Press") steps.insert(steps.end(), {Step::Colors, Step::Film, Step::Ink});
    if (type == "Digital Printing") steps.push_back(Step::DigitalPrinter);
    if (type == "Wide Format Printing") steps.push_back(Step::WideFormatPrinter);
    if (docketProduct(description)) steps.push_back(Step::DocketBooks);
    steps.push_back(Step::Stock);
    if (bookProduct(description)) steps.push_back(Step::BooksAndMagazines);
    steps.insert(steps.end(),
                 {Step::SpecialReq1, Step::SpecialReq2, Step::Finishing, Step::Outwork, Step::Packaging, Step::Finish});
    return steps;
}

namespace {

// "A >" parts of a line: each step followed by " >", joined by one blank.
std::string marked(std::vector<Step>::const_iterator first, std::vector<Step>::const_iterator last) {
    std::string out;
    for (auto it = first; it != last; ++it) out += (out.empty() ? "" : " ") + std::string(info(*it).word) + " >";
    return out;
}

std::string joined(std::vector<Step>::const_iterator first, std::vector<Step>::const_iterator last) {
    std::string out;
    for (auto it = first; it != last; ++it) out += (out.empty() ? "" : " > ") + std::string(info(*it).word);
    return out;
}

}  // namespace

Trail trailOf(const std::vector<Step>& steps, Step at) {
    const bool docketOrBook = std::find(steps.begin(), steps.end(), Step::DocketBooks) != steps.end() ||
                              std::find(steps.begin(), steps.end(), Step::BooksAndMagazines) != steps.end();
    const auto lineEnd = std::find(steps.begin(), steps.end(), docketOrBook ? Step::SpecialReq1 : Step::SpecialReq2);
    const auto split = lineEnd == steps.end() ? steps.end() : lineEnd + 1;
    const auto here = std::find(steps.begin(), steps.end(), at);
    if (here == steps.end()) return {};
    Trail t;
    t.b = info(at).word;
    if (here < split) {
        t.a = marked(steps.begin(), here);
        t.c = here + 1 == split ? ">" : "> " + marked(here + 1, split);
        t.d = joined(split, steps.end());
    } else {
        t.firstLine = false;
        t.a = marked(steps.begin(), split);
        t.c = marked(split, here);
        t.d = here + 1 == steps.end() ? "" : "> " + joined(here + 1, steps.end());
    }
    return t;
}

}  // namespace guided

namespace {

using guided::Step;

constexpr int kTrailLeft = 8;
constexpr int kTrailRight = 625;
constexpr int kTrailGap = 4;

// The step whose panel is shown; "Run" when none is (a window not shown yet).
Step shownStep(const TForm48& f) {
    for (const guided::StepInfo& s : guided::kSteps)
        if ((f.*s.panel)->Visible()) return s.step;
    return Step::Run;
}

std::vector<Step> itemRoute(const TForm48& f) { return guided::route(f.ComboBox1->Text(), f.ComboBox41->Text()); }

// The parts of one trail line side by side, each as wide as its bold caption measures in the
// label's font; a line longer than the panel shares the panel's width out in proportion, so the
// parts still follow one another without overlapping.
void placeLine(std::initializer_list<forms::TLabel*> parts) {
    auto width = [](const forms::TLabel& l) {
        if (l.Caption().empty()) return 1;
        forms::TCanvas measure;
        measure.Font = l.Font();
        return measure.TextWidth(l.Caption()) + 2;
    };
    int text = 0, gaps = 0;
    for (forms::TLabel* l : parts) {
        text += width(*l);
        gaps += kTrailGap;
    }
    const int room = kTrailRight - kTrailLeft - gaps;
    int left = kTrailLeft;
    for (forms::TLabel* l : parts) {
        int w = width(*l);
        if (text > room) w = w * room / text;
        w = std::min(w, kTrailRight - left);
        l->setLeft(left);
        l->setWidth(std::max(w, 1));
        if (!l->Caption().empty()) left = std::min(left + w + kTrailGap, kTrailRight - 1);
    }
}

void setTrail(TForm48& f, const guided::StepInfo& s, const guided::Trail& t) {
    auto label = [&](char part) {
        return dynamic_cast<forms::TLabel*>(f.FindComponent("bc1_" + std::string(1, part) + std::string(s.suffix)));
    };
    forms::TLabel *a = label('a'), *b = label('b'), *c = label('c'), *d = label('d');
    a->setCaption(t.a);
    b->setCaption(t.b);
    c->setCaption(t.c);
    d->setCaption(t.d);
    constexpr int kLine1 = 8, kLine2 = 24;
    if (t.firstLine) {
        for (forms::TLabel* l : {a, b, c}) l->setTop(kLine1);
        d->setTop(kLine2);
        placeLine({a, b, c});
        placeLine({d});
    } else {
        a->setTop(kLine1);
        for (forms::TLabel* l : {c, b, d}) l->setTop(kLine2);
        placeLine({a});
        placeLine({c, b, d});
    }
}

// The new plates and dark wash ups that the colour counts of both sides give.
void deriveFromColours(TForm48& f) {
    const int side1 = rtl::StrToInt(f.spaca->Text());
    const int side2 = rtl::StrToInt(f.spacb->Text());
    const int larger = side1 > side2 ? side1 : side2;
    const int plates = f.ComboBox29->Text() == "Sheetwork" ? side1 + side2 : larger;
    f.setBoth("ComboBox35", std::to_string(plates));
    f.setBoth("ComboBox45", std::to_string(larger));
}

// Numbering asked for on the docket step: the machines by the type of paper, "Numbered", and the
// special requirements opened as their question's "Yes" opens them.
void presetNumbering(TForm48& f) {
    if (f.spacd->Text() != "Yes") return;
    const std::string paper = f.ComboBox7->Text();
    if (paper == "Duplicate CB and CF") f.setBoth("ComboBox59", "2");
    if (paper == "Triplicate CB, CBF and CF") f.setBoth("ComboBox59", "3");
    if (paper == "Quad CB, CBF, CBF and CF") f.setBoth("ComboBox59", "4");
    f.setBoth("ComboBox8", "Yes");
    f.space->setText("Yes");
    forms::setEnabled({f.GroupBox1, f.memo4, f.Label159, f.Label161, f.Label304, f.Edit1, f.Label305, f.ComboBox11,
                       f.Label306, f.ComboBox55, f.Label23, f.ComboBox8},
                      true);
    forms::setEnabled({f.Edit5, f.Label21}, f.ComboBox11->Text() != "No");
    forms::setEnabled({f.Edit27, f.Label117}, f.ComboBox55->Text() != "No");
    forms::setEnabled({f.Edit4, f.Label27, f.Edit7, f.Label31, f.ComboBox59, f.Label149}, true);
    f.Label27->setCaption("Numbered From *:");
    f.Label27->setFontColor(forms::clRed);
    f.Label31->setCaption("Position of Number *:");
    f.Label31->setFontColor(forms::clRed);
}

void leave(TForm48& f, Step step) {
    switch (step) {
        case Step::Run:
            f.Button2->setEnabled(true);
            break;
        case Step::General:
            Form2->branch();
            break;
        case Step::Colors:
            deriveFromColours(f);
            TForm48::reprice({"2", "4"});
            f.Button2->setEnabled(true);
            break;
        case Step::Film:
            TForm48::reprice({"13b"});
            break;
        case Step::Ink:
        case Step::Stock:
            TForm48::reprice({"13b", "5", "6", "9"});
            break;
        case Step::DigitalPrinter:
        case Step::WideFormatPrinter:
            Form1->GuidedEarlyStep = false;
            break;
        case Step::DocketBooks:
            presetNumbering(f);
            break;
        case Step::Packaging:
            costing::runTallies(costing::NumericOrder, "l");
            f.dispdisp();
            Form1->JobSheetModified = true;
            f.Button1->setCaption("Finish");
            break;
        default:
            break;
    }
}

// The slot of the editor's caption and what its slot button reads while the slot is free.
struct SlotRow {
    int slot;
    std::string title;
    std::string freeCaption;
};

const std::vector<SlotRow>& slotRows() {
    static const std::vector<SlotRow> rows = [] {
        std::vector<SlotRow> r;
        for (int s = 1; s <= jobs::kSlotCount; ++s)
            r.push_back({s, jobs::SlotTitle(s),
                         std::string(jobs::isQuoteSlot(s) ? "Show Quote " : "Show Job ") +
                             std::to_string(jobs::itemNumber(s)) + "..."});
        return r;
    }();
    return rows;
}

// A slot never stored goes back to free: its presence box unticked, its menu entry hidden. A slot
// whose button names an item keeps everything.
void giveSlotBack(const std::string& caption) {
    for (const SlotRow& row : slotRows()) {
        if (row.title != caption) continue;
        const jobs::ItemControls c = jobs::itemControls(row.slot);
        if (c.showButton->Caption() == row.freeCaption) c.includeBox->setChecked(false);
        if (c.showButton->Caption() == row.freeCaption) c.editMenuItem->setVisible(false);
    }
}

}  // namespace

// Only the three printing methods build a trail; an item whose press is not in the settings shows
// none until the "General" step's test has it chosen again.
void TForm48::breadcrumbs() {
    const bool pressTyped = !guided::pressTypeOf(ComboBox41->Text()).empty();
    const std::vector<Step> steps = itemRoute(*this);
    for (const guided::StepInfo& s : guided::kSteps) {
        if (s.step == Step::Finish) continue;
        setTrail(*this, s, pressTyped ? guided::trailOf(steps, s.step) : guided::Trail{});
    }
}

// Next, Finish and Previous first run the exit handlers of what the user changed without leaving
// it (a size picked while the focus was elsewhere, a field still focused when the button is pressed
// by its key): the exit handlers copy into the Run Details window, which holds the item, and a
// refusal stops the move.
void TForm48::Button1Click(forms::TObject*) {
    setModalResult(forms::mrNone);
    if (!CommitPendingExits(Button1)) return;
    const Step shown = shownStep(*this);
    if (shown == Step::Finish) {
        setModalResult(forms::mrOk);
        return;
    }
    setModalResult(forms::mrNone);
    if (!checkStep(this->*guided::info(shown).panel)) return;
    leave(*this, shown);
    // The item's road as its description and press read now; the shown step is always on it but
    // for a press step left behind by a change of press, and the next step follows in table order.
    const std::vector<Step> steps = itemRoute(*this);
    for (const guided::StepInfo& s : guided::kSteps)
        if (s.step > shown && std::find(steps.begin(), steps.end(), s.step) != steps.end()) {
            showStep(this->*guided::info(s.step).panel);
            return;
        }
}

void TForm48::Button2Click(forms::TObject*) {
    if (!CommitPendingExits(Button2)) return;
    const Step shown = shownStep(*this);
    const std::vector<Step> steps = itemRoute(*this);
    for (auto it = guided::kSteps.rbegin(); it != guided::kSteps.rend(); ++it) {
        if (it->step >= shown || std::find(steps.begin(), steps.end(), it->step) == steps.end()) continue;
        showStep(this->*guided::info(it->step).panel);
        if (shown == Step::Finish) Button1->setCaption("Next >");
        if (it->step == Step::Run) Button2->setEnabled(false);
        return;
    }
}

void TForm48::Button17Click(forms::TObject*) { Form1b->butenab(); }

// Stores the item through the Run Details window. The editor no longer holds it afterwards: a flag
// left set would make the tallies price a later item by this editor's costing choice.
void TForm48::okroutine() {
    Form2->form2exitroutine();
    Form1b->butenab();
    Form1->GuidedEditorShown = false;
    Form1->GuidedEarlyStep = false;
}

// "No" to discarding shows the editor again over what the Run Details window holds; it then ends
// with OK (stored) or Cancel (asked again while the item holds changes).
void TForm48::Cancelroutine() {
    jobs::restoreOutworkLines();
    Form1->GuidedEditorShown = false;
    Form1->GuidedEarlyStep = false;
    if (Form2->ItemChanged && forms::MessageDlg("Disregard changes to job?", forms::TMsgDlgType::mtConfirmation,
                                                forms::mbYesNo) != forms::mrYes) {
        const int result = [this] {
            struct Keep {
                bool& keep;
                ~Keep() { keep = false; }
            } guard{ReshowKeepsChanges = true};
            return ShowModal();
        }();
        if (result == forms::mrOk)
            okroutine();
        else
            Cancelroutine();
        Form2->ItemChanged = false;
        return;
    }
    startup::run().QuietLocks = true;
    Form2->ItemChanged = false;
    giveSlotBack(Caption());
    Form1b->butenab();
}
