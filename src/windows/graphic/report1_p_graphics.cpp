// Editing the preview's page: pictures and captioned shapes. Inserting one from the toolbar,
// pressing and hovering it, editing and deleting it from its menus. A deleted picture or shape (with
// its caption) is parked and taken again by the next insert of its kind; there is no limit.
#include "windows/graphic/report1_p.h"

#include "forms/canvas.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/handler.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "paperwork/graphic/hover_hint.h"
#include "paperwork/graphic/page_geometry.h"
#include "windows/graphic/report17p.h"
#include "windows/graphic/report5p.h"
#include "paperwork/graphic/shape_properties.h"
#include "rtl/numbers.h"

#include <algorithm>

namespace {

constexpr int kFirstShapeButton = 10;  // BitBtn39 in ToolButtons

// Returns null when no item has the name. wireGraphics uses the results unchecked, so the names it
// asks for must exist in the menus.
forms::TMenuItem* itemNamed(const forms::TPopupMenu& menu, const std::string& name) {
    for (int k = 0; k < menu.Items()->Count(); ++k)
        if (menu.Items()->Items(k)->Name() == name) return menu.Items()->Items(k);
    return nullptr;
}

// The shape items of a menu, by the kinds' order: the edit item and the delete item of each.
struct KindItems {
    forms::TShapeType kind;
    forms::TMenuItem* edit;
    forms::TMenuItem* remove;
};
// Item names are put together from verb, kind and suffix: "Edit", "Circle" and "1" give
// EditCircle1. The suffix tells the items of the two menus apart.
std::vector<KindItems> kindItems(const forms::TPopupMenu& menu, const char* suffix) {
    std::vector<KindItems> rows;
    for (const char* kind : {"Rectangle", "RoundedRectangle", "Circle", "Ellipse"}) {
        rows.push_back({{},
                        itemNamed(menu, std::string("Edit") + kind + suffix),
                        itemNamed(menu, std::string("Delete") + kind + suffix)});
    }
    // Must stay in the same order as the names above, since the two lists are joined by index.
    const forms::TShapeType kinds[] = {forms::TShapeType::stRectangle, forms::TShapeType::stRoundRect,
                                       forms::TShapeType::stCircle, forms::TShapeType::stEllipse};
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k].kind = kinds[k];
    return rows;
}

template <class List>
auto* firstParked(const List& list) {
    // The first free element in list order wins; null means that the caller has to append one. The
    // list keeps ownership.
    const auto it = std::find_if(list.begin(), list.end(), [](const auto& e) { return paperwork::isFreeSlot(*e); });
    return it == list.end() ? nullptr : it->get();
}

// Made parked: its placement on the page then gives it its widget while the preview shows.
template <class T>
T* appendElement(std::vector<std::unique_ptr<T>>& list, const std::string& prefix, forms::TWinControl& canvas) {
    // The number is the list's size plus one, so names stay distinct as long as elements are
    // parked and not erased.
    auto c = std::make_unique<T>(nullptr, prefix + std::to_string(list.size() + 1));
    c->setParkable(true);
    // Set before the parent, so that the element is already parked when the canvas receives it.
    c->setTop(paperwork::kParkedTop);
    c->setParent(&canvas);
    list.push_back(std::move(c));
    return list.back().get();
}

}  // namespace

// Needs the menus and the tool buttons to exist already, as it looks up their items and sets
// handlers on them.
void Treport1_p::wireGraphics() {
    EditImage1 = itemNamed(*PopupMenu3, "EditImage1");
    DeleteImage1 = itemNamed(*PopupMenu3, "DeleteImage1");
    EditImage1->OnClick = forms::handler(this, &Treport1_p::EditImage1Click);
    DeleteImage1->OnClick = forms::handler(this, &Treport1_p::DeleteImage1Click);
    Button17->OnMouseDown = forms::handler(this, &Treport1_p::Button17MouseDown);
    // Entry k belongs to ToolButtons[10 + k], so the order here has to match that of the buttons.
    const decltype(&Treport1_p::BitBtn31MouseDown) shapeButtons[] = {
        &Treport1_p::BitBtn31MouseDown, &Treport1_p::BitBtn32MouseDown, &Treport1_p::BitBtn33MouseDown,
        &Treport1_p::BitBtn34MouseDown};
    for (std::size_t k = 0; k < 4; ++k)
        ToolButtons[kFirstShapeButton + k]->OnMouseDown = forms::handler(this, shapeButtons[k]);
    PopupMenu5->OnPopup = forms::handler(this, &Treport1_p::PopupMenu5Popup);
    // One edit and one delete handler serve all kinds in both menus. They need no kind, because
    // the shape carries its own, and shapeForCommand finds the menu from the sender.
    for (const forms::TPopupMenu* menu : {PopupMenu2, PopupMenu5})
        for (const KindItems& row : kindItems(*menu, menu == PopupMenu2 ? "1" : "2")) {
            row.edit->OnClick = forms::handler(this, &Treport1_p::EditRectangle1Click);
            row.remove->OnClick = forms::handler(this, &Treport1_p::DeleteRectangle1Click);
        }
}

