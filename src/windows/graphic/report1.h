#pragma once

#include "forms/form.h"
#include "paperwork/graphic/graphic_template.h"
#include "paperwork/graphic/page_geometry.h"

#include <array>
#include <string>
#include <vector>

namespace forms {
class TButton;
class TCheckBox;
class TComboBox;
class TControl;
class TEdit;
class TGlyphBitBtn;
class TImage;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TPanel;
class TPopupMenu;
class TRichEdit;
class TScrollBox;
class TShape;
class TStatusBar;
class TTabSheet;
enum class TShapeType;
}  // namespace forms

// "Report Editor": the designer of graphic reports. The report menus set CurrentReportSlot, the
// name and the variable type, call loadarrays and show it modally; FormShow reads the slot's
// template (unless NewDesign), and OK saves it back through OKroutine. Each of the three section
// canvases owns a fixed pool of elements that are never created or freed while the program runs:
// adding takes a free slot onto the canvas, deleting parks it far above it (page_geometry.h).
class Treport1 : public forms::TForm {
public:
    explicit Treport1(forms::TComponent* owner);

    // One section's canvas and its pools, each slot reached by number (1-based in the file,
    // 0-based here). The controls are owned by the canvas, so their names repeat per canvas.
    struct Section {
        forms::TScrollBox* frame = nullptr;
        forms::TShape* Shapeend = nullptr;  // the origin marker, 345 x 8 at (kOriginLeft, kOriginTop) unscrolled
        forms::TPanel* Panel1 = nullptr;    // the hint, yellow, two lines
        forms::TPanel* Panel2 = nullptr;    // its black outline, hidden
        std::array<forms::TShape*, paperwork::kTemplateLines> Shape{};
        std::array<forms::TRichEdit*, paperwork::kTemplateTexts> RichEdit{};
        std::array<forms::TImage*, paperwork::kTemplateImages> Image{};
        std::array<forms::TShape*, paperwork::kTemplateShapes> Shapec{};
        std::array<forms::TLabel*, paperwork::kTemplateShapes> Labelc{};
        // The alignment of each text, "left", "centre" or "right".
        std::array<std::string, paperwork::kTemplateTexts> TextAlignment;
    };
    std::array<Section, paperwork::kTemplateSections> Sections;

    // Binds the pools, parks every slot at Top kParkedTop, sets both member cursors to 1, Label9 to "0",
    // LineNormalisePending, and the Header tab.
    void loadarrays();
    void FormShow(forms::TObject* Sender);
    // Reads the template into the designer. A missing file is told and gives an empty design; a
    // damaged or unreadable one is told and gives false, the designer unchanged: the pools change
    // only after a whole read.
    bool readinput(const std::string& path);
    // Writes the designer's template to path, atomically; throws EInOutError on failure.
    void writeoutput(const std::string& path);
    // Saves the design into CurrentReportSlot after the designer closed with OK, or from Preview.
    void OKroutine();
    // The checks of "OK"; closes the window with OK when they pass.
    void Button1routine(int mode);
    void Button21Click(forms::TObject* Sender);
    void Button36Click(forms::TObject* Sender);
    void Edit1Change(forms::TObject* Sender);
    void ComboBox1Change(forms::TObject* Sender);
    // Every pool text's change: fits its box to its text.
    void Frame22RichEdit1Change(forms::TObject* Sender);
    // No canvas scrolls with the mouse wheel: both handlers take the turn and do nothing.
    void Frame22MouseWheelUp(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y, bool& Handled);
    void Frame22MouseWheelDown(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y, bool& Handled);

    // The model of the designer's contents, and the designer filled from a model.
    paperwork::GraphicTemplate templateFromPools() const;
    void applyTemplate(const paperwork::GraphicTemplate& model);

    // TableMemberLists: for each member list index (paperwork::memberListIndex) 100 entries, each a
    // pool slot of that list's section or nullptr.
    using MemberEntries = std::array<forms::TControl*, paperwork::kMemberEntries>;
    std::array<MemberEntries, paperwork::kMemberLists> TableMemberLists{};
    // TableRegistry: one record of 36 fields per table, table k at k - 1.
    std::vector<paperwork::TableRecord> TableRegistry;
    int RuleMemberCursor = 1;
    int TextMemberCursor = 1;
    // Set when the lines of the canvases are to be normalised (negative sizes turned) on the next
    // pointer move.
    bool LineNormalisePending = false;
    // The element last pressed (the menus act on it) and the element the pointer last rested on.
    forms::TControl* CurrentElement = nullptr;
    forms::TControl* HoveredElement = nullptr;

