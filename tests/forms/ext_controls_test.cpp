/*
 * Exercises canvases, bitmaps and a set of visual controls by calling paint() or the user...
 * methods directly and reading back the state they leave. A drawing call becomes a CanvasOp that
 * keeps the coordinates and tools it used, so painting is checked by looking through ops(). The
 * controls come from one form built afresh for each test, and the files from a temporary folder.
 * The picture loader and the text measure are static hooks shared by the whole process, so a test
 * that replaces one must have it put back before the next test runs.
 */
#include "forms/ext_controls.h"

#include "forms/canvas.h"
#include "forms/form.h"
#include "forms/layout.h"
#include "support/temp_folder.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "support/app_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace forms;

class TExtForm : public TForm {
public:
    explicit TExtForm(TComponent* owner) : TForm(owner, "TExtForm", "ExtForm") {
        Image1 = create<TImage>("Image1");
        Shape1 = create<TShape>("Shape1");
        PaintBox1 = create<TPaintBox>("PaintBox1");
        ScrollBox1 = create<TScrollBox>("ScrollBox1");
        Inside1 = create<TPanel>("Inside1");
        // The scroll box takes its range from the controls inside it, so the panel must have it as
        // parent for the scrolling test to have something to move.
        Inside1->setParent(ScrollBox1);
        FileListBox1 = create<TFileListBox>("FileListBox1");
        DirectoryListBox1 = create<TDirectoryListBox>("DirectoryListBox1");
        Label1 = create<TLabel>("Label1");
        Edit1 = create<TEdit>("Edit1");
        Left1 = create<TPanel>("Left1");
        Splitter1 = create<TSplitter>("Splitter1");
    }
    TImage* Image1;
    TShape* Shape1;
    TPaintBox* PaintBox1;
    TScrollBox* ScrollBox1;
    TPanel* Inside1;
    TFileListBox* FileListBox1;
    TDirectoryListBox* DirectoryListBox1;
    TLabel* Label1;
    TEdit* Edit1;
    TPanel* Left1;
    TSplitter* Splitter1;
};

class ExtControlsTest : public testing_support::AppFixture {
protected:
    // The loader is static and would outlive the test that installed it. Clearing it here also
    // covers a test that stops early at a failed ASSERT.
    ~ExtControlsTest() override { TPicture::setLoader(nullptr); }
    // Member initialisers run after the base class constructor, so AppFixture is already set up
    // when the form is created.
    TExtForm* form = createForm<TExtForm>();
    testing_support::TempFolder folder;
};

TEST_F(ExtControlsTest, CanvasRecordsEachOperationWithTheToolsInForce) {
    TCanvas canvas;
    canvas.Pen.Color = clRed;
    canvas.MoveTo(1, 2);
    canvas.LineTo(10, 20);
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Style = fsBold;
    canvas.TextOut(5, 5, "Total");
    canvas.CopyMode = cmSrcAnd;
    TBitmap logo(16, 8);
    canvas.StretchDraw({0, 0, 32, 16}, logo);
    // Shrinking the bitmap after it was drawn shows that the record keeps its own picture: the
    // operation must still report a width of 16.
    logo.SetSize(1, 1);

    const auto& ops = canvas.ops();
    // MoveTo counts as an operation too, so the four are move, line, text and stretched picture.
    // Setting a pen, brush, font or copy mode records nothing by itself.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[1].kind, CanvasOpKind::LineTo);
    EXPECT_EQ(ops[1].from, (TPoint{1, 2}));
    EXPECT_EQ(ops[1].at, (TPoint{10, 20}));
    EXPECT_EQ(ops[1].pen.Color, clRed);
    // The brush was changed after LineTo, so this operation must still hold the solid one. A
    // record that pointed at the live tools would show bsClear here.
    EXPECT_EQ(ops[1].brush.Style, TBrushStyle::bsSolid);
    EXPECT_EQ(ops[2].brush.Style, TBrushStyle::bsClear);
    EXPECT_EQ(ops[2].font.Style, fsBold);
    // TextOut leaves the pen at the right end of the text, on the same y. It started at x = 5, so
    // the new x is 5 plus the text width.
    EXPECT_EQ(canvas.PenPos(), (TPoint{5 + canvas.TextWidth("Total"), 5}));
    EXPECT_EQ(ops[3].copyMode, cmSrcAnd);
    ASSERT_TRUE(ops[3].picture);
    EXPECT_EQ(ops[3].picture->Width(), 16);
    // Clearing drops the operations but leaves the tools alone, so the red pen set at the start is
    // still in force.
    canvas.clearRecord();
    EXPECT_TRUE(canvas.ops().empty());
    EXPECT_EQ(canvas.Pen.Color, clRed);
}

