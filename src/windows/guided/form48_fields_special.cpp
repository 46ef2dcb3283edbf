// The guided editor's field handlers that do more than test, copy, re-price and note: the run
// quantities and wastage, binding, numbering, drill and the outwork lines.
#include "costing/item_cells.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "jobs/editor_checks.h"
#include "rtl/numbers.h"
#include "windows/guided/form48.h"
#include "windows/guided/form48_fields.h"
#include "windows/run/form2.h"

#include <array>
#include <initializer_list>
#include <string>

namespace {

using guided_fields::refuse;

// ---- Quantities ----

enum class Run { One, Two, Three, Job };

struct QuantityRow {
    forms::TComboBox* TForm48::*field;
    Run run;
    const char* refusal;
    forms::TLabel* TForm48::*costHeader;
    forms::TLabel* TForm48::*outworkLine;
};

const std::array<QuantityRow, 4> kQuantities = {{
    {&TForm48::ComboBox40, Run::One, "Invalid Input for Run 1", &TForm48::Label68, &TForm48::Label139},
    {&TForm48::ComboBox42, Run::Two, "Invalid Input for Run 2", &TForm48::Label71, &TForm48::Label140},
    {&TForm48::ComboBox43, Run::Three, "Invalid Input for Run 3", &TForm48::Label77, &TForm48::Label141},
    {&TForm48::ComboBox21, Run::Job, "Invalid Input for Run", &TForm48::Label68, &TForm48::Label142},
}};

void showCostColumn(TForm48& w, char column, bool visible) {
    const int index = costing::CostCells::columnIndex(column);
    for (std::size_t row = 0; row < costing::CostCells::kRowKeys.size(); ++row)
        w.costCellAt(index, static_cast<int>(row))->setVisible(visible);
}

// A quantity of "0" takes its column off the outwork grid and the cost page. The job column
// stands where run 1's did, since a job item has no quote runs.
void showColumns(TForm48& w, Run run, bool shown) {
    switch (run) {
        case Run::One:
            break;
        case Run::Two:
            forms::setVisible({w.Label128, w.Label140, w.Edit29, w.Edit30, w.Edit34, w.Label71}, shown);
            showCostColumn(w, 'f', shown);
            break;
        case Run::Three:
            forms::setVisible({w.Label129, w.Label141, w.Edit32, w.Edit31, w.Edit36, w.Label77}, shown);
            showCostColumn(w, 'g', shown);
            break;
        case Run::Job:
            forms::setVisible({w.Label130, w.Label142, w.Edit35, w.Edit33, w.Edit37}, shown);
            if (shown) {
                forms::setVisible({w.Label108, w.Label139, w.Edit20, w.Edit21, w.Edit22}, false);
                for (forms::TControl* c :
                     std::initializer_list<forms::TControl*>{w.Label130, w.Label142, w.Edit35, w.Edit33, w.Edit37})
                    c->setLeft(376);
            }
            break;
    }
}

// The costing choice sits under the last shown quote column, or under the job column; the
// separator spans the columns. The job handler places the choice further right, as its own layout
// had it.
void arrangeCostingChoice(TForm48& w, Run run) {
    const auto quoteChoice = [&w](int width, int left) {
        w.Bevel2->setWidth(width);
        for (forms::TControl* c :
             std::initializer_list<forms::TControl*>{w.RadioButton1, w.RadioButton2, w.Button15, w.Label250})
            c->setLeft(left);
        forms::setVisible({w.RadioButton1, w.RadioButton2}, true);
        forms::setVisible({w.RadioButton7, w.RadioButton8}, false);
    };
    const bool job = run == Run::Job;
    if (w.Label108->Visible() && !w.Label128->Visible() && !w.Label129->Visible()) quoteChoice(425, 208);
    if (w.Label108->Visible() && w.Label128->Visible() && !w.Label129->Visible()) quoteChoice(489, job ? 360 : 288);
    if (w.Label108->Visible() && w.Label128->Visible() && w.Label129->Visible()) quoteChoice(553, job ? 512 : 360);
    if (w.Label130->Visible()) {
        w.Bevel2->setWidth(425);
        for (forms::TControl* c : {w.RadioButton7, w.RadioButton8}) c->setLeft(208);
        if (run == Run::Two) w.Label250->setLeft(208);
        forms::setVisible({w.RadioButton1, w.RadioButton2}, false);
        forms::setVisible({w.RadioButton7, w.RadioButton8}, true);
    }
}

// ---- Outwork ----

struct OutworkLine {
    forms::TComboBox* TForm48::*company;
    const char* refusal;
    forms::TEdit* TForm48::*operation;
    std::array<forms::TEdit * TForm48::*, 4> costs;  // runs 1, 2, 3 and the job run
    std::array<forms::TEdit * TForm48::*, 2> enabledAlways;
    std::array<forms::TEdit * TForm48::*, 2> enabledWhileShown;
};

const std::array<OutworkLine, 3> kOutworkLines = {{
    {&TForm48::ComboBox10,
     "Invalid Input for Outwork Company 1",
     &TForm48::Edit23,
     {&TForm48::Edit20, &TForm48::Edit29, &TForm48::Edit32, &TForm48::Edit35},
     {&TForm48::Edit35, &TForm48::Edit29},
     {&TForm48::Edit32, &TForm48::Edit20}},
    {&TForm48::ComboBox53,
     "Invalid Input for Outwork Company 2",
     &TForm48::Edit24,
     {&TForm48::Edit21, &TForm48::Edit30, &TForm48::Edit31, &TForm48::Edit33},
     {&TForm48::Edit33, &TForm48::Edit21},
     {&TForm48::Edit30, &TForm48::Edit31}},
    {&TForm48::ComboBox54,
     "Invalid Input for Outwork Company 3",
     &TForm48::Edit25,
     {&TForm48::Edit22, &TForm48::Edit34, &TForm48::Edit36, &TForm48::Edit37},
     {&TForm48::Edit22, &TForm48::Edit37},
     {&TForm48::Edit36, &TForm48::Edit34}},
}};

}  // namespace

