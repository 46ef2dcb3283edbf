#include "gui/page_printing.h"
#include "forms/page_margins.h"
#include "forms/printer.h"
#include "forms/rich_document.h"
#include "gui/canvas_painter.h"
#include "gui_fixture.h"
#include "rtl/errors.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <climits>

namespace gui_testing {
namespace {

using namespace forms;
using namespace gui;

// The printable area of a 600 dpi printer on a page rendered at 100 dpi.
QRectF printableAt100Dpi(const PrinterMetrics& m) {
    return QRectF(m.offsetX / 6.0, m.offsetY / 6.0, m.pageWidth / 6.0, m.pageHeight / 6.0);
}

bool dark(QRgb c) { return qGray(c) < 100; }

// The box of the dark pixels of an image inside area; a null rect when there are none.
QRect darkBox(const QImage& image, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

CanvasOp textOp(int x, int y, const std::string& text, TTextAlign align, int size = 12) {
    TCanvas c;
    c.Font.Name = "DejaVu Sans";
    c.Font.Size = size;
    c.Font.Color = clBlack;
    c.Brush.Style = TBrushStyle::bsClear;
    c.TextAlign = align;
    c.TextOut(x, y, text);
    return c.ops()[0];
}

// A yellow rectangle drawn with the mask mix over a black text.
std::vector<CanvasOp> textUnderMaskedShape() {
    TCanvas c;
    c.Font.Name = "DejaVu Sans";
    c.Font.Size = 24;
    c.Font.Color = clBlack;
    c.Brush.Style = TBrushStyle::bsClear;
    c.TextOut(600, 600, "HHHH");
    c.Pen.Mode = TPenMode::pmMask;
    c.Pen.Color = clYellow;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = clYellow;
    c.Rectangle(400, 400, 2400, 1200);
    return c.ops();
}

class PagePrintingTest : public GuiTest {
protected:
    // Prints pages through the program's printer into a PDF file and returns its path.
    QString printToPdf(const std::function<void(TPrinter&)>& draw, int copies = 1) {
        const QString path = dir.filePath("out.pdf");
        PrinterInfo info;
        info.outputFile = path.toStdString();
        info.copies = copies;
        Printer().setInfo(info);
        Printer().BeginDoc();
        draw(Printer());
        Printer().EndDoc();
        return path;
    }

    // The first page of a PDF at 100 pixels per inch, or a null image without the renderer.
    QImage render(const QString& pdf) {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) return {};
        const QString prefix = dir.filePath("page");
        QProcess p;
        p.start("pdftoppm", {"-r", "100", "-singlefile", "-f", "1", "-l", "1", pdf, prefix});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QImage(prefix + ".ppm");
    }

    QTemporaryDir dir;
};

#define RENDER_OR_SKIP(image, pdf)    \
    const QImage image = render(pdf); \
    if (image.isNull()) GTEST_SKIP() << "pdftoppm is not installed (scripts/setup)";

TEST_F(PagePrintingTest, TextIsPlacedByItsLeftEdgeCentreOrRightEdge) {
    const auto inkOf = [](TTextAlign align) {
        QImage image(400, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        paintRecord(p, {textOp(200, 10, "HHHH", align)});
        p.end();
        return darkBox(image);
    };
    const QRect left = inkOf(TTextAlign::taLeft), centre = inkOf(TTextAlign::taCenter),
                right = inkOf(TTextAlign::taRight);
    ASSERT_FALSE(left.isNull());
    // The ink starts just right of x and ends just left of it, by the letters' side bearings.
    EXPECT_GE(left.left(), 200);
    EXPECT_LE(left.left(), 204);
    EXPECT_LE(right.right(), 200);
    EXPECT_GE(right.right(), 194);
    EXPECT_EQ(right.size(), left.size());
    EXPECT_NEAR(centre.left() - right.left(), (left.left() - right.left()) / 2, 1);
    EXPECT_EQ(centre.top(), left.top());
}

TEST_F(PagePrintingTest, MixedDrawingMakesARasterPageAtMost300DpiWithPointSizesKept) {
    const std::vector<CanvasOp> page = textUnderMaskedShape();
    EXPECT_TRUE(pageNeedsRaster(page));
    EXPECT_FALSE(pageNeedsRaster({page[0]}));

    PrinterMetrics m = defaultPrinterMetrics();  // 600 pixels per inch
    const QImage image = rasterPage(page, m);
    EXPECT_EQ(image.width(), m.pageWidth / 2);
    EXPECT_EQ(image.height(), m.pageHeight / 2);
    // The shape is yellow, and the text under it stays black.
    EXPECT_EQ(image.pixel(250, 250), qRgb(255, 255, 0));
    const QRect text = darkBox(image, QRect(200, 200, 1000, 400));
    ASSERT_FALSE(text.isNull());
    EXPECT_GE(text.left(), 300);
    EXPECT_LE(text.left(), 315);
    // A capital of 24 points is about 0.7 of 100 pixels at 300 pixels per inch.
    EXPECT_GT(text.height(), 55);
    EXPECT_LT(text.height(), 90);
}

TEST_F(PagePrintingTest, ThePdfHasThePrintersGeometryAt600Dpi) {
    const QString path = printToPdf([](TPrinter& p) {
        EXPECT_EQ(p.PixelsPerInchX(), 600);
        EXPECT_EQ(p.PixelsPerInchY(), 600);
        EXPECT_GT(p.PageWidth(), 4000);
        p.Canvas().Brush.Color = clBlack;
        p.Canvas().FillRect({200, 300, 300, 350});
    });
    const PrinterMetrics m = host->printerMetrics(Printer().info());
    RENDER_OR_SKIP(image, path);
    const QRect box = darkBox(image);
    ASSERT_FALSE(box.isNull());
    const QRectF area = printableAt100Dpi(m);
    EXPECT_NEAR(box.left() - area.left(), 33, 1);
    EXPECT_NEAR(box.top() - area.top(), 50, 1);
    EXPECT_NEAR(box.width(), 17, 1);
    EXPECT_NEAR(box.height(), 8, 1);
}

TEST_F(PagePrintingTest, TextUnderAMaskMixedShapeStaysDarkInThePdf) {
    const QString path = printToPdf([](TPrinter& p) {
        for (const CanvasOp& op : textUnderMaskedShape()) {
            TCanvas& c = p.Canvas();
            c.Font = op.font;
            c.Pen = op.pen;
            c.Brush = op.brush;
            if (op.kind == CanvasOpKind::TextOut)
                c.TextOut(op.at.X, op.at.Y, op.text);
            else
                c.Rectangle(op.rect);
        }
    });
    RENDER_OR_SKIP(image, path);
    const QRect text = darkBox(image);
    ASSERT_FALSE(text.isNull());
    const QRgb shape = image.pixel(text.left() - 10, text.top() - 10);
    EXPECT_GT(qRed(shape), 200);
    EXPECT_LT(qBlue(shape), 80);
}

TEST_F(PagePrintingTest, NothingReachesTheMarginsAndDrawingFarOffTheSheetIsLeftOut) {
    const QString path = printToPdf([](TPrinter& p) {
        p.Canvas().Brush.Color = clBlack;
        p.Canvas().FillRect({-500, -500, p.PageWidth() + 500, p.PageHeight() + 500});
        p.Canvas().Brush.Color = clWhite;
        p.Canvas().FillRect({INT_MIN, INT_MIN, INT_MIN + 10, INT_MIN + 10});
        p.Canvas().TextOut(INT_MAX - 5, 100, "far");
    });
    const PrinterMetrics m = host->printerMetrics(Printer().info());
    ASSERT_GT(m.offsetX, 0);
    ASSERT_GT(m.offsetY, 0);
    RENDER_OR_SKIP(image, path);
    // The black fills the printable area and not a pixel of the paper's margins.
    const QRectF area = printableAt100Dpi(m);
    const QRect box = darkBox(image);
    EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(QRectF(box)));
    EXPECT_TRUE(QRectF(box).contains(area.adjusted(2, 2, -2, -2)));
}

TEST_F(PagePrintingTest, CopiesRepeatTheDocumentInAPdfOnce) {
    const QString path = printToPdf(
        [](TPrinter& p) {
            p.Canvas().TextOut(0, 0, "1");
            p.NewPage();
            p.Canvas().TextOut(0, 0, "2");
        },
        2);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // Page objects, not the page tree.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/"), 4);
}

TEST_F(PagePrintingTest, AnUnwritablePdfIsReportedAsAFailure) {
    PrinterInfo info;
    info.outputFile = dir.filePath("missing/folder/out.pdf").toStdString();
    Printer().setInfo(info);
    Printer().BeginDoc();
    Printer().Canvas().TextOut(0, 0, "x");
    try {
        Printer().EndDoc();
        ADD_FAILURE() << "nothing raised";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The document could not be printed: The file " + info.outputFile + " cannot be written.");
    }
    EXPECT_FALSE(Printer().Printing());
}

// The text string of the document information's /Title: a literal string, UTF-16 after a byte
// order mark or single bytes; an empty text when there is none.
QString pdfTitle(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    qsizetype at = bytes.indexOf("/Title (");
    if (at < 0) return {};
    QByteArray raw;
    for (at += 8; at < bytes.size() && bytes[at] != ')'; ++at) {
        if (bytes[at] == '\\' && at + 1 < bytes.size()) ++at;
        raw.append(bytes[at]);
    }
    if (!raw.startsWith("\xfe\xff")) return QString::fromLatin1(raw);
    QString title;
    for (qsizetype k = 2; k + 1 < raw.size(); k += 2)
        title.append(QChar(
            static_cast<char16_t>((static_cast<unsigned char>(raw[k]) << 8) | static_cast<unsigned char>(raw[k + 1]))));
    return title;
}

// A printout into a file is titled by the document's name, as the print dialog offered it; rich
// text by the title it is printed under.
TEST_F(PagePrintingTest, APdfIsTitledByTheDocumentsName) {
    Printer().Title = "Search Results for Jobs (Caf\xe9)";
    const QString pages = printToPdf([](TPrinter& p) { p.Canvas().TextOut(100, 100, "Job"); });
    EXPECT_EQ(pdfTitle(pages), QString::fromUtf8("Search Results for Jobs (Caf\u00e9)"));

    const QString rich = dir.filePath("rich.pdf");
    host->currentPrinter().setOutputFileName(rich);
    EXPECT_EQ(host->printRichText(RichDocument::fromCp1252("Quote"), "Quote 12", 1, PageMargins{}), "");
    EXPECT_EQ(pdfTitle(rich), QStringLiteral("Quote 12"));
}

TEST_F(PagePrintingTest, ThePrintersCanvasMeasuresRealFontsAtThePrintersResolution) {
    PrinterInfo info;
    info.outputFile = dir.filePath("measure.pdf").toStdString();
    Printer().setInfo(info);
    Printer().BeginDoc();
    TCanvas& c = Printer().Canvas();
    c.Font.Name = "DejaVu Sans";
    c.Font.Size = 12;
    TCanvas screen;
    screen.Font = c.Font;
    // At 600 pixels per inch a font is 600 / 96 times its size on a 96 dpi screen.
    const double scale = 600.0 / host->pixelsPerInch();
    EXPECT_NEAR(c.TextWidth("Invoice total") / scale, screen.TextWidth("Invoice total"), 3.0);
    EXPECT_NEAR(c.TextHeight("Ag") / scale, screen.TextHeight("Ag"), 2.0);
    Printer().Abort();
}

}  // namespace
}  // namespace gui_testing