// drawimage calls this only for a picture it has just made; a parked one that is taken again still
// has its handlers and menu.
void Treport1_p::hookImage(forms::TImage& image) {
    image.setPopupMenu(PopupMenu3);
    image.OnMouseDown = forms::handler(this, &Treport1_p::frame31Image10MouseDown);
    image.OnMouseMove = forms::handler(this, &Treport1_p::frame31Image1MouseMove);
}

// The menu hangs on the caption, not on the shape, which is why PopupMenu5Popup has to find the
// shape from the caption.
void Treport1_p::hookShape(forms::TShape& shape, forms::TLabel& caption) {
    shape.OnMouseDown = forms::handler(this, &Treport1_p::frame31Shapec1MouseDown);
    shape.OnMouseMove = forms::handler(this, &Treport1_p::frame31Shapec1MouseMove);
    caption.setPopupMenu(PopupMenu5);
}

// A shape and its caption share an index in the two lists. A shape that is not in PreviewShapes,
// such as one from PreviewLines, gives null, and the callers use that to tell it from a captioned
// shape.
forms::TLabel* Treport1_p::captionOf(const forms::TShape& shape) const {
    for (std::size_t k = 0; k < PreviewShapes.size() && k < PreviewCaptions.size(); ++k)
        if (PreviewShapes[k].get() == &shape) return PreviewCaptions[k].get();
    return nullptr;
}

// ---- Pictures ------------------------------------------------------------------------------------

// A new picture is dragged from the page's origin as soon as the dialog closes with OK.
void Treport1_p::Button17MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    report5p->prepareNew();
    if (report5p->ShowModal() != forms::mrOk) return;
    report5p->OKroutine();
    PreviewUnchanged = false;
    // Drags whatever CurrentElement holds after OKroutine, so this has to come after that call. A
    // cancelled dialog returns earlier and leaves PreviewUnchanged as it was.
    if (CurrentElement) CurrentElement->BeginDrag(true);
}

void Treport1_p::frame31Image10MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState, int,
                                         int) {
    auto* image = dynamic_cast<forms::TImage*>(Sender);
    if (!image) return;
    // Set for any button, since EditImage1Click and DeleteImage1Click work on CurrentElement; only
    // the left button goes on to drag.
    CurrentElement = image;
    if (Button == forms::TMouseButton::mbLeft) image->BeginDrag(true);
}

void Treport1_p::frame31Image1MouseMove(forms::TObject* Sender, forms::TShiftState, int, int) {
    auto* image = dynamic_cast<forms::TImage*>(Sender);
    if (!image) return;
    PreviewUnchanged = false;
    // The place is worked out from the picture, the size of the hint and the size of the frame.
    // The panel then sits 2 pixels inside the outline's corner: an outline at 100, 50 puts it at
    // 102, 52.
    const forms::TPoint at = paperwork::pictureHintOutline(
        image->BoundsRect(), {HintOutline->Width(), HintOutline->Height()}, {Frame31->Width(), Frame31->Height()});
    HintOutline->SetBounds(at.X, at.Y, HintOutline->Width(), HintOutline->Height());
    HintPanel->SetBounds(at.X + 2, at.Y + 2, HintPanel->Width(), HintPanel->Height());
    HintPanel->setFontSize(8);
    HintPanel->setColor(forms::RGB(255, 255, 170));
    HintPanel->setVisible(true);
}

void Treport1_p::EditImage1Click(forms::TObject*) {
    // CurrentElement may also be a shape or null; the cast then gives null and the command does
    // nothing.
    auto* image = dynamic_cast<forms::TImage*>(CurrentElement);
    if (!image) return;
    const forms::TPoint at = paperwork::storedPosition(*Shapeend, *image);
    report5p->prepareExisting(*image, at.X, at.Y);
    if (report5p->ShowModal() == forms::mrOk) report5p->OKroutine();
}

void Treport1_p::DeleteImage1Click(forms::TObject*) {
    // The picture only moves to the parking position and stays in PreviewImages, so pointers to it
    // remain valid and firstParked can hand it out again.
    if (auto* image = dynamic_cast<forms::TImage*>(CurrentElement)) image->setTop(paperwork::kParkedTop);
}

