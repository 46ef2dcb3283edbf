/*
 * Builds the preview window in which a report page or a chart is edited, and handles its showing,
 * closing, title and page-break markers. The constructor makes the toolbar, the scrolling page,
 * the bottom bar and the menus, then connects the events, in that order because later steps use
 * controls made by earlier ones. The window is reused, so FormShow resets what the last document
 * left and FormCloseQuery parks its elements. The caption does more than name the document: it
 * decides whether the window behaves as a chart, with fewer buttons and no question on closing.
 */
#include "windows/graphic/report1_p.h"

#include "forms/canvas.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_template.h"
#include "paperwork/graphic/publish_layout.h"
#include "paperwork/graphic/toolbar_glyphs.h"
#include "windows/text/form3b.h"
#include "startup/run_state.h"

#include <algorithm>

Treport1_p* report1_p = nullptr;

namespace {

// Also the Top of Frame31, so the page starts right below the toolbar.
constexpr int kToolbarHeight = 33;
constexpr int kMarkerHeight = 17;

// The picture of a page-break marker: a dashed line across the page.
void drawDashes(forms::TImage& marker) {
    forms::TCanvas& c = marker.Canvas();
    c.Brush.Color = forms::clWhite;
    c.FillRect({0, 0, paperwork::kScreenPageWidth, kMarkerHeight});
    c.Brush.Color = forms::clGray;
    // Dashes are 6 pixels wide and start 12 apart, at 0, 12, 24 and so on. They fill row 8 alone,
    // the middle of the marker's 17 rows.
    for (int x = 0; x < paperwork::kScreenPageWidth; x += 12) c.FillRect({x, 8, x + 6, 9});
}

}  // namespace

// The order of the build calls matters: buildCanvas puts Edit1 and ComboBox1 on the Panel1 made by
// buildToolbar, buildMenus attaches a menu to Frame31, and wire needs the controls to exist.
Treport1_p::Treport1_p(forms::TComponent* owner) : forms::TForm(owner, "Treport1_p", "report1_p") {
    setCaption("Report Editor");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setBorderIcons(0);
    setFormStyle(forms::TFormStyle::fsStayOnTop);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 865, 700);

    const forms::layout::Builder ui(*this);
    Label10 = ui.label(this, "Label10", "To add an item: drag and drop the item from the toolbar.", 8, 4);
    Label10->setFontStyle(forms::fsBold);
    PageControl1 = ui.place<forms::TPageControl>(this, "PageControl1", 4, 22, 849, 588);
    forms::layout::addPages(*this, PageControl1, {{TabSheet1, "TabSheet1", "Preview"}});
    buildToolbar();
    buildCanvas();
    buildBottom();
    buildMenus();
    wire();
}

void Treport1_p::buildToolbar() {
    const forms::layout::Builder ui(*this);
    Panel1 = ui.place<forms::TPanel>(TabSheet1, "Panel1", 0, 0, 841, kToolbarHeight);
    Panel1->setCaption("");
    const auto bitBtn = [&](int number, const std::string& hint) {
        auto* b = ui.place<forms::TGlyphBitBtn>(Panel1, "BitBtn" + std::to_string(number), 0, 4, 24, 24);
        b->setHint(hint);
        b->setShowHint(true);
        return b;
    };
    BitBtn11 = bitBtn(11, "Open Saved Paperwork");
    BitBtn12 = bitBtn(12, "Save");
    BitBtn13 = bitBtn(13, "Print");
    BitBtn14 = bitBtn(14, "Page Margins");
    int fileKind = 0;
    // The glyph kind counts up with the list, so reordering the buttons here would swap their
    // pictures.
    for (forms::TGlyphBitBtn* b : {BitBtn11, BitBtn12, BitBtn13, BitBtn14}) {
        paperwork::drawFileGlyph(b->Glyph(), fileKind++);
        b->glyphChanged();
    }
    Button14 = ui.button(Panel1, "Button14", "Insert Text/Variable...", 0, 4, 115);
    Button17 = ui.button(Panel1, "Button17", "Insert Image...", 0, 4, 90);
    // The same arithmetic as in Treport1::BitBtn1MouseDown: k = 7 makes BitBtn8 with thickness 3
    // from the second group of five. The lines must be pushed before the shapes, as ToolButtons is
    // used by index.
    for (int k = 0; k < 10; ++k) {
        forms::TGlyphBitBtn* b = bitBtn(k + 1, "");
        paperwork::drawLineGlyph(b->Glyph(), k < 5, k % 5 + 1);
        b->glyphChanged();
        ToolButtons.push_back(b);
    }
    for (int k = 0; k < 4; ++k) {
        forms::TGlyphBitBtn* b = bitBtn(39 + k, "");
        paperwork::drawShapeGlyph(b->Glyph(), k);
        b->glyphChanged();
        ToolButtons.push_back(b);
    }
    Button4 = ui.button(Panel1, "Button4", "Insert Table...", 746, 4, 90);
    Button4->setVisible(false);
    // The buttons were made with Left 0 and would lie on top of one another without this.
    placeTools(false);
}

