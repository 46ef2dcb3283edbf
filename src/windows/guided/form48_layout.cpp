/*
 * Lays out the fixed parts of the guided editor: the step panels, the row of buttons beneath them,
 * and the four-part trail at the top of sixteen of the panels. The frame has to be built before
 * the trails, because the trail labels are placed on panels that are read back from the form's own
 * members. Tables of member pointers tie each created control to its field, so one loop can fill
 * many fields. Two small helpers make the bold headings and the note boxes.
 */
#include "windows/guided/form48.h"

#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_fields.h"

#include <string>

namespace {

// Every step panel fills the same frame; the panels only take turns in it.
constexpr int kStepLeft = 8;
constexpr int kStepTop = 16;
constexpr int kStepWidth = 633;
// The panels end at 16 + 569 = 585, just above the buttons at 592; a taller panel would run into
// them.
constexpr int kStepHeight = 569;

}  // namespace

// The left edge of 8 is the one the trail's first and last parts use, so headings line up under
// them.
forms::TLabel* TForm48::heading(forms::TPanel* panel, const forms::layout::Name& name, const std::string& caption,
                                int top) {
    forms::TLabel* l = ui_.label(panel, name, caption, 8, top);
    l->setFontStyle(forms::fsBold);
    return l;
}

// The limit is the shared jobs constant, not a number of its own, so a change to the note length
// reaches every box made here.
forms::TRichEdit* TForm48::notes(forms::TWinControl* parent, const forms::layout::Name& name, int left, int top,
                                 int width, int height) {
    auto* m = ui_.place<forms::TRichEdit>(parent, name, left, top, width, height);
    m->setScrollBars(forms::TScrollStyle::ssVertical);
    m->setMaxLength(jobs::kNoteLimit);
    return m;
}

void TForm48::buildFrame() {
    // The number in the name and the place in kStepPanels must agree: "Panel16" goes to the field
    // at index 15, so that table needs eighteen entries in number order.
    for (int n = 1; n <= 18; ++n) {
        auto* panel =
            ui_.place<forms::TPanel>(this, "Panel" + std::to_string(n), kStepLeft, kStepTop, kStepWidth, kStepHeight);
        panel->setBevelOuter(forms::TBevelCut::bvNone);
        // The first step, "Quantity Details:", is the one shown.
        panel->setVisible(n == 16);
        this->*kStepPanels[static_cast<size_t>(n - 1)] = panel;
    }

    Image1 = ui_.place<forms::TImage>(this, "Image1", 8, 592, 24, 24);
    Label136 = ui_.label(this, "Label136", "* Mandatory Fields", 40, 598);
    Label136->setFontColor(forms::clRed);
    Button2 = ui_.button(this, "Button2", "< Previous", 392, 592, 80);
    // The first step has nothing before it to go back to.
    Button2->setEnabled(false);
    Button1 = ui_.button(this, "Button1", "Next >", 476, 592, 80);
    Button17 = ui_.button(this, "Button17", "Cancel", 560, 592, 80);
    Button17->setModalResult(forms::mrCancel);
    Button17->setCancel(true);
}

void TForm48::buildTrails() {
    using Trail = forms::TLabel* TForm48::*;
    // The suffix follows the label names, not the panel number: Panel16 carries suffix 1 and
    // Panel1 suffix 3.
    struct Step {
        forms::TPanel* TForm48::*panel;
        const char* suffix;
        Trail a, b, c, d;
    };
    const Step steps[] = {
        {&TForm48::Panel16, "1", &TForm48::bc1_a1, &TForm48::bc1_b1, &TForm48::bc1_c1, &TForm48::bc1_d1},
        {&TForm48::Panel12, "2", &TForm48::bc1_a2, &TForm48::bc1_b2, &TForm48::bc1_c2, &TForm48::bc1_d2},
        {&TForm48::Panel1, "3", &TForm48::bc1_a3, &TForm48::bc1_b3, &TForm48::bc1_c3, &TForm48::bc1_d3},
        {&TForm48::Panel2, "4", &TForm48::bc1_a4, &TForm48::bc1_b4, &TForm48::bc1_c4, &TForm48::bc1_d4},
        {&TForm48::Panel3, "5", &TForm48::bc1_a5, &TForm48::bc1_b5, &TForm48::bc1_c5, &TForm48::bc1_d5},
        {&TForm48::Panel5, "6", &TForm48::bc1_a6, &TForm48::bc1_b6, &TForm48::bc1_c6, &TForm48::bc1_d6},
        {&TForm48::Panel10, "15", &TForm48::bc1_a15, &TForm48::bc1_b15, &TForm48::bc1_c15, &TForm48::bc1_d15},
        {&TForm48::Panel18, "15a", &TForm48::bc1_a15a, &TForm48::bc1_b15a, &TForm48::bc1_c15a, &TForm48::bc1_d15a},
        {&TForm48::Panel7, "16", &TForm48::bc1_a16, &TForm48::bc1_b16, &TForm48::bc1_c16, &TForm48::bc1_d16},
        {&TForm48::Panel6, "7", &TForm48::bc1_a7, &TForm48::bc1_b7, &TForm48::bc1_c7, &TForm48::bc1_d7},
        {&TForm48::Panel8, "8", &TForm48::bc1_a8, &TForm48::bc1_b8, &TForm48::bc1_c8, &TForm48::bc1_d8},
        {&TForm48::Panel9, "9", &TForm48::bc1_a9, &TForm48::bc1_b9, &TForm48::bc1_c9, &TForm48::bc1_d9},
        {&TForm48::Panel17, "10", &TForm48::bc1_a10, &TForm48::bc1_b10, &TForm48::bc1_c10, &TForm48::bc1_d10},
        {&TForm48::Panel11, "11", &TForm48::bc1_a11, &TForm48::bc1_b11, &TForm48::bc1_c11, &TForm48::bc1_d11},
        {&TForm48::Panel13, "12", &TForm48::bc1_a12, &TForm48::bc1_b12, &TForm48::bc1_c12, &TForm48::bc1_d12},
        {&TForm48::Panel14, "13", &TForm48::bc1_a13, &TForm48::bc1_b13, &TForm48::bc1_c13, &TForm48::bc1_d13},
    };
    // The trail routine fills the captions and lines the parts up; these are the places of an empty
    // trail: a, b and c on the first line, d on the second.
    struct Part {
        Trail Step::*label;
        char letter;
        int left, top, width;
        forms::TColor colour;
    };
    // Part a ends at 208 and b starts at 212, b ends at 312 and c starts at 316; c and d both end
    // at 625, inside the panel's 633.
    const Part parts[] = {
        {&Step::a, 'a', 8, 8, 200, forms::clNavy},
        {&Step::b, 'b', 212, 8, 100, forms::clRed},
        {&Step::c, 'c', 316, 8, 309, forms::clNavy},
        {&Step::d, 'd', 8, 24, 617, forms::clNavy},
    };
    for (const Step& s : steps) {
        for (const Part& p : parts) {
            forms::TLabel* l =
                ui_.label(this->*s.panel, std::string("bc1_") + p.letter + s.suffix, "", p.left, p.top, p.width);
            l->setFont({"Tahoma", 8, forms::fsBold, p.colour});
            // Two member pointers are followed here: p.label picks the field of Step, and that
            // field names the form's member. For Panel12 and part c this stores the label "bc1_c2"
            // in bc1_c2.
            this->*(s.*p.label) = l;
        }
    }
}
