// Editing the preview's page: lines, the page's pointer, drag and menus.
#include "windows/graphic/report1_p.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/handler.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "paperwork/graphic/caption_placement.h"
#include "paperwork/graphic/hover_hint.h"
#include "windows/graphic/line_dialog.h"
#include "paperwork/graphic/page_geometry.h"
#include "windows/graphic/report4p.h"

#include <algorithm>
#include <string>

namespace {

// Lets the user draw, move, edit and delete lines on the preview's page with the mouse. A press on
// a line button makes a parked line and starts dragging it; dragging over the page carries it
// along, later moves stretch it and a click on the page ends it. LineSizingState follows this: 0
// when idle, 1 from the button press, 2 from the first plain move over the page with the line on
// it. NewLine is the line being placed, and the menu's handlers act on HoveredElement. Deleted
// lines are parked, not destroyed, and drawshape takes them up again.
constexpr int kCanvasWidth = 841;
constexpr int kCanvasHeight = 464;
constexpr int kHorizontal = 1;
constexpr int kVertical = 2;
constexpr int kLineButtons = 10;
constexpr const char* kNoLine = "No line or shape selected.";

void showError(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtError, forms::mbOK); }

// Shapes draw their border masked; lines draw it plainly.
bool isShape(const forms::TShape& shape) { return shape.Pen().Mode == forms::TPenMode::pmMask; }

// The bars and grid lines of the sales charts: lines of the page that cannot be edited.
bool isChartBar(const forms::TControl& c) { return c.Name().starts_with("ShapeX"); }

// Looks through the menu's own items only, not submenus, and compares names exactly. The result is
// null when no item matches, and the callers here use it unchecked, so the names they ask for must
// exist in the menu.
forms::TMenuItem* itemNamed(const forms::TPopupMenu& menu, const std::string& name) {
    forms::TMenuItem* items = menu.Items();
    for (int i = 0; i < items->Count(); ++i)
        if (items->Items(i)->Name() == name) return items->Items(i);
    return nullptr;
}

}  // namespace

void Treport1_p::wireLines() {
    // Only the first kLineButtons entries of ToolButtons draw lines; BitBtn1MouseDown searches the
    // same range.
    for (int k = 0; k < kLineButtons; ++k)
        ToolButtons[static_cast<std::size_t>(k)]->OnMouseDown = forms::handler(this, &Treport1_p::BitBtn1MouseDown);
    Frame31->OnMouseMove = forms::handler(this, &Treport1_p::frame31MouseMove);
    Frame31->OnClick = forms::handler(this, &Treport1_p::frame31Click);
    Frame31->OnDragOver = forms::handler(this, &Treport1_p::frame31DragOver);
    Frame31->OnDragDrop = forms::handler(this, &Treport1_p::frame31DragDrop);
    TabSheet1->OnDragOver = forms::handler(this, &Treport1_p::TabSheet1DragOver);
    // The items are looked up before their OnClick is set below, since these members are null or
    // stale until then.
    MenuItem1 = itemNamed(*PopupMenu2, "MenuItem1");
    MenuItem3 = itemNamed(*PopupMenu2, "MenuItem3");
    NothingSelected1 = itemNamed(*PopupMenu2, "NothingSelected1");
    PopupMenu2->OnPopup = forms::handler(this, &Treport1_p::PopupMenu2Popup);
    MenuItem1->OnClick = forms::handler(this, &Treport1_p::MenuItem1Click);
    MenuItem3->OnClick = forms::handler(this, &Treport1_p::MenuItem3Click);
}

// Lines have no menu of their own: a right click on one opens the page's.
void Treport1_p::hookLine(forms::TShape& line) {
    line.OnMouseMove = forms::handler(this, &Treport1_p::frame31Shape1MouseMove);
    line.OnMouseDown = forms::handler(this, &Treport1_p::frame31Shape1MouseDown);
    line.OnDragOver = forms::handler(this, &Treport1_p::frame31Shape1DragOver);
    line.OnDragDrop = forms::handler(this, &Treport1_p::frame31DragDrop);
}

// Both panels take the values as given, so callers decide whether they mean the pointer or a
// dragged element's corner.
void Treport1_p::setStatusPosition(int x, int y) {
    StatusBar1->Panels()[0]->setText("Left (No. of Screen Pixels): " + std::to_string(x));
    StatusBar1->Panels()[1]->setText("Top (No. of Screen Pixels): " + std::to_string(y));
}