// A chart hides open and save, and the buttons after them close the gap: print goes from 52 to 4,
// the first tool from 316 to 264. Tools stand 24 pixels apart, so the last, at index 13, is at 628
// for a document and 576 for a chart.
void Treport1_p::placeTools(bool chart) {
    BitBtn11->setVisible(!chart);
    BitBtn12->setVisible(!chart);
    BitBtn11->setLeft(4);
    BitBtn12->setLeft(28);
    BitBtn13->setLeft(chart ? 4 : 52);
    BitBtn14->setLeft(chart ? 28 : 76);
    Button14->setLeft(chart ? 56 : 104);
    Button17->setLeft(chart ? 171 : 223);
    for (std::size_t k = 0; k < ToolButtons.size(); ++k)
        ToolButtons[k]->setLeft((chart ? 264 : 316) + 24 * static_cast<int>(k));
}

void Treport1_p::buildCanvas() {
    const forms::layout::Builder ui(*this);
    Frame31 = ui.place<forms::TScrollBox>(TabSheet1, "Frame31", 0, kToolbarHeight, 841, 527);
    Frame31->setColor(forms::clWhite);
    Frame31->HorzScrollBar().setRange(1008);
    Frame31->VertScrollBar().setRange(8 * paperwork::kScreenPageStep);

    // White on the white page, so it cannot be seen, yet it must exist as the origin that stored
    // positions are measured from.
    Shapeend = ui.place<forms::TShape>(Frame31, "Shapeend", kPageEndLeft, kPageEndTop, 345, 8);
    Shapeend->setPen({.Color = forms::clWhite});
    Shapeend->setBrush({forms::clWhite, forms::TBrushStyle::bsSolid});
    // Pointers to the fields let the loop fill dashed0 to dashed6. The markers start at Left 3000,
    // beyond the scroll range of 1008, until pagebreaks brings them in.
    forms::TImage** const markers[] = {&dashed0, &dashed1, &dashed2, &dashed3, &dashed4, &dashed5, &dashed6};
    for (int i = 0; i < 7; ++i) {
        auto* m = ui.place<forms::TImage>(Frame31, "dashed" + std::to_string(i), 3000, 0, paperwork::kScreenPageWidth,
                                          kMarkerHeight);
        drawDashes(*m);
        *markers[i] = m;
    }
    shapefinal = ui.place<forms::TShape>(Frame31, "shapefinal", 0, 8 * paperwork::kScreenPageStep, 8, 8);
    shapefinal->setPen({.Color = forms::clWhite});

    HintOutline = ui.place<forms::TPanel>(Frame31, "HintOutline", 3000, 0, 342, 36);
    HintOutline->setCaption("");
    HintOutline->setVisible(false);
    HintPanel = ui.place<forms::TPanel>(Frame31, "HintPanel", 3000, 0, 340, 34);
    HintPanel->setCaption("");
    HintPanel->setVisible(false);
    ui.label(HintPanel, "HintLine1", "  To move, drag the object across the screen", 2, 2);
    ui.label(HintPanel, "HintLine2", "  To edit or delete, use the right button of the mouse", 2, 17);

    // The document's identity, never shown.
    Edit1 = ui.edit(Panel1, "Edit1", 760, 6, 40);
    Edit1->setVisible(false);
    ComboBox1 = ui.combo(Panel1, "ComboBox1", 800, 6, 40);
    ComboBox1->Items().Assign(std::vector<std::string>{"Use Quote Variables", "Use Job Variables"});
    ComboBox1->setText("Please Select...");
    ComboBox1->setVisible(false);
}

