// The designer's texts and captioned shapes: inserting, selecting, hovering, editing and deleting
// them, the text menu and the caption menu.
#include "windows/graphic/report1.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/handler.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/graphic/report17.h"
#include "windows/graphic/report6.h"
#include "paperwork/graphic/hover_hint.h"
#include "paperwork/graphic/shape_properties.h"
#include "paperwork/graphic/text_hint.h"
#include "paperwork/text/variable_lists.h"
#include "rtl/numbers.h"
#include "startup/run_state.h"
#include "windows/settings/form4.h"

#include <algorithm>

namespace {

constexpr int kCanvasWidth = 841;
constexpr int kCanvasHeight = 418;

// The settings' default report font size; below 10 a text takes 10.
int defaultTextSize() {
    // The floor matters to fitText, which multiplies the width by size / 10 in whole numbers;
    // below 10 that would be 0. An entry of 8 gives 10, and 14 stays 14.
    int size = 10;
    rtl::TryStrToInt(Form4->Edit6->Text(), size);
    return std::max(size, 10);
}

// Returns void so that a handler can report and leave in one statement.
void error(const char* message) { forms::MessageDlg(message, forms::TMsgDlgType::mtError, forms::mbOK); }

// The variable list of the section's texts and where Insert Variable puts their tokens.
void offerVariables(int section, const std::string& variableType) {
    // Only the jobs section, 1, looks at the variable type; the header, 0, and the footer, 2,
    // share one list. The section also indexes the targets below, so it has to be 0 to 2.
    if (section == 1) {
        if (variableType == "Use Quote Variables")
            paperwork::variableset2a();
        else
            paperwork::variableset2b();
    } else {
        paperwork::variableset1a();
    }
    static const char* const kTargets[] = {"Tabsheet8", "Tabsheet9", "Tabsheet10"};
    startup::run().InsertVariableTarget = kTargets[section];
}

// A word other than centre or right counts as left, so there is no failure case, unlike the lookup
// in applyTemplate, which can give null.
forms::TAlignment alignmentOfWord(const std::string& word) {
    if (word == "centre") return forms::TAlignment::taCenter;
    if (word == "right") return forms::TAlignment::taRightJustify;
    return forms::TAlignment::taLeftJustify;
}

}  // namespace

// buildTextMenus has to come first: the pointers it sets are handed to the texts and captions and
// dereferenced below. The shape items whose names end in 1 are not built there and must already
// exist.
void Treport1::wireTexts() {
    buildTextMenus();
    for (forms::TButton* b : {Button14, Button25, Button30})
        b->OnMouseDown = forms::handler(this, &Treport1::Button14MouseDown);
    // Each row is one kind of shape in the three sections. Row 0 wires buttons 39, 31 and 35, row
    // 3 wires 42, 34 and 38; the array counts from 0, hence the minus 1.
    const struct {
        int first;  // the Header button's number; Individual Jobs and Footer follow the table
        void (Treport1::*handler)(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int);
    } shapeButtons[] = {{0, &Treport1::BitBtn31MouseDown},
                        {1, &Treport1::BitBtn32MouseDown},
                        {2, &Treport1::BitBtn33MouseDown},
                        {3, &Treport1::BitBtn34MouseDown}};
    for (const auto& row : shapeButtons)
        for (const int number : {39 + row.first, 31 + row.first, 35 + row.first})
            BitBtn[static_cast<std::size_t>(number - 1)]->OnMouseDown = forms::handler(this, row.handler);
    // Every slot of these pools is wired here once, in use or not, so inserting an element needs
    // no wiring of its own.
    for (Section& section : Sections) {
        for (forms::TRichEdit* text : section.RichEdit) {
            text->OnMouseDown = forms::handler(this, &Treport1::Frame22RichEdit1MouseDown);
            text->OnMouseMove = forms::handler(this, &Treport1::Frame22RichEdit1MouseMove);
            text->setPopupMenu(PopupMenu1);
            text->setCursor(forms::TCursor::crDrag);
        }
        for (forms::TShape* shape : section.Shapec) {
            shape->OnMouseDown = forms::handler(this, &Treport1::Frame22Shapec1MouseDown);
            shape->OnMouseMove = forms::handler(this, &Treport1::Frame22Shapec1MouseMove);
        }
        for (forms::TLabel* caption : section.Labelc) {
            caption->OnMouseDown = forms::handler(this, &Treport1::Frame22Labelc1MouseDown);
            caption->setPopupMenu(PopupMenu5);
        }
    }
    PopupMenu1->OnPopup = forms::handler(this, &Treport1::PopupMenu1Popup);
    EditLabel1->OnClick = forms::handler(this, &Treport1::EditLabel1Click);
    DeleteLabel1->OnClick = forms::handler(this, &Treport1::DeleteLabel1Click);
    EditTable1->OnClick = forms::handler(this, &Treport1::EditTable1Click);
    DeleteTable1->OnClick = forms::handler(this, &Treport1::DeleteTable1Click);
    PopupMenu5->OnPopup = forms::handler(this, &Treport1::PopupMenu5Popup);
    // The items of both menus share one handler; shapeForCommand tells them apart by the Sender.
    for (forms::TMenuItem* item : {EditRectangle1, EditRoundedRectangle1, EditCircle1, EditEllipse1, EditRectangle2,
                                   EditRoundedRectangle2, EditCircle2, EditEllipse2})
        item->OnClick = forms::handler(this, &Treport1::EditRectangle1Click);
    for (forms::TMenuItem* item : {DeleteRectangle1, DeleteRoundedRectangle1, DeleteCircle1, DeleteEllipse1,
                                   DeleteRectangle2, DeleteRoundedRectangle2, DeleteCircle2, DeleteEllipse2})
        item->OnClick = forms::handler(this, &Treport1::DeleteRectangle1Click);
}

