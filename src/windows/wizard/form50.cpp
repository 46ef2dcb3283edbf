/*
 * Assembles the report wizard's window, connects its events and answers lookups by combo number,
 * step code and sample drawing. The constructor first creates the variable combos from one table,
 * then builds the pages and drawings, and wires the handlers last. The same table later serves
 * variableCombo, while page and currentStep translate in opposite directions between step codes
 * and panels through the shared step table. No current step is stored in these lookups: it is read
 * back from which panel is visible.
 */
#include "windows/wizard/form50.h"

#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/text/rich_toolbar.h"
#include "windows/wizard/form50_pages.h"
#include "rtl/errors.h"

#include <string>

// The constructor does not set this pointer. It has to be assigned before TForm13a::OKroutine runs
// for a wizard box, as that routine reaches the text boxes through it.
TForm50* Form50 = nullptr;

namespace {

// Pairs a combo's number with the member that holds it, so one loop can create the combos and one
// search can find them. The numbers have gaps at 20, 35 and 53. ComboBox35 does exist as a member,
// but it belongs to a summary tool bar and must stay out of this table.
struct VariableComboRow {
    int number;
    forms::TComboBox* TForm50::*combo;
};

// clang-format off
const VariableComboRow kVariableCombos[] = {
    {1, &TForm50::ComboBox1}, {2, &TForm50::ComboBox2}, {3, &TForm50::ComboBox3}, {4, &TForm50::ComboBox4},
    {5, &TForm50::ComboBox5}, {6, &TForm50::ComboBox6}, {7, &TForm50::ComboBox7}, {8, &TForm50::ComboBox8},
    {9, &TForm50::ComboBox9}, {10, &TForm50::ComboBox10}, {11, &TForm50::ComboBox11}, {12, &TForm50::ComboBox12},
    {13, &TForm50::ComboBox13}, {14, &TForm50::ComboBox14}, {15, &TForm50::ComboBox15}, {16, &TForm50::ComboBox16},
    {17, &TForm50::ComboBox17}, {18, &TForm50::ComboBox18}, {19, &TForm50::ComboBox19}, {21, &TForm50::ComboBox21},
    {22, &TForm50::ComboBox22}, {23, &TForm50::ComboBox23}, {24, &TForm50::ComboBox24}, {25, &TForm50::ComboBox25},
    {26, &TForm50::ComboBox26}, {27, &TForm50::ComboBox27}, {28, &TForm50::ComboBox28}, {29, &TForm50::ComboBox29},
    {30, &TForm50::ComboBox30}, {31, &TForm50::ComboBox31}, {32, &TForm50::ComboBox32}, {33, &TForm50::ComboBox33},
    {34, &TForm50::ComboBox34}, {36, &TForm50::ComboBox36}, {37, &TForm50::ComboBox37}, {38, &TForm50::ComboBox38},
    {39, &TForm50::ComboBox39}, {40, &TForm50::ComboBox40}, {41, &TForm50::ComboBox41}, {42, &TForm50::ComboBox42},
    {43, &TForm50::ComboBox43}, {44, &TForm50::ComboBox44}, {45, &TForm50::ComboBox45}, {46, &TForm50::ComboBox46},
    {47, &TForm50::ComboBox47}, {48, &TForm50::ComboBox48}, {49, &TForm50::ComboBox49}, {50, &TForm50::ComboBox50},
    {51, &TForm50::ComboBox51}, {52, &TForm50::ComboBox52}, {54, &TForm50::ComboBox54}, {55, &TForm50::ComboBox55},
    {56, &TForm50::ComboBox56}, {57, &TForm50::ComboBox57}, {58, &TForm50::ComboBox58}, {59, &TForm50::ComboBox59},
    {60, &TForm50::ComboBox60}, {61, &TForm50::ComboBox61}, {62, &TForm50::ComboBox62}, {63, &TForm50::ComboBox63},
    {64, &TForm50::ComboBox64}, {65, &TForm50::ComboBox65}, {66, &TForm50::ComboBox66}, {67, &TForm50::ComboBox67},
    {68, &TForm50::ComboBox68}, {69, &TForm50::ComboBox69}, {70, &TForm50::ComboBox70}, {71, &TForm50::ComboBox71},
};
// clang-format on

}  // namespace

TForm50::TForm50(forms::TComponent* owner) : forms::TForm(owner, "TForm50", "Form50") {
    setCaption("Report Wizard");
    setBorderStyle(forms::TBorderStyle::bsSingle);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 630, 462);
    // Every variable combo exists before the pages place them.
    for (const VariableComboRow& row : kVariableCombos)
        this->*row.combo = create<forms::TComboBox>("ComboBox" + std::to_string(row.number));
    buildButtons();
    buildReportTypePage();
    buildVariableTypePage();
    buildStructurePage();
    buildHeaderPages();
    buildIndividualPages();
    buildFooterPages();
    buildSummaryPages();
    buildFinishPage();
    buildSamples();
    buildStepIndicator();
    // Must follow the build steps: wiring dereferences the buttons, boxes and tiles, which are
    // null until they are built.
    wire();
}

// Defined here rather than in the header because toolbars_ holds unique_ptrs to RichToolbar, which
// the header only forward-declares; destroying them needs the complete type.
TForm50::~TForm50() = default;

