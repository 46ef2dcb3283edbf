/*
 * Shows a modal window of table pieces and puts the chosen one into a rich-text editor of another
 * window. The table in elements() drives it: the buttons are built from its rows, and a click is
 * matched back to its row by the button's name. The row's file is then loaded into a hidden
 * editor, and its leading characters go through the clipboard to the editor named by the hidden
 * Label1's caption. openForTarget() sets that caption before showing the window; without it the
 * caption of the previous opening would still decide where the piece goes.
 */
#include "windows/text/form30.h"

#include "forms/dialogs.h"
#include "forms/glyph_bit_btn.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/rich_edit.h"
#include "windows/text/form14.h"
#include "windows/text/form3b.h"
#include "startup/file_helpers.h"
#include "startup/run_state.h"

TForm30* Form30 = nullptr;

namespace {

// Both the size of a picture button and the step between buttons, so neighbours touch and their
// drawn lines read as one table.
constexpr int kCell = 70;
constexpr int kGridLeft = 12;
constexpr int kGridTop = 12;

// Draws an element's picture: the lines of the table meeting in the middle of the cell, the arms
// named by the element's file.
void drawElement(forms::TBitmap& glyph, const std::string& file) {
    constexpr int kSize = 48;
    constexpr int kMid = kSize / 2;
    glyph.SetSize(kSize, kSize);
    forms::TCanvas& c = glyph.Canvas();
    c.Brush.Color = forms::clBtnFace;
    c.Brush.Style = forms::TBrushStyle::bsSolid;
    c.FillRect({0, 0, kSize, kSize});
    c.Pen.Color = forms::clBlack;
    c.Pen.Width = 3;
    const bool horizontal = file == "horiz.rtf";
    const bool vertical = file == "vertical.rtf";
    // The four flags say which edges of the cell the lines reach. For example, "topleft.rtf" sets
    // right and down alone, which draws a corner, while "crossborder.rtf" sets all four. A file
    // name missing from these lists leaves a blank picture.
    const bool left = horizontal || file == "topjoin.rtf" || file == "topright.rtf" || file == "crossborder.rtf" ||
                      file == "rightjoin.rtf" || file == "bottomjoin.rtf" || file == "bottomright.rtf";
    const bool right = horizontal || file == "topleft.rtf" || file == "topjoin.rtf" || file == "leftjoin.rtf" ||
                       file == "crossborder.rtf" || file == "bottomleft.rtf" || file == "bottomjoin.rtf";
    const bool up = vertical || file == "leftjoin.rtf" || file == "crossborder.rtf" || file == "rightjoin.rtf" ||
                    file == "bottomleft.rtf" || file == "bottomjoin.rtf" || file == "bottomright.rtf";
    const bool down = vertical || file == "topleft.rtf" || file == "topjoin.rtf" || file == "topright.rtf" ||
                      file == "leftjoin.rtf" || file == "crossborder.rtf" || file == "rightjoin.rtf";
    // Each arm starts again from the middle (24, 24), so arms can be drawn in any combination and
    // still meet.
    const auto arm = [&](bool on, int x, int y) {
        if (!on) return;
        c.MoveTo(kMid, kMid);
        c.LineTo(x, y);
    };
    arm(left, 0, kMid);
    arm(right, kSize, kMid);
    arm(up, kMid, 0);
    arm(down, kMid, kSize);
}

}  // namespace