void Treport1::buildTextMenus() {
    // The item is passed as a reference to the member pointer, so each call also fills the field
    // that wireTexts and the popup handlers use. The order of the calls is the order in the menu.
    const auto item = [this](forms::TPopupMenu* menu, forms::TMenuItem*& m, const char* name, const char* caption) {
        m = create<forms::TMenuItem>(name);
        m->setCaption(caption);
        menu->Items()->Add(m);
    };
    PopupMenu1 = create<forms::TPopupMenu>("PopupMenu1");
    item(PopupMenu1, EditLabel1, "EditLabel1", "Edit Text/Variable...");
    item(PopupMenu1, EditTable1, "EditTable1", "Edit Table...");
    item(PopupMenu1, DeleteLabel1, "DeleteLabel1", "Delete Text/Variable");
    item(PopupMenu1, DeleteTable1, "DeleteTable1", "Delete Table...");
    PopupMenu5 = create<forms::TPopupMenu>("PopupMenu5");
    item(PopupMenu5, EditRectangle2, "EditRectangle2", "Edit Rectangle...");
    item(PopupMenu5, EditRoundedRectangle2, "EditRoundedRectangle2", "Edit Rounded Rectangle...");
    item(PopupMenu5, EditCircle2, "EditCircle2", "Edit Circle...");
    item(PopupMenu5, EditEllipse2, "EditEllipse2", "Edit Ellipse...");
    item(PopupMenu5, DeleteRectangle2, "DeleteRectangle2", "Delete Rectangle...");
    item(PopupMenu5, DeleteRoundedRectangle2, "DeleteRoundedRectangle2", "Delete Rounded Rectangle...");
    item(PopupMenu5, DeleteCircle2, "DeleteCircle2", "Delete Circle...");
    item(PopupMenu5, DeleteEllipse2, "DeleteEllipse2", "Delete Ellipse...");
}

// ---- Where things are ----------------------------------------------------------------------------

forms::TLabel* Treport1::captionOf(const forms::TShape& shape) const {
    // A shape and its caption belong together by sharing an index in their section's pools. A
    // shape outside the Shapec pools gives null, and shapeForCommand relies on that.
    for (const Section& section : Sections)
        for (std::size_t k = 0; k < section.Shapec.size(); ++k)
            if (section.Shapec[k] == &shape) return section.Labelc[k];
    return nullptr;
}

// The same pairing the other way round. It compares addresses, so any control may be asked about,
// and one that is no caption gives null.
forms::TShape* Treport1::shapeOf(const forms::TControl& caption) const {
    for (const Section& section : Sections)
        for (std::size_t k = 0; k < section.Labelc.size(); ++k)
            if (section.Labelc[k] == &caption) return section.Shapec[k];
    return nullptr;
}