void TForm50::wire() {
    using forms::handler;
    OnCreate = handler(this, &TForm50::FormCreate);
    OnShow = handler(this, &TForm50::FormShow);
    OnPaint = handler(this, &TForm50::FormPaint);
    Button1->OnClick = handler(this, &TForm50::Button1Click);
    Button2->OnClick = handler(this, &TForm50::Button2Click);
    Button17->OnClick = handler(this, &TForm50::Button17Click);
    Button10->OnClick = handler(this, &TForm50::Button10Click);
    CheckBox1->OnClick = handler(this, &TForm50::CheckBox1Click);
    CheckBox2->OnClick = handler(this, &TForm50::CheckBox2Click);
    CheckBox3->OnClick = handler(this, &TForm50::CheckBox3Click);
    CheckBox4->OnClick = handler(this, &TForm50::CheckBox4Click);
    Edit1->OnExit = handler(this, &TForm50::Edit1Exit);
    Edit24->OnExit = handler(this, &TForm50::Edit24Exit);
    Edit4->OnChange = handler(this, &TForm50::Edit4Change);
    // The justification choices of the header title (H1) and of the footer text (F5) share their
    // handlers, so a change to one of these three handlers affects both pages.
    for (forms::TRadioButton* b : {RadioButton4, RadioButton26})
        b->OnClick = handler(this, &TForm50::RadioButton4Click);
    for (forms::TRadioButton* b : {RadioButton5, RadioButton27})
        b->OnClick = handler(this, &TForm50::RadioButton5Click);
    for (forms::TRadioButton* b : {RadioButton6, RadioButton28})
        b->OnClick = handler(this, &TForm50::RadioButton6Click);
    RadioButton7->OnClick = handler(this, &TForm50::RadioButton7Click);
    RadioButton8->OnClick = handler(this, &TForm50::RadioButton8Click);
    RadioButton12->OnClick = handler(this, &TForm50::RadioButton12Click);
    RadioButton13->OnClick = handler(this, &TForm50::RadioButton13Click);
    RadioButton14->OnClick = handler(this, &TForm50::RadioButton14Click);
    RadioButton15->OnClick = handler(this, &TForm50::RadioButton15Click);
    RadioButton19->OnClick = handler(this, &TForm50::RadioButton19Click);
    RadioButton20->OnClick = handler(this, &TForm50::RadioButton20Click);
    RadioButton21->OnClick = handler(this, &TForm50::RadioButton21Click);
    RadioButton22->OnClick = handler(this, &TForm50::RadioButton22Click);
    Button4->OnClick = handler(this, &TForm50::Button3Click);
    Button5->OnClick = handler(this, &TForm50::Button5Click);
    Button9->OnClick = handler(this, &TForm50::Button9Click);
    Button6->OnClick = handler(this, &TForm50::Button6Click);
    Button7->OnClick = handler(this, &TForm50::Button7Click);
    Button8->OnClick = handler(this, &TForm50::Button8Click);
    Button14->OnClick = handler(this, &TForm50::Button14Click);
    wireSummaries();
    // A click anywhere on a tile, its picture or its captions chooses it.
    const std::array<std::pair<forms::TPanel*, void (TForm50::*)(forms::TObject*)>, 6> tiles{{
        {Panel2, &TForm50::Panel2Click},
        {Panel3, &TForm50::Panel3Click},
        {Panel4, &TForm50::Panel4Click},
        {Panel5, &TForm50::Panel5Click},
        {Panel6, &TForm50::Panel6Click},
        {Panel7, &TForm50::Panel7Click},
    }};
    // The handler is copied to the tile's direct children because a click on a picture or caption
    // goes to that control, not to the panel beneath. Only children present now are covered, so a
    // control added to a tile later needs its own assignment.
    for (const auto& [tile, method] : tiles) {
        tile->OnClick = handler(this, method);
        for (int i = 0; i < tile->ControlCount(); ++i) tile->Controls(i)->OnClick = handler(this, method);
    }
}

forms::TComboBox& TForm50::variableCombo(int number) {
    // Searches by number instead of indexing, since the gaps shift the rows: number 21 sits at
    // index 19. Callers get a reference and need no null test, as the constructor filled each
    // listed member.
    for (const VariableComboRow& row : kVariableCombos)
        if (row.number == number) return *(this->*row.combo);
    // Reached for the gaps too: 35 throws although the form has a ComboBox35.
    throw rtl::EListError("List index out of bounds (" + std::to_string(number) + ")");
}

// Returns the text unconverted and unchecked, so a caller that needs a number must parse it and
// handle text that is not one.
std::string TForm50::RunColumnCount() const { return Edit24->Text(); }

forms::TPanel* TForm50::page(const std::string& step) const {
    // The match is exact, including case: "H1" finds its page, "h1" gives nullptr.
    for (const wizard::StepPage& p : wizard::kStepPages)
        if (step == p.step) return this->*p.page;
    return nullptr;
}

std::string TForm50::currentStep() const {
    // The first visible page in table order wins, so the old page must be hidden before another is
    // shown, or the old step may still be reported. The pages must be built before this is called,
    // because each is dereferenced in turn.
    for (const wizard::StepPage& p : wizard::kStepPages)
        if ((this->*p.page)->Visible()) return p.step;
    return {};
}

const TForm50::SampleReport* TForm50::sampleReport(const std::string& step) const {
    // The result points into samples_, so it must not be kept across a change that adds or removes
    // elements. Callers have to test for nullptr, which means that no drawing is recorded for the
    // step.
    for (const SampleReport& s : samples_)
        if (s.step == step) return &s;
    return nullptr;
}

// Drops only the unfinished table-line text; the chosen report type, the variable type and the
// contents of the controls stay as they are.
void TForm50::cancelroutine() { TableLineWork.clear(); }
