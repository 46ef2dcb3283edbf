/*
 * Offers two drawn table choices and writes the one clicked straight into the controls of report7.
 * FormShow acts as a click on the first button, so report7 holds a preset before OK can be
 * pressed. Both click handlers take the section from the active tab of report1 and pass it to
 * presetSpan, so report1 and report7 must exist before this window is shown.
 */
#include "windows/graphic/report14c.h"

#include "forms/com_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report7.h"
#include "paperwork/graphic/table_geometry.h"

Treport14c* report14c = nullptr;

namespace {

constexpr int kPictureWidth = 220;
constexpr int kPictureHeight = 230;

// The active tab of the designer: 0 Header, 1 Individual Jobs, 2 Footer.
int activeSection() {
    const forms::TTabSheet* tab = report1->PageControl1->ActivePage();
    // A page other than TabSheet2 or TabSheet3, or no page at all, counts as 0, so the result is a
    // valid index for the caption tables below.
    return tab == report1->TabSheet2 ? 1 : tab == report1->TabSheet3 ? 2 : 0;
}

// The picture of a choice: the three section bands, the table drawn across all of them or in the
// first only.
void drawChoice(forms::TGlyphBitBtn& button, bool spanning) {
    forms::TBitmap& glyph = button.Glyph();
    glyph.SetSize(kPictureWidth - 20, kPictureHeight - 20);
    forms::TCanvas& c = glyph.Canvas();
    c.Brush.Color = forms::clBtnFace;
    c.FillRect({0, 0, kPictureWidth - 20, kPictureHeight - 20});
    c.Pen = {forms::clGray, 1};
    c.Brush = {forms::clWhite, forms::TBrushStyle::bsSolid};
    // The bands run from 10 to 68, 75 to 133 and 140 to 198, inside a glyph 210 high.
    for (int k = 0; k < 3; ++k) c.Rectangle(10, 10 + 65 * k, 190, 68 + 65 * k);
    c.Pen = {forms::clBlack, 1};
    for (int k = 0; k < (spanning ? 3 : 1); ++k) {
        // Each table part starts 10 below the top of its band and is 38 high: 20 to 58, 85 to 123
        // and 150 to 188.
        const int top = 20 + 65 * k;
        for (int y : {top, top + 12, top + 38}) {
            c.MoveTo(30, y);
            c.LineTo(170, y);
        }
        for (int x : {30, 90, 130, 170}) {
            c.MoveTo(x, top);
            c.LineTo(x, top + 38);
        }
    }
    // The drawing went directly into the button's own bitmap, so the button is told of it
    // afterwards.
    button.glyphChanged();
}

}  // namespace

Treport14c::Treport14c(forms::TComponent* owner) : forms::TForm(owner, "Treport14c", "report14c") {
    setCaption("Insert Table");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 537, 388);
    const forms::layout::Builder ui(*this);
    Label3 = ui.label(this, "Label3", "Please select the required table type:", 16, 12);
    Label3->setFontStyle(forms::fsBold);
    Label1 = ui.label(this, "Label1", "A table spanning the Header, Individual Jobs", 24, 40, 230);
    Label2 = ui.label(this, "Label2", "and the Footer", 24, 56, 230);
    BitBtn1 = ui.place<forms::TGlyphBitBtn>(this, "BitBtn1", 24, 76, kPictureWidth, kPictureHeight);
    Label4 = ui.label(this, "Label4", singleChoiceCaption(0), 284, 56, 230);
    BitBtn2 = ui.place<forms::TGlyphBitBtn>(this, "BitBtn2", 284, 76, kPictureWidth, kPictureHeight);
    drawChoice(*BitBtn1, true);
    drawChoice(*BitBtn2, false);
    Button1 = ui.button(this, "Button1", "OK", 350, 344);
    Button1->setModalResult(forms::mrOk);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 430, 344);
    Button2->setModalResult(forms::mrCancel);
    Button2->setCancel(true);
    wire();
}

void Treport14c::wire() {
    OnShow = forms::handler(this, &Treport14c::FormShow);
    BitBtn1->OnClick = forms::handler(this, &Treport14c::BitBtn1Click);
    BitBtn2->OnClick = forms::handler(this, &Treport14c::BitBtn2Click);
}

std::string Treport14c::singleSpan(int section) {
    static const char* const spans[] = {"Header Only", "Individual Jobs Only", "Footer Only"};
    // The index is not checked: section must be 0, 1 or 2, as activeSection returns it.
    return spans[section];
}

std::string Treport14c::singleChoiceCaption(int section) {
    static const char* const captions[] = {"A table spanning the Header only",
                                           "A table spanning the Individual Jobs only",
                                           "A table spanning the Footer only"};
    return captions[section];
}

void Treport14c::FormShow(forms::TObject*) { BitBtn1Click(BitBtn1); }

namespace {

// Fills report7 for one choice; span must be one of the two entries put into ComboBox1 here.
void presetSpan(const std::string& span, int section, bool spanning) {
    Treport7& t = *report7;
    // The list is rebuilt at each choice, because its second entry depends on the section.
    t.ComboBox1->Items().Assign(std::vector<std::string>{paperwork::kSpanningTable, Treport14c::singleSpan(section)});
    t.ComboBox1->setText(span);
    t.ComboBox3->setText("2 Pixels");
    // The spanning choice fixes ComboBox6 at "1" and disables it with its two labels; a single
    // section starts at "6" and leaves it open to change.
    t.ComboBox6->setText(spanning ? "1" : "6");
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{t.ComboBox6, t.Label16, t.Label9})
        c->setEnabled(!spanning);
    t.showSpan(spanning, section);
}

}  // namespace

void Treport14c::BitBtn1Click(forms::TObject*) { presetSpan(paperwork::kSpanningTable, activeSection(), true); }

void Treport14c::BitBtn2Click(forms::TObject*) {
    // Read once, so that the span's name and the section number passed on agree.
    const int section = activeSection();
    presetSpan(singleSpan(section), section, false);
}
