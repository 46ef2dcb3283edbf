// The designer's canvases: lines drawn with the mouse, elements dragged, hints and the canvas menu.
#include "windows/graphic/report1.h"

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
#include "windows/graphic/report4.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kCanvasWidth = 841;
constexpr int kCanvasHeight = 418;
constexpr int kHorizontal = 1;
constexpr int kVertical = 2;

void showError(const std::string& text) { forms::MessageDlg(text, forms::TMsgDlgType::mtError, forms::mbOK); }

// Shapes of the shape pool draw their border masked; lines draw it plainly.
bool isPoolShape(const forms::TShape& shape) { return shape.Pen().Mode == forms::TPenMode::pmMask; }

// Gives the control's position in the pool, or -1 when it is not there. A failed cast may be
// passed straight in: null gives -1 as long as the pool holds no null entry.
template <class Pool>
int slotIndex(const Pool& pool, const forms::TControl* c) {
    const auto it = std::find(pool.begin(), pool.end(), c);
    return it == pool.end() ? -1 : static_cast<int>(it - pool.begin());
}

}  // namespace

// Anything but the second or third tab, no active page included, gives 0, so the result lies in 0
// to 2 and indexes Sections without a check.
int Treport1::activeSectionIndex() const {
    const forms::TTabSheet* page = PageControl1->ActivePage();
    return page == TabSheet2 ? 1 : page == TabSheet3 ? 2 : 0;
}

Treport1::Section& Treport1::activeSection() { return Sections[static_cast<std::size_t>(activeSectionIndex())]; }

// The menu is built first because the frames below are handed PopupMenu2. The thirty line buttons
// share one handler, which tells them apart by their place in BitBtn.
void Treport1::wireLines() {
    buildCanvasMenu();
    for (std::size_t k = 0; k < 30; ++k) BitBtn[k]->OnMouseDown = forms::handler(this, &Treport1::BitBtn1MouseDown);
    for (Section& section : Sections) {
        forms::TScrollBox& frame = *section.frame;
        frame.OnMouseMove = forms::handler(this, &Treport1::Frame22MouseMove);
        frame.OnClick = forms::handler(this, &Treport1::Frame22Click);
        frame.OnDragOver = forms::handler(this, &Treport1::Frame22DragOver);
        frame.OnDragDrop = forms::handler(this, &Treport1::Frame22DragDrop);
        frame.setPopupMenu(PopupMenu2);
        // Lines and shapes have no menu of their own: a right click on them opens the canvas's.
        for (forms::TShape* line : section.Shape) {
            line->OnMouseMove = forms::handler(this, &Treport1::Frame22Shape1MouseMove);
            line->OnMouseDown = forms::handler(this, &Treport1::Frame22Shape1MouseDown);
            line->OnDragOver = forms::handler(this, &Treport1::Frame22Shape1DragOver);
            line->OnDragDrop = forms::handler(this, &Treport1::Frame22DragDrop);
        }
    }
    OnDragOver = forms::handler(this, &Treport1::FormDragOver);
    TabSheet1->OnDragOver = forms::handler(this, &Treport1::TabSheet1DragOver);
}

void Treport1::buildCanvasMenu() {
    PopupMenu2 = create<forms::TPopupMenu>("PopupMenu2");
    forms::TMenuItem* items = PopupMenu2->Items();
    const auto add = [&](forms::TMenuItem*& item, const char* name, const char* caption) {
        item = create<forms::TMenuItem>(name);
        item->setCaption(caption);
        items->Add(item);
    };
    add(MenuItem1, "MenuItem1", "Edit Line...");
    add(MenuItem2, "MenuItem2", "Edit Table...");
    add(EditRectangle1, "EditRectangle1", "Edit Rectangle...");
    add(EditRoundedRectangle1, "EditRoundedRectangle1", "Edit Rounded Rectangle...");
    add(EditCircle1, "EditCircle1", "Edit Circle...");
    add(EditEllipse1, "EditEllipse1", "Edit Ellipse...");
    add(MenuItem3, "MenuItem3", "Delete Line...");
    add(MenuItem4, "MenuItem4", "Delete Table...");
    add(DeleteRectangle1, "DeleteRectangle1", "Delete Rectangle...");
    add(DeleteRoundedRectangle1, "DeleteRoundedRectangle1", "Delete Rounded Rectangle...");
    add(DeleteCircle1, "DeleteCircle1", "Delete Circle...");
    add(DeleteEllipse1, "DeleteEllipse1", "Delete Ellipse...");
    add(NothingSelected1, "NothingSelected1", "Nothing Selected");
    PopupMenu2->OnPopup = forms::handler(this, &Treport1::PopupMenu2Popup);
    MenuItem1->OnClick = forms::handler(this, &Treport1::MenuItem1Click);
    MenuItem2->OnClick = forms::handler(this, &Treport1::EditTable1Click);
    MenuItem3->OnClick = forms::handler(this, &Treport1::MenuItem3Click);
    MenuItem4->OnClick = forms::handler(this, &Treport1::DeleteTable1Click);
    NothingSelected1->OnClick = forms::handler(this, &Treport1::NothingSelected1Click);
}