    // Placing a new line or shape: 0 nothing placed, 1 dragged from its button onto a canvas,
    // 2 being stretched by the pointer until the closing click. NewLine is the element being placed
    // (a line, or a new shape, which is dragged the same way), NewLineDirection 1 horizontal,
    // 2 vertical, and LastPointerPos the pointer's last point on a canvas.
    int LineSizingState = 0;
    forms::TShape* NewLine = nullptr;
    int NewLineDirection = 0;
    forms::TPoint LastPointerPos;

    // The table the canvas or text menu found the current element in (1-based, 0 none).
    int CurrentTableNumber = 0;
    // "Edit Table..." and "Delete Table..." of the canvas and text menus.
    void EditTable1Click(forms::TObject* Sender);
    void DeleteTable1Click(forms::TObject* Sender);

    // True when any entry refers to an element.
    static bool listcheck(const MemberEntries& list, int count);
    // Copies source into the rule (text) list named name, keeping only line (text) entries; a name
    // that is no list changes nothing.
    void listcopy(const MemberEntries& destination, const MemberEntries& source, const std::string& name);
    void listcopy2(const MemberEntries& destination, const MemberEntries& source, const std::string& name);
    // Empties all six lists of "table1" .. "table5".
    void nilset(const std::string& table);
    // Gives the tables in use the numbers 1 to m in the order of their old numbers.
    void renumberTables();

    // Auto-size of text k of a section (Sender of the change handler).
    void fitText(forms::TRichEdit& text);

    forms::TLabel* Label1 = nullptr;
    forms::TLabel* Label2 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    forms::TLabel* Label10 = nullptr;
    forms::TLabel* Label9 = nullptr;
    forms::TPageControl* PageControl1 = nullptr;
    forms::TTabSheet* TabSheet1 = nullptr;
    forms::TTabSheet* TabSheet2 = nullptr;
    forms::TTabSheet* TabSheet3 = nullptr;
    // The section toolbars.
    forms::TPanel* Panel1 = nullptr;
    forms::TPanel* Panel2 = nullptr;
    forms::TPanel* Panel3 = nullptr;
    forms::TScrollBox* Frame22 = nullptr;
    forms::TScrollBox* Frame23 = nullptr;
    forms::TScrollBox* Frame24 = nullptr;
    // "Insert Text/Variable...", "Insert Image..." and "Insert Table..." of each toolbar.
    forms::TButton *Button14 = nullptr, *Button25 = nullptr, *Button30 = nullptr;
    forms::TButton *Button17 = nullptr, *Button24 = nullptr, *Button29 = nullptr;
    forms::TButton *Button4 = nullptr, *Button26 = nullptr, *Button31 = nullptr;
    // BitBtn1 .. BitBtn42 at [0] .. [41]: the line buttons (1-10 Header, 11-20 Individual Jobs,
    // 21-30 Footer) and the shape buttons (39-42 Header, 31-34 Individual Jobs, 35-38 Footer).
    std::array<forms::TGlyphBitBtn*, 42> BitBtn{};
    // The Header and Individual Jobs option "Include page break at bottom".
    forms::TCheckBox* CheckBox1 = nullptr;
    forms::TCheckBox* CheckBox2 = nullptr;
    forms::TStatusBar* StatusBar1 = nullptr;
    forms::TPanel* Panel4 = nullptr;
    forms::TButton* Button36 = nullptr;
    forms::TButton* Button21 = nullptr;
    forms::TButton* Button22 = nullptr;
    forms::TLabel* Label88 = nullptr;

    // Set by the graphic create command: the designer starts with an empty page instead of loading
    // the slot's template. Modify and Print/Edit clear it; the window's caption never decides.
    bool NewDesign = false;

