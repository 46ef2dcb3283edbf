// The guided editor's sizes: the size boxes and bleed margins of the stock step, the automatic
// quantities worked out from them (nout1, nout2), the cut and count boxes, and the custom size and
// layout dialogs.
#include "windows/guided/form48.h"

#include "costing/number_out.h"
#include "costing/press_type.h"
#include "costing/shared_rules.h"
#include "costing/size_text.h"
#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "rtl/errors.h"
#include "rtl/text.h"
#include "windows/guided/form48_sizes.h"
#include "windows/run/form2.h"
#include "windows/run/form51.h"
#include "windows/run/form53.h"
#include "windows/settings/form4.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Both layout buttons show this before they open Form53.
void layoutNote() {
    forms::MessageDlg("Please note the following default arrangement is not updated if the quantities are overridden",
                      forms::TMsgDlgType::mtInformation, forms::mbOK);
}

// The last item equal to `text` among the first `limit` items of the list; -1 when none is.
int lastAmong(const forms::TStringList& items, const std::string& text, int limit) {
    // The limit is cut to the list's length, so a limit longer than the list is harmless, and an
    // empty list or a limit of 0 starts at -1 and skips the loop. Searching from the end makes the
    // later of two equal names win.
    for (int i = std::min(limit, items.Count()) - 1; i >= 0; --i)
        if (items[i] == text) return i;
    return -1;
}

// The manual-costing warning of the size boxes: shown while this window is active, but worded by
// the Run Details window's caption and costing choices, which the size boxes read.
void sizeCostingNote() {
    if (forms::Screen == nullptr || forms::Screen->ActiveForm() != Form48) return;
    const std::string& caption = Form2->Caption();
    // The key stays null for any other caption, or while the caption's own radio button is
    // checked, and then no message appears.
    const char* key = nullptr;
    if (caption.starts_with("Quote Details") && !Form2->RadioButton1->Checked()) key = "ManualCostingNote.Quote";
    if (caption.starts_with("Job Sheet Details") && !Form2->RadioButton7->Checked()) key = "ManualCostingNote.Job";
    if (key != nullptr) forms::MessageDlg(jobs::editorMessage(key), forms::TMsgDlgType::mtWarning, forms::mbOK);
}

// Width and length of a size text in whole millimetres; nullopt when a number cannot be read.
std::optional<std::pair<int, int>> sizeOf(const std::string& size) {
    // A side of 0 is passed on as read; ComboBox22Change and workOutQuantities each turn it away
    // themselves. An exception other than EConvertError goes through to the caller.
    try {
        return std::pair{costing::getmmsizex(size), costing::getmmsizey(size)};
    } catch (const rtl::EConvertError&) {
        return std::nullopt;
    }
}

// The stock sheet, or the media roll on a wide-format printer; nullopt when the stock or media has
// no entry in its settings list or its size cannot be read.
std::optional<std::pair<int, int>> stockSheet(bool metric) {
    // The limit leaves out entries of the Run Details list beyond the settings' press count. A
    // press that is not found gives -1, which max turns into row 0, so the first press's type then
    // decides between roll and sheet.
    const int pressRow = std::max(
        0, lastAmong(Form2->ComboBox41->Items(), Form48->ComboBox41->Text(), Form4->ListBox6->Items().Count()));
    if (costing::isWideFormat(costing::PressType(pressRow))) {
        const int media = jobs::getindex(*Form2->ComboBox70);
        const forms::TStringList& widths = Form4->ListBox32b->Items();
        const forms::TStringList& lengths = Form4->ListBox32c->Items();
        // Widths and lengths are two separate lists read at one index, so the index must fit both.
        if (media < 0 || media >= widths.Count() || media >= lengths.Count()) return std::nullopt;
        try {
            // The roll's length goes first and becomes stockX in nout1; its width becomes stockY.
            return std::pair{costing::mediaRollLengthMm(lengths[media], metric),
                             costing::mediaRollWidthMm(widths[media], metric)};
        } catch (const rtl::EConvertError&) {
            return std::nullopt;
        }
    }
    const forms::TComboBox& stock = *Form48->ComboBox2;
    // As with the press, a stock text that is not in the list falls back to row 0. The result is
    // then nullopt when the settings hold no size for the row, as with an empty size list.
    const int row = std::max(0, lastAmong(stock.Items(), stock.Text(), stock.Items().Count()));
    const forms::TStringList& sizes = Form4->ListBox1c->Items();
    if (row >= sizes.Count()) return std::nullopt;
    return sizeOf(sizes[row]);
}

}  // namespace