// The order of the rows matters: buildGrid() and buildButtons() hand their buttons to the members
// by position, so a row moved or added here needs the same change in their slot lists. A row
// number of 0 marks a text button, which has no cell. The button names must stay unique, since
// ElementClick() takes the first match.
const std::array<TForm30::Element, 20>& TForm30::elements() {
    static const std::array<Element, 20> table = {{
        {"BitBtn1", 1, 1, "topleft.rtf", 1},      {"BitBtn2", 1, 2, "horiz.rtf", 1},
        {"BitBtn3", 1, 3, "topjoin.rtf", 1},      {"BitBtn4", 1, 4, "topright.rtf", 1},
        {"BitBtn5", 2, 1, "vertical.rtf", 1},     {"BitBtn7", 2, 3, "vertical.rtf", 1},
        {"BitBtn8", 2, 4, "vertical.rtf", 1},     {"BitBtn9", 3, 1, "leftjoin.rtf", 1},
        {"BitBtn10", 3, 2, "horiz.rtf", 1},       {"BitBtn11", 3, 3, "crossborder.rtf", 1},
        {"BitBtn12", 3, 4, "rightjoin.rtf", 1},   {"BitBtn13", 4, 1, "bottomleft.rtf", 1},
        {"BitBtn14", 4, 2, "horiz.rtf", 1},       {"BitBtn15", 4, 3, "bottomjoin.rtf", 1},
        {"BitBtn16", 4, 4, "bottomright.rtf", 1}, {"Button1", 0, 0, "2horiz.rtf", 2},
        {"Button2", 0, 0, "5horiz.rtf", 5},       {"Button3", 0, 0, "10horiz.rtf", 10},
        {"Button4", 0, 0, "15horiz.rtf", 15},     {"Button5", 0, 0, "20horiz.rtf", 20},
    }};
    return table;
}

TForm30::TForm30(forms::TComponent* owner) : forms::TForm(owner, "TForm30", "Form30") {
    setCaption("Table Element");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, 500, 304);
    buildGrid();
    buildButtons();
    // Wiring comes last because it goes through the button pointers, which are null until both
    // build steps have run.
    wire();
}

void TForm30::buildGrid() {
    const forms::layout::Builder ui(*this);
    forms::TGlyphBitBtn** const slots[] = {&BitBtn1,  &BitBtn2,  &BitBtn3,  &BitBtn4,  &BitBtn5,
                                           &BitBtn7,  &BitBtn8,  &BitBtn9,  &BitBtn10, &BitBtn11,
                                           &BitBtn12, &BitBtn13, &BitBtn14, &BitBtn15, &BitBtn16};
    int k = 0;
    for (const Element& e : elements()) {
        // k counts grid rows alone, so it stays in step with the slot list when text buttons are
        // skipped. BitBtn7, at row 2 and column 3, lands at left 12 + 2 * 70 = 152 and top 12 + 70
        // = 82, leaving the cell before it empty.
        if (e.row == 0) continue;
        auto* b = ui.place<forms::TGlyphBitBtn>(this, e.button, kGridLeft + (e.column - 1) * kCell,
                                                kGridTop + (e.row - 1) * kCell, kCell, kCell);
        drawElement(b->Glyph(), e.file);
        // The picture was drawn straight into the button's own bitmap, so the button is told of it
        // afterwards.
        b->glyphChanged();
        b->setTabOrder(k);
        *slots[k++] = b;
    }
}

void TForm30::buildButtons() {
    const forms::layout::Builder ui(*this);
    // Right of the four grid columns with a gap of 16: 12 + 280 + 16 = 308. With the width of 170
    // the column ends at 478, inside the form's 500.
    constexpr int kLeft = kGridLeft + 4 * kCell + 16;
    constexpr int kWidth = 170;
    forms::TButton** const slots[] = {&Button1, &Button2, &Button3, &Button4, &Button5};
    int top = kGridTop;
    int k = 0;
    for (const Element& e : elements()) {
        if (e.row != 0) continue;
        *slots[k] =
            ui.button(this, e.button, std::to_string(e.characters) + " Horizontal Characters", kLeft, top, kWidth);
        (*slots[k])->setTabOrder(15 + k);
        // The fifteen picture buttons hold tab orders 0 to 14, so these five take 15 to 19 and
        // Cancel follows with 20.
        ++k;
        top += 30;
    }
    Button6 = ui.button(this, "Button6", "Cancel", kLeft, top + 8, kWidth);
    Button6->setCancel(true);
    Button6->setModalResult(forms::mrCancel);
    Button6->setTabOrder(20);

    const char* const note[] = {"Please note that all text ", "on the lines where there ", "are table elements should ",
                                "be a proportional font e.g. ", "Courier New"};
    forms::TLabel** const lines[] = {&Label2, &Label3, &Label4, &Label5, &Label6};
    // After five buttons top is 12 + 5 * 30 = 162. Cancel sits at 170 and the note starts at 210,
    // clear of it.
    top += 48;
    for (int i = 0; i < 5; ++i) {
        *lines[i] = ui.label(this, "Label" + std::to_string(i + 2), note[i], kLeft, top, kWidth);
        top += 16;
    }

    // The caption is data rather than text for the user: targetEditor() compares it word for word.
    // Its starting value already names a valid target.
    Label1 = ui.label(this, "Label1", "preview", kLeft, kGridTop + 4 * kCell - 16, 60);
    Label1->setVisible(false);
    RichEdit1 = ui.place<forms::TRichEdit>(this, "RichEdit1", kGridLeft, kGridTop, 100, 20);
    RichEdit1->setVisible(false);
}

