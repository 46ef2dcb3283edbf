#include "windows/guided/form48.h"

#include "forms/ext_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every step panel fills the same frame; the panels only take turns in it.
constexpr int kStepLeft = 8;
constexpr int kStepTop = 16;
constexpr int kStepWidth = 633;
constexpr int kStepHeight = 569;

// Room a caption takes at the window's font, erring wide so that nothing is clipped.
int captionWidth(const std::string& caption) { return std::max(8, 6 * static_cast<int>(caption.size())); }

}  // namespace

forms::TLabel* TForm48::label(const std::string& name, forms::TWinControl* parent, const std::string& caption,
                              int left, int top, int width) {
    auto* l = put<forms::TLabel>(name, parent, left, top, width > 0 ? width : captionWidth(caption), 13);
    l->setCaption(caption);
    return l;
}

forms::TLabel* TForm48::heading(const std::string& name, forms::TPanel* panel, const std::string& caption, int top) {
    forms::TLabel* l = label(name, panel, caption, 8, top);
    l->setFontStyle(forms::fsBold);
    return l;
}

forms::TEdit* TForm48::edit(const std::string& name, forms::TWinControl* parent, int left, int top, int width,
                            const std::string& text) {
    auto* e = put<forms::TEdit>(name, parent, left, top, width, 21);
    e->setText(text);
    return e;
}

forms::TComboBox* TForm48::combo(const std::string& name, forms::TWinControl* parent, int left, int top, int width,
                                 const std::vector<std::string>& items, const std::string& text) {
    auto* c = put<forms::TComboBox>(name, parent, left, top, width, 21);
    c->Items().Assign(items);
    c->setText(text);
    return c;
}

forms::TButton* TForm48::button(const std::string& name, forms::TWinControl* parent, const std::string& caption,
                                int left, int top, int width) {
    auto* b = put<forms::TButton>(name, parent, left, top, width, 25);
    b->setCaption(caption);
    return b;
}

forms::TRichEdit* TForm48::notes(const std::string& name, forms::TWinControl* parent, int left, int top, int width,
                                 int height) {
    auto* m = put<forms::TRichEdit>(name, parent, left, top, width, height);
    m->setScrollBars(forms::TScrollStyle::ssVertical);
    return m;
}

std::vector<std::string> TForm48::numbers(int from, int to) {
    std::vector<std::string> items;
    for (int k = from; k <= to; ++k) items.push_back(std::to_string(k));
    return items;
}

void TForm48::buildFrame() {
    setCaption("Form48");
    SetBounds(0, 0, 660, 652);
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);

    for (int n = 1; n <= 18; ++n) {
        auto* panel = put<forms::TPanel>("Panel" + std::to_string(n), this, kStepLeft, kStepTop, kStepWidth,
                                         kStepHeight);
        panel->setBevelOuter(forms::TBevelCut::bvNone);
        // The first step, "Quantity Details:", is the one shown.
        panel->setVisible(n == 16);
        this->*kStepPanels[static_cast<size_t>(n - 1)] = panel;
    }

    Image1 = put<forms::TImage>("Image1", this, 8, 592, 24, 24);
    Label136 = label("Label136", this, "* Mandatory Fields", 40, 598);
    Label136->setFontColor(forms::clRed);
    Button2 = button("Button2", this, "< Previous", 392, 592, 80);
    Button2->setEnabled(false);
    Button1 = button("Button1", this, "Next >", 476, 592, 80);
    Button17 = button("Button17", this, "Cancel", 560, 592, 80);
    Button17->setModalResult(forms::mrCancel);
    Button17->setCancel(true);
}

void TForm48::buildTrails() {
    using Trail = forms::TLabel* TForm48::*;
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
    const Part parts[] = {
        {&Step::a, 'a', 8, 8, 200, forms::clNavy},
        {&Step::b, 'b', 212, 8, 100, forms::clRed},
        {&Step::c, 'c', 316, 8, 309, forms::clNavy},
        {&Step::d, 'd', 8, 24, 617, forms::clNavy},
    };
    for (const Step& s : steps) {
        for (const Part& p : parts) {
            forms::TLabel* l = label(std::string("bc1_") + p.letter + s.suffix, this->*s.panel, "", p.left, p.top,
                                     p.width);
            l->setFont({"Tahoma", 8, forms::fsBold, p.colour});
            this->*(s.*p.label) = l;
        }
    }
}
