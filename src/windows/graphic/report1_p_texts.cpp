// Editing the preview's page: texts. A text is inserted through the preview's "Text Properties",
// merged with the open job at once and then dragged onto the page; a text is pressed to select and
// drag it, and edited or deleted from its menu.
#include "windows/graphic/report1_p.h"

#include "forms/canvas.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/handler.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/graphic_merge.h"
#include "paperwork/graphic/publish_layout.h"
#include "windows/graphic/report6p.h"
#include "paperwork/graphic/text_hint.h"
#include "rtl/numbers.h"
#include "windows/settings/form4.h"

#include <algorithm>

namespace {

// The settings' default report font size counts for a new text of the page only from 30 points.
int newTextSize() {
    int size = 10;
    rtl::TryStrToInt(Form4->Edit6->Text(), size);
    return size >= 30 ? size : 10;
}

const char* anchorWord(const std::string& alignment) {
    if (alignment == "Center") return "centre";
    if (alignment == "Right") return "right";
    return "left";
}

forms::TAlignment alignmentOfWord(const std::string& alignment) {
    if (alignment == "Center") return forms::TAlignment::taCenter;
    if (alignment == "Right") return forms::TAlignment::taRightJustify;
    return forms::TAlignment::taLeftJustify;
}

}  // namespace

void Treport1_p::wireTexts() {
    EditTextVariable1 = PopupMenu1->Items()->Items(0);
    DeleteTextVariable1 = PopupMenu1->Items()->Items(2);
    Button14->OnMouseDown = forms::handler(this, &Treport1_p::Button14MouseDown);
    EditTextVariable1->OnClick = forms::handler(this, &Treport1_p::EditLabel1Click);
    DeleteTextVariable1->OnClick = forms::handler(this, &Treport1_p::DeleteLabel1Click);
}

void Treport1_p::hookText(forms::TRichEdit& text) {
    text.OnMouseDown = forms::handler(this, &Treport1_p::frame31RichEdit1MouseDown);
    text.OnMouseMove = forms::handler(this, &Treport1_p::frame31RichEdit1MouseMove);
    text.setPopupMenu(PopupMenu1);
}

forms::TAlignment Treport1_p::textAlignment(forms::TRichEdit& text) {
    text.select(0, 0);
    return text.Paragraph().Alignment();
}