TEST_F(ExtControlsTest, TextMeasureCanBeReplaced) {
    TCanvas canvas;
    canvas.Font.Size = 12;
    // The built-in measure gives 8 pixels a character at size 12, so two characters are 16 wide,
    // and the line is 20 high.
    EXPECT_EQ(canvas.TextExtent("ab"), (TPoint{16, 20}));
    TCanvas::setTextMeasure([](const TFont&, const std::string& s) { return TPoint{static_cast<int>(s.size()), 1}; });
    EXPECT_EQ(canvas.TextWidth("abc"), 3);
    // Null brings the built-in measure back. The fixture does not do this, so a test that sets a
    // measure has to undo it itself.
    TCanvas::setTextMeasure(nullptr);
    EXPECT_EQ(canvas.TextHeight("x"), 20);
}

TEST_F(ExtControlsTest, BitmapPixelsAreOptionalAndSurviveResizing) {
    TBitmap bmp(3, 2);
    EXPECT_FALSE(bmp.hasPixels());
    // -1 means there is no colour to report, either because the bitmap has a size but no pixels
    // yet or, as further down, because the point lies outside it.
    EXPECT_EQ(bmp.Pixel(0, 0), -1);
    // The first pixel written gives the whole bitmap its pixels, and the ones not set start white.
    bmp.setPixel(2, 1, clBlue);
    EXPECT_EQ(bmp.Pixel(0, 0), clWhite);
    // Growing from 3 x 2 to 4 x 4 must keep pixels by coordinate. Keeping them by position in a
    // flat array would move (2, 1), because the row length changes.
    bmp.SetSize(4, 4);
    EXPECT_EQ(bmp.Pixel(2, 1), clBlue);
    EXPECT_EQ(bmp.Pixel(3, 3), clWhite);
    EXPECT_EQ(bmp.Pixel(4, 0), -1);
    // A 2 x 2 bitmap needs four colours, so a list of one is refused.
    EXPECT_THROW(bmp.setPixels(2, 2, {clRed}), rtl::Exception);
}

TEST_F(ExtControlsTest, ImageLoadsThroughTheLoaderAndReportsBadFiles) {
    TImage& image = *form->Image1;
    const std::string jpg = folder.write("logo.jpg", "not really a jpeg");
    // With no loader set the contents are not decoded. The load succeeds on a file that is no JPEG
    // and just notes its path.
    image.LoadFromFile(jpg);
    EXPECT_EQ(image.Picture().SourceFile(), jpg);

    TPicture::setLoader([](const std::string&, TBitmap& into) { into.SetSize(40, 30); });
    image.setAutoSize(true);
    image.LoadFromFile(jpg);
    EXPECT_EQ(image.Width(), 40);
    EXPECT_EQ(image.Height(), 30);

    const std::string missing = folder / "missing.bmp";
    try {
        image.LoadFromFile(missing);
        FAIL() << "no exception";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.what(), "Cannot open file " + missing);
    }
    try {
        image.LoadFromFile(folder.write("notes.txt", "x"));
        FAIL() << "no exception";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "Unknown picture file extension (.txt)");
    }
    // Both failed loads must leave the earlier picture in place, with its source path.
    EXPECT_EQ(image.Picture().SourceFile(), jpg);
}

TEST_F(ExtControlsTest, DrawingOnAnEmptyImageSizesItsPicture) {
    TImage& image = *form->Image1;
    image.SetBounds(0, 0, 50, 20);
    // The picture has no size yet, so asking for the canvas gives it the control's width of 50,
    // and the drawing lands in the picture's own bitmap.
    image.Canvas().Rectangle(0, 0, 10, 10);
    EXPECT_EQ(image.Picture().Width(), 50);
    EXPECT_EQ(image.Picture().Bitmap().Canvas().ops().size(), 1u);
}

