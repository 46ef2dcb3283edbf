/*
 * Drives the forms library's rich edit control together with the Qt editor that shows it, and
 * checks that the two agree in both directions. A document set on the control has to appear in the
 * editor's QTextDocument, and keys, mouse and clipboard actions on the editor have to come back as
 * the control's text, selection and events. RTF read by readRtf supplies the formatted samples,
 * and the fixture gives the tests a shown form with an emptied event log. Printing skips the
 * editor: a RichDocument goes to the host's current printer, whose output is sent to a PDF that is
 * then measured.
 */
#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "forms/canvas.h"
#include "gui/convert.h"
#include "gui/rich_edit_peer.h"
#include "gui/rich_text_document.h"
#include "gui_fixture.h"
#include "rtl/errors.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <string>
#include <vector>

namespace gui_testing {
namespace {

using namespace forms;

// A window holding one rich edit, with a log of its change events so that a test can count how
// often the control reported a change.
class TRichForm : public TForm {
public:
    explicit TRichForm(TComponent* owner) : TForm(owner, "TRichForm", "RichForm") {
        setCaption("Rich text");
        SetBounds(40, 30, 520, 360);
        RichEdit1 = create<TRichEdit>("RichEdit1");
        RichEdit1->setParent(this);
        RichEdit1->SetBounds(8, 8, 500, 340);
        // Adds one entry per notification and merges nothing, so the log's size is the number of
        // changes reported. The handler captures the form, so it must not be called after the form
        // is gone.
        RichEdit1->OnChange = [this](TObject*) { events.push_back("change"); };
    }
    TRichEdit* RichEdit1;
    std::vector<std::string> events;
};

// Bold centred title, a right-aligned line with tabs, bullets, a box-drawn table in a fixed font.
const char* const kFormatted =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl ;\\red200\\green0\\blue0;}"
    "\\pard\\qc\\f0\\fs32\\b Estimate\\b0\\par"
    "\\pard\\qr\\fs20\\tx2000\\tx4000 Ref\\tab 1042\\tab\\cf1 urgent\\cf0\\par"
    "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\li360 Coated 130 gsm\\par"
    "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\li360\\i Folded to DL\\i0\\par"
    "\\pard\\f1\\fs20 \\u9484?\\u9472?\\u9472?\\u9516?\\u9472?\\u9472?\\u9488?\\par"
    "\\u9474?ab\\u9474?cd\\u9474?\\par"
    "\\u9492?\\u9472?\\u9472?\\u9524?\\u9472?\\u9472?\\u9496?\\par}";

class RichEditGuiTest : public GuiTest {
protected:
    // The base set-up has to come first because app is used right after it. The log is emptied
    // last, so changes reported while the form is created and shown do not count in a test.
    void SetUp() override {
        GuiTest::SetUp();
        app->CreateForm(form);
        form->Show();
        form->events.clear();
    }
    // Looks the widget up at each call instead of keeping a pointer, so a test may change or hide
    // the control in between. The result can be null, which is why the typing test asserts it
    // before use.
    gui::RichTextEdit* editor() { return widget<gui::RichTextEdit>(*form->RichEdit1); }
    TRichForm* form = nullptr;
};

TEST_F(RichEditGuiTest, ADocumentSurvivesTheTripThroughQt) {
    const RichDocument d = readRtf(kFormatted).document;
    QTextDocument q;
    // The model goes into Qt's document and is rebuilt from that alone, so anything the Qt side
    // could not hold would be missing from the copy. The text comparison after it prints both
    // texts when they differ.
    gui::toQTextDocument(d, q);
    const RichDocument back = gui::fromQTextDocument(q);
    EXPECT_TRUE(back == d);
    EXPECT_EQ(back.flatText(), d.flatText());
}

TEST_F(RichEditGuiTest, TheEditorShowsTheDocumentAndTypingReachesTheControl) {
    form->RichEdit1->setDocument(readRtf(kFormatted).document);
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(gui::fromQTextDocument(*editor()->document()) == form->RichEdit1->document());
    // Setting the document may itself report changes, so the log is emptied before the typing is
    // counted.
    form->events.clear();
    // An empty selection at 0 puts the caret before the bold title. The four keys of "New " then
    // leave the caret at 4 and log four changes, one for each key.
    form->RichEdit1->select(0, 0);
    QTest::keyClicks(editor(), "New ");
    EXPECT_EQ(form->RichEdit1->Lines()[0], "New Estimate");
    EXPECT_EQ(form->RichEdit1->SelStart(), 4);
    EXPECT_EQ(form->events.size(), 4u);
    // Typed text takes the attributes where it lands.
    EXPECT_EQ(form->RichEdit1->document().charFormat(0, 0).style, fsBold);
    // A single undo removes all four typed characters, although each of them reported its own
    // change.
    QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->RichEdit1->Lines()[0], "Estimate");
}