// Parking by the page's coordinates: a Top of kParkedTop on a page scrolled down would be back on the
// page once it scrolls up again.
int Treport1_p::parkedTop() const { return paperwork::kParkedTop + Shapeend->Top() - kPageEndTop; }

void Treport1_p::BitBtn1MouseDown(forms::TObject* Sender, forms::TMouseButton, forms::TShiftState, int, int) {
    const auto it = std::find(ToolButtons.begin(), ToolButtons.begin() + kLineButtons, Sender);
    if (it == ToolButtons.begin() + kLineButtons || !(*it)->Enabled()) return;
    const int kind = static_cast<int>(it - ToolButtons.begin());
    const int thickness = kind % 5 + 1;
    const bool horizontal = kind < 5;
    addshape(horizontal ? 30 : thickness, horizontal ? thickness : 30);
    NewLineDirection = horizontal ? kHorizontal : kVertical;
}

// The new line starts off the page and reaches it only through the drag. frame31MouseMove relies
// on this: a NewLine that is still a free slot was never carried onto the page.
void Treport1_p::addshape(int width, int height) {
    LineSizingState = 1;
    forms::TShape* line = drawshape(0, paperwork::kParkedTop, width, height, 0, 0, 0);
    NewLine = line;
    CurrentElement = line;
    LineNormalisePending = true;
    // The drag starts after NewLine and CurrentElement are set, because the drag and move handlers
    // read them.
    line->BeginDrag(true);
}

// Takes page coordinates and shifts them by the scroll offset read from Shapeend. A parked line is
// reused before a new one is made, so repeated adding and deleting does not make PreviewLines
// grow. A reused line keeps its name, parent and handlers; only its bounds and colours are set.
// The pointer returned is owned by PreviewLines.
forms::TShape* Treport1_p::drawshape(int left, int top, int width, int height, int r, int g, int b) {
    PreviewUnchanged = false;
    const forms::TColor colour = RGBToColor(r, g, b);
    const int x = left + Shapeend->Left() - kPageEndLeft, y = top + Shapeend->Top() - kPageEndTop;
    for (const auto& entry : PreviewLines) {
        if (!paperwork::isFreeSlot(*entry)) continue;
        forms::TShape& line = *entry;
        line.SetBounds(x, y, width, height);
        // Brush and pen are copied, changed and set back, so their other properties, such as the
        // pen's mode that isShape tests, stay as they were.
        forms::TBrush brush = line.Brush();
        brush.Color = colour;
        line.setBrush(brush);
        forms::TPen pen = line.Pen();
        pen.Color = colour;
        line.setPen(pen);
        return &line;
    }
    // The name is numbered from the list's size: with four lines in the list the new one is
    // "Shape5".
    auto made = std::make_unique<forms::TShape>(nullptr, "Shape" + std::to_string(PreviewLines.size() + 1));
    made->setParkable(true);
    made->setParent(Frame31);
    made->SetBounds(x, y, width, height);
    made->setBrush({colour, forms::TBrushStyle::bsSolid});
    made->setPen({.Color = colour});
    hookLine(*made);
    PreviewLines.push_back(std::move(made));
    return PreviewLines.back().get();
}

// Runs from frame31MouseMove, on the first move over the page after a placement has ended, and
// goes over the whole list, not just the new line.
void Treport1_p::shaperedraw() {
    LineNormalisePending = false;
    for (const auto& line : PreviewLines) paperwork::normaliseLine(*line);
}

