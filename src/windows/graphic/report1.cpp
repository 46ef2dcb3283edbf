/*
 * Builds the report designer's window and the fixed set of controls its three section canvases
 * draw on. The constructor makes the top fields and tabs, then a toolbar, a canvas and its pools
 * for each section, then the bottom bar, and binds the handlers last. The sections share the same
 * build methods, in which the index s, 0 to 2, picks the names, member pointers and button
 * numbers. loadarrays later clears the canvases by moving the pool controls back to their parked
 * place, without freeing any.
 */
#include "windows/graphic/report1.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/page_geometry.h"
#include "paperwork/graphic/toolbar_glyphs.h"

Treport1* report1 = nullptr;

namespace {

// The toolbar's height is also the canvas's top: 33 + 418 ends the canvas at 451, just above the
// page break check boxes at 454.
constexpr int kToolbarHeight = 33;
constexpr int kCanvasWidth = 841;
constexpr int kCanvasHeight = 418;

}  // namespace

Treport1::Treport1(forms::TComponent* owner) : forms::TForm(owner, "Treport1", "report1") {
    setCaption("Report Editor");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    // The parts stack without overlap: the pages end at 56 + 500 = 556, the bottom panel covers
    // 558 to 583 and the status bar 583 to 602, the full height. Changing one means moving the
    // others.
    SetBounds(0, 0, 864, 602);
    // This has to come first, because it creates the tab sheets that are passed to buildSection.
    buildTop();
    buildSection(0, TabSheet1);
    buildSection(1, TabSheet2);
    buildSection(2, TabSheet3);
    buildBottom();
    // Binding walks the pools and the frame members, so it would meet null pointers if it ran
    // before the sections were built.
    wire();
}

void Treport1::buildTop() {
    const forms::layout::Builder ui(*this);
    Label1 = ui.label(this, "Label1", "Name of Report*:", 8, 12);
    Label1->setFontColor(forms::clRed);
    Edit1 = ui.edit(this, "Edit1", 112, 8, 240);
    Label2 = ui.label(this, "Label2", "Variable Type:", 372, 12);
    ComboBox1 =
        ui.combo(this, "ComboBox1", 452, 8, 180, {"Use Quote Variables", "Use Job Variables"}, "Please Select...");
    Label10 = ui.label(this, "Label10", "To add an item: drag and drop the item from the toolbar.", 8, 38);
    Label9 = ui.label(this, "Label9", "0", 700, 12);
    Label9->setVisible(false);
    PageControl1 = ui.place<forms::TPageControl>(this, "PageControl1", 4, 56, 856, 500);
    forms::layout::addPages(*this, PageControl1,
                            {{TabSheet1, "TabSheet1", "Header"},
                             {TabSheet2, "TabSheet2", "Individual Jobs"},
                             {TabSheet3, "TabSheet3", "Footer"}});
}

void Treport1::buildSection(int s, forms::TTabSheet* sheet) {
    const forms::layout::Builder ui(*this);
    const char* const bars[] = {"Panel1", "Panel2", "Panel3"};
    const char* const frames[] = {"Frame22", "Frame23", "Frame24"};
    auto* bar = ui.place<forms::TPanel>(sheet, bars[s], 0, 0, 848, kToolbarHeight);
    bar->setBevelOuter(forms::TBevelCut::bvNone);
    buildToolbar(s, bar);
    auto* frame = ui.place<forms::TScrollBox>(sheet, frames[s], 0, kToolbarHeight, kCanvasWidth, kCanvasHeight);
    frame->setColor(forms::clWhite);
    Section& section = Sections[static_cast<std::size_t>(s)];
    // buildPools reads this pointer at once, so it must be set before that call.
    section.frame = frame;
    (s == 0 ? Panel1 : s == 1 ? Panel2 : Panel3) = bar;
    (s == 0 ? Frame22 : s == 1 ? Frame23 : Frame24) = frame;
    buildPools(section);
    if (s == 0) CheckBox1 = ui.check(sheet, "CheckBox1", "Include page break at bottom", 4, 454, 200);
    if (s == 1) CheckBox2 = ui.check(sheet, "CheckBox2", "Include page break at bottom", 4, 454, 200);
}