namespace guided {

// The match is exact, case included. For these products nout1 doubles the shorter side of the
// final size before it counts pieces.
bool isSpreadProduct(const std::string& d) {
    return d == "Magazine" || d == "Magazines" || d == "Book Cover" || d == "Book (Without Cover)" || d == "Booklet" ||
           d == "Booklets" || d == "Books, Booklets and Magazines";
}

// Works in two stages: printed sheets out of the stock sheet, then finished pieces out of the
// printed sheet's area within the bleeds. The sides arrive as 64-bit values and are checked
// against kMaxSide before the casts to int below, so keep the check first.
std::optional<Quantities> workOutQuantities(const LayoutSizes& z, int cutsPerDivision) {
    // Every side must be above 0: a zero divides, and two negative counts would multiply into a
    // layout that does not exist.
    for (const std::int64_t side : {z.stockX, z.stockY, z.sheetX, z.sheetY, z.areaX, z.areaY, z.finalX, z.finalY})
        if (side <= 0 || side > kMaxSide) return std::nullopt;
    const costing::StageCount sheets =
        costing::stageCount(static_cast<int>(z.stockX), static_cast<int>(z.stockY), static_cast<int>(z.sheetX),
                            static_cast<int>(z.sheetY), cutsPerDivision);
    const costing::StageCount pieces =
        costing::stageCount(static_cast<int>(z.areaX), static_cast<int>(z.areaY), static_cast<int>(z.finalX),
                            static_cast<int>(z.finalY), cutsPerDivision);
    // If either stage yields nothing there is no layout at all, and the caller keeps the
    // quantities it had.
    if (sheets.count == 0 || pieces.count == 0) return std::nullopt;
    return Quantities{sheets.count, pieces.count, sheets.cuts, pieces.cuts};
}

}  // namespace guided

// ComboBox46 and ComboBox51 share one handler, as do the four bleed edits; those handlers tell the
// boxes apart by Sender.
void TForm48::wireSizes() {
    ComboBox22->OnChange = forms::handler(this, &TForm48::ComboBox22Change);
    ComboBox48->OnChange = forms::handler(this, &TForm48::ComboBox48Change);
    Button36->OnClick = forms::handler(this, &TForm48::Button36Click);
    ComboBox22->OnExit = forms::handler(this, &TForm48::ComboBox22Exit);
    ComboBox48->OnExit = forms::handler(this, &TForm48::ComboBox48Exit);
    ComboBox20->OnChange = forms::handler(this, &TForm48::ComboBox20Change);
    ComboBox49->OnChange = forms::handler(this, &TForm48::ComboBox49Change);
    ComboBox50->OnChange = forms::handler(this, &TForm48::ComboBox50Change);
    ComboBox46->OnChange = forms::handler(this, &TForm48::ComboBox46Change);
    ComboBox51->OnChange = forms::handler(this, &TForm48::ComboBox46Change);
    for (forms::TEdit* bleed : {Edit171, Edit172, Edit173, Edit174})
        bleed->OnChange = forms::handler(this, &TForm48::Edit171Change);
    Button21->OnClick = forms::handler(this, &TForm48::Button21Click);
    Button22->OnClick = forms::handler(this, &TForm48::Button22Click);
    Button24->OnClick = forms::handler(this, &TForm48::Button24Click);
    Button25->OnClick = forms::handler(this, &TForm48::Button25Click);
    Edit28->OnExit = forms::handler(this, &TForm48::Edit28Exit);
    ComboBox57->OnChange = forms::handler(this, &TForm48::ComboBox57Change);
    ComboBox70->OnChange = forms::handler(this, &TForm48::ComboBox70Change);
    ComboBox70->OnExit = forms::handler(this, &TForm48::ComboBox70Exit);
    spacd->OnChange = forms::handler(this, &TForm48::spacdChange);
    space->OnChange = forms::handler(this, &TForm48::spaceChange);
    spad->OnChange = forms::handler(this, &TForm48::spadChange);
    spacef->OnChange = forms::handler(this, &TForm48::spacefChange);
}