    // Tables: inserting, building, editing and deleting them as a whole.
    // "Insert Table..." of each toolbar (Button4, Button26, Button31), on a press of any mouse button.
    void Button4MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    // One rule of the table being built, from builder coordinates (x counted with the page's left
    // edge at 280, y from the section's top), in the first free line slot 2..100 of the section of
    // the part code (1..3, or 4..6 for the active tab); no free slot: nothing. With reg 1 the rule is
    // entered at RuleMemberCursor of the table's list (tables 1..5), the cursor advancing for any table.
    void addshapeh(int x1, int y1, int x2, int y2, int reg, int part);
    void addshapev(int x1, int y1, int x2, int y2, int reg, int part);
    // A header text (the header font) and a cell's text (the remaining-text font) in the first free
    // text slot; alignment "left" or "right" (anchored at x: a right header text ends 4 pixels left
    // of it, a right cell 2). The builder's room check makes sure a slot is free.
    void addheadtext(int x, int y, const std::string& text, int reg, int part, const std::string& alignment);
    void addremtext(int x, int y, const forms::TRichEdit& cell, int reg, int part, const std::string& alignment);
    void remtextpos(int x, int y, const forms::TRichEdit& cell, int part);
    // Reading a table's texts back into the table dialog: CellReadPosition (0-based) skips empty
    // entries, stopping after entry 100; setuptableheader fills the header edits, remmtext one row.
    void inctbno(const MemberEntries& list);
    void setuptableheader(const MemberEntries& list);
    void remmtext(const MemberEntries& list, forms::TRichEdit* c1, forms::TRichEdit* c2, forms::TRichEdit* c3,
                  forms::TRichEdit* c4);
    // The edited table's header and cell texts from TableSnapshot into the table dialog.
    void loadTableTexts();
    // A colour field "r,g,b" of the registry.
    static forms::TColor explode(const std::string& separator, const std::string& text, int limit);
    // The section (0..2) of a part code: 1..3 name it, 4..6 the active tab.
    int tableSection(int part) const;
    // Table CurrentTableNumber's three text lists (Header, Individual Jobs, Footer), as "Edit Table..."
    // found them.
    std::array<MemberEntries, paperwork::kTemplateSections> TableSnapshot{};
    int CellReadPosition = 0;
    // Lines and the canvases.
    // The section of the tab shown, which takes new elements, and its number (0 Header).
    int activeSectionIndex() const;
    Section& activeSection();
    // The ten line buttons of each toolbar, on a press of any mouse button: a new line of the
    // button's size taken and dragged at once (addshape), then its direction.
    void BitBtn1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    // Takes the first free line slot (2 to 100) of the active section as NewLine, sized, and starts
    // dragging it; none free: told, and no placement.
    void addshape(int width, int height);
    // Turns the negative sizes of the 300 line slots into positive ones over the same area.
    void shaperedraw();
    // The pointer over a bare canvas: the readout, hints away, a placed line stretched.
    void Frame22MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    // A click on a bare canvas ends a line's placement.
    void Frame22Click(forms::TObject* Sender);
    // The pointer over a line: hovered, and with no placement under way current, with the hint.
    void Frame22Shape1MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    // A press on a line makes it current; the left button drags it at once.
    void Frame22Shape1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X,
                                int Y);
    // Something dragged across a line while a new line is being placed: the new line reaches the
    // pointer (reachAcrossLine). Every line takes the drop, which leaves the dragged element where
    // the canvas last put it.
    void Frame22Shape1DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                               bool& Accept);
    // Any element dragged over a canvas follows the pointer (a shape with its caption); the drop
    // leaves it there.
    void Frame22DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                         bool& Accept);
    void Frame22DragDrop(forms::TObject* Sender, forms::TObject* Source, int X, int Y);
    // The window's bare background and the Header page's strip below its canvas take a line or
    // shape, with the drag cursor, and change nothing.
    void FormDragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                      bool& Accept);
    void TabSheet1DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                           bool& Accept);
    // The canvas menu offers what can be done to CurrentElement.
    void PopupMenu2Popup(forms::TObject* Sender);
    void MenuItem1Click(forms::TObject* Sender);
    void MenuItem3Click(forms::TObject* Sender);
    void NothingSelected1Click(forms::TObject* Sender);
    // Places the hint of every canvas beside an element at visible Left, Top.
    void placeHints(int left, int top);
    forms::TPopupMenu* PopupMenu2 = nullptr;
    forms::TMenuItem *MenuItem1 = nullptr, *MenuItem2 = nullptr, *MenuItem3 = nullptr, *MenuItem4 = nullptr;
    // The shape items, bound to the shape commands by the shapes' own wiring.
    forms::TMenuItem *EditRectangle1 = nullptr, *EditRoundedRectangle1 = nullptr, *EditCircle1 = nullptr,
                     *EditEllipse1 = nullptr;
    forms::TMenuItem *DeleteRectangle1 = nullptr, *DeleteRoundedRectangle1 = nullptr, *DeleteCircle1 = nullptr,
                     *DeleteEllipse1 = nullptr;
    forms::TMenuItem* NothingSelected1 = nullptr;
    // The one text showing the hover border, which the next pointer move over a bare canvas takes
    // away (BorderStyle back to none).
    forms::TRichEdit* HoverBorderText = nullptr;
    // The preview of the saved design. After "Preview..." saved: the design published with the open
    // job sheet into the preview, which keeps its own current element.
    void showPreview();

    // Images: "Insert Image..." of the Header and Footer toolbars, the pool images' mouse handlers
    // and their menu PopupMenu3.
    forms::TPopupMenu* PopupMenu3 = nullptr;
    forms::TMenuItem* EditImage1 = nullptr;
    forms::TMenuItem* DeleteImage1 = nullptr;
    void Button17MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void Frame22Image10MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X,
                                 int Y);
    void Frame22Image1MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    void EditImage1Click(forms::TObject* Sender);
    void DeleteImage1Click(forms::TObject* Sender);

    // Texts and captioned shapes.
    // "Insert Text/Variable..." of each toolbar, on the mouse press of any button.
    void Button14MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void EditLabel1Click(forms::TObject* Sender);
    void DeleteLabel1Click(forms::TObject* Sender);
    void Frame22RichEdit1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X,
                                   int Y);
    void Frame22RichEdit1MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    void PopupMenu1Popup(forms::TObject* Sender);
    // The shape buttons of each toolbar, one handler per kind: rectangle, rounded rectangle,
    // circle, ellipse.
    void BitBtn31MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void BitBtn32MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void BitBtn33MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void BitBtn34MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    // Presets "Shape Properties" for a new shape, takes the active section's first free shape slot
    // and, after OK, drags the new shape onto the canvas.
    void launchshape();
    void Frame22Shapec1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X,
                                 int Y);
    void Frame22Shapec1MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    void Frame22Labelc1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X,
                                 int Y);
    void PopupMenu5Popup(forms::TObject* Sender);
    // The shape items of the canvas menu and of the caption menu: edit or delete the hovered shape;
    // from the caption menu, the caption's own shape.
    void EditRectangle1Click(forms::TObject* Sender);
    void DeleteRectangle1Click(forms::TObject* Sender);
    // The caption label of a pool shape (the label with its number on its canvas), or nullptr.
    forms::TLabel* captionOf(const forms::TShape& shape) const;
    // The pool shape a caption label belongs to, or nullptr.
    forms::TShape* shapeOf(const forms::TControl& caption) const;
    // The alignment word of a pool text ("left", "centre", "right").
    std::string& alignmentOf(const forms::TRichEdit& text);
    // The text menu and the caption menu.
    forms::TPopupMenu* PopupMenu1 = nullptr;
    forms::TMenuItem *EditLabel1 = nullptr, *EditTable1 = nullptr, *DeleteLabel1 = nullptr, *DeleteTable1 = nullptr;
    forms::TPopupMenu* PopupMenu5 = nullptr;
    forms::TMenuItem *EditRectangle2 = nullptr, *EditRoundedRectangle2 = nullptr, *EditCircle2 = nullptr,
                     *EditEllipse2 = nullptr, *DeleteRectangle2 = nullptr, *DeleteRoundedRectangle2 = nullptr,
                     *DeleteCircle2 = nullptr, *DeleteEllipse2 = nullptr;

