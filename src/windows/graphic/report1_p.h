#pragma once

#include "forms/form.h"
#include "forms/types.h"
#include "paperwork/graphic/preview_elements.h"
#include "paperwork/graphic/publish_layout.h"

#include <functional>
#include <optional>

#include <string>
#include <vector>

namespace forms {
class TButton;
class TComboBox;
class TControl;
class TEdit;
class TGlyphBitBtn;
class TImage;
class TLabel;
class TMenuItem;
class TOpenDialog;
class TPageControl;
class TPicture;
class TPanel;
class TPopupMenu;
class TPrintDialog;
class TRichEdit;
class TSaveDialog;
class TScrollBox;
class TShape;
class TStatusBar;
class TTabSheet;
}  // namespace forms

// "Report Editor": the preview in which a published graphic report, a reopened saved page or a
// statistics chart is looked at, edited and printed, shown modally by the paperwork commands, the
// designer's "Preview..." and the charts. Its page is the canvas Frame31, a column of pages kScreenPageStep
// pixels apart; every element on it is made at run time and kept in the element lists, parked
// (Top kParkedTop) when it leaves the page. The window is made once and reused for every document.
class Treport1_p : public forms::TForm, public paperwork::PreviewElementLists {
public:
    explicit Treport1_p(forms::TComponent* owner);

    forms::TLabel* Label10 = nullptr;
    forms::TPageControl* PageControl1 = nullptr;
    forms::TTabSheet* TabSheet1 = nullptr;
    // The toolbar: open and save, print and margins, add a text, a picture, lines and shapes.
    forms::TPanel* Panel1 = nullptr;
    forms::TGlyphBitBtn *BitBtn11 = nullptr, *BitBtn12 = nullptr, *BitBtn13 = nullptr, *BitBtn14 = nullptr;
    forms::TButton *Button14 = nullptr, *Button17 = nullptr, *Button4 = nullptr;
    // BitBtn1 .. BitBtn10 (lines) at [0] .. [9], BitBtn39 .. BitBtn42 (shapes) at [10] .. [13].
    std::vector<forms::TGlyphBitBtn*> ToolButtons;
    // The page, scrolled in both directions; Shapeend is the origin of stored positions, at
    // (kOriginLeft, kOriginTop) of the unscrolled page.
    forms::TScrollBox* Frame31 = nullptr;
    forms::TShape* Shapeend = nullptr;
    forms::TImage *dashed0 = nullptr, *dashed1 = nullptr, *dashed2 = nullptr, *dashed3 = nullptr, *dashed4 = nullptr,
                  *dashed5 = nullptr, *dashed6 = nullptr;
    forms::TShape* shapefinal = nullptr;
    // The hint shown beside the element under the pointer, and its outline.
    forms::TPanel *HintPanel = nullptr, *HintOutline = nullptr;
    forms::TPanel* Panel4 = nullptr;
    forms::TButton* Button21 = nullptr;
    forms::TStatusBar* StatusBar1 = nullptr;
    // The menus of texts, of the page, of pictures and of shape captions.
    forms::TPopupMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr, *PopupMenu5 = nullptr;
    forms::TMenuItem *EditTable1 = nullptr, *DeleteTable1 = nullptr, *MenuItem2 = nullptr, *MenuItem4 = nullptr;

    // The document's title and variable type, hidden; the openers fill them.
    forms::TEdit* Edit1 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;
    // The element the last press selected; none after a new document is brought in.
    forms::TControl* CurrentElement = nullptr;
    // True from the showing until an element is added or the pointer passes over a text, picture
    // or shape; decides whether "Close" asks.
    bool PreviewUnchanged = true;

    static constexpr int kPageEndLeft = paperwork::kOriginLeft, kPageEndTop = paperwork::kOriginTop;

