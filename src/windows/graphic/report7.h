#pragma once

#include "forms/canvas.h"
#include "forms/form.h"
#include "paperwork/graphic/graphic_template.h"
#include "paperwork/graphic/table_geometry.h"

#include <array>
#include <string>

namespace forms {
class TButton;
class TCheckBox;
class TColorDialog;
class TCustomEdit;
class TComboBox;
class TEdit;
class TLabel;
class TPaintBox;
class TPanel;
class TRichEdit;
class TShape;
class TTimer;
}  // namespace forms

// "Table Properties": the designer's table dialog, opened by "Insert Table..." (after the chooser
// Treport14c) and "Edit Table..."; the opener presets it, sets the caption "Insert Table" or
// "Edit Table" (which the builder reads as the mode) and on OK runs OKroutine, which builds the
// table into the designer's pools.
//
// Page 1 is the whole window: the options on the right and, behind the controls on PaintBox1,
// the table drawn at about half size across the three section bands with its dimension arrows,
// beside which ppaint moves the five dimension edits. Page 2 is Panel1 ("Text Inside Tables"),
// kept at Left 1000 outside the window until "Next >" moves it to Left 8: the header texts, the
// 32 cells on a grid of 8 rows and 4 columns, each with its "..." button, and the two fonts.
class Treport7 : public forms::TForm {
public:
    explicit Treport7(forms::TComponent* owner);

    // Page 1.
    forms::TPaintBox* PaintBox1 = nullptr;
    // The invisible section bands and their shadows, whose tops and heights the painter sets.
    forms::TShape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr, *Shape5 = nullptr,
                  *Shape6 = nullptr;
    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;  // "Header", ... section captions
    forms::TComboBox* ComboBox1 = nullptr;                                  // the span, hidden
    forms::TCheckBox* CheckBox1 = nullptr;                                  // "Include Header Text"
    forms::TComboBox* ComboBox2 = nullptr;                                  // columns
    forms::TLabel* Label16 = nullptr;                                       // "No. of Rows:"
    forms::TComboBox* ComboBox6 = nullptr;                                  // rows
    forms::TLabel* Label9 = nullptr;                                        // "(Excluding Header)"
    forms::TComboBox* ComboBox3 = nullptr;                                  // thickness
    forms::TShape* Shape7 = nullptr;                                        // table colour
    forms::TButton* Button3 = nullptr;                                      // "Table Color..."
    forms::TComboBox* ComboBox7 = nullptr;                                  // alignment
    forms::TLabel* Label17 = nullptr;                                       // "Left (In Screen Pixels):"
    forms::TEdit* Edit14 = nullptr;                                         // Left
    forms::TEdit* Edit15 = nullptr;                                         // Top
    // Top Dimensions 1 and 2, Left Dimensions 1 to 3.
    forms::TEdit *Edit6 = nullptr, *Edit5 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr;
    forms::TButton* Button4 = nullptr;  // "Refresh"
    forms::TButton* Button1 = nullptr;  // "Next >"
    forms::TButton* Button2 = nullptr;  // "Cancel"
    // Hidden state: Label21 header row ("yes"/"no"), Label22 columns and Label23 rows as the dialog
    // was shown; Label24 "new" or "existing".
    forms::TLabel *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr;
    // The hidden 8-point labels of the header texts; Label4a's height centres the header texts.
    forms::TLabel *Label4a = nullptr, *Label1a = nullptr, *Label2a = nullptr, *Label3a = nullptr;

    // Page 2.
    forms::TPanel* Panel1 = nullptr;
    forms::TEdit* Edit4b = nullptr;
    forms::TRichEdit *Edit1b = nullptr, *Edit2b = nullptr, *Edit3b = nullptr;
    // RichEdit1 .. RichEdit32 at [0] .. [31]; cell(row, column) finds them on the grid.
    std::array<forms::TRichEdit*, 32> RichEdit{};
    // The "..." buttons, Button8 .. Button39 at [0] .. [31].
    std::array<forms::TButton*, 32> CellButton{};
    forms::TLabel *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;  // header font captions
    forms::TComboBox* ComboBox4 = nullptr;
    forms::TComboBox* ComboBox5 = nullptr;
    forms::TShape* Shape8 = nullptr;
    forms::TButton* Button5 = nullptr;
    forms::TCheckBox *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr, *CheckBox5 = nullptr;
    forms::TComboBox* ComboBox8 = nullptr;
    forms::TComboBox* ComboBox9 = nullptr;
    forms::TShape* Shape27 = nullptr;
    forms::TButton* Button40 = nullptr;
    forms::TCheckBox *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr, *CheckBox9 = nullptr;
    // The grid's rules: vertical at x 206, 444, 572, 700, 828; horizontal at y 54, 78 and under
    // each of the 8 rows.
    std::array<forms::TShape*, 5> GridColumnRule{};
    std::array<forms::TShape*, 10> GridRowRule{};
    forms::TButton* Button43 = nullptr;  // "< Previous"
    forms::TButton* Button41 = nullptr;  // "Finish"
    forms::TButton* Button42 = nullptr;  // "Cancel"