void Treport1_p::buildBottom() {
    const forms::layout::Builder ui(*this);
    Panel4 = ui.place<forms::TPanel>(this, "Panel4", 0, 614, 857, 30);
    Panel4->setCaption("");
    Panel4->setBevelOuter(forms::TBevelCut::bvNone);
    Button21 = ui.button(Panel4, "Button21", "Close", 774, 2, 75);
    StatusBar1 = ui.place<forms::TStatusBar>(this, "StatusBar1", 0, 646, 857, 19);
    StatusBar1->setAlign(forms::TAlign::alBottom);
    for (const char* text : {"Left (No. of Screen Pixels):", "Top (No. of Screen Pixels):"}) {
        forms::TStatusPanel* panel = StatusBar1->Panels().Add();
        panel->setWidth(200);
        panel->setText(text);
    }
}

// The commands of the menus are the editing tools' business; here they exist with their captions.
void Treport1_p::buildMenus() {
    // The pairs hold the name first and the caption second, while AddNew takes them the other way
    // round.
    const auto menu = [this](const char* name, std::initializer_list<std::pair<const char*, const char*>> items) {
        auto* m = create<forms::TPopupMenu>(name);
        for (const auto& [itemName, caption] : items) m->Items()->AddNew(caption, itemName);
        return m;
    };
    PopupMenu1 = menu("PopupMenu1", {{"EditTextVariable1", "Edit Text/Variable..."},
                                     {"EditTable1", "Edit Table..."},
                                     {"DeleteTextVariable1", "Delete Text/Variable"},
                                     {"DeleteTable1", "Delete Table..."}});
    PopupMenu2 = menu("PopupMenu2", {{"MenuItem1", "Edit Line..."},
                                     {"MenuItem2", "Edit Table..."},
                                     {"MenuItem3", "Delete Line..."},
                                     {"MenuItem4", "Delete Table..."},
                                     {"EditRectangle1", "Edit Rectangle..."},
                                     {"DeleteRectangle1", "Delete Rectangle"},
                                     {"EditRoundedRectangle1", "Edit Rounded Rectangle..."},
                                     {"DeleteRoundedRectangle1", "Delete Rounded Rectangle"},
                                     {"EditCircle1", "Edit Circle..."},
                                     {"DeleteCircle1", "Delete Circle"},
                                     {"EditEllipse1", "Edit Ellipse..."},
                                     {"DeleteEllipse1", "Delete Ellipse"},
                                     {"NothingSelected1", "Nothing Selected, or Cannot be Edited"}});
    PopupMenu3 = menu("PopupMenu3", {{"EditImage1", "Edit Image..."}, {"DeleteImage1", "Delete Image"}});
    PopupMenu5 = menu("PopupMenu5", {{"EditRectangle2", "Edit Rectangle..."},
                                     {"DeleteRectangle2", "Delete Rectangle"},
                                     {"EditRoundedRectangle2", "Edit Rounded Rectangle..."},
                                     {"DeleteRoundedRectangle2", "Delete Rounded Rectangle"},
                                     {"EditCircle2", "Edit Circle..."},
                                     {"DeleteCircle2", "Delete Circle"},
                                     {"EditEllipse2", "Edit Ellipse..."},
                                     {"DeleteEllipse2", "Delete Ellipse"}});
    // These items are fetched by position, so inserting or moving entries in the lists above means
    // changing the indexes here.
    EditTable1 = PopupMenu1->Items()->Items(1);
    DeleteTable1 = PopupMenu1->Items()->Items(3);
    MenuItem2 = PopupMenu2->Items()->Items(1);
    MenuItem4 = PopupMenu2->Items()->Items(3);
    Frame31->setPopupMenu(PopupMenu2);
}

// Runs after the building, so the text given to ComboBox1 in buildCanvas does not reach
// ComboBox1Change, which uses Form3b.
void Treport1_p::wire() {
    OnShow = forms::handler(this, &Treport1_p::FormShow);
    OnCloseQuery = forms::handler(this, &Treport1_p::FormCloseQuery);
    Button21->OnClick = forms::handler(this, &Treport1_p::Button21Click);
    Edit1->OnChange = forms::handler(this, &Treport1_p::Edit1Change);
    ComboBox1->OnChange = forms::handler(this, &Treport1_p::ComboBox1Change);
    PopupMenu1->OnPopup = forms::handler(this, &Treport1_p::PopupMenu1Popup);
    wireLines();
    wireTexts();
    wireGraphics();
    wirePrinting();
    wireSaved();
}

// Lines whose name starts with "ShapeX" get no handlers here. Shapes and captions are paired by
// index, and the loop stops at the shorter list, so a shape without a caption is not hooked.
void Treport1_p::hookElements() {
    for (const auto& line : PreviewLines)
        if (!line->Name().starts_with("ShapeX")) hookLine(*line);
    for (const auto& text : PreviewTexts) hookText(*text);
    for (const auto& image : PreviewImages) hookImage(*image);
    for (std::size_t k = 0; k < PreviewShapes.size() && k < PreviewCaptions.size(); ++k)
        hookShape(*PreviewShapes[k], *PreviewCaptions[k]);
}