// Takes a parked picture if there is one and appends a hooked one otherwise. The caller gets a
// pointer to an element that PreviewImages owns.
forms::TImage* Treport1_p::drawimage(int left, int top, int width, int height, const forms::TPicture& picture) {
    PreviewUnchanged = false;
    forms::TImage* image = firstParked(PreviewImages);
    if (!image) {
        image = appendElement(PreviewImages, "image", *Frame31);
        hookImage(*image);
    }
    // Turns the page position into one on the frame by Shapeend's shift: with Shapeend 200 above
    // kPageEndTop, a top of 500 becomes 300. This also takes a reused picture out of its parking
    // position.
    image->SetBounds(left + Shapeend->Left() - kPageEndLeft, top + Shapeend->Top() - kPageEndTop, width, height);
    image->Picture().Assign(picture);
    return image;
}

// ---- Shapes --------------------------------------------------------------------------------------

void Treport1_p::BitBtn31MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    shapeButton(0);
}
void Treport1_p::BitBtn32MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    shapeButton(1);
}
void Treport1_p::BitBtn33MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    shapeButton(2);
}
void Treport1_p::BitBtn34MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    shapeButton(3);
}

// kind is an unchecked index into kShapeKindNames, 0 to 3 from the four buttons. The kind is
// preset before launchshape calls presetNew, which must not reset it or the button's choice is
// lost.
void Treport1_p::shapeButton(int kind) {
    report17p->presetKind(paperwork::kShapeKindNames[kind].type);
    report17p->Label14->setCaption("new");
    launchshape();
}

// Like a new line, the new shape is placed by the pointer from its button onwards.
void Treport1_p::launchshape() {
    // Cleared before the dialog opens, so it stays false even when the user cancels.
    PreviewUnchanged = false;
    report17p->presetNew();
    if (report17p->ShowModal() != forms::mrOk) return;
    report17p->OKroutine();
    auto* shape = dynamic_cast<forms::TShape*>(CurrentElement);
    if (!shape) return;
    // Set before the drag starts, so that it is in place for whatever the drag calls.
    NewLine = shape;
    shape->BeginDrag(true);
}

void Treport1_p::frame31Shapec1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState, int,
                                         int) {
    auto* shape = dynamic_cast<forms::TShape*>(Sender);
    if (!shape) return;
    CurrentElement = shape;
    if (Button == forms::TMouseButton::mbLeft) shape->BeginDrag(true);
}

void Treport1_p::frame31Shapec1MouseMove(forms::TObject* Sender, forms::TShiftState, int, int) {
    auto* shape = dynamic_cast<forms::TShape*>(Sender);
    if (!shape) return;
    // Hovering alone changes the target of later commands: shapeForCommand reads HoveredElement
    // for the page menu, and PopupMenu5Popup starts from LastHoveredElement.
    HoveredElement = shape;
    LastHoveredElement = shape;
    CurrentElement = shape;
    PreviewUnchanged = false;
    const forms::TPoint at = paperwork::shapeHintOutline(
        shape->BoundsRect(), {HintOutline->Width(), HintOutline->Height()}, {Frame31->Width(), Frame31->Height()});
    HintOutline->SetBounds(at.X, at.Y, HintOutline->Width(), HintOutline->Height());
    HintPanel->SetBounds(at.X + 2, at.Y + 2, HintPanel->Width(), HintPanel->Height());
    HintPanel->setFontSize(8);
    HintPanel->setColor(forms::RGB(255, 255, 170));
    HintPanel->setVisible(true);
}

// The menu belongs to the caption it opened over, so it works on that caption's own shape whatever
// the pointer crossed on its way; opened from code it takes the last hovered line or shape. Over
// anything that is no captioned shape it offers nothing.
void Treport1_p::PopupMenu5Popup(forms::TObject*) {
    // Only a starting value; the loop below replaces it when the menu was opened over a caption
    // from the list.
    CurrentElement = LastHoveredElement;
    if (forms::TControl* caption = PopupMenu5->PopupComponent())
        for (std::size_t k = 0; k < PreviewCaptions.size() && k < PreviewShapes.size(); ++k)
            if (PreviewCaptions[k].get() == caption) CurrentElement = PreviewShapes[k].get();
    auto* shape = dynamic_cast<forms::TShape*>(CurrentElement);
    // A line is a TShape as well, so the cast alone does not rule it out; having a caption does.
    const bool captioned = shape && captionOf(*shape);
    for (const KindItems& row : kindItems(*PopupMenu5, "2")) {
        // captioned is tested first because shape may be null. At most one kind matches: over a
        // circle only EditCircle2 and DeleteCircle2 show.
        const bool show = captioned && shape->Shape() == row.kind;
        row.edit->setVisible(show);
        row.remove->setVisible(show);
    }
}