    forms::TColorDialog *ColorDialog1 = nullptr, *ColorDialog2 = nullptr, *ColorDialog3 = nullptr;
    forms::TTimer* Timer1 = nullptr;

    // Cell (row 1..8, column 1..4) of the grid and its button; the rows' cells are not in number
    // order (row 2 is RichEdit29 .. RichEdit32, row 8 RichEdit5 .. RichEdit8).
    forms::TRichEdit* cell(int row, int column) const;
    forms::TButton* cellButton(int row, int column) const;
    // The header text edit of column 1..4 (Edit4b, Edit1b, Edit2b, Edit3b) and its first line.
    forms::TCustomEdit* headerEdit(int column) const;
    std::string headerText(int column) const;

    // The preview: set at the end of every complete paint, cleared at creation and by the row-count
    // rule; TimerPaintDone cleared at each showing, set by the first tick of Timer1.
    bool PreviewPainted = false;
    bool TimerPaintDone = false;
    // The geometry of the last paint; the builder sets the vertical members for its own use.
    paperwork::TablePreviewGeometry Geometry;

    void FormShow(forms::TObject* Sender);
    void FormPaint(forms::TObject* Sender);
    void Timer1Timer(forms::TObject* Sender);
    // "Refresh" and the exits of the dimension and position edits: the page-1 checks, then a paint.
    void Button4Click(forms::TObject* Sender);
    void ComboBox2Exit(forms::TObject* Sender);
    void ComboBox6Exit(forms::TObject* Sender);
    void ComboBox6Change(forms::TObject* Sender);
    void ComboBox7Change(forms::TObject* Sender);
    void CheckBox1Click(forms::TObject* Sender);
    void Button3Click(forms::TObject* Sender);
    void Button5Click(forms::TObject* Sender);
    void Button40Click(forms::TObject* Sender);
    void ComboBox4Change(forms::TObject* Sender);
    void ComboBox8Change(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    void Button43Click(forms::TObject* Sender);
    // Every cell's button: its cell through showtextdia.
    void Button8Click(forms::TObject* Sender);
    // "Finish": the font checks and the room in the designer's sections; closes with OK when all pass.
    void Button41Click(forms::TObject* Sender);

    // Paints the preview on PaintBox1 and leaves Geometry; a text that is not a number stops it
    // with the conversion's message.
    void ppaint();
    void drawaline(int x1, int y1, int x2, int y2);
    void drawmtext(const forms::TRichEdit& cell, int x, int y);
    // The canvas font's style, size (the chosen size div 2) and colour from the header (sstyle) or
    // remaining-text (sstyle2) fields.
    void sstyle();
    void sstyle2();
    // The preview's section captions and the Insert Variable target for a spanning table or one
    // of section (0 Header, 1 Individual Jobs, 2 Footer): all three captions at their bands, or
    // the table's own at 200.
    void showSpan(bool spanning, int section);
    // Opens "Text Properties" in cell mode on one of the cells.
    void showtextdia(forms::TRichEdit& cell);
    // The builder: the table described by the fields into the designer's pools and registry.
    void OKroutine();

    // The field texts the geometry reads.
    paperwork::TableFieldTexts fieldTexts() const;
    // The table's record as the registry keeps it (36 fields, the last eight empty).
    paperwork::TableRecord record() const;
    // The fonts of the header and of the remaining text as the fields set them.
    forms::TFont headerFont() const;
    forms::TFont remainingFont() const;

private:
    void buildPage1();
    void buildOptions();
    void buildPage2();
    void buildGrid();
    void buildFonts();
    void wire();
    // The page-1 checks; "Refresh" tests the rows before the thickness, "Next >" after.
    bool pageOneValid(bool rowsFirst);
    void showHeaderEdits();
    void layoutPageTwo();
    // The room test of Finish for one section; false after its message.
    bool roomFor(int section);
    void drawPreview(forms::TCanvas& c);
    void placeDimensionEdits();
    // The picture of the last complete paint, which every later repaint of the box replays.
    forms::TCanvas picture_;
};

extern Treport7* report7;