void Treport1::setStatusPosition(int x, int y) {
    StatusBar1->Panels()[0]->setText("Left (No. of Screen Pixels): " + std::to_string(x));
    StatusBar1->Panels()[1]->setText("Top (No. of Screen Pixels): " + std::to_string(y));
}

// The button's place in BitBtn decides the line. Button 17 gives kind 7, so thickness 7 % 5 + 1 =
// 3 and, as 7 is not below 5, a vertical line of 3 by 30 pixels; button 2 gives a horizontal one
// of 30 by 3.
void Treport1::BitBtn1MouseDown(forms::TObject* Sender, forms::TMouseButton, forms::TShiftState, int, int) {
    const int index = slotIndex(BitBtn, dynamic_cast<forms::TControl*>(Sender));
    if (index < 0 || index >= 30) return;
    // Buttons k, k + 10 and k + 20 draw the same line on their own tab.
    const int kind = index % 10;
    const int thickness = kind % 5 + 1;
    const bool horizontal = kind < 5;
    addshape(horizontal ? 30 : thickness, horizontal ? thickness : 30);
    NewLineDirection = horizontal ? kHorizontal : kVertical;
}

// Claims the first free line of the open section, gives it the starting size and drags it from
// where it is parked. The drag begins last because the drag and move handlers read NewLine and
// LineSizingState. With no line free, both are reset so that later moves stretch nothing.
void Treport1::addshape(int width, int height) {
    // Must run before LineNormalisePending is set below, since shaperedraw clears that flag.
    shaperedraw();
    LastPointerPos = {0, 0};
    // State 1 is a line dragged from its button, 2 a line stretched after the pointer, 0 no line
    // being placed.
    LineSizingState = 1;
    Section& section = activeSection();
    forms::TShape* slot = nullptr;
    // Slot 1 is never handed out.
    for (std::size_t k = 1; k < section.Shape.size() && !slot; ++k)
        if (paperwork::isFreeSlot(*section.Shape[k])) slot = section.Shape[k];
    if (!slot) {
        NewLine = nullptr;
        LineSizingState = 0;
        showError("You cannot enter more than 100 different lines");
        return;
    }
    slot->SetBounds(slot->Left(), slot->Top(), width, height);
    CurrentElement = slot;
    LineNormalisePending = true;
    NewLine = slot;
    slot->BeginDrag(true);
}

void Treport1::shaperedraw() {
    LineNormalisePending = false;
    for (Section& section : Sections)
        for (forms::TShape* line : section.Shape) paperwork::normaliseLine(*line);
}

// First undoes what hovering an element left behind: the hovered element, the hint panels, the
// cursor and a text's border. Then it drives the placing of a new line: the first move after the
// drop turns state 1 into 2, later moves stretch the line, and Frame22Click returns the state to
// 0.
void Treport1::Frame22MouseMove(forms::TObject*, forms::TShiftState, int X, int Y) {
    HoveredElement = nullptr;
    setStatusPosition(X, Y);
    for (Section& section : Sections) {
        section.Panel1->setTop(paperwork::kParkedTop);
        section.Panel2->setTop(paperwork::kParkedTop);
        section.frame->setCursor(forms::TCursor::crDefault);
    }
    if (HoverBorderText) {
        HoverBorderText->setBorderStyle(forms::TBorderStyle::bsNone);
        HoverBorderText = nullptr;
    }
    if (NewLine && paperwork::isFreeSlot(*NewLine)) {
        // The button was clicked, the line never carried onto a canvas.
        NewLine = nullptr;
        LineSizingState = 0;
        showError("Please note you need to drag a line across the dialog box, not click on this button.");
        return;
    }
    LastPointerPos = {X, Y};
    // Normalising waits until Frame22Click has released the new line, so its bounds are not
    // rewritten while it is being stretched.
    if (LineNormalisePending && !NewLine) shaperedraw();
    if (!CurrentElement || !NewLine) return;
    // Tested before the step from 1 to 2 below, so the first move just changes the state and
    // stretching begins with the next one.
    if (LineSizingState == 2) {
        const bool horizontal = NewLineDirection == kHorizontal;
        paperwork::stretchPlacedLine(*NewLine, horizontal, {X, Y});
        for (Section& section : Sections)
            section.frame->setCursor(horizontal ? forms::TCursor::crSizeWE : forms::TCursor::crSizeNS);
    }
    if (LineSizingState == 1) LineSizingState = 2;
    setStatusPosition(X, Y);
}