void TForm30::wire() {
    // The casts give the list a single element type, which the loop needs to deduce it; picture
    // and text buttons then share one handler.
    for (forms::TButton* b : {static_cast<forms::TButton*>(BitBtn1),
                              static_cast<forms::TButton*>(BitBtn2),
                              static_cast<forms::TButton*>(BitBtn3),
                              static_cast<forms::TButton*>(BitBtn4),
                              static_cast<forms::TButton*>(BitBtn5),
                              static_cast<forms::TButton*>(BitBtn7),
                              static_cast<forms::TButton*>(BitBtn8),
                              static_cast<forms::TButton*>(BitBtn9),
                              static_cast<forms::TButton*>(BitBtn10),
                              static_cast<forms::TButton*>(BitBtn11),
                              static_cast<forms::TButton*>(BitBtn12),
                              static_cast<forms::TButton*>(BitBtn13),
                              static_cast<forms::TButton*>(BitBtn14),
                              static_cast<forms::TButton*>(BitBtn15),
                              static_cast<forms::TButton*>(BitBtn16),
                              Button1,
                              Button2,
                              Button3,
                              Button4,
                              Button5})
        b->OnClick = forms::handler(this, &TForm30::ElementClick);
}

void TForm30::ElementClick(forms::TObject* Sender) {
    const auto* button = dynamic_cast<const forms::TComponent*>(Sender);
    if (!button) return;
    // A sender whose name is not in the table falls through and nothing happens.
    for (const Element& e : elements())
        if (button->Name() == e.button) return insertElement(e);
}

forms::TRichEdit* TForm30::targetEditor() const {
    // The target is read at the moment of the click. These words must match the ones
    // TForm3b::TableElementClick() passes, or the paste is skipped.
    const std::string& target = Label1->Caption();
    if (target == "header") return Form3b->Editor;
    if (target == "indiv") return Form3b->Editor1;
    if (target == "footer") return Form3b->Editor2;
    if (target == "preview") return Form14->RichEdit1;
    return nullptr;
}

void TForm30::insertElement(const Element& element) {
    const std::string path = startup::run().ConfigFolder + "/" + element.file;
    // Checked before the holder or the clipboard is touched, so a missing file costs the user
    // nothing and another element can still be chosen.
    if (!startup::fileexists2(path)) {
        forms::MessageDlg("The table element file \"" + path + "\" cannot be found.", forms::TMsgDlgType::mtError,
                          forms::mbOK);
        return;
    }
    RichEdit1->LoadFromFile(path);
    // Limits the copy to the row's count, so whatever follows in the file stays behind:
    // "5horiz.rtf" gives its first 5 characters. Whatever the user had on the clipboard is
    // replaced by the copy.
    RichEdit1->select(0, element.characters);
    RichEdit1->CopyToClipboard();
    if (forms::TRichEdit* target = targetEditor()) target->PasteFromClipboard();
    setModalResult(forms::mrOk);
}

void TForm30::openForTarget(const std::string& target) {
    Label1->setCaption(target);
    // The modal result can be dropped because the click handler has already pasted the element by
    // the time this returns.
    ShowModal();
}