// From the caption menu the items act on the shape the menu opened for; from the page menu on the
// shape under the pointer. A line or nothing there is no shape to work on.
forms::TShape* Treport1_p::shapeForCommand(forms::TObject* Sender) {
    // The sender counts as coming from the caption menu if it is one of that menu's items; any
    // other sender is treated as the page menu.
    bool fromCaption = false;
    for (int k = 0; k < PopupMenu5->Items()->Count(); ++k)
        fromCaption = fromCaption || PopupMenu5->Items()->Items(k) == Sender;
    auto* shape = dynamic_cast<forms::TShape*>(fromCaption ? CurrentElement : HoveredElement);
    if (shape && !captionOf(*shape)) shape = nullptr;
    if (!shape) forms::errorBox("No Line or Shape selected.");
    return shape;
}

void Treport1_p::EditRectangle1Click(forms::TObject* Sender) {
    forms::TShape* shape = shapeForCommand(Sender);
    if (!shape) return;
    report17p->Label14->setCaption("existing");
    // From the page menu the shape came from HoveredElement, so CurrentElement is pointed at it
    // before the dialog and OKroutine run.
    CurrentElement = shape;
    report17p->fillFrom(*shape, *captionOf(*shape), paperwork::storedPosition(*Shapeend, *shape));
    if (report17p->ShowModal() == forms::mrOk) report17p->OKroutine();
}

// The caption goes with its shape; both are parked whatever the scrolling.
void Treport1_p::DeleteRectangle1Click(forms::TObject* Sender) {
    forms::TShape* shape = shapeForCommand(Sender);
    if (!shape) return;
    CurrentElement = shape;
    // drawshapevar tests only the shape for being free and then takes the caption at the same
    // index, so the two must be parked together.
    shape->setTop(paperwork::kParkedTop);
    captionOf(*shape)->setTop(paperwork::kParkedTop);
}

// Places a shape and its caption from one record, on the first parked pair or on a new one. Every
// property is set again, so nothing of a deleted shape shows through on a reused pair.
forms::TShape* Treport1_p::drawshapevar(const ShapeVar& v) {
    PreviewUnchanged = false;
    forms::TShape* shape = nullptr;
    forms::TLabel* caption = nullptr;
    for (std::size_t k = 0; k < PreviewShapes.size() && k < PreviewCaptions.size() && !shape; ++k)
        if (paperwork::isFreeSlot(*PreviewShapes[k])) {
            shape = PreviewShapes[k].get();
            caption = PreviewCaptions[k].get();
        }
    if (!shape) {
        // A caption list that fell short of the shapes is made up first, so the pair shares an index.
        while (PreviewCaptions.size() < PreviewShapes.size()) {
            // With 5 shapes and 3 captions this adds Labelc4 and Labelc5; the new pair is then
            // Shapec6 and Labelc6, both at index 5. Without it captionOf would match the wrong
            // caption.
            forms::TLabel* spare = appendElement(PreviewCaptions, "Labelc", *Frame31);
            spare->setTop(paperwork::kParkedTop);
        }
        shape = appendElement(PreviewShapes, "Shapec", *Frame31);
        caption = appendElement(PreviewCaptions, "Labelc", *Frame31);
        hookShape(*shape, *caption);
    }
    // One shift for both shape and caption, so they keep their places relative to each other
    // wherever Shapeend is.
    const int dx = Shapeend->Left() - kPageEndLeft;
    const int dy = Shapeend->Top() - kPageEndTop;
    // A fill name that is not known falls back to solid, just as an unknown kind becomes a
    // rectangle and an unknown alignment left.
    const forms::TBrushStyle fill = paperwork::fillStyleOf(v.fill).value_or(forms::TBrushStyle::bsSolid);
    shape->setShape(paperwork::shapeKindOf(v.kind).value_or(forms::TShapeType::stRectangle));
    shape->setPen({v.borderColour, v.border, forms::TPenStyle::psSolid, forms::TPenMode::pmMask});
    shape->setBrush({v.fillColour, fill});
    shape->SetBounds(v.left + dx, v.top + dy, v.width, v.height);

    int size = 10;
    rtl::TryStrToInt(v.fontSize, size);
    caption->setCaption(v.text);
    caption->setVisible(!v.text.empty());
    caption->setFont({v.fontName, size, v.style, v.fontColour});
    // On a solid fill the caption takes the fill colour and blends in; on a pattern it gets a
    // white ground, so the lines do not run through the text.
    caption->setColor(fill == forms::TBrushStyle::bsSolid ? v.fillColour : forms::clWhite);
    caption->setAlignment(paperwork::captionAlignmentOf(v.alignment).value_or(forms::TAlignment::taLeftJustify));
    // The caption has bounds of its own in the record and is not measured from its text, unlike
    // the chart labels.
    caption->SetBounds(v.captionLeft + dx, v.captionTop + dy, v.captionWidth, v.captionHeight);
    return shape;
}