// The text is made (or a parked one taken) only once the dialog is answered OK, and is then
// dragged at once, so the user drops it where it belongs.
void Treport1_p::Button14MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    CurrentElement = nullptr;
    if (ComboBox1->Text() == "Please Select...") {
        forms::MessageDlg("Please select a variable type first from the selection at the top of this dialog box",
                          forms::TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    Treport6p& d = *report6p;
    d.prepareInsert(Form4->ComboBox29->Text(), newTextSize());
    const auto parked =
        std::find_if(PreviewTexts.begin(), PreviewTexts.end(), [](const auto& t) { return paperwork::isFreeSlot(*t); });
    CurrentElement = parked == PreviewTexts.end() ? nullptr : parked->get();
    d.ColorDialog1->Color = CurrentElement ? CurrentElement->Font().Color : forms::clBlack;
    if (d.ShowModal() != forms::mrOk) return;
    d.OKroutine();
    PreviewUnchanged = false;
    if (CurrentElement) CurrentElement->BeginDrag(true);
}

// The position fields show the text's anchor and top from the page's origin, whatever the scroll.
void Treport1_p::EditLabel1Click(forms::TObject*) {
    auto* text = dynamic_cast<forms::TRichEdit*>(CurrentElement);
    if (!text) return;
    const forms::TAlignment alignment = textAlignment(*text);
    const int anchor = Frame31->HorzScrollBar().Position() + text->Left() +
                       (alignment == forms::TAlignment::taCenter         ? text->Width() / 2
                        : alignment == forms::TAlignment::taRightJustify ? text->Width()
                                                                         : 0);
    Treport6p& d = *report6p;
    d.prepareEdit(*text, alignment, anchor, Frame31->VertScrollBar().Position() + text->Top());
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

void Treport1_p::DeleteLabel1Click(forms::TObject*) {
    if (CurrentElement) CurrentElement->setTop(paperwork::kParkedTop);
}

void Treport1_p::frame31RichEdit1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState, int,
                                           int) {
    auto* text = dynamic_cast<forms::TRichEdit*>(Sender);
    if (!text) return;
    CurrentElement = text;
    if (Button == forms::TMouseButton::mbLeft) text->BeginDrag(true);
}

void Treport1_p::frame31RichEdit1MouseMove(forms::TObject* Sender, forms::TShiftState, int, int) {
    auto* text = dynamic_cast<forms::TRichEdit*>(Sender);
    if (!text) return;
    PreviewUnchanged = false;
    text->setBorderStyle(forms::TBorderStyle::bsSingle);
    const forms::TPoint at = paperwork::textHintOutline(text->BoundsRect(), HintOutline->Width(), HintOutline->Height(),
                                                        Frame31->Width(), Frame31->Height());
    HintPanel->setFontSize(8);
    HintPanel->setColor(forms::RGB(255, 255, 170));
    HintOutline->SetBounds(at.X, at.Y, HintOutline->Width(), HintOutline->Height());
    HintPanel->SetBounds(at.X + 2, at.Y + 2, HintPanel->Width(), HintPanel->Height());
    HintPanel->setVisible(true);
}

// A text of a table would be edited through its table, without the dialog's formatting toolbar;
// the page keeps no tables, so every text offers its own edit and delete.
void Treport1_p::PopupMenu1Popup(forms::TObject*) {
    CurrentTableNumber = 0;
    for (int table = 1; table <= 5 && CurrentTableNumber == 0; ++table) {
        const std::vector<forms::TControl*>& members = TableTextMembers[table - 1];
        if (CurrentElement && std::find(members.begin(), members.end(), CurrentElement) != members.end())
            CurrentTableNumber = table;
    }
    const bool cell = CurrentTableNumber != 0;
    EditTextVariable1->setVisible(true);
    EditTable1->setVisible(cell);
    DeleteTable1->setVisible(cell);
    DeleteTextVariable1->setVisible(!cell);
    report6p->StandardToolBar->setVisible(!cell);
    // The page menu's table items, while its opening comes here too.
    MenuItem2->setVisible(false);
    MenuItem4->setVisible(false);
}

// Nothing handles a change of a page text's lines: it keeps this size until the dialog sets
// another.
forms::TRichEdit* Treport1_p::drawtext(int x, int y, int r, int g, int b, const std::string& fontName,
                                       const std::string& fontSize, const std::string& alignment,
                                       const std::vector<std::string>& lines, bool bold, bool italic, bool underline,
                                       bool strikeOut, forms::TRichEdit* into) {
    PreviewUnchanged = false;
    if (!into) {
        auto made = std::make_unique<forms::TRichEdit>(nullptr, "Richedit" + std::to_string(PreviewTexts.size()));
        made->setParkable(true);
        made->setTop(paperwork::kParkedTop);
        made->setParent(Frame31);
        paperwork::styleTextElement(*made);
        PreviewTexts.push_back(std::move(made));
        into = PreviewTexts.back().get();
    }
    forms::TRichEdit& text = *into;
    int size = 10;
    rtl::TryStrToInt(fontSize, size);
    const forms::TFontStyles style = (bold ? forms::fsBold : 0) | (italic ? forms::fsItalic : 0) |
                                     (underline ? forms::fsUnderline : 0) | (strikeOut ? forms::fsStrikeOut : 0);
    text.setFont({fontName, size, style, RGBToColor(r, g, b)});
    text.Lines().Assign(lines);
    paperwork::replace1(text, ComboBox1->Text());

    const int width = paperwork::publishedTextWidth(paperwork::widestLine(text.Font(), text.Lines().items()));
    const int height = paperwork::publishedTextHeight(size, text.Lines().Count());
    text.SelectAll();
    text.Paragraph().setAlignment(alignmentOfWord(alignment));
    text.select(0, 0);
    text.SetBounds(paperwork::publishedTextLeft(x, width, anchorWord(alignment), Shapeend->Left()),
                   y + Shapeend->Top() - paperwork::kOriginTop, width, height);
    hookText(text);
    return &text;
}