// The line ends at the point the last move stored, as the click brings no coordinates. In state 1
// it has not been stretched and keeps its size. Clearing NewLine lets the next move do the pending
// normalising.
void Treport1::Frame22Click(forms::TObject*) {
    if (LineSizingState == 2 && NewLine) paperwork::endPlacedLine(*NewLine, LastPointerPos);
    LineSizingState = 0;
    NewLine = nullptr;
}

// One position is worked out from the first section's outline and used in all sections, which
// assumes outlines of equal size. An outline at (100, 50) puts Panel1 at (102, 52), 2 pixels in
// from its corner.
void Treport1::placeHints(int left, int top) {
    const forms::TPanel& outline = *Sections[0].Panel2;
    const forms::TPoint at =
        paperwork::hintOutlinePosition(left, top, outline.Width(), outline.Height(), kCanvasWidth, kCanvasHeight);
    for (Section& section : Sections) {
        section.Panel2->SetBounds(at.X, at.Y, section.Panel2->Width(), section.Panel2->Height());
        section.Panel1->SetBounds(at.X + 2, at.Y + 2, section.Panel1->Width(), section.Panel1->Height());
        section.Panel1->setVisible(true);
    }
}

void Treport1::Frame22Shape1MouseMove(forms::TObject* Sender, forms::TShiftState, int, int) {
    auto* line = dynamic_cast<forms::TShape*>(Sender);
    if (!line) return;
    HoveredElement = line;
    // While a line is being placed CurrentElement must stay that line, so passing over another one
    // records the hover and goes no further.
    if (LineSizingState != 0) return;
    CurrentElement = line;
    placeHints(line->Left(), line->Top());
}

// A press with any button selects the line, because PopupMenu2Popup chooses its items from
// CurrentElement; the left button also starts a drag.
void Treport1::Frame22Shape1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState, int,
                                      int) {
    auto* line = dynamic_cast<forms::TShape*>(Sender);
    if (!line) return;
    CurrentElement = line;
    if (Button == forms::TMouseButton::mbLeft) line->BeginDrag(true);
}

// Accepting here keeps a line under the pointer from blocking the drop. NewLine is null when no
// line is being placed and is passed on as it is.
void Treport1::Frame22Shape1DragOver(forms::TObject* Sender, forms::TObject*, int X, int Y, forms::TDragState,
                                     bool& Accept) {
    Accept = true;
    paperwork::reachAcrossLine(NewLine, Sender, NewLineDirection == kHorizontal, {X, Y});
}

// The element moves during the drag itself, its top left corner at the pointer. Texts, shapes and
// pictures are accepted; anything else is left where it is, though LastPointerPos has been updated
// by then.
void Treport1::Frame22DragOver(forms::TObject*, forms::TObject* Source, int X, int Y, forms::TDragState, bool& Accept) {
    LastPointerPos = {X, Y};
    auto* element = dynamic_cast<forms::TControl*>(Source);
    Accept = dynamic_cast<forms::TRichEdit*>(Source) || dynamic_cast<forms::TShape*>(Source) ||
             dynamic_cast<forms::TImage*>(Source);
    if (!Accept) return;
    setStatusPosition(X, Y);
    element->SetBounds(X, Y, element->Width(), element->Height());
    auto* shape = dynamic_cast<forms::TShape*>(Source);
    if (!shape || !isPoolShape(*shape)) return;
    // A shape's caption travels with it.
    for (Section& section : Sections) {
        // A shape and its caption share one index in Shapec and Labelc. The shape's bounds are
        // read after the move above, so the caption is placed against its new position.
        const int k = slotIndex(section.Shapec, shape);
        if (k < 0) continue;
        forms::TLabel& caption = *section.Labelc[static_cast<std::size_t>(k)];
        const forms::TPoint at = paperwork::captionPosition(
            {shape->Left(), shape->Top(), shape->Left() + shape->Width(), shape->Top() + shape->Height()},
            shape->Pen().Width, caption.Width(), caption.Height(), caption.Alignment());
        caption.SetBounds(at.X, at.Y, caption.Width(), caption.Height());
    }
}