// Hands out the slot's own word, so a caller can change it in place. For a text in no pool it
// hands out a shared spare, set back to left on each call so that an earlier caller's change does
// not show.
std::string& Treport1::alignmentOf(const forms::TRichEdit& text) {
    for (Section& section : Sections)
        for (std::size_t k = 0; k < section.RichEdit.size(); ++k)
            if (section.RichEdit[k] == &text) return section.TextAlignment[k];
    static std::string none;
    none = "left";
    return none;
}

// The outline's place decides the tip's: two pixels inside it. All three canvases show the same.
void Treport1::placeHintOutline(int outlineLeft, int outlineTop) {
    // An outline at 100, 50 puts the tip at 102, 52. Only the tip is made visible here; the
    // outline's visibility is left alone.
    for (Section& section : Sections) {
        section.Panel2->SetBounds(outlineLeft, outlineTop, section.Panel2->Width(), section.Panel2->Height());
        section.Panel1->SetBounds(outlineLeft + 2, outlineTop + 2, section.Panel1->Width(), section.Panel1->Height());
        section.Panel1->setFontSize(8);
        section.Panel1->setColor(forms::RGB(255, 255, 170));
        section.Panel1->setVisible(true);
    }
}

// ---- Texts ---------------------------------------------------------------------------------------

void Treport1::Button14MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    // The dialog is one shared object that the edit command opens too, so its controls are enabled
    // again before an insert.
    Treport6& d = *report6;
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{
             d.GroupBox3, d.Label3, d.ComboBox3, d.Button4, d.Button3, d.RadioButton1, d.RadioButton2, d.RadioButton3})
        c->setEnabled(true);
    if (ComboBox1->Text() == "Please Select...")
        return error("Please select a variable type first from the selection at the top of this dialog box");

    const int s = activeSectionIndex();
    Section& section = Sections[static_cast<std::size_t>(s)];
    offerVariables(s, ComboBox1->Text());
    // Inserting takes the first free slot rather than creating a control, so the pool's size is
    // the limit. The number in the message is typed in and has to follow that size by hand.
    const auto free = std::find_if(section.RichEdit.begin(), section.RichEdit.end(),
                                   [](const forms::TRichEdit* t) { return paperwork::isFreeSlot(*t); });
    if (free == section.RichEdit.end()) return error("You cannot enter more than 200 groups of text");
    forms::TRichEdit& text = **free;
    // Set before the dialog opens, because OKroutine is not passed the text it is to work on.
    // After a cancel it still points to this slot.
    CurrentElement = &text;
    d.prepareInsert(Form4->ComboBox29->Text(), defaultTextSize());
    d.ColorDialog1->Color = text.Font().Color;
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

void Treport1::EditLabel1Click(forms::TObject*) {
    auto* text = dynamic_cast<forms::TRichEdit*>(CurrentElement);
    if (!text) return;
    const int s = activeSectionIndex();
    offerVariables(s, ComboBox1->Text());
    const std::string& alignment = alignmentOf(*text);
    const forms::TPoint at = paperwork::storedPosition(*Sections[static_cast<std::size_t>(s)].Shapeend, *text);
    // The same anchor as in templateFromPools, so the dialog gets the point that holds still when
    // the width changes: X 40 and width 101, centred, give 40 + 50 = 90.
    const int anchor = at.X + (alignment == "centre" ? text->Width() / 2 : alignment == "right" ? text->Width() : 0);
    Treport6& d = *report6;
    d.prepareEdit(*text, alignmentOfWord(alignment), anchor, at.Y);
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

// Deleting only moves the element to the parked place; the control stays in its pool. There is no
// test for a text, so whatever is current gets parked.
void Treport1::DeleteLabel1Click(forms::TObject*) {
    if (CurrentElement) CurrentElement->setTop(paperwork::kParkedTop);
}

void Treport1::Frame22RichEdit1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState, int,
                                         int) {
    auto* text = dynamic_cast<forms::TRichEdit*>(Sender);
    if (!text) return;
    // Set for each button, so a right click has chosen its text before PopupMenu1 asks for it;
    // only the left one drags.
    CurrentElement = text;
    if (Button == forms::TMouseButton::mbLeft) text->BeginDrag(true);
}