// Walks from the control up through its parents, stopping short of the form. One hidden or
// disabled panel on the way is enough to leave the focus where it is, as when the box to correct
// stands on a step that is not showing.
void TForm48::focusIfShown(forms::TWinControl* control) {
    if (control == nullptr) return;
    for (const forms::TControl* c = control; c != nullptr && c != this; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return;
    control->SetFocus();
}

void TForm48::showStep(forms::TPanel* step) {
    // Hiding comes first because panelhide hides every step panel, this one included, and puts
    // them back to their common bounds.
    panelhide();
    step->setVisible(true);
}

bool TForm48::bleedsValid() {
    const struct {
        forms::TEdit* edit;
        const char* side;
    } margins[] = {{Edit171, "Left"}, {Edit172, "Right"}, {Edit173, "Top"}, {Edit174, "Bottom"}};
    // Stops at the first bad margin, so the user gets one message at a time with the focus already
    // on that edit.
    for (const auto& m : margins) {
        if (jobs::isNumber(m.edit->Text())) continue;
        focusIfShown(m.edit);
        forms::errorBox(std::string("Invalid Input for ") + m.side + " Bleed Margin");
        return false;
    }
    return true;
}

// The two size boxes share one run: the margins, the size text, then the automatic quantities and
// the rows that read the sizes. The text itself reaches the twin when the box is left.
void TForm48::ComboBox22Change(forms::TObject* Sender) {
    // Any sender but ComboBox48 counts as the sheet box, a null one included.
    const bool sheet = Sender != ComboBox48;
    const std::string size = (sheet ? ComboBox22 : ComboBox48)->Text();
    if (!bleedsValid()) return;
    if (!costing::isSizeText(size)) {
        forms::errorBox(sheet ? "Invalid Input for Size of Sheet/Media through Press/Digital Printer"
                              : "Invalid Input for Final Product Size");
        return;
    }
    Form2->ItemChanged = true;
    const std::optional<std::pair<int, int>> read = sizeOf(size);
    // Text that passes isSizeText may still fail to convert or hold a zero side, and neither can
    // be laid out.
    if (!read || read->first == 0 || read->second == 0) {
        forms::errorBox(sheet ? "Invalid Input for Size of Sheet/Media through Press/Digital Printer"
                              : "Invalid Input for Final Product Sheet Size");
        return;
    }
    // nout2 follows even when nout1 found no layout and returned early, so the twin still gets the
    // pieces count that ComboBox49 shows.
    nout1();
    nout2();
    reprice({"5", "6", "9"});
    sizeCostingNote();
}

void TForm48::ComboBox48Change(forms::TObject*) { ComboBox22Change(ComboBox48); }

// Runs the final size through the same checks and quantities again without the text having to
// change.
void TForm48::Button36Click(forms::TObject*) { ComboBox48Change(ComboBox48); }

void TForm48::ComboBox22Exit(forms::TObject*) { copyToTwin(*ComboBox22); }

void TForm48::ComboBox48Exit(forms::TObject*) { copyToTwin(*ComboBox48); }

// Reads the sizes from this window's boxes, since their twins are not updated until the box is
// left. Every early return leaves the four quantity boxes and their twins as they were. Besides
// the size boxes, ComboBox50Change and the first showing of a new sheet's slot call it.
void TForm48::nout1() {
    const bool metric = costing::metricSettings();
    const std::optional<std::pair<int, int>> stock = stockSheet(metric);
    const std::optional<std::pair<int, int>> sheet = sizeOf(ComboBox22->Text());
    std::optional<std::pair<int, int>> piece = sizeOf(ComboBox48->Text());
    if (!stock || !sheet || !piece) return;
    guided::LayoutSizes z;
    z.stockX = stock->first;
    z.stockY = stock->second;
    z.sheetX = sheet->first;
    z.sheetY = sheet->second;
    try {
        // The bleeds come from the twins, which Edit171Change keeps in step. They narrow the
        // printed sheet but not the stock stage: if each pair comes to 10 mm, a 450 x 320 sheet
        // leaves an area of 440 x 310.
        z.areaX = z.sheetX - costing::bleedPairMm(Form2->Edit171->Text(), Form2->Edit172->Text(), metric);
        z.areaY = z.sheetY - costing::bleedPairMm(Form2->Edit173->Text(), Form2->Edit174->Text(), metric);
    } catch (const rtl::EConvertError&) {
        return;
    }
    z.finalX = piece->first;
    z.finalY = piece->second;
    // An open spread is twice the page across its shorter side: 210 x 297 becomes 420 x 297, and
    // 297 x 210 becomes 297 x 420. With equal sides X is doubled, so 148 x 148 becomes 296 x 148.
    if (guided::isSpreadProduct(ComboBox1->Text())) (z.finalY < z.finalX ? z.finalY : z.finalX) *= 2;

    // Any text other than "Single" counts two cuts per division.
    const std::optional<guided::Quantities> q = guided::workOutQuantities(z, ComboBox50->Text() == "Single" ? 1 : 2);
    if (!q) return;
    // Setting a list runs no change handler, so these four lines bring up no manual-costing note,
    // and the rows have to be repriced here.
    setBoth("ComboBox20", rtl::IntToStr(q->sheets));
    setBoth("ComboBox49", rtl::IntToStr(q->pieces));
    setBoth("ComboBox46", rtl::IntToStr(q->sheetCuts));
    setBoth("ComboBox51", rtl::IntToStr(q->pieceCuts));
    reprice({"1", "2", "9"});
}

void TForm48::nout2() {
    copyToTwin(*ComboBox49);
    reprice({"1", "2"});
}

void TForm48::ComboBox20Change(forms::TObject*) {
    // The item is marked as changed before the check, so a rejected entry marks it too, while the
    // twin keeps its earlier count.
    Form2->ItemChanged = true;
    if (!jobs::isWholeNumber(ComboBox20->Text())) {
        forms::errorBox("Invalid Input for No. of Printed Sheets out of Stock Sheet");
        focusIfShown(ComboBox20);
        return;
    }
    copyToTwin(*ComboBox20);
    reprice({"5", "9"});
    jobs::ManualCostingNote(*this);
}

void TForm48::ComboBox49Change(forms::TObject*) {
    Form2->ItemChanged = true;
    // The printing row counts the pieces as a whole number.
    if (!jobs::isWholeNumber(ComboBox49->Text())) {
        forms::errorBox("Invalid Input for No. of Printed Sheet");
        focusIfShown(ComboBox49);
        return;
    }
    copyToTwin(*ComboBox49);
    reprice({"5", "6", "13b", "9"});
    jobs::ManualCostingNote(*this);
}

void TForm48::ComboBox50Change(forms::TObject*) {
    // The text must be one of the list's items. Unlike the count boxes, a rejected text here
    // leaves the changed mark alone.
    if (ComboBox50->Items().IndexOfExact(ComboBox50->Text()) < 0) {
        forms::errorBox("Invalid Input for Internal Guillotining Cuts");
        return;
    }
    Form2->ItemChanged = true;
    copyToTwin(*ComboBox50);
    // Row 9 is repriced before nout1, so the new choice reaches it even when nout1 finds no
    // layout. When it does find one, the cut counts change and nout1 reprices the row again.
    reprice({"9"});
    nout1();
    jobs::ManualCostingNote(*this);
}

void TForm48::ComboBox46Change(forms::TObject* Sender) {
    // The cut counts go to the twin unchecked and without repricing.
    if (auto* box = dynamic_cast<forms::TComboBox*>(Sender)) copyToTwin(*box);
}

void TForm48::Edit171Change(forms::TObject* Sender) {
    auto* bleed = dynamic_cast<forms::TEdit*>(Sender);
    if (bleed == nullptr) return;
    // copyIn sets these edits and so can run this handler during a showing; resetFlags comes later
    // in the steps and sets the mark afresh.
    Form2->ItemChanged = true;
    // Half-typed text is copied as well. bleedsValid reports it when a size box is next used, and
    // nout1 gives up on text it cannot convert. The quantities are not worked out here, so a new
    // margin takes effect at the next nout1.
    copyToTwin(*bleed);
}

void TForm48::Button21Click(forms::TObject*) { Form51->openFor("1"); }

void TForm48::Button22Click(forms::TObject*) { Form51->openFor("2"); }

void TForm48::Button24Click(forms::TObject*) {
    layoutNote();
    Form53->openWith(TForm53::kStockCaption);
}

void TForm48::Button25Click(forms::TObject*) {
    // The margins reduce the printed sheet's area, so they must be valid before this layout opens;
    // the stock layout of Button24 does not use them.
    if (!bleedsValid()) return;
    layoutNote();
    Form53->openWith(TForm53::kPrintedCaption);
}