void Treport1::buildToolbar(int s, forms::TPanel* bar) {
    const forms::layout::Builder ui(*this);
    const char* const text[] = {"Button14", "Button25", "Button30"};
    const char* const image[] = {"Button17", "Button24", "Button29"};
    const char* const table[] = {"Button4", "Button26", "Button31"};
    // These arrays hold the addresses of the members, so indexing by s stores each new button in
    // its own named member.
    forms::TButton** const textSlot[] = {&Button14, &Button25, &Button30};
    forms::TButton** const imageSlot[] = {&Button17, &Button24, &Button29};
    forms::TButton** const tableSlot[] = {&Button4, &Button26, &Button31};
    *textSlot[s] = ui.button(bar, text[s], "Insert Text/Variable...", 4, 4, 128);
    *imageSlot[s] = ui.button(bar, image[s], "Insert Image...", 136, 4, 90);
    *tableSlot[s] = ui.button(bar, table[s], "Insert Table...", 230, 4, 90);
    // Individual Jobs offers no image button: it is created, so the pointer is valid, but stays
    // hidden.
    if (s == 1) Button24->setVisible(false);
    for (int k = 0; k < 10; ++k) {
        // Numbers run on across the toolbars while the array starts at 0: s = 2 and k = 4 give
        // BitBtn25, kept at index 24.
        const int number = 10 * s + k + 1;
        auto* b = ui.place<forms::TGlyphBitBtn>(bar, "BitBtn" + std::to_string(number), 330 + 27 * k, 4, 25, 25);
        // The first five buttons pass true and the last five false, and in both halves the last
        // argument runs from 1 to 5: k = 7 gives false and 3.
        paperwork::drawLineGlyph(b->Glyph(), k < 5, k % 5 + 1);
        b->glyphChanged();
        BitBtn[static_cast<std::size_t>(number - 1)] = b;
    }
    // The shape buttons do not follow the order of the toolbars: Header starts at 39. Together
    // with line buttons 1 to 30 they fill 1 to 42 without gap or overlap, so each BitBtn entry is
    // set once all three toolbars are built.
    const int firstShape[] = {39, 31, 35};
    for (int k = 0; k < 4; ++k) {
        const int number = firstShape[s] + k;
        auto* b = ui.place<forms::TGlyphBitBtn>(bar, "BitBtn" + std::to_string(number), 606 + 27 * k, 4, 25, 25);
        paperwork::drawShapeGlyph(b->Glyph(), k);
        b->glyphChanged();
        BitBtn[static_cast<std::size_t>(number - 1)] = b;
    }
}

// Every slot is created parked; the canvas owns its pools, as a frame owns its controls.
void Treport1::buildPools(Section& section) {
    forms::TScrollBox& frame = *section.frame;
    // The control type is taken from the slot's pointer, so one helper serves all five pools, and
    // the reference parameter lets it fill the array entry itself.
    const auto make = [&frame]<class T>(T*& slot, const std::string& name, int width, int height) {
        slot = frame.create<T>(name);
        slot->setParkable(true);
        slot->setParent(&frame);
        slot->SetBounds(0, paperwork::kParkedTop, width, height);
    };
    for (int k = 0; k < paperwork::kTemplateLines; ++k) {
        forms::TShape*& line = section.Shape[static_cast<std::size_t>(k)];
        make(line, "Shape" + std::to_string(k + 1), 65, 2);
        line->setBrush({forms::clBlack, forms::TBrushStyle::bsSolid});
    }
    for (int k = 0; k < paperwork::kTemplateTexts; ++k) {
        forms::TRichEdit*& text = section.RichEdit[static_cast<std::size_t>(k)];
        make(text, "RichEdit" + std::to_string(k + 1), 100, 21);
        text->setBorderStyle(forms::TBorderStyle::bsNone);
        text->setWordWrap(false);
        text->setScrollBars(forms::TScrollStyle::ssNone);
        text->setColor(forms::clWhite);
        section.TextAlignment[static_cast<std::size_t>(k)] = "left";
    }
    for (int k = 0; k < paperwork::kTemplateImages; ++k)
        make(section.Image[static_cast<std::size_t>(k)], "Image" + std::to_string(k + 1), 200, 200);
    for (int k = 0; k < paperwork::kTemplateShapes; ++k) {
        forms::TShape*& shape = section.Shapec[static_cast<std::size_t>(k)];
        make(shape, "Shapec" + std::to_string(k + 1), 100, 50);
        shape->setBrush({forms::clBlack, forms::TBrushStyle::bsSolid});
        forms::TPen pen = shape->Pen();
        // Lines and shapes are both TShape, and this pen mode tells them apart: reachAcrossLine
        // tests it so as not to stretch a new shape. Giving a line this mode would stop it from
        // stretching there.
        pen.Mode = forms::TPenMode::pmMask;
        shape->setPen(pen);
        // A caption shares its shape's index and number, which is what pairs the two.
        make(section.Labelc[static_cast<std::size_t>(k)], "Labelc" + std::to_string(k + 1), 60, 13);
    }
    // The marker is not parked like the pool slots. White fill and outline hide it on the white
    // canvas, while it remains a control that stored positions can be measured from.
    section.Shapeend = frame.create<forms::TShape>("Shapeend");
    section.Shapeend->setParent(&frame);
    section.Shapeend->SetBounds(paperwork::kOriginLeft, paperwork::kOriginTop, 345, 8);
    section.Shapeend->setBrush({forms::clWhite, forms::TBrushStyle::bsSolid});
    section.Shapeend->setPen({forms::clWhite, 1, forms::TPenStyle::psSolid, forms::TPenMode::pmCopy});
    // This black panel shows as a border 2 pixels wide round the yellow one: 2 + 255 + 2 = 259
    // across and 2 + 29 + 2 = 33 down. Resize both together.
    section.Panel2 = frame.create<forms::TPanel>("Panel2");
    section.Panel2->setParent(&frame);
    section.Panel2->SetBounds(0, 0, 259, 33);
    section.Panel2->setColor(forms::clBlack);
    section.Panel2->setVisible(false);
    section.Panel1 = frame.create<forms::TPanel>("Panel1");
    section.Panel1->setParent(&frame);
    section.Panel1->SetBounds(2, 2, 255, 29);
    section.Panel1->setColor(forms::RGB(255, 255, 170));
    section.Panel1->setAlignment(forms::TAlignment::taLeftJustify);
    section.Panel1->setCaption(
        "  To move, drag the object across the screen\r\n"
        "  To edit or delete, use the right button of the mouse");
    section.Panel1->setVisible(false);
}