void Treport1::Frame22RichEdit1MouseMove(forms::TObject* Sender, forms::TShiftState, int, int) {
    auto* text = dynamic_cast<forms::TRichEdit*>(Sender);
    if (!text) return;
    // This handler only puts the border on; HoverBorderText remembers which text has it. Unlike
    // the move handler of the shapes it leaves CurrentElement alone.
    text->setBorderStyle(forms::TBorderStyle::bsSingle);
    HoverBorderText = text;
    const forms::TPanel& outline = *Sections[0].Panel2;
    const forms::TPoint at =
        paperwork::textHintOutline(text->BoundsRect(), outline.Width(), outline.Height(), kCanvasWidth, kCanvasHeight);
    placeHintOutline(at.X, at.Y);
}

// A text of a table is edited through its table: its menu offers the table's commands, and the
// text dialog shows no formatting toolbar for it.
void Treport1::PopupMenu1Popup(forms::TObject*) {
    // The number is worked out afresh each time the menu opens; 0 means that the text belongs to
    // no table. The search covers the active section's text lists and ends at the first table that
    // holds the text.
    CurrentTableNumber = 0;
    const int s = activeSectionIndex();
    for (int table = 1; table <= paperwork::kTemplateTables && CurrentTableNumber == 0; ++table) {
        const MemberEntries& list =
            TableMemberLists[static_cast<std::size_t>(paperwork::memberListIndex(s, true, table))];
        // Empty entries are null, so without the first test a null CurrentElement would be found
        // in a list with a gap and taken for a cell.
        if (CurrentElement && std::find(list.begin(), list.end(), CurrentElement) != list.end())
            CurrentTableNumber = table;
    }
    const bool cell = CurrentTableNumber != 0;
    EditLabel1->setVisible(true);
    EditTable1->setVisible(cell);
    DeleteTable1->setVisible(cell);
    DeleteLabel1->setVisible(!cell);
    // EditLabel1Click does not set the toolbar itself, so this has to be done before the menu
    // command runs.
    report6->StandardToolBar->setVisible(!cell);
}

// ---- Shapes --------------------------------------------------------------------------------------

void Treport1::BitBtn31MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    shapeButton(forms::TShapeType::stRectangle);
}
void Treport1::BitBtn32MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    shapeButton(forms::TShapeType::stRoundRect);
}
void Treport1::BitBtn33MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    shapeButton(forms::TShapeType::stCircle);
}
void Treport1::BitBtn34MouseDown(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {
    shapeButton(forms::TShapeType::stEllipse);
}

// The kind has to be in the dialog before launchshape, which is passed none and shows the dialog
// itself.
void Treport1::shapeButton(forms::TShapeType kind) {
    report17->presetKind(kind);
    launchshape();
}

void Treport1::launchshape() {
    Treport17& d = *report17;
    d.presetNew();

    Section& section = Sections[static_cast<std::size_t>(activeSectionIndex())];
    const auto free = std::find_if(section.Shapec.begin(), section.Shapec.end(),
                                   [](const forms::TShape* c) { return paperwork::isFreeSlot(*c); });
    if (free == section.Shapec.end())
        return error("You cannot enter more than 20 Rectangles, Circles, Ellipses or Rounded Rectangles");
    forms::TShape& shape = **free;
    CurrentElement = &shape;
    // After a cancel no drag starts, though CurrentElement still points to the slot.
    if (d.ShowModal() != forms::mrOk) return;
    d.OKroutine();
    // Set before the drag starts, so code that runs during the drag already finds the new shape
    // here.
    NewLine = &shape;
    shape.BeginDrag(true);
}

void Treport1::Frame22Shapec1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState, int,
                                       int) {
    auto* shape = dynamic_cast<forms::TShape*>(Sender);
    if (!shape) return;
    CurrentElement = shape;
    if (Button == forms::TMouseButton::mbLeft) shape->BeginDrag(true);
}

void Treport1::Frame22Shapec1MouseMove(forms::TObject* Sender, forms::TShiftState, int, int) {
    auto* shape = dynamic_cast<forms::TShape*>(Sender);
    if (!shape) return;
    // HoveredElement serves the canvas menu, whose commands act on the shape last passed over.
    // CurrentElement moves along, so merely crossing a shape changes what is current.
    HoveredElement = shape;
    CurrentElement = shape;
    const forms::TPanel& outline = *Sections[0].Panel2;
    const forms::TPoint at = paperwork::shapeHintOutline(shape->BoundsRect(), {outline.Width(), outline.Height()},
                                                         {kCanvasWidth, kCanvasHeight});
    placeHintOutline(at.X, at.Y);
}