void Treport1_p::frame31MouseMove(forms::TObject*, forms::TShiftState, int X, int Y) {
    // A move that reaches the page itself is over no element, so the hover is dropped and the hint
    // parked. The menu's handlers then find nothing to act on.
    HoveredElement = nullptr;
    setStatusPosition(X, Y);
    HintPanel->setTop(paperwork::kParkedTop);
    HintOutline->setTop(paperwork::kParkedTop);
    Frame31->setCursor(forms::TCursor::crDefault);
    for (const auto& text : PreviewTexts)
        if (text->BorderStyle() != forms::TBorderStyle::bsNone) text->setBorderStyle(forms::TBorderStyle::bsNone);
    if (NewLine && paperwork::isFreeSlot(*NewLine)) {
        // The button was clicked, the line never carried onto the page.
        NewLine = nullptr;
        // The placement is reset before the message shows, so the next move does not report it
        // again. The line stays parked and is free for the next drawshape.
        LineSizingState = 0;
        showError("Please note you need to drag a line across the dialog box, not click on this button.");
        return;
    }
    LastPointerPos = {X, Y};
    // Normalising waits while a line is being placed, so the line is not altered between two
    // stretches.
    if (LineNormalisePending && !NewLine) shaperedraw();
    if (!CurrentElement || !NewLine) return;
    LastHoveredElement = nullptr;
    // Stretching is tested before state 1 becomes 2. The first move after the drop therefore only
    // changes the state, and the second is the first to stretch the line.
    if (LineSizingState == 2) {
        const bool horizontal = NewLineDirection == kHorizontal;
        paperwork::stretchPlacedLine(*NewLine, horizontal, {X, Y});
        Frame31->setCursor(horizontal ? forms::TCursor::crSizeWE : forms::TCursor::crSizeNS);
    }
    if (LineSizingState == 1) LineSizingState = 2;
    setStatusPosition(X, Y);
}

void Treport1_p::frame31Click(forms::TObject*) {
    // A click brings no coordinates, so the line ends at the position kept by the last move or
    // drag over the page. In state 1 the line keeps its size; the placement ends in either case.
    if (LineSizingState == 2 && NewLine) paperwork::endPlacedLine(*NewLine, LastPointerPos);
    LineSizingState = 0;
    NewLine = nullptr;
}

// The outline's position is worked out from its own size and the canvas size, and the panel sits 2
// pixels inside it: an outline at 40, 60 puts the panel at 42, 62. frame31MouseMove parks both
// again.
void Treport1_p::placeHint(const forms::TControl& element) {
    const forms::TPoint at = paperwork::hintOutlinePosition(element.Left(), element.Top(), HintOutline->Width(),
                                                            HintOutline->Height(), kCanvasWidth, kCanvasHeight);
    HintOutline->SetBounds(at.X, at.Y, HintOutline->Width(), HintOutline->Height());
    HintPanel->SetBounds(at.X + 2, at.Y + 2, HintPanel->Width(), HintPanel->Height());
    HintPanel->setVisible(true);
}

void Treport1_p::frame31Shape1MouseMove(forms::TObject* Sender, forms::TShiftState, int, int) {
    auto* line = dynamic_cast<forms::TShape*>(Sender);
    if (!line) return;
    HoveredElement = line;
    // While a line is being placed, passing over another one must not make that one current or
    // show its hint; only HoveredElement follows the pointer.
    if (LineSizingState != 0) return;
    LastHoveredElement = line;
    CurrentElement = line;
    placeHint(*line);
}

void Treport1_p::frame31Shape1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState, int,
                                        int) {
    auto* line = dynamic_cast<forms::TShape*>(Sender);
    if (!line) return;
    // Any button makes the line current, so that after a right click PopupMenu2Popup chooses its
    // items for this line. Only the left button drags.
    CurrentElement = line;
    if (Button == forms::TMouseButton::mbLeft) line->BeginDrag(true);
}

void Treport1_p::frame31Shape1DragOver(forms::TObject* Sender, forms::TObject*, int X, int Y, forms::TDragState,
                                       bool& Accept) {
    Accept = true;
    // NewLine is null when an existing line is dragged, and is passed on as it is.
    paperwork::reachAcrossLine(NewLine, Sender, NewLineDirection == kHorizontal, {X, Y});
}