// Frame22DragOver has already moved the element, so what remains is to take back the cursor
// FormDragOver may have set.
void Treport1::Frame22DragDrop(forms::TObject*, forms::TObject*, int, int) { setCursor(forms::TCursor::crDefault); }

void Treport1::FormDragOver(forms::TObject*, forms::TObject* Source, int, int, forms::TDragState, bool& Accept) {
    Accept = dynamic_cast<forms::TShape*>(Source) != nullptr;
    if (Accept) setCursor(forms::TCursor::crDrag);
}

void Treport1::TabSheet1DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                                 bool& Accept) {
    FormDragOver(Sender, Source, X, Y, State, Accept);
}

// Hides every item, then shows what suits CurrentElement: the pair of its shape kind, the table
// pair, the line pair, or the notice for null, a text or a picture.
void Treport1::PopupMenu2Popup(forms::TObject*) {
    forms::TMenuItem* const lineItems[] = {MenuItem1, MenuItem3};
    forms::TMenuItem* const tableItems[] = {MenuItem2, MenuItem4};
    forms::TMenuItem* const shapeItems[][2] = {{EditRectangle1, DeleteRectangle1},
                                               {EditRoundedRectangle1, DeleteRoundedRectangle1},
                                               {EditCircle1, DeleteCircle1},
                                               {EditEllipse1, DeleteEllipse1}};
    const auto show = [](forms::TMenuItem* const(&pair)[2], bool on) {
        pair[0]->setVisible(on);
        pair[1]->setVisible(on);
    };
    for (const auto& pair : shapeItems) show(pair, false);
    show(lineItems, false);
    show(tableItems, false);
    NothingSelected1->setVisible(false);
    auto* shape = dynamic_cast<forms::TShape*>(CurrentElement);
    if (shape && isPoolShape(*shape)) {
        // The kind is a row of shapeItems, so the cases must follow that table's order. Shapes
        // without a case keep 0, the rectangle row.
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
        show(shapeItems[kind], true);
        return;
    }
    if (!shape) {
        NothingSelected1->setVisible(true);
        return;
    }
    const int s = activeSectionIndex();
    int table = 1;
    for (; table < paperwork::kTemplateTables; ++table) {
        const MemberEntries& rules =
            TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, false, table))];
        if (std::find(rules.begin(), rules.end(), CurrentElement) != rules.end()) break;
    }
    // Table 5 when none holds the line, as the search ends there.
    CurrentTableNumber = table;
    // The line is looked up again because ending at 5 has two meanings: it belongs to table 5 or
    // to none. A line of table 2 stops the loop at 2 and gets the table items; a free line ends at
    // 5, is not in that list and gets the line items.
    const MemberEntries& last = TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, false, table))];
    const bool rule = std::find(last.begin(), last.end(), CurrentElement) != last.end();
    show(rule ? tableItems : lineItems, true);
}

// Works on the element last hovered, which may differ from the one last pressed, and makes it
// current before the dialog is filled. Its position is passed as measured from the open section's
// Shapeend.
void Treport1::MenuItem1Click(forms::TObject*) {
    if (!HoveredElement) {
        showError("No Line or Shape selected.");
        return;
    }
    CurrentElement = HoveredElement;
    report4->fillFrom(*CurrentElement, paperwork::storedPosition(*activeSection().Shapeend, *CurrentElement));
    if (report4->ShowModal() == forms::mrOk) report4->OKroutine();
}

// Deleting moves the element to the parking place and keeps the object, so pointers to it stay
// valid.
void Treport1::MenuItem3Click(forms::TObject*) {
    if (!HoveredElement) {
        showError("No Line or Shape selected.");
        return;
    }
    CurrentElement = HoveredElement;
    CurrentElement->setTop(paperwork::kParkedTop);
}

void Treport1::NothingSelected1Click(forms::TObject*) {}