// A shape is not dragged by its caption.
void Treport1::Frame22Labelc1MouseDown(forms::TObject* Sender, forms::TMouseButton, forms::TShiftState, int, int) {
    // The caption stands for its shape, so CurrentElement gets the shape and not the label, and
    // commands that cast it to a shape succeed. A caption outside the pools changes nothing.
    if (auto* caption = dynamic_cast<forms::TControl*>(Sender))
        if (forms::TShape* shape = shapeOf(*caption)) CurrentElement = shape;
}

void Treport1::PopupMenu5Popup(forms::TObject*) {
    // The caption that opened the menu decides; without one the current element is tried. If that
    // gives no shape either, the rectangle's pair is shown, so the menu does not come up empty.
    const forms::TControl* caption = PopupMenu5->PopupComponent();
    const forms::TShape* shape = caption ? shapeOf(*caption) : dynamic_cast<forms::TShape*>(CurrentElement);
    const forms::TShapeType kind = shape ? shape->Shape() : forms::TShapeType::stRectangle;
    const struct {
        forms::TShapeType kind;
        forms::TMenuItem* edit;
        forms::TMenuItem* remove;
    } items[] = {{forms::TShapeType::stRectangle, EditRectangle2, DeleteRectangle2},
                 {forms::TShapeType::stRoundRect, EditRoundedRectangle2, DeleteRoundedRectangle2},
                 {forms::TShapeType::stCircle, EditCircle2, DeleteCircle2},
                 {forms::TShapeType::stEllipse, EditEllipse2, DeleteEllipse2}};
    // Only the pair of the shape's own kind stays visible; a kind missing from the table would
    // hide all eight items.
    for (const auto& row : items) {
        row.edit->setVisible(row.kind == kind);
        row.remove->setVisible(row.kind == kind);
    }
}

// From the caption menu the items act on the caption's own shape; from the canvas menu on the
// shape under the pointer. Anything else (no element, or a line) is no shape to work on.
forms::TShape* Treport1::shapeForCommand(forms::TObject* Sender) {
    forms::TShape* shape = nullptr;
    bool fromCaption = false;
    // The sender is looked up among the items of PopupMenu5; one found there came from the caption
    // menu, and any other counts as coming from the canvas menu.
    for (int k = 0; k < PopupMenu5->Items()->Count(); ++k)
        fromCaption = fromCaption || PopupMenu5->Items()->Items(k) == Sender;
    if (fromCaption) {
        const forms::TControl* caption = PopupMenu5->PopupComponent();
        shape = caption ? shapeOf(*caption) : dynamic_cast<forms::TShape*>(CurrentElement);
    } else {
        shape = dynamic_cast<forms::TShape*>(HoveredElement);
    }
    // A shape that passes here has a caption, which EditRectangle1Click relies on when it
    // dereferences captionOf. The message is shown here too, so callers just leave on null.
    if (shape && !captionOf(*shape)) shape = nullptr;
    if (!shape) error("No Line or Shape selected.");
    return shape;
}

void Treport1::EditRectangle1Click(forms::TObject* Sender) {
    forms::TShape* shape = shapeForCommand(Sender);
    if (!shape) return;
    // The hovered shape may not be the current one, and OKroutine is not passed the shape, so it
    // is made current before the dialog opens.
    CurrentElement = shape;
    Treport17& d = *report17;
    d.fillFrom(*shape, *captionOf(*shape),
               paperwork::storedPosition(*Sections[static_cast<std::size_t>(activeSectionIndex())].Shapeend, *shape));
    if (d.ShowModal() == forms::mrOk) d.OKroutine();
}

// The caption goes with its shape; both are parked where every deleted element is.
void Treport1::DeleteRectangle1Click(forms::TObject* Sender) {
    forms::TShape* shape = shapeForCommand(Sender);
    if (!shape) return;
    CurrentElement = shape;
    // Only Top changes; the size, the kind and the caption's words stay with the slot.
    shape->setTop(paperwork::kParkedTop);
    if (forms::TLabel* caption = captionOf(*shape)) caption->setTop(paperwork::kParkedTop);
}