// The caret and selection that the mouse gives the editor, as the control holds them.
TEST_F(RichEditGuiTest, TheMousePlacesTheCaretSelectsAndTheTypedRunIsOneUndo) {
    int selections = 0;
    form->RichEdit1->OnSelectionChange = [&](TObject*) { ++selections; };
    form->RichEdit1->setText("Dear Ann, thank you for your order");
    QWidget* viewport = editor()->viewport();
    // Gives the viewport point of the caret at a text position. It uses a cursor of its own on the
    // same document, so asking for a point does not move the editor's caret.
    const auto pointAt = [&](int position) {
        QTextCursor c(editor()->document());
        c.setPosition(position);
        return editor()->cursorRect(c).center();
    };
    // Offsets from 0 in "Dear Ann, thank you for your order": the t of "thank" is at 10 and the o
    // of "order" at 29.
    const int thank = 10, order = 29;
    selections = 0;
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointAt(thank));
    EXPECT_EQ(form->RichEdit1->SelStart(), thank);
    EXPECT_EQ(form->RichEdit1->SelLength(), 0);
    EXPECT_GT(selections, 0);

    QTest::keyClicks(editor(), "very ");
    EXPECT_EQ(form->RichEdit1->Text(), "Dear Ann, very thank you for your order");
    EXPECT_EQ(form->RichEdit1->SelStart(), thank + 5);
    // The five typed characters go in one step and the caret returns from 15 to 10. Nothing is
    // left to undo after that, so the earlier setText is not an undo step.
    form->RichEdit1->Undo();
    EXPECT_EQ(form->RichEdit1->Text(), "Dear Ann, thank you for your order");
    EXPECT_EQ(form->RichEdit1->SelStart(), thank);
    EXPECT_FALSE(form->RichEdit1->CanUndo());

    // Position 6 lies between the A and the first n of "Ann", so the double click falls inside the
    // word and selects all of it.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, pointAt(6));
    EXPECT_EQ(form->RichEdit1->SelText(), "Ann");
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointAt(thank));
    // The plain click sets the anchor at 10 and the Shift click extends to 29. That takes 19
    // characters, with the space at 28 but without the o of "order".
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, pointAt(order));
    EXPECT_EQ(form->RichEdit1->SelText(), "thank you for your ");
    QTest::mousePress(viewport, Qt::LeftButton, {}, pointAt(0));
    // The move is built by hand so that it reports the left button as held while no button
    // changes. Without the held button the editor would not treat it as a drag and would select
    // nothing.
    QMouseEvent move(QEvent::MouseMove, pointAt(4), viewport->mapToGlobal(pointAt(4)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointAt(4));
    EXPECT_EQ(form->RichEdit1->SelText(), "Dear");

    // Without a menu of its own the editor offers Cut, Copy, Paste and Select All.
    QStringList offered;
    // Queued before the menu is requested, because sending the request does not return while the
    // open menu runs its own event loop. The timer fires inside that loop, notes the entries, and
    // closes the menu so the test can go on. If no menu is open, the list stays empty and the
    // comparison below fails.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) offered << QString(a->text()).remove(QLatin1Char('&'));
        for (QAction* a : menu->actions())
            if (a->text().remove(QLatin1Char('&')) == "Select All") a->trigger();
        menu->close();
    });
    QContextMenuEvent request(QContextMenuEvent::Mouse, pointAt(2), viewport->mapToGlobal(pointAt(2)));
    QApplication::sendEvent(viewport, &request);
    EXPECT_EQ(offered, (QStringList{"Cut", "Copy", "Paste", "Select All"}));
    // Select All was triggered from the menu, so the selection spans the whole text of 34
    // characters. Text() counts bytes, which equals the character count because the text is plain
    // ASCII.
    EXPECT_EQ(form->RichEdit1->SelLength(), static_cast<int>(form->RichEdit1->Text().size()));
}