// The item is marked before the test, so a refused quantity still leaves something to discard;
// the costing choice is placed again whatever the test found.
void TForm48::ComboBox40Change(forms::TObject* Sender) {
    const QuantityRow* row = nullptr;
    for (const QuantityRow& q : kQuantities)
        if (this->*q.field == Sender) row = &q;
    if (row == nullptr) return;
    forms::TComboBox& field = *(this->*row->field);
    Form2->ItemChanged = true;
    if (jobs::isNumber(field.Text())) {
        copyToTwin(field);
        showColumns(*this, row->run, field.Text() != "0");
        costing::runTallies(costing::NumericOrder, "l");
        if (row->run == Run::One || row->run == Run::Job)
            Label250->setCaption("No. of Originals: " + ComboBox64->Text());
        const std::string copies = field.Text() + " Copies";
        (this->*row->costHeader)->setCaption(copies);
        (this->*row->outworkLine)->setCaption(copies);
        jobs::ManualCostingNote(*this);
    } else {
        field.SetFocus();
        refuse(row->refusal);
    }
    if (row->run != Run::One) arrangeCostingChoice(*this, row->run);
}

// Each field is tested by itself: a refused one takes the focus and the next is still tested, so
// the last refused field keeps the focus. The focus moves fire the exits of the fields they leave,
// which the exit scope keeps from testing all four again.
void TForm48::Edit26Exit(forms::TObject*) {
    const guided_fields::ExitScope scope;
    if (!scope.first()) return;
    struct Wastage {
        forms::TEdit* field;
        const char* refusal;
    };
    for (const Wastage& w : {Wastage{Edit26, "Invalid Input Wastage Percent (Run 1)"},
                             Wastage{Edit26b, "Invalid Input Wastage Percent (Run 2)"},
                             Wastage{Edit26c, "Invalid Input Wastage Percent (Run 3)"},
                             Wastage{Edit26d, "Invalid Input Wastage Percent"}}) {
        if (!jobs::isNumber(w.field->Text())) {
            w.field->SetFocus();
            refuse(w.refusal);
            continue;
        }
        copyToTwin(*w.field);
        costing::runTallies(costing::NumericOrder, "l");
        jobs::ManualCostingNote(*this);
    }
}

// Without binding an item is a single leaf, on both windows. A refused binding is never taken,
// so the refusal is the only box this handler shows.
void TForm48::ComboBox58Change(forms::TObject*) {
    if (!jobs::isValidChoice(ComboBox58->Text(), *ComboBox58)) {
        ComboBox58->SetFocus();
        refuse("Invalid Input for Binding");
        return;
    }
    Form2->ItemChanged = true;
    const bool bound = ComboBox58->Text() != "N.A.";
    if (!bound) setBoth("ComboBox25", "1");
    forms::setEnabled({ComboBox25, Label45}, bound);
    copyToTwin(*ComboBox58);
    reprice({"5", "6", "13b", "7", "8", "9", "13i", "10", "12", "13", "13d", "13c", "13e"});
    jobs::ManualCostingNote(*this);
}