void Treport1_p::frame31DragOver(forms::TObject*, forms::TObject* Source, int X, int Y, forms::TDragState,
                                 bool& Accept) {
    auto* element = dynamic_cast<forms::TControl*>(Source);
    // Texts, shapes and images can be dropped on the page; anything else is refused before element
    // is used, as it may be null.
    Accept = dynamic_cast<forms::TRichEdit*>(Source) || dynamic_cast<forms::TShape*>(Source) ||
             dynamic_cast<forms::TImage*>(Source);
    if (!Accept) return;
    LastPointerPos = {X, Y};
    setStatusPosition(X, Y);
    // The element moves during the drag itself, its top-left corner at the pointer, so
    // frame31DragDrop has no position left to set.
    element->SetBounds(X, Y, element->Width(), element->Height());
    auto* shape = dynamic_cast<forms::TShape*>(Source);
    // Only a masked shape has a caption to take along. It is placed from the shape's new bounds,
    // so this must follow the move above.
    if (!shape || !isShape(*shape)) return;
    forms::TLabel* caption = captionOf(*shape);
    if (!caption) return;
    const forms::TPoint at = paperwork::captionPosition(
        {shape->Left(), shape->Top(), shape->Left() + shape->Width(), shape->Top() + shape->Height()},
        shape->Pen().Width, caption->Width(), caption->Height(), caption->Alignment());
    caption->SetBounds(at.X, at.Y, caption->Width(), caption->Height());
}

void Treport1_p::frame31DragDrop(forms::TObject*, forms::TObject*, int, int) { setCursor(forms::TCursor::crDefault); }

void Treport1_p::TabSheet1DragOver(forms::TObject*, forms::TObject* Source, int, int, forms::TDragState, bool& Accept) {
    // Off the page only shapes and lines are accepted; the cursor set here on the window is put
    // back by frame31DragDrop.
    Accept = dynamic_cast<forms::TShape*>(Source) != nullptr;
    if (Accept) setCursor(forms::TCursor::crDrag);
}

// Hides every item it manages, then shows one pair or the "nothing selected" item, so nothing
// stays visible from the last popup.
void Treport1_p::PopupMenu2Popup(forms::TObject*) {
    const auto item = [this](const char* name) { return itemNamed(*PopupMenu2, name); };
    forms::TMenuItem* const shapeItems[][2] = {{item("EditRectangle1"), item("DeleteRectangle1")},
                                               {item("EditRoundedRectangle1"), item("DeleteRoundedRectangle1")},
                                               {item("EditCircle1"), item("DeleteCircle1")},
                                               {item("EditEllipse1"), item("DeleteEllipse1")}};
    const auto show = [](forms::TMenuItem* first, forms::TMenuItem* second, bool on) {
        first->setVisible(on);
        second->setVisible(on);
    };
    for (const auto& pair : shapeItems) show(pair[0], pair[1], false);
    show(MenuItem1, MenuItem3, false);
    show(MenuItem2, MenuItem4, false);
    NothingSelected1->setVisible(false);
    auto* shape = dynamic_cast<forms::TShape*>(CurrentElement);
    // A chart's bar becomes current only as a line taken over by a line button; it stays a part
    // of the chart, which cannot be edited.
    if (!shape || isChartBar(*shape)) {
        NothingSelected1->setVisible(true);
        return;
    }
    if (isShape(*shape)) {
        // The kind is the row in shapeItems. Rectangles and squares fall to the default and keep
        // row 0; a rounded square shares row 1 with the rounded rectangle.
        int kind = 0;
        switch (shape->Shape()) {
            case forms::TShapeType::stRoundRect:
            case forms::TShapeType::stRoundSquare:
                kind = 1;
                break;
            case forms::TShapeType::stCircle:
                kind = 2;
                break;
            case forms::TShapeType::stEllipse:
                kind = 3;
                break;
            default:
                break;
        }
        show(shapeItems[kind][0], shapeItems[kind][1], true);
        return;
    }
    // No line of the page belongs to a table: the search through the empty rule lists of the
    // five tables ends at the last.
    CurrentTableNumber = 5;
    show(MenuItem1, MenuItem3, true);
}

void Treport1_p::MenuItem1Click(forms::TObject*) {
    if (!HoveredElement) {
        showError(kNoLine);
        return;
    }
    CurrentElement = HoveredElement;
    // The dialog gets the stored position rather than the control's own, which shifts as the page
    // scrolls. Its values are applied only when it closes with OK.
    report4p->fillFrom(*CurrentElement, paperwork::storedPosition(*Shapeend, *CurrentElement));
    if (report4p->ShowModal() == forms::mrOk) report4p->OKroutine();
}

void Treport1_p::MenuItem3Click(forms::TObject*) {
    if (!HoveredElement) {
        showError(kNoLine);
        return;
    }
    CurrentElement = HoveredElement;
    // Deleting is parking: the object stays in its list, and once it counts as a free slot
    // drawshape can hand it out again.
    CurrentElement->setTop(parkedTop());
}