// A press whose handler drags the control (a designer's text element) leaves the caret alone.
TEST_F(RichEditGuiTest, APressThatBeginsADragLeavesTheCaret) {
    form->RichEdit1->setText("Dear Ann, thank you");
    // The drag starts inside the press itself, before the button is released. An ordinary press at
    // position 10 would move the caret there, yet it has to stay at 0.
    form->RichEdit1->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
        form->RichEdit1->BeginDrag(true);
    };
    QTextCursor c(editor()->document());
    c.setPosition(10);
    QTest::mousePress(editor()->viewport(), Qt::LeftButton, {}, editor()->cursorRect(c).center());
    EXPECT_TRUE(form->RichEdit1->Dragging());
    EXPECT_EQ(form->RichEdit1->SelStart(), 0);
    // The drag is ended before the button is released, so the release does not reach a control
    // that is still dragging.
    form->RichEdit1->EndDrag(false);
    QTest::mouseRelease(editor()->viewport(), Qt::LeftButton, {}, editor()->cursorRect(c).center());
}

// A text of the graphic preview: its lines one fixed step apart from its top, each baseline an
// ascent below its line's top as a printed line's, its words as wide as they print (the window's
// condensed narrow face lends it no stretch); the step follows new lines and a new size.
TEST_F(RichEditGuiTest, LinesAtAFixedStepStandOneStepApartAtTheWidthTheyPrint) {
    TRichEdit& text = *form->RichEdit1;
    text.setBorderStyle(TBorderStyle::bsNone);
    text.setWordWrap(false);
    text.setFont({"Arial", 10, 0, clBlack});
    text.Lines().Assign(std::vector<std::string>{"Unit 4, Mill Lane", "Harbour Estate"});
    // The step is given in tenths of the font size: 16 tenths of size 10 make 16, and of size 20
    // make 32, which are the steps expected below.
    text.setLineStepTenths(16);
    // This reference is used again after the lines and the font are replaced, so the test relies
    // on the editor keeping the same document object.
    QTextDocument& doc = *editor()->document();
    const auto expectSteps = [&](int step) {
        TCanvas measure;
        measure.Font = text.Font();
        const qreal ascent = QFontMetricsF(gui::toQFont(text.Font())).ascent();
        int i = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next(), ++i) {
            // Looking at the first layout line is enough because word wrap is off, so each block
            // holds one line.
            const QTextLine line = b.layout()->lineAt(0);
            const qreal top = doc.documentLayout()->blockBoundingRect(b).top() + line.y();
            EXPECT_EQ(top, step * i) << i;
            EXPECT_NEAR(top + line.ascent(), step * i + ascent, 0.5) << i;
            const int printed = measure.TextWidth(text.Lines()[i]);
            // Screen and printed widths may differ by 2 pixels plus 2 percent, so a line that
            // prints 100 wide may be 96 to 104 wide here.
            EXPECT_NEAR(line.naturalTextWidth(), printed, 2 + printed * 0.02) << text.Lines()[i];
        }
        // The loop counts blocks, so this catches a missing line or an extra empty one.
        EXPECT_EQ(i, text.Lines().Count());
    };
    expectSteps(16);
    text.Lines().Assign(std::vector<std::string>{"Payment is due", "within 30 days", "of the invoice date"});
    expectSteps(16);
    // A new font is the text's once its lines are set again, as the preview's tools set them.
    text.setFont({"Arial", 20, fsBold, clBlack});
    text.Lines().Assign(std::vector<std::string>{"Payment is due", "within 30 days"});
    expectSteps(32);

    // A step of 0 switches the fixed spacing off. The document gets back the margin of a fresh
    // QTextDocument, and the second line no longer starts at 32.
    text.setLineStepTenths(0);
    EXPECT_EQ(doc.documentMargin(), QTextDocument().documentMargin());
    EXPECT_NE(doc.documentLayout()->blockBoundingRect(doc.begin().next()).top(), 32);
}