// The note comes before the numbering row is priced.
void TForm48::ComboBox8Change(forms::TObject*) {
    if (!jobs::isValidChoice(ComboBox8->Text(), *ComboBox8)) {
        refuse("Invalid Input for Numbered");
        return;
    }
    copyToTwin(*ComboBox8);
    Form2->ItemChanged = true;
    const bool numbered = ComboBox8->Text() == "Yes";
    forms::setEnabled({Edit4, Edit7, ComboBox59, Label23, Label27, Label31, Label149}, numbered);
    Label27->setCaption(numbered ? "Numbered From *:" : "Numbered From:");
    Label31->setCaption(numbered ? "Position of Number *:" : "Position of Number:");
    for (forms::TLabel* label : {Label27, Label31}) label->setFontColor(numbered ? forms::clRed : forms::clWindowText);
    if (!numbered) setBoth("ComboBox59", "0");
    jobs::ManualCostingNote(*this);
    reprice({"7"});
}

// The first custom process is tested first; it stands on another step, so a refusal leaves the
// focus where it is rather than reaching for a field the user cannot see. A drill is priced at
// once, numbering first, so the cost page is current without waiting for the next full pricing.
void TForm48::ComboBox26Change(forms::TObject*) {
    if (!jobs::isValidChoice(ComboBox65->Text(), *ComboBox65)) {
        refuse("Please select a Custom Process from the Drop Down List.");
        return;
    }
    if (spad->Text() == "Yes" && !jobs::isValidChoice(ComboBox26->Text(), *ComboBox26)) {
        refuse("Invalid Input for Drill");
        return;
    }
    copyToTwin(*ComboBox26);
    const bool drilled = ComboBox26->Text() == "Yes";
    forms::setEnabled({Label36, ComboBox27, Label37, Edit6}, drilled);
    Label37->setCaption(drilled ? "Position *:" : "Position:");
    Label37->setFontColor(drilled ? forms::clRed : forms::clWindowText);
    Form2->ItemChanged = true;
    reprice({"7", "13"});
}

// The company's lines do not mark the item themselves: an operation emptied for "N.A." marks it
// through its own change handler.
void TForm48::ComboBox10Change(forms::TObject* Sender) {
    const OutworkLine* line = nullptr;
    for (const OutworkLine& l : kOutworkLines)
        if (this->*l.company == Sender) line = &l;
    if (line == nullptr) return;
    forms::TComboBox& company = *(this->*line->company);
    if (!jobs::isValidChoice(company.Text(), company)) {
        refuse(line->refusal);
        return;
    }
    forms::TEdit& operation = *(this->*line->operation);
    if (company.Text() != "N.A.") {
        operation.setEnabled(true);
        for (forms::TEdit* TForm48::*cost : line->enabledAlways) (this->*cost)->setEnabled(true);
        for (forms::TEdit* TForm48::*cost : line->enabledWhileShown)
            if ((this->*cost)->Visible()) (this->*cost)->setEnabled(true);
        copyToTwin(company);
        Form2->outship(company.Text());
    } else {
        for (forms::TEdit* TForm48::*cost : line->costs) {
            setBoth((this->*cost)->Name(), "0.00");
            (this->*cost)->setEnabled(false);
        }
        setBoth(operation.Name(), "");
        operation.setEnabled(false);
    }
    copyToTwin(company);
    reprice({"13j"});
    jobs::ManualCostingNote(*this);
}

// A cost alone leaves the item unmarked. A refused cost keeps its text and takes the focus back
// after its box, which names the line's company.
void TForm48::Edit20Exit(forms::TObject* Sender) {
    const guided_fields::ExitScope scope;
    if (!scope.first()) return;
    for (const OutworkLine& line : kOutworkLines)
        for (forms::TEdit* TForm48::*member : line.costs) {
            forms::TEdit* cost = this->*member;
            if (cost != Sender) continue;
            if (!jobs::isNumber(cost->Text())) {
                refuse("Invalid Input for " + (this->*line.company)->Text() + " Cost");
                cost->SetFocus();
                return;
            }
            cost->setText(rtl::MoneyText(cost->Text()));
            copyToTwin(*cost);
            reprice({"13j"});
            jobs::ManualCostingNote(*this);
            return;
        }
}