    void FormShow(forms::TObject* Sender);
    void Button21Click(forms::TObject* Sender);
    void FormCloseQuery(forms::TObject* Sender, bool& CanClose);
    void Edit1Change(forms::TObject* Sender);
    void ComboBox1Change(forms::TObject* Sender);
    // Hides the table items of the text and page menus whenever they open: no element of the
    // page belongs to a table.
    void PopupMenu1Popup(forms::TObject* Sender);
    // The page margins, with any mouse button.
    void BitBtn14MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);

    // Enables (true) or disables the editing tools; open is never disabled.
    void buttonenabled(bool on);
    // The page count: the lowest element's bottom div kScreenPageStep, plus 1.
    int no_of_pages() const;
    // A marker at the foot of every page, seven at most; the others wait off the page.
    void pagebreaks();
    void OKroutine();
    // 1 closes the window with OK; anything else clears the modal result.
    void Button1routine(int flag);
    // The save command of the page (BitBtn12, ".rpt"): true when it saved.
    bool saveDocument();
    std::vector<forms::TControl*> pageBreakMarkers() const;

    // Publishing (report1_p_publish.cpp): the template at path merged with the open job sheet, the
    // page shown until the user closes it. readinput3 is the first pass: the section heights and
    // the designer's two page-break boxes.
    // Both hand out the template's page-break flags through OnPageBreaks as they read them, and
    // return them; none when the publication stops (a template that cannot be read, a merge
    // that stops on a value).
    std::optional<paperwork::PageBreaks> readinput(const std::string& path);
    std::optional<paperwork::PageBreaks> readinput3(const std::string& path);
    // Told the page-break flags of each template published; the application points it at the
    // designer's two "Include page break at bottom" boxes.
    std::function<void(paperwork::PageBreaks)> OnPageBreaks;

    // Sales bar charts (report1_p_chart.cpp). Values are number texts, drawn as given behind the
    // currency prefix; mode 0 writes the names under the bars, mode 1 in a legend.
    void drawbargraph(const std::string& title, const std::vector<std::string>& values,
                      const std::vector<std::string>& names, int count, int mode);
    void drawlabel(int x, int y, int size, forms::TColor colour, const std::string& fontName, const std::string& text);
    void drawlabelbold(int x, int y, int size, forms::TColor colour, const std::string& fontName,
                       const std::string& text);
    void drawshape2(int left, int top, int width, int height, forms::TColor colour, bool hatched);
    void stepdraw(int x, int y, int width, long long value, int size, const std::string& fontName);
    void drawbar(int left, int bottom, int height, forms::TColor colour);
    void drawshadow(int left, int bottom, int height);
    void drawbarpair(int left, int bottom, int height, forms::TColor colour);
    void drawlegendbox(int left, int top, forms::TColor colour);
    void drawlegendpair(int left, int top, int size, forms::TColor colour, forms::TColor textColour,
                        const std::string& fontName, const std::string& text);
    // The chart labels and chart bars drawn since the program started; they only grow, so a
    // second chart makes new elements rather than taking over the first one's.
    int ChartLabelCount = 0, ChartShapeCount = 0;

    static forms::TColor RGBToColor(int r, int g, int b);
    static int GetByte(forms::TColor colour, int shift);

    // Editing the page: the preview's own interaction state, apart from the designer's.
    // HoveredElement is the line or shape under the pointer (cleared over the bare canvas);
    // LastHoveredElement the line or shape last hovered, kept when the pointer leaves it. Placing a
    // new line or shape: LineSizingState 0 nothing placed, 1 dragged from its button, 2 stretched
    // until the closing click; NewLine the element placed, NewLineDirection 1 horizontal,
    // 2 vertical; LastPointerPos the pointer's last point on the page.
    forms::TControl* HoveredElement = nullptr;
    forms::TControl* LastHoveredElement = nullptr;
    int LineSizingState = 0;
    forms::TShape* NewLine = nullptr;
    int NewLineDirection = 0;
    forms::TPoint LastPointerPos;
    bool LineNormalisePending = false;
    int CurrentTableNumber = 0;
    // Gives every element of the lists its handlers and menu, as publishing and reopening a saved
    // page need: each kind by its own routine.
    void hookElements();
    void hookLine(forms::TShape& line);
    void hookText(forms::TRichEdit& text);
    void hookImage(forms::TImage& image);
    void hookShape(forms::TShape& shape, forms::TLabel& caption);
    // Saved pages (".rpt"): BitBtn12 saves the page, true when it wrote it; BitBtn11 opens one in
    // its place. The save dialog offers the last name saved or opened.
    forms::TSaveDialog* SaveDialog2 = nullptr;
    forms::TOpenDialog* OpenDialog2 = nullptr;
    bool BitBtn12Click(forms::TObject* Sender);
    void BitBtn11Click(forms::TObject* Sender);
    // The page and its pictures written as one change; throws the error of a file that cannot be
    // written, leaving the old files as they were.
    void writeoutput2(const std::string& path);
    // The page of the file, read whole first: a file that cannot be read or is damaged is told and
    // leaves the page as it was. False then.
    bool readinput_2(const std::string& path);
    paperwork::PageBreaks tellPageBreaks(const paperwork::GraphicTemplate& t);

    // Printing: the page, every sheet of it, into the margins on the printer the dialog chose, with
    // any mouse button; Cancel prints nothing and leaves the page where it was scrolled.
    forms::TPrintDialog* PrintDialog1 = nullptr;
    void BitBtn13MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);

    // Lines: the ten line buttons (ToolButtons[0..9]), the page's pointer, dragging any element,
    // the page menu and "Edit Line..." / "Delete Line...".
    forms::TMenuItem *MenuItem1 = nullptr, *MenuItem3 = nullptr, *NothingSelected1 = nullptr;
    void BitBtn1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    // Takes a line of the size (one parked before, else a new one), makes it the line placed and
    // starts dragging it.
    void addshape(int width, int height);
    // A line of the colour RGB(r, g, b) and the size, at the stored position (left, top): the
    // first parked entry of PreviewLines, keeping its name and handlers, else a new entry "Shape"
    // + its position, hooked. Either way the page counts as changed.
    forms::TShape* drawshape(int left, int top, int width, int height, int r, int g, int b);
    // Turns the negative widths and heights of the lines positive, keeping where they lie.
    void shaperedraw();
    void frame31MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    void frame31Click(forms::TObject* Sender);
    void frame31DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                         bool& Accept);
    void frame31DragDrop(forms::TObject* Sender, forms::TObject* Source, int X, int Y);
    void TabSheet1DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                           bool& Accept);
    void frame31Shape1MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    // As the designer's line drag-over: a new line reaches the pointer dragged across a line, and
    // every line takes the drop.
    void frame31Shape1DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                               bool& Accept);
    void frame31Shape1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X,
                                int Y);
    void PopupMenu2Popup(forms::TObject* Sender);
    void MenuItem1Click(forms::TObject* Sender);
    void MenuItem3Click(forms::TObject* Sender);
    // The hint with its outline beside an element of the page (its visible-area Left and Top),
    // kept inside the 841 x 464 pixels shown.
    void placeHint(const forms::TControl& element);

    // Texts: inserting one (Button14), editing and deleting the one last pressed (the items of
    // PopupMenu1), pressing and hovering one, and making one merged with the job (drawtext).
    forms::TMenuItem *EditTextVariable1 = nullptr, *DeleteTextVariable1 = nullptr;
    // The texts of the page's tables, one list per table: no element of the page belongs to a
    // table, so they stay empty and the text menu's table test never finds one.
    std::vector<forms::TControl*> TableTextMembers[5];
    void Button14MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void EditLabel1Click(forms::TObject* Sender);
    void DeleteLabel1Click(forms::TObject* Sender);
    void frame31RichEdit1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X,
                                   int Y);
    void frame31RichEdit1MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    // A new text of the page at the page position (x, y), anchored by the alignment word ("Left",
    // "Center", "Right"), in the colour r, g, b and the font given (the size as text, 10 when it
    // is none), its job-level tokens replaced with the open job's values and sized on the merged
    // lines. Appended to PreviewTexts as "Richedit" and its index; into, a parked text, is filled
    // instead. A merge that cannot form a value throws its error and leaves the text parked.
    forms::TRichEdit* drawtext(int x, int y, int r, int g, int b, const std::string& fontName,
                               const std::string& fontSize, const std::string& alignment,
                               const std::vector<std::string>& lines, bool bold, bool italic, bool underline,
                               bool strikeOut, forms::TRichEdit* into = nullptr);
    // A text's alignment: its paragraphs'.
    static forms::TAlignment textAlignment(forms::TRichEdit& text);

    // Images and shapes: inserting, selecting, hovering, editing and deleting pictures and captioned
    // shapes, and the routines that make or reuse one for the dialogs Treport5p and Treport17p.
    forms::TMenuItem *EditImage1 = nullptr, *DeleteImage1 = nullptr;
    void Button17MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void frame31Image10MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X,
                                 int Y);
    void frame31Image1MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    void EditImage1Click(forms::TObject* Sender);
    void DeleteImage1Click(forms::TObject* Sender);
    void BitBtn31MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void BitBtn32MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void BitBtn33MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    void BitBtn34MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);
    // Shows "Shape Properties" preset for a new shape; on OK the shape follows the pointer.
    void launchshape();
    void frame31Shapec1MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X,
                                 int Y);
    void frame31Shapec1MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    void PopupMenu5Popup(forms::TObject* Sender);
    void EditRectangle1Click(forms::TObject* Sender);
    void DeleteRectangle1Click(forms::TObject* Sender);
    // The first parked picture of the page, or a new one appended as "image<n>", given the size, the
    // position (from the origin) and a copy of the picture.
    forms::TImage* drawimage(int left, int top, int width, int height, const forms::TPicture& picture);
    // A shape and its caption as the shape dialog gives them; positions from the origin.
    struct ShapeVar {
        int left = 0, top = 0, width = 0, height = 0;
        int captionLeft = 0, captionTop = 0, captionWidth = 0, captionHeight = 0;
        int border = 1;
        std::string kind, fill;  // the dialog's names: "Rectangle", "Solid", ...
        forms::TColor borderColour = 0, fillColour = 0, fontColour = 0;
        std::string text, fontName, fontSize, alignment;
        forms::TFontStyles style = 0;
    };
    // The first parked shape with the caption at its index, or a new pair appended as "Shapec<n>"
    // and "Labelc<n>", given the properties.
    forms::TShape* drawshapevar(const ShapeVar& v);
    // The caption at the shape's index of the lists; none for a control that is no listed shape.
    forms::TLabel* captionOf(const forms::TShape& shape) const;

private:
    void buildToolbar();
    void buildCanvas();
    void buildBottom();
    void buildMenus();
    void wire();
    // Each kind of tool wires its own controls.
    void wireLines();
    void wireTexts();
    void wireGraphics();
    void wirePrinting();
    void wireSaved();
    // The toolbar's Left positions for a document or a chart.
    void placeTools(bool chart);
    void forgetDestroyedElement();
    // The chart element at the running count: the list's element there, or a new one appended.
    forms::TLabel* nextChartLabel();
    forms::TShape* nextChartShape();
    // Lines: the status bar's pointer readout; the page's Top of the parking place (canvas Top
    // kParkedTop) whatever the scroll.
    void setStatusPosition(int x, int y);
    int parkedTop() const;
    // Images and shapes: a shape button's presets (kinds in the buttons' order, 0 the rectangle), and
    // the shape a shape item works on.
    void shapeButton(int kind);
    forms::TShape* shapeForCommand(forms::TObject* Sender);
};

extern Treport1_p* report1_p;