// The wrap and scroll bars of a text as its window shows it, past its width by a long line: a
// borderless text (a designer's element) shows exactly the bars it asks for, whatever its line
// needs; a framed one keeps the editor's own bars, shown as its text needs them. The framed case
// comes first, while the editor still has its own bars.
TEST_F(RichEditGuiTest, ATextShowsTheWrapAndTheScrollBarsItAsksFor) {
    struct Case {
        TBorderStyle border;
        TScrollStyle bars;
        bool wordWrap;
        QTextEdit::LineWrapMode mode;
        bool horizontal, vertical;
    };
    // The first two rows differ only in the border: with no bars asked for, the framed text still
    // gets a horizontal bar for its long line and the borderless one does not. With ssBoth the
    // vertical bar shows too, although a single unwrapped line does not need it.
    const Case cases[] = {
        {TBorderStyle::bsSingle, TScrollStyle::ssNone, false, QTextEdit::NoWrap, true, false},
        {TBorderStyle::bsNone, TScrollStyle::ssNone, false, QTextEdit::NoWrap, false, false},
        {TBorderStyle::bsNone, TScrollStyle::ssBoth, false, QTextEdit::NoWrap, true, true},
        {TBorderStyle::bsNone, TScrollStyle::ssVertical, true, QTextEdit::WidgetWidth, false, true},
        {TBorderStyle::bsNone, TScrollStyle::ssNone, true, QTextEdit::WidgetWidth, false, false},
    };
    TRichEdit& text = *form->RichEdit1;
    for (const Case& c : cases) {
        // The form is hidden while the settings change and shown again afterwards, so each case is
        // laid out from its own settings. The bars' visibility can only be read once the window is
        // shown.
        form->Hide();
        text.setBorderStyle(c.border);
        text.setScrollBars(c.bars);
        text.setWordWrap(c.wordWrap);
        text.Lines().Assign(std::vector<std::string>{std::string(400, 'W')});
        form->Show();
        QApplication::processEvents();
        const std::string at = std::to_string(static_cast<int>(c.border)) + "/" +
                               std::to_string(static_cast<int>(c.bars)) + "/" + std::to_string(c.wordWrap);
        EXPECT_EQ(editor()->lineWrapMode(), c.mode) << at;
        EXPECT_EQ(editor()->horizontalScrollBar()->isVisible(), c.horizontal) << at;
        EXPECT_EQ(editor()->verticalScrollBar()->isVisible(), c.vertical) << at;
    }
}

TEST_F(RichEditGuiTest, CopyPutsRtfAndPlainTextAndPasteNeverTakesHtml) {
    form->RichEdit1->setDocument(readRtf("{\\rtf1{\\fonttbl{\\f0 Courier New;}}\\f0 abc\\par}").document);
    form->RichEdit1->select(0, 2);
    editor()->copy();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime->hasFormat("text/rtf"));
    EXPECT_EQ(mime->text(), "ab");
    EXPECT_EQ(host->clipboardText(), "ab");
    // An empty selection at 3 puts the caret after "abc", so the paste adds to the text and
    // replaces nothing.
    form->RichEdit1->select(3, 0);
    editor()->paste();
    EXPECT_EQ(form->RichEdit1->Text(), "abcab");
    EXPECT_EQ(form->RichEdit1->document().charFormat(0, 4).font, "Courier New");

    auto* html = new QMimeData;
    html->setHtml("<b>bold</b><img src=\"http://example.invalid/x.png\">");
    html->setText("plain");
    // The clipboard takes ownership of the data object, so the test does not delete it.
    QApplication::clipboard()->setMimeData(html);
    editor()->paste();
    EXPECT_EQ(form->RichEdit1->Text(), "abcabplain");
    // "plain" occupies offsets 5 to 9, so offset 6 lies inside the pasted text. Style 0 shows that
    // the bold of the HTML did not come along.
    EXPECT_EQ(form->RichEdit1->document().charFormat(0, 6).style, 0);
}

TEST_F(RichEditGuiTest, AFormattedEditorIsPhotographed) {
    form->RichEdit1->setDocument(readRtf(kFormatted).document);
    QApplication::processEvents();
    const QImage picture = editor()->window()->grab().toImage();
    // Only the saving is checked; the picture is not compared with anything.
    EXPECT_TRUE(picture.save(QDir(PRESSVANE_GUI_OUTPUT).filePath("rich_edit_formatted.png")));
}