TEST_F(ExtControlsTest, ShapesStayInsideTheirBounds) {
    struct Case {
        TShapeType shape;
        int penWidth;
        CanvasOpKind kind;
        TRect rect;
        TPoint corner;
    };
    // Square and circle use the shorter side, 40, centred in the width of 100: (100 - 40) / 2 =
    // 30, so x runs from 30 to 70. A pen 3 wide reaches 1 pixel past its line, so the circle
    // shrinks by 1 on each side to 31, 1, 69, 39. Pens of width 0 and 1 need no inset.
    const Case cases[] = {
        {TShapeType::stRectangle, 1, CanvasOpKind::Rectangle, {0, 0, 100, 40}, {}},
        {TShapeType::stSquare, 1, CanvasOpKind::Rectangle, {30, 0, 70, 40}, {}},
        {TShapeType::stCircle, 3, CanvasOpKind::Ellipse, {31, 1, 69, 39}, {}},
        {TShapeType::stRoundRect, 1, CanvasOpKind::RoundRect, {0, 0, 100, 40}, {10, 10}},
        {TShapeType::stEllipse, 0, CanvasOpKind::Ellipse, {0, 0, 100, 40}, {}},
    };
    TShape& shape = *form->Shape1;
    shape.SetBounds(0, 0, 100, 40);
    for (const Case& c : cases) {
        shape.setShape(c.shape);
        TPen pen;
        pen.Width = c.penWidth;
        shape.setPen(pen);
        shape.paint();
        // The same shape is painted for each case, so one operation here also proves that paint()
        // drops the record of the case before.
        ASSERT_EQ(shape.Canvas().ops().size(), 1u);
        const CanvasOp& op = shape.Canvas().ops()[0];
        EXPECT_EQ(op.kind, c.kind);
        EXPECT_EQ(op.rect, c.rect) << static_cast<int>(c.shape);
        if (c.kind == CanvasOpKind::RoundRect) {
            EXPECT_EQ(op.at, c.corner);
        }
    }
}

TEST_F(ExtControlsTest, PaintBoxPaintsAFreshRecord) {
    TPaintBox& box = *form->PaintBox1;
    int paints = 0;
    box.OnPaint = [&](TObject*) {
        ++paints;
        box.Canvas().Ellipse(0, 0, 5, 5);
    };
    box.paint();
    box.paint();
    EXPECT_EQ(paints, 2);
    // Two paints ran the handler twice, but the record holds just the last run. Without clearing,
    // a repainted box would pile up operations.
    EXPECT_EQ(box.Canvas().ops().size(), 1u);
}

TEST_F(ExtControlsTest, ScrollBoxMovesItsControlsAgainstThePosition) {
    TScrollBox& box = *form->ScrollBox1;
    box.SetBounds(0, 0, 100, 100);
    // The panel's bottom edge, 10 + 300 = 310, sets the vertical range. Its right edge, 80, fits
    // in the width of 100, so no horizontal bar is needed.
    form->Inside1->SetBounds(0, 10, 80, 300);
    TControlScrollBar& vert = box.VertScrollBar();
    EXPECT_EQ(vert.Range(), 310);
    EXPECT_TRUE(vert.IsScrollBarVisible());
    EXPECT_FALSE(box.HorzScrollBar().IsScrollBarVisible());
    vert.setPosition(50);
    EXPECT_EQ(form->Inside1->Top(), -40);
    // The panel now sits at 10 - 50 = -40. The range has to add the position back in, or it would
    // shrink to 260 as the box scrolls.
    EXPECT_EQ(vert.Range(), 310);
    // The furthest position is the range less the visible height, 310 - 100 = 210, which puts the
    // panel at 10 - 210 = -200.
    vert.setPosition(1000);
    EXPECT_EQ(vert.Position(), 210);
    EXPECT_EQ(form->Inside1->Top(), -200);
    vert.setPosition(0);
    EXPECT_EQ(form->Inside1->Top(), 10);
}

TEST_F(ExtControlsTest, FileListBoxListsMatchingFilesSortedAcrossMasks) {
    for (const char* name : {"b.pjf", "A.PJF", "c.rpt", "notes.txt", "a.rpt"}) folder.write(name, "");
    // A folder whose name fits the mask must not be listed among the files.
    std::filesystem::create_directory(folder / "sub.pjf");
    TFileListBox& files = *form->FileListBox1;
    files.setMask("*.pjf; *.rpt");
    files.setDirectory(folder.path());
    // The names are sorted together, ignoring case, not grouped by mask. "A.PJF" matches the
    // lower-case mask, and the blank after the semicolon is not part of the second one.
    EXPECT_EQ(files.Items().items(), (std::vector<std::string>{"A.PJF", "a.rpt", "b.pjf", "c.rpt"}));
    EXPECT_EQ(files.FileName(), "");
    files.setFileName(folder / "b.pjf");
    EXPECT_EQ(files.FileName(), folder / "b.pjf");
    // The new file sorts first and pushes b.pjf from index 2 to 3. Update() must therefore restore
    // the selection by name, since the old index would now point at a.rpt.
    folder.write("0.pjf", "");
    files.Update();
    EXPECT_EQ(files.FileName(), folder / "b.pjf");
    EXPECT_EQ(files.ItemIndex(), 3);
}