private:
    void buildTop();
    void buildSection(int s, forms::TTabSheet* sheet);
    void buildToolbar(int s, forms::TPanel* bar);
    void buildPools(Section& section);
    void buildBottom();
    void wire();
    // Each kind of element binds its own handlers: lines, the canvases and the canvas menu; texts
    // and shapes; images; tables.
    void wireLines();
    void wireTexts();
    void wireImages();
    void wireTables();
    // A new design: no tables, no page break for Individual Jobs, no picture in any image slot.
    void startEmpty();
    bool writeSlotFiles(int slot);
    // Whether the slot being edited was registered when the designer was shown.
    bool slotIsNew_ = false;
    // The title that CurrentReportSlot held when the designer opened, or when it last saved there:
    // a save checks under the lock that the slot still holds it (paperwork::saveReport).
    std::string slotTitleAtOpen_;

    // Lines and the canvases.
    void buildCanvasMenu();
    void setStatusPosition(int x, int y);

    // Images: the report's pictures beside its template, <N>_img<j>.bmp: written for every image
    // slot that holds a picture, read for every placed slot whose file exists. A file that fails is
    // told once and the rest go on.
    void writeSlotPictures(int slot);
    void readSlotPictures(int slot);
    // Texts and captioned shapes.
    void buildTextMenus();
    // Takes a pool shape of the kind from its toolbar button through "Shape Properties".
    void shapeButton(forms::TShapeType kind);
    // Places the hint of every canvas with its outline at the point given.
    void placeHintOutline(int outlineLeft, int outlineTop);
    // The shape the shape items act on, after the no-selection message when there is none.
    forms::TShape* shapeForCommand(forms::TObject* Sender);
};

extern Treport1* report1;

namespace paperwork {


}  // namespace paperwork