std::vector<forms::TControl*> Treport1_p::pageBreakMarkers() const {
    return {dashed0, dashed1, dashed2, dashed3, dashed4, dashed5, dashed6};
}

// Clears what an earlier showing may have left: the button's result set by OKroutine, the scroll
// position and the width. The caption must be set before the window is shown, as it selects the
// toolbar layout.
void Treport1_p::FormShow(forms::TObject*) {
    Button21->setModalResult(forms::mrNone);
    PreviewUnchanged = true;
    Frame31->VertScrollBar().setPosition(0);
    Frame31->HorzScrollBar().setPosition(0);
    HintPanel->setFontSize(8);
    HintPanel->setColor(forms::RGB(255, 255, 170));
    setWidth(865);
    placeTools(paperwork::isChartCaption(Caption()));
}

// A chart is never kept: it closes without a question whatever was done to it.
void Treport1_p::Button21Click(forms::TObject*) {
    if (paperwork::isChartCaption(Caption())) PreviewUnchanged = true;
    // Yes closes and drops the edits. No calls saveDocument and closes only if that returns true.
    // An unchanged page skips the question.
    if (!PreviewUnchanged) {
        const std::string question =
            startup::run().CurrentReportSlot != 0
                ? "Do you want to exit without saving? This is only necessary if you have edited the contents of this "
                  "dialog box and you want to keep a copy or your costs are not locked and you want to keep a copy "
                  "of this report."
                : "Do you want to exit without saving?";
        // A save that did not happen (cancelled, or its name refused) keeps the page open rather
        // than dropping the edits.
        if (forms::MessageDlg(question, forms::TMsgDlgType::mtConfirmation, forms::mbYesNo) == forms::mrNo &&
            !saveDocument())
            return;
    }
    setModalResult(forms::mrOk);
}

// CanClose is left as it came, so closing is not refused here. The result becomes OK however the
// closing began, and the elements are parked so the next document does not open on top of them.
void Treport1_p::FormCloseQuery(forms::TObject*, bool&) {
    Button1routine(1);
    parkElements();
}

// Passes the title on to this window's caption and to Form3b, which must exist by then. Since
// isChartCaption reads the caption, a new title can also change whether Button21Click asks.
void Treport1_p::Edit1Change(forms::TObject*) {
    setCaption(Edit1->Text());
    Form3b->setCaption(Edit1->Text());
    Form3b->Edit1->setText(Edit1->Text());
}

void Treport1_p::ComboBox1Change(forms::TObject*) { Form3b->ComboBox1->setText(ComboBox1->Text()); }

void Treport1_p::buttonenabled(bool on) {
    // The element type is spelled out because the list mixes two button classes.
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{BitBtn12, BitBtn13, BitBtn14, Button14, Button17})
        c->setEnabled(on);
    for (forms::TGlyphBitBtn* b : ToolButtons) b->setEnabled(on);
}

int Treport1_p::no_of_pages() const { return paperwork::pageCount(lowestBottom()); }

// The markers are first moved off the page, so those of a longer document do not linger. With the
// lowest bottom at two and a half page steps, 2 + 1 = 3 pages are counted and markers go to one,
// two and three steps down. Nine pages would still get seven markers.
void Treport1_p::pagebreaks() {
    const std::vector<forms::TControl*> markers = pageBreakMarkers();
    for (forms::TControl* m : markers) m->setLeft(3000);
    const int pages = std::min(no_of_pages(), static_cast<int>(markers.size()));
    for (int k = 1; k <= pages; ++k)
        markers[static_cast<std::size_t>(k - 1)]->SetBounds(0, k * paperwork::kScreenPageStep,
                                                            paperwork::kScreenPageWidth, kMarkerHeight);
}

// Sets the result on the button, which FormShow clears again, whereas Button1routine sets it on
// the window itself.
void Treport1_p::OKroutine() { Button21->setModalResult(forms::mrOk); }

void Treport1_p::Button1routine(int flag) { setModalResult(flag == 1 ? forms::mrOk : forms::mrNone); }

forms::TColor Treport1_p::RGBToColor(int r, int g, int b) { return paperwork::RGBToColor(r, g, b); }

int Treport1_p::GetByte(forms::TColor colour, int shift) { return paperwork::GetByte(colour, shift); }