TEST_F(ExtControlsTest, DirectoryListBoxOpensSubfoldersAndCarriesTheFileList) {
    std::filesystem::create_directories(folder / "jobs/2024");
    folder.write("jobs/x.pjf", "");
    TDirectoryListBox& dirs = *form->DirectoryListBox1;
    dirs.setFileList(form->FileListBox1);
    dirs.setDirLabel(form->Label1);
    int changes = 0;
    dirs.OnChange = [&](TObject*) { ++changes; };
    dirs.setDirectory(folder.path());
    EXPECT_EQ(dirs.Items().items(), (std::vector<std::string>{"..", "jobs"}));
    // Index 1 is "jobs", after the parent entry. Opening it also moves the linked file list and
    // label to the new folder.
    dirs.userOpen(1);
    EXPECT_EQ(dirs.Directory(), folder / "jobs");
    EXPECT_EQ(form->FileListBox1->Items().items(), std::vector<std::string>{"x.pjf"});
    EXPECT_EQ(form->Label1->Caption(), folder / "jobs");
    // One change came from setDirectory and one from userOpen, so setting the folder in code
    // raises the event as well.
    EXPECT_EQ(changes, 2);
    dirs.userOpen(0);
    EXPECT_EQ(dirs.Directory(), rtl::ExcludeTrailingPathDelimiter(folder.path()));
    // The root has no parent, so ".." must not lead its list. The list may also be empty,
    // depending on the machine.
    dirs.setDirectory("/");
    EXPECT_TRUE(dirs.Items().Count() == 0 || dirs.Items()[0] != "..");
}

TEST_F(ExtControlsTest, SplitterResizesTheControlBesideIt) {
    form->Left1->setAlign(TAlign::alLeft);
    // The panel's right edge at 100 meets the splitter's left edge, which makes it the control to
    // resize.
    form->Left1->SetBounds(0, 0, 100, 200);
    form->Splitter1->SetBounds(100, 0, 3, 200);
    int moved = 0;
    form->Splitter1->OnMoved = [&](TObject*) { ++moved; };
    form->Splitter1->userMoveBy(20);
    EXPECT_EQ(form->Left1->Width(), 120);
    EXPECT_EQ(form->Splitter1->Left(), 120);
    // Moving by -500 from 120 would give a negative width, so the panel stops at 30 and the
    // splitter stops with it. A move cut short still raises OnMoved.
    form->Splitter1->userMoveBy(-500);
    EXPECT_EQ(form->Left1->Width(), 30);
    EXPECT_EQ(form->Splitter1->Left(), 30);
    EXPECT_EQ(moved, 2);
}

TEST_F(ExtControlsTest, LayoutHelpersPlaceControls) {
    layout::labelRow(form->Label1, form->Edit1, 40, 8, 100, 150);
    EXPECT_EQ(form->Edit1->BoundsRect(), (TRect{100, 40, 250, 61}));
    // The edit is 21 high and the label 13, so the label drops by (21 - 13) / 2 = 4 to sit level
    // with the edit's middle, at 44.
    EXPECT_EQ(form->Label1->BoundsRect(), (TRect{8, 44, 73, 57}));

    layout::Column column(10, 5, 4);
    // From top 5 the label takes 13 and the gap 4, so the edit starts at 22. Its 21 and another
    // gap reach 47, and the skip of 6 puts the image at 53. The bottom, 53 + 50 = 103, leaves out
    // the gap after the last control.
    column.add(form->Label1).add(form->Edit1, 200).skip(6).add(form->Image1, -1, 50);
    EXPECT_EQ(form->Edit1->BoundsRect(), (TRect{10, 22, 210, 43}));
    EXPECT_EQ(form->Image1->Top(), 53);
    EXPECT_EQ(column.bottom(), 103);

    const layout::Grid grid(10, 10, 60, 20, 5, 2);
    // Columns repeat every 60 + 5 pixels and rows every 20 + 2, so the cell starts at 10 + 2 * 65
    // = 140 and 10 + 22 = 32.
    EXPECT_EQ(grid.cell(2, 1), (TRect{140, 32, 200, 52}));
    // A span of two takes in the gap between its cells: 10 + 60 + 5 + 60 = 135.
    grid.place(form->Edit1, 0, 1, 2);
    EXPECT_EQ(form->Edit1->BoundsRect(), (TRect{10, 32, 135, 52}));
}

}  // namespace