// Counts page objects in the raw bytes of the PDF. The character after "/Page" is part of each
// pattern, because "/Type /Pages" marks the page tree and would be counted too. An unreadable file
// gives -1, which fails the page checks.
int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page>") +
                            bytes.count("/Type /Page/"));
}

TEST_F(RichEditGuiTest, PrintingIntoAPdfFillsPagesAndReportsFailures) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    host->currentPrinter().setOutputFileName(pdf);
    std::u32string text;
    // Each paragraph ends in a carriage return and carries the last digit of its index, so
    // paragraph 12 reads "Paragraph 2".
    for (int i = 0; i < 150; ++i) text += U"Paragraph " + std::u32string(1, U'0' + i % 10) + U"\r";
    RichDocument d = RichDocument::fromPlainText(text);
    EXPECT_EQ(host->printRichText(d, "Long", 1, {10, 10, 10, 10, false}), "");
    EXPECT_GT(QFile(pdf).size(), 0);
    const int pages = pdfPages(pdf);
    EXPECT_GT(pages, 1);
    // Two copies into a file repeat the pages: the file cannot count copies.
    EXPECT_EQ(host->printRichText(d, "Long", 2, {10, 10, 10, 10, false}), "");
    // The second print replaces the file, so the count is twice the first one and not three times.
    EXPECT_EQ(pdfPages(pdf), 2 * pages);
    // Margins that leave no usable area are answered with a message of their own.
    EXPECT_EQ(host->printRichText(d, "Long", 1, {-300, -300, -300, -300, false}), kNoRoomOnPage);
    // The folder does not exist inside the temporary one, so the file cannot be created and the
    // printing has to report it.
    host->currentPrinter().setOutputFileName(dir.filePath("missing/folder/out.pdf"));
    const std::string failure = host->printRichText(d, "Long", 1, {10, 10, 10, 10, false});
    EXPECT_NE(failure.find("could not be written"), std::string::npos) << failure;
}

// Rendered at 100 dpi, every page keeps the bands of the margins white and has text inside them.
TEST_F(RichEditGuiTest, PrintedPagesLeaveTheMarginsWhite) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("long.pdf");
    QPrinter& printer = host->currentPrinter();
    printer.setOutputFileName(pdf);
    std::u32string text;
    for (int i = 0; i < 150; ++i) text += U"MMMM paragraph of a long estimate\r";
    ASSERT_EQ(host->printRichText(RichDocument::fromPlainText(text), "Long", 1, {20, 20, 20, 20, false}), "");
    ASSERT_EQ(QProcess::execute(pdftoppm, {"-r", "100", "-png", pdf, dir.filePath("page")}), 0);
    const QStringList pages = QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
    ASSERT_GT(pages.size(), 1);
    // The margins passed to the printing count from the printer's printable area and not from the
    // paper's edge, so the expected text area starts from this rectangle.
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Inch);
    // 20 mm at 100 dots per inch is 78.7, cut to 78 pixels.
    const int inset = static_cast<int>(20 * 100 / 25.4);  // the margin at 100 dpi
    const QRect inside(
        static_cast<int>(printable.left() * 100) + inset, static_cast<int>(printable.top() * 100) + inset,
        static_cast<int>(printable.width() * 100) - 2 * inset, static_cast<int>(printable.height() * 100) - 2 * inset);
    for (const QString& name : pages) {
        SCOPED_TRACE(name.toStdString());
        const QImage page = QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32);
        int darkInside = 0, darkOutside = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                // Pixels lighter than mid grey count as white. The text area is widened by 2
                // pixels on each side, which absorbs the rounding of the sizes above and the soft
                // edges of letters.
                if (qGray(page.pixel(x, y)) > 128) continue;
                (inside.adjusted(-2, -2, 2, 2).contains(x, y) ? darkInside : darkOutside)++;
            }
        EXPECT_EQ(darkOutside, 0);
        // This also fails for a picture that could not be loaded, since it has no pixels to count.
        EXPECT_GT(darkInside, 0);
    }
}

}  // namespace
}  // namespace gui_testing