void Treport1::buildBottom() {
    const forms::layout::Builder ui(*this);
    Panel4 = ui.place<forms::TPanel>(this, "Panel4", 0, 558, 864, 25);
    Panel4->setBevelOuter(forms::TBevelCut::bvNone);
    Label88 = ui.label(Panel4, "Label88", "* Mandatory Fields", 8, 6);
    Button36 = ui.button(Panel4, "Button36", "Preview...", 612, 0, 80);
    // OK gets no modal result here, unlike Cancel, so a click does not close the window by itself
    // and the handler can run its checks first.
    Button21 = ui.button(Panel4, "Button21", "OK", 696, 0, 75);
    Button21->setDefault(true);
    Button22 = ui.button(Panel4, "Button22", "Cancel", 776, 0, 75);
    Button22->setCancel(true);
    Button22->setModalResult(forms::mrCancel);
    StatusBar1 = ui.place<forms::TStatusBar>(this, "StatusBar1", 0, 583, 864, 19);
    StatusBar1->setAlign(forms::TAlign::alBottom);
    for (const char* text : {"Left (No. of Screen Pixels):", "Top (No. of Screen Pixels):"}) {
        forms::TStatusPanel* panel = StatusBar1->Panels().Add();
        panel->setWidth(200);
        panel->setText(text);
    }
}

void Treport1::wire() {
    OnShow = forms::handler(this, &Treport1::FormShow);
    Edit1->OnChange = forms::handler(this, &Treport1::Edit1Change);
    ComboBox1->OnChange = forms::handler(this, &Treport1::ComboBox1Change);
    Button21->OnClick = forms::handler(this, &Treport1::Button21Click);
    Button36->OnClick = forms::handler(this, &Treport1::Button36Click);
    for (Section& section : Sections)
        for (forms::TRichEdit* text : section.RichEdit)
            text->OnChange = forms::handler(this, &Treport1::Frame22RichEdit1Change);
    for (forms::TScrollBox* frame : {Frame22, Frame23, Frame24}) {
        frame->OnMouseWheelUp = forms::handler(this, &Treport1::Frame22MouseWheelUp);
        frame->OnMouseWheelDown = forms::handler(this, &Treport1::Frame22MouseWheelDown);
    }
    wireLines();
    wireTexts();
    wireImages();
    wireTables();
}

void Treport1::Frame22MouseWheelUp(forms::TObject*, forms::TShiftState, int, int, bool& Handled) { Handled = true; }

void Treport1::Frame22MouseWheelDown(forms::TObject*, forms::TShiftState, int, int, bool& Handled) { Handled = true; }

void Treport1::loadarrays() {
    PageControl1->setActivePage(TabSheet1);
    LineNormalisePending = true;
    RuleMemberCursor = 1;
    TextMemberCursor = 1;
    Label9->setCaption("0");
    for (Section& section : Sections) {
        // Only Top changes here. Size, text, picture and TextAlignment stay as the last use left
        // them, so code that takes a slot must set what it needs. The origin marker and the hint
        // panels are not touched.
        for (forms::TRichEdit* c : section.RichEdit) c->setTop(paperwork::kParkedTop);
        for (forms::TShape* c : section.Shape) c->setTop(paperwork::kParkedTop);
        for (forms::TImage* c : section.Image) c->setTop(paperwork::kParkedTop);
        for (forms::TLabel* c : section.Labelc) c->setTop(paperwork::kParkedTop);
        for (forms::TShape* c : section.Shapec) c->setTop(paperwork::kParkedTop);
    }
}

namespace paperwork {


}  // namespace paperwork
