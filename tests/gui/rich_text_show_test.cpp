/*
 * Drives a rich edit, its Qt widget, the converter and the printer with documents that hold more
 * than the screen shows: hidden words, tables, headers and footers. A document is built in memory
 * or parsed from RTF, then converted to Qt and back, edited by key presses on the widget, or
 * printed to PDF. The results are read from the model, the saved RTF, the Qt document, or the PDF
 * through command-line tools. The on-screen tests share one form that is created and shown before
 * the test body runs. The printing tests are skipped where the tools are not installed.
 */
#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "gui/rich_edit_peer.h"
#include "gui/rich_text_document.h"
#include "gui_fixture.h"
#include "rtl/text_file.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <map>
#include <string>

namespace gui_testing {
namespace {

using namespace forms;

// A rich edit over a status line, as the windows that show loaded documents have them.
class TShowForm : public TForm {
public:
    // The edit ends at 8 + 370 = 378 and the status line starts at 390, so a picture of the window
    // shows both without overlap.
    explicit TShowForm(TComponent* owner) : TForm(owner, "TShowForm", "ShowForm") {
        setCaption("Rich text");
        SetBounds(40, 30, 620, 420);
        RichEdit1 = create<TRichEdit>("RichEdit1");
        RichEdit1->setParent(this);
        RichEdit1->SetBounds(8, 8, 600, 370);
        StatusBar1 = create<TStatusBar>("StatusBar1");
        StatusBar1->setParent(this);
        StatusBar1->SetBounds(0, 390, 620, 20);
    }
    TRichEdit* RichEdit1;
    TStatusBar* StatusBar1;
};

// A quote letter as the model holds it: a centred title, a two-row table whose first cell has two
// paragraphs, prices on right and decimal tabs, a note with hidden words, a numbered paragraph,
// a header and a footer kept unshown, A4 with margins.
RichDocument quoteLetter() {
    // Tests address this letter by paragraph index, so adding or moving a paragraph shifts their
    // numbers: 0 is the title, 1 to 3 the first table row, 4 and 5 the second, 6 and 7 the prices,
    // 8 the delivery note and 9 the numbered item.
    RichDocument d;
    RichCharFormat hiddenFormat;
    hiddenFormat.hidden = true;
    RichCharFormat super;
    super.script = RichScript::Super;
    super.highlight = clYellow;
    // Characters refer to their format by the number that intern returns, so the formats are
    // interned before any text is appended.
    const std::uint32_t plain = d.intern(RichCharFormat{}), hidden = d.intern(hiddenFormat), raised = d.intern(super);
    const auto text = [&](const std::u32string& s, std::uint32_t f) {
        for (char32_t c : s) d.append(c, f);
    };
    // Edges are distances from the row's start, not widths: 4000 and 9000 make cells 4000 and 5000
    // twips wide. At least one edge is needed, because the last cell is shaded after the loop.
    const auto row = [](std::initializer_list<int> edges) {
        RichRow r;
        r.gap = 108;
        for (int e : edges) {
            RichCell c;
            c.rightEdge = e;
            c.borders.bottom = {RichBorderStyle::Single, 10, clDefault, 0};
            r.cells.push_back(c);
        }
        r.cells.back().shading = {clSilver, 0};
        return r;
    };
    // A new document already has paragraph 0, so the title is formatted and filled in place;
    // appending first would leave an empty paragraph ahead of it.
    d.paragraphFormat(0).alignment = RichAlignment::Centre;
    text(U"Quotation", plain);
    RichParaFormat cell;
    cell.inTable = true;
    d.appendParagraph(cell);
    text(U"Northgate Print", plain);
    d.appendParagraph(cell);
    text(U"12 Mill Lane", plain);
    // The mark closes the cell. The paragraph before it was left without one, which is what puts
    // both address paragraphs in the same cell.
    d.lastParagraph().mark = RichMark::Cell;
    d.appendParagraph(cell);
    text(U"VAT 123", plain);
    // The Row mark ends the last cell and the row together, and this paragraph carries the row's
    // cell definitions. Tests that compare rows therefore look at a row's last paragraph.
    d.lastParagraph().mark = RichMark::Row;
    d.lastParagraph().row = row({4000, 9000});
    d.appendParagraph(cell);
    text(U"Date", plain);
    d.lastParagraph().mark = RichMark::Cell;
    d.appendParagraph(cell);
    text(U"1 May", plain);
    d.lastParagraph().mark = RichMark::Row;
    d.lastParagraph().row = row({4000, 9000});
    RichParaFormat prices;
    // The printing test measures the first stop: 7000 twips at 20 to the point is 350 points from
    // the start of the line.
    prices.tabs = {RichTabStop(7000, RichTabKind::Right, RichTabLeader::Dots), RichTabStop(8500, RichTabKind::Decimal)};
    prices.spaceBefore = 120;
    d.appendParagraph(prices);
    text(U"Leaflets\t120.00\t1.5", plain);
    d.appendParagraph(prices);
    text(U"Posters\t9.50\t12.25", plain);
    d.appendParagraph(RichParaFormat{});
    text(U"Deliver ", plain);
    // The hidden run is 22 characters long and follows the 8 of "Deliver ", so it fills offsets 8
    // to 29 and "Monday" starts at 30. The typing test checks formats at these offsets.
    text(U"internal: check stock ", hidden);
    text(U"Monday", plain);
    text(U"2", raised);
    RichParaFormat item;
    item.listOverride = 1;
    d.appendParagraph(item);
    // The number is kept beside the paragraph's text, not in it, so the text itself starts at
    // "Proof".
    d.lastParagraph().listText = U"1.\t";
    text(U"Proof by email", plain);
    // Headers and footers are held as their RTF source, which lets tests compare them as plain
    // strings.
    d.keptParts = {{RichKeptKind::Header, "{\\header \\pard Northgate Print\\par}", 0},
                   {RichKeptKind::Footer, "{\\footer \\pard <<Job_No.>>\\par}", 0}};
    // In twips, 11906 by 16838 is 595.3 by 841.9 points, which is A4; margins of 1134 are 56.7
    // points, or 20 mm.
    d.page = {11906, 16838, 1134, 1134, 1134, 1134};
    d.language = 2057;
    return d;
}

class RichTextShowTest : public GuiTest {
protected:
    // The base class goes first because app is used straight after it. CreateForm fills in form,
    // which is null until then.
    void SetUp() override {
        GuiTest::SetUp();
        app->CreateForm(form);
        form->Show();
    }
    // Key presses and screen checks go to this Qt widget, while the tests read the resulting
    // document from the RichEdit1 control, so both sides of the link are exercised.
    gui::RichTextEdit* editor() { return widget<gui::RichTextEdit>(*form->RichEdit1); }
    TShowForm* form = nullptr;
};

std::string fixturePath(const std::string& name) { return std::string(PRESSVANE_FIXTURES) + "/rtf/" + name; }

RichDocument fixture(const std::string& name) { return readRtf(rtl::readWholeFile(fixturePath(name))).document; }

TEST_F(RichTextShowTest, TablesHiddenTextTabsAndKeptPartsSurviveTheTripThroughQt) {
    const std::pair<const char*, RichDocument> cases[] = {
        {"built", quoteLetter()},
        {"quote-letter.rtf", fixture("quote-letter.rtf")},
        {"invoice.rtf", fixture("invoice.rtf")},
    };
    for (const auto& [name, d] : cases) {
        SCOPED_TRACE(name);
        // A fixture without a table would let the row checks below pass with nothing compared, so
        // the test stops here instead.
        ASSERT_FALSE(d.rows().empty());
        QTextDocument q;
        gui::toQTextDocument(d, q);
        const RichDocument back = gui::fromQTextDocument(q);
        // Equality covers the whole document; the narrower comparisons that follow help show which
        // part was lost when it fails.
        EXPECT_TRUE(back == d);
        EXPECT_EQ(back.flatText(), d.flatText());
        EXPECT_EQ(back.keptParts, d.keptParts);
        EXPECT_EQ(back.page, d.page);
        // This must be fatal: the loop uses row ranges from the original to index paragraphs of
        // the converted document.
        ASSERT_EQ(back.rows().size(), d.rows().size());
        for (const RichRowRange& r : d.rows()) EXPECT_EQ(back.paragraph(r.last).row, d.paragraph(r.last).row);
    }
}

// Opened from a word processor's file, edited on screen and saved: the status line tells once what
// the editor keeps unshown, and the saved file still has it, byte for byte.
TEST_F(RichTextShowTest, ALetterOpenedEditedAndSavedKeepsHeaderFooterTableAndHiddenText) {
    // Parsed separately from the copy the control loads, so the edits below cannot touch what the
    // saved file is compared with.
    const RichDocument original = fixture("quote-letter.rtf");
    form->RichEdit1->LoadFromFile(fixturePath("quote-letter.rtf"));
    showKeptPartsNote(*form->RichEdit1, *form->StatusBar1);
    auto* status = widget<QStatusBar>(*form->StatusBar1);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->currentMessage().toStdString(),
              "This document's headers, footers, text frames and footnotes are kept but not shown.");
    // Lets pending layout and paint events run before the window is grabbed. The picture is for
    // looking at; the check only asks that it could be written.
    QApplication::processEvents();
    EXPECT_TRUE(editor()->window()->grab().toImage().save(QDir(PRESSVANE_GUI_OUTPUT).filePath("rich_text_letter.png")));

    // A selection of length 0 is a caret, so the typed words go in front of the found text and
    // replace nothing. The position is looked up afresh for the second edit.
    form->RichEdit1->select(form->RichEdit1->FindText("Thank you", 0, -1, 0), 0);
    QTest::keyClicks(editor(), "Many thanks. ");
    form->RichEdit1->select(form->RichEdit1->FindText("Quotation", 0, -1, 0), 0);
    QTest::keyClicks(editor(), "Our ");
    QTemporaryDir dir;
    const std::string path = dir.filePath("saved.rtf").toStdString();
    form->RichEdit1->SaveToFile(path);

    const std::string saved = rtl::readWholeFile(path);
    const RichDocument back = readRtf(saved).document;
    // Fatal, since the loop below indexes both lists with the same number.
    ASSERT_EQ(back.keptParts.size(), original.keptParts.size());
    for (std::size_t i = 0; i < original.keptParts.size(); ++i) {
        EXPECT_EQ(back.keptParts[i].kind, original.keptParts[i].kind);
        EXPECT_EQ(back.keptParts[i].source, original.keptParts[i].source);
        // Comparing parsed parts shows only that the reader sees them alike; finding the source in
        // the raw saved text shows that it was written unchanged.
        EXPECT_NE(saved.find(original.keptParts[i].source), std::string::npos) << i;
    }
    EXPECT_EQ(back.rows().size(), original.rows().size());
    EXPECT_EQ(back.page, original.page);
    // Gathers the hidden characters of the whole document in order, so a lost letter, or a visible
    // one that turned hidden, changes the string.
    std::u32string hidden;
    for (int p = 0; p < back.paragraphCount(); ++p)
        for (std::size_t i = 0; i < back.paragraph(p).text.size(); ++i)
            if (back.charFormat(p, static_cast<int>(i)).hidden) hidden += back.paragraph(p).text[i];
    EXPECT_EQ(hidden, U"internal: check credit first ");
    EXPECT_NE(back.flatText().find(U"Many thanks. Thank you"), std::u32string::npos);
    EXPECT_NE(back.flatText().find(U"Our Quotation"), std::u32string::npos);
}

TEST_F(RichTextShowTest, TheEditorShowsCellsTabKindsAndListNumbersButNoHiddenText) {
    form->RichEdit1->setDocument(quoteLetter());
    QTextDocument& q = *editor()->document();
    const QString shown = q.toPlainText();
    EXPECT_FALSE(shown.contains("internal")) << shown.toStdString();
    // The 22 hidden characters are represented on screen by one object character, U+FFFC. It marks
    // their place between the words without showing them.
    EXPECT_TRUE(shown.contains("Deliver \uFFFCMonday2")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("1.\tProof by email"));

    QTextCursor inTable(&q);
    // A character of toPlainText stands for one position in the Qt document, so an index into the
    // string serves as a cursor position. With the cursor in a cell, currentFrame is the table.
    inTable.setPosition(static_cast<int>(shown.indexOf("VAT")));
    auto* table = qobject_cast<QTextTable*>(inTable.currentFrame());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    // Selects from the first to the last position of a cell, so the text holds all its paragraphs;
    // Qt separates them with U+2029 rather than a newline.
    const auto cellText = [&](int r, int c) {
        QTextCursor cur = table->cellAt(r, c).firstCursorPosition();
        cur.setPosition(table->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cur.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), QString("Northgate Print\u2029"
                                      "12 Mill Lane"));
    EXPECT_EQ(cellText(0, 1), "VAT 123");
    EXPECT_EQ(cellText(1, 1), "1 May");
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    // Qt's lengths are pixels of 1/96 inch: 15 twips each.
    EXPECT_DOUBLE_EQ(widths[0].rawValue() * 15, 4000);
    // The second width is the difference of two edges, 9000 - 4000 = 5000 twips, or about 333.3
    // pixels.
    EXPECT_DOUBLE_EQ(widths[1].rawValue() * 15, 5000);

    const QTextBlock prices = q.findBlock(static_cast<int>(shown.indexOf("Leaflets")));
    const QList<QTextOption::Tab> tabs = prices.blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs[0].type, QTextOption::RightTab);
    // Qt has no decimal tab as such; a delimiter tab that aligns on the point does the same work.
    EXPECT_EQ(tabs[1].type, QTextOption::DelimiterTab);
    EXPECT_EQ(tabs[1].delimiter, QChar('.'));
    QApplication::processEvents();
    EXPECT_TRUE(editor()->window()->grab().toImage().save(QDir(PRESSVANE_GUI_OUTPUT).filePath("rich_text_table.png")));
}

// Two heading rows over a cell merged down and a cell merged across: no line inside a merged cell.
TEST_F(RichTextShowTest, MergedCellsShowNoLineInsideThemAndHeadingRowsRepeat) {
    RichDocument d;
    const std::uint32_t f = d.intern(RichCharFormat{});
    RichParaFormat inCell;
    inCell.inTable = true;
    const RichBorder line{RichBorderStyle::Single, 15, clDefault, 0};
    // Every cell asks for a line on all four sides, so a line absent from the result can only have
    // been left out because of a merge.
    const auto cell = [&](int edge, RichMerge across, RichMerge down) {
        RichCell c;
        c.rightEdge = edge;
        c.merge = across;
        c.verticalMerge = down;
        c.borders = {line, line, line, line};
        return c;
    };
    const RichMerge none = RichMerge::None, first = RichMerge::First, more = RichMerge::Continue;
    // In the first row, the first cell starts a merge downwards and the second a merge over the
    // third. The first cell of the second row continues the downward merge.
    const std::vector<std::vector<RichCell>> rows = {
        {cell(2000, none, first), cell(4000, first, none), cell(6000, more, none)},
        {cell(2000, none, more), cell(4000, none, none), cell(6000, none, none)},
    };
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < 3; ++c) {
            // Paragraph 0 exists from the start, so the very first cell uses it; the other five
            // append their own. The format is set again below so that paragraph 0 is in the table
            // too.
            if (r || c) d.appendParagraph(inCell);
            d.lastParagraphFormat() = inCell;
            // Letters run by row, 3 * r + c past 'a': the first row holds a, b, c and the second
            // d, e, f. Distinct letters make a swapped cell show up in the comparison.
            d.append(U'a' + static_cast<char32_t>(3 * r + c), f);
            d.lastParagraph().mark = c == 2 ? RichMark::Row : RichMark::Cell;
            if (c == 2) {
                // The row's definition goes on the paragraph that closes it, once the third cell
                // is reached. Both rows are headings, hence the count of 2 checked below.
                d.lastParagraph().row.cells = rows[r];
                d.lastParagraph().row.header = true;
            }
        }
    QTextDocument q;
    gui::toQTextDocument(d, q);
    EXPECT_TRUE(gui::fromQTextDocument(q) == d);
    // With no child frame, value(0) gives a null pointer instead of failing, and the assertion
    // below reports it.
    auto* table = qobject_cast<QTextTable*>(q.rootFrame()->childFrames().value(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->format().headerRowCount(), 2);
    const auto at = [&](int r, int c) { return table->cellAt(r, c).format().toTableCellFormat(); };
    // An inner edge belongs to two cells, and a line from either would show, so both sides are
    // checked: bottom and top for the downward merge, right and left for the one across.
    EXPECT_EQ(at(0, 0).bottomBorder(), 0);
    EXPECT_EQ(at(1, 0).topBorder(), 0);
    EXPECT_EQ(at(0, 1).rightBorder(), 0);
    EXPECT_EQ(at(0, 2).leftBorder(), 0);
    // The edge between the two rows in the middle column lies outside both merges, so it must keep
    // its line; otherwise dropping all the borders would pass.
    EXPECT_GT(at(1, 1).topBorder(), 0);
    EXPECT_GT(at(0, 1).bottomBorder(), 0);
}

TEST_F(RichTextShowTest, DeletingEverythingOnScreenKeepsTheUnshownParts) {
    const RichDocument letter = quoteLetter();
    form->RichEdit1->setDocument(letter);
    // Selecting everything first makes the "x" replace the whole visible text, table included,
    // which is the harshest case for parts that the user cannot see.
    QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor(), "x");
    const RichDocument& now = form->RichEdit1->document();
    EXPECT_EQ(now.flatText(), U"x");
    ASSERT_EQ(now.keptParts.size(), 2u);
    EXPECT_EQ(now.keptParts[0].source, letter.keptParts[0].source);
    EXPECT_EQ(now.keptParts[1].source, letter.keptParts[1].source);
    // The editor shows them again, so the next edit keeps them too.
    QTest::keyClicks(editor(), "y");
    EXPECT_EQ(form->RichEdit1->document().flatText(), U"xy");
    EXPECT_EQ(form->RichEdit1->document().keptParts.size(), 2u);
}

// Qt needs a block after a table that ends the document; written in, it is a paragraph.
TEST_F(RichTextShowTest, TextTypedAfterATableThatEndsTheDocumentIsParagraphsOfItsOwn) {
    RichDocument d;
    const std::uint32_t f = d.intern(RichCharFormat{});
    // The document consists of one row of two cells and ends with it: the first cell uses the
    // existing paragraph, the second is appended with the Row mark.
    d.lastParagraphFormat().inTable = true;
    d.append(U'a', f);
    d.lastParagraph().mark = RichMark::Cell;
    RichParaFormat inCell;
    inCell.inTable = true;
    d.appendParagraph(inCell);
    d.append(U'b', f);
    d.lastParagraph().mark = RichMark::Row;
    d.lastParagraph().row.cells = {RichCell{}, RichCell{}};
    d.lastParagraph().row.cells[0].rightEdge = 2000;
    d.lastParagraph().row.cells[1].rightEdge = 4000;
    form->RichEdit1->setDocument(d);
    // The block that Qt adds below the table is not reported as a paragraph while nothing has been
    // written in it.
    EXPECT_EQ(form->RichEdit1->document().paragraphCount(), 2);
    // Ctrl+End puts the caret in that extra block. The "x" turns it into paragraph 2 and Return
    // adds an empty paragraph 3, so the count goes from 2 to 4.
    QTest::keyClick(editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor(), "x");
    QTest::keyClick(editor(), Qt::Key_Return);
    const RichDocument& now = form->RichEdit1->document();
    ASSERT_EQ(now.paragraphCount(), 4);
    EXPECT_EQ(now.paragraph(2).text, U"x");
    EXPECT_FALSE(now.paragraph(2).format.inTable);
    EXPECT_EQ(now.paragraph(3).text, U"");
    // The caret must follow into the new empty paragraph, at the very end of the text; the "y"
    // typed next then lands after the last break.
    EXPECT_EQ(form->RichEdit1->SelStart(), now.length());
    QTest::keyClicks(editor(), "y");
    EXPECT_EQ(form->RichEdit1->document().flatText(), U"a\rb\rx\ry");
    // Still one row: the text typed below did not become part of the table.
    EXPECT_EQ(form->RichEdit1->document().rows().size(), 1u);
}

// Positions count hidden characters and paragraph marks; Qt counts the objects, list numbers and
// table frames instead. A selection made on either side selects the same text on the other.
TEST_F(RichTextShowTest, SelectionsMapAcrossHiddenTextTablesAndListNumbers) {
    form->RichEdit1->setDocument(quoteLetter());
    // The words lie before the table, inside it, after it, behind hidden text and behind a list
    // number, so the two counts differ by other amounts. Within its paragraph "Monday" is at 30 in
    // the model, but at 9 on screen: 8 visible characters and one object.
    for (const char* word : {"Quotation", "12 Mill Lane", "1 May", "Posters", "Monday", "Proof"}) {
        SCOPED_TRACE(word);
        const int at = form->RichEdit1->FindText(word, 0, -1, 0);
        ASSERT_GE(at, 0);
        form->RichEdit1->select(at, static_cast<int>(std::string(word).size()));
        EXPECT_EQ(editor()->textCursor().selectedText().toStdString(), word);
        // And back: the control hears the same range from the widget.
        QTextCursor cur = editor()->textCursor();
        // A new cursor stands at the start with nothing selected. Going there first makes the next
        // call a real change of selection; setting the current one again would tell the control
        // nothing new.
        editor()->setTextCursor(QTextCursor(editor()->document()));
        editor()->setTextCursor(cur);
        EXPECT_EQ(form->RichEdit1->SelStart(), at);
        EXPECT_EQ(form->RichEdit1->SelText(), word);
    }
}

TEST_F(RichTextShowTest, TypingInACellAndAfterHiddenTextKeepsWhatTheEditorDoesNotShow) {
    const RichDocument before = quoteLetter();
    form->RichEdit1->setDocument(before);
    // "VAT" is in the paragraph that closes the first row and carries its definition, so typing
    // here shows whether an edit keeps both.
    form->RichEdit1->select(form->RichEdit1->FindText("VAT", 0, -1, 0), 0);
    QTest::keyClicks(editor(), "GB ");
    // The caret stands directly behind the hidden run, where new text could wrongly take on the
    // hidden format.
    form->RichEdit1->select(form->RichEdit1->FindText("Monday", 0, -1, 0), 0);
    QTest::keyClicks(editor(), "on ");
    const RichDocument& after = form->RichEdit1->document();
    EXPECT_EQ(after.rows().size(), 2u);
    EXPECT_EQ(after.paragraph(3).text, U"GB VAT 123");
    EXPECT_EQ(after.paragraph(3).row, before.paragraph(3).row);
    EXPECT_EQ(after.paragraph(8).text, U"Deliver internal: check stock on Monday2");
    // Offset 8 is the first hidden letter; 8 + 22 = 30 is the "o" of the typed "on", which must be
    // visible.
    EXPECT_TRUE(after.charFormat(8, 8).hidden);
    EXPECT_FALSE(after.charFormat(8, 30).hidden);
    EXPECT_EQ(after.keptParts, before.keptParts);
    EXPECT_EQ(after.page, before.page);
    EXPECT_EQ(after.paragraph(6).format.tabs, before.paragraph(6).format.tabs);
}

// Each word of a PDF with its box in points, as pdftotext reads it.
struct WordBox {
    // The y values grow down the page, so a larger yMin means a word printed lower.
    double xMin, yMin, xMax, yMax;
};

// A multimap, because a word may be printed more than once and the tests count its places. Without
// output from the tool the map is empty and the counts fail.
std::multimap<std::string, WordBox> pdfWords(const QString& pdftotext, const QString& pdf) {
    QProcess run;
    run.start(pdftotext, {"-bbox", pdf, "-"});
    run.waitForFinished();
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    // Groups 1 to 4 are the box and group 5 is the word. The word is taken as written, with HTML
    // escapes such as &lt; left in place, so searches must use the escaped form.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::multimap<std::string, WordBox> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.emplace(m.captured(5).toStdString(), WordBox{m.captured(1).toDouble(), m.captured(2).toDouble(),
                                                           m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

TEST_F(RichTextShowTest, APrintoutHoldsTheCellsRightAlignedPricesAndPaperButNoHiddenText) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "pdftotext and pdfinfo are not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("quote.pdf");
    // A reference to the host's own printer: the file name and paper set here are the ones in
    // force when the host prints.
    QPrinter& printer = host->currentPrinter();
    printer.setOutputFileName(pdf);
    // Deliberately not the letter's paper, so the PDF shows which of the two sizes was used.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    ASSERT_EQ(host->printRichText(quoteLetter(), "Quote", 1, {20, 20, 20, 20, false}), "");

    // The document's own paper, A4; the printer keeps its Letter for what prints next.
    QProcess info;
    info.start(pdfinfo, {pdf});
    info.waitForFinished();
    const QString about = QString::fromUtf8(info.readAllStandardOutput());
    // A4 in twips comes to 595.3 by 841.9 points; the pattern accepts 841 or 842 with any
    // decimals, so rounding does not matter.
    EXPECT_TRUE(about.contains(QRegularExpression(R"(Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts \(A4\))")))
        << about.toStdString();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);

    const auto words = pdfWords(pdftotext, pdf);
    // The lowest of the word's places: the body's, where the header names the word too.
    const auto at = [&](const std::string& w) {
        const auto [first, last] = words.equal_range(w);
        EXPECT_NE(first, last) << w;
        // An absent word has failed the expectation above and yields a box of zeros, so the
        // remaining comparisons still run.
        WordBox lowest{};
        for (auto it = first; it != last; ++it)
            if (it->second.yMin > lowest.yMin) lowest = it->second;
        return lowest;
    };
    const std::string jobNo = "&lt;&lt;Job_No.&gt;&gt;";  // the footer, as pdftotext escapes it
    // Exactly one place each: none would mean lost text, and two would mean text printed twice.
    for (const std::string w : {"Quotation", "Mill", "Lane", "VAT", "123", "Date", "May", "Posters", "Monday"})
        EXPECT_EQ(words.count(w), 1u) << w;
    EXPECT_EQ(words.count(jobNo), 1u);
    for (const char* w : {"internal:", "check", "stock"}) EXPECT_EQ(words.count(w), 0u) << w;
    // The header, "Northgate Print", above the body (whose table also names Northgate); the
    // footer below it.
    ASSERT_EQ(words.count("Northgate"), 2u);
    const auto first = words.lower_bound("Northgate");
    // Equal keys come in no useful order, so the header's word is picked by position: the higher
    // of the two has the smaller yMax. The assertion above guarantees that the second entry
    // exists.
    const double header = std::min(first->second.yMax, std::next(first)->second.yMax);
    EXPECT_LT(header, at("Quotation").yMin);
    EXPECT_LT(at("Quotation").yMin, at("Northgate").yMin);
    EXPECT_GT(at(jobNo).yMin, at("Proof").yMax);
    // The second cell starts 4000 twips (200 points) right of the first, on the same line.
    EXPECT_NEAR(at("VAT").xMin - at("Northgate").xMin, 200, 1);
    EXPECT_NEAR(at("VAT").yMin, at("Northgate").yMin, 1);
    // "Lane" is in the second paragraph of the first row's taller cell, so the next row must start
    // below that and not merely below the one-line cell.
    EXPECT_GT(at("Date").yMin, at("Lane").yMin);
    // Right tab: the prices end together; decimal tab: the longer whole part starts further left.
    EXPECT_NEAR(at("120.00").xMax, at("9.50").xMax, 0.5);
    // "Posters" begins at the left margin, so the price ends one tab distance from it: 7000 / 20 =
    // 350 points.
    EXPECT_NEAR(at("9.50").xMax - at("Posters").xMin, 350, 1);
    EXPECT_LT(at("12.25").xMin, at("1.5").xMin);

    // A word processor's invoice: its page break makes two pages; its hidden cost stays off paper.
    const QString invoice = dir.filePath("invoice.pdf");
    printer.setOutputFileName(invoice);
    ASSERT_EQ(host->printRichText(fixture("invoice.rtf"), "Invoice", 1, {20, 20, 20, 20, false}), "");
    info.start(pdfinfo, {invoice});
    info.waitForFinished();
    const QString invoiceInfo = QString::fromUtf8(info.readAllStandardOutput());
    // The word boundary keeps 2 from also matching 20 or more pages.
    EXPECT_TRUE(invoiceInfo.contains(QRegularExpression(R"(Pages:\s+2\b)"))) << invoiceInfo.toStdString();
    EXPECT_TRUE(invoiceInfo.contains("(A4)"));
    const auto invoiceWords = pdfWords(pdftotext, invoice);
    // Words are split at blanks, so the comma stays part of "Letterheads,".
    for (const char* w : {"Items", "Letterheads,", "500", "Net", "125.50", "Total", "25.10", "Terms"})
        EXPECT_EQ(invoiceWords.count(w), 1u) << w;
    for (const char* w : {"cost", "80.00"}) EXPECT_EQ(invoiceWords.count(w), 0u) << w;
}

// The grey level of every pixel of a PDF's first page rendered at 72 pixels per inch, so a pixel
// is a point; empty when pdftoppm is not installed.
struct GreyPage {
    int width = 0, height = 0;
    QByteArray pixels;
    // Coordinates are cut down to whole pixels. Outside the page the answer is 255, white, so a
    // scan that runs past an edge finds no ink there.
    int at(double x, double y) const {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        if (ix < 0 || iy < 0 || ix >= width || iy >= height) return 255;
        // Rows are stored one after another. Where char is signed, a light grey of 200 would read
        // as -56 and pass for dark; the cast keeps it 200.
        return static_cast<unsigned char>(pixels[iy * width + ix]);
    }
};

GreyPage renderFirstPage(const QString& pdf, const QTemporaryDir& dir) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) return {};
    const QString stem = dir.filePath("page");
    // With -singlefile the output is named after the stem alone, without a page number, so the
    // name read below is known in advance.
    if (QProcess::execute(pdftoppm, {"-r", "72", "-gray", "-f", "1", "-l", "1", "-singlefile", pdf, stem}) != 0)
        return {};
    const std::string bytes = rtl::readWholeFile((stem + ".pgm").toStdString());
    // "P5", width, height, the largest value, one blank, then the pixels.
    std::size_t at = 2;
    // Each pass skips blanks and then builds one number digit by digit: "595 842 255" gives the
    // width, the height and the largest value. Afterwards at stands on the single blank before the
    // pixels.
    int numbers[3] = {};
    for (int& n : numbers) {
        while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
        while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at]))) n = n * 10 + (bytes[at++] - '0');
    }
    GreyPage page{numbers[0], numbers[1], QByteArray(bytes.data() + at + 1, static_cast<qsizetype>(bytes.size() - at - 1))};
    // With fewer bytes than width times height, a read near the bottom would run past the data, so
    // a short file counts as no page.
    if (page.pixels.size() < page.width * page.height) return {};
    return page;
}

// A word processor's letter on A4 with 20 mm margins: its header and footer print around the body,
// the footer in the file's default font; its table of 17 cm prints whole, the price on the right
// tab at the right margin stays on its line, and the boxed paragraph has its box.
TEST_F(RichTextShowTest, ALetterPrintsItsHeaderFooterWholeTableRightTabsAndBoxesInItsOwnMargins) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdffonts = QStandardPaths::findExecutable("pdffonts");
    if (pdftotext.isEmpty() || pdffonts.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    // The default is font 1, while font 0 comes first in the table and the body names font 2, so a
    // wrong choice for the footer would show. The text width is 11906 - 2 * 1134 = 9638 twips; the
    // last cell's edge and the right tab both lie exactly there, at the right margin.
    const RichDocument letter =
        readRtf("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Times New Roman;}{\\f1 DejaVu Sans;}{\\f2 DejaVu Serif;}}"
                "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134"
                "{\\header \\pard\\qr Northgate Letterhead\\par}{\\footer \\pard Registered in Calder\\par}"
                "\\pard\\f2\\fs20 Dear Ann\\par"
                "\\trowd\\trgaph108\\trleft-108\\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddfr3\\cellx4819\\cellx9638"
                "\\pard\\intbl\\f2 Description\\cell\\pard\\intbl\\qr\\f2 Amount due in full\\cell\\row"
                "\\pard\\tqr\\tx9638\\f2 Posters\\tab 1,120.00\\par"
                "\\pard\\box\\brdrs\\brdrw20\\brsp80\\f2 Boxed note\\par}")
            .document;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("letter.pdf");
    QPrinter& printer = host->currentPrinter();
    printer.setOutputFileName(pdf);
    // The settings' margins would leave less room; the letter's own are the ones it prints in.
    ASSERT_EQ(host->printRichText(letter, "Letter", 1, {30, 30, 30, 30, false}), "");

    const auto words = pdfWords(pdftotext, pdf);
    const auto at = [&](const std::string& w) {
        const auto it = words.find(w);
        EXPECT_NE(it, words.end()) << w;
        return it == words.end() ? WordBox{} : it->second;
    };
    for (const char* w : {"Letterhead", "Calder", "Description", "full", "Posters", "1,120.00", "Boxed"})
        EXPECT_EQ(words.count(w), 1u) << w;
    // Twips to points: the left margin is at 56.7 and the right one at 10772 / 20 = 538.6.
    const double left = 1134 / 20.0, right = (11906 - 1134) / 20.0;
    EXPECT_LT(at("Letterhead").yMax, at("Dear").yMin);
    EXPECT_GT(at("Calder").yMin, at("Boxed").yMax);
    EXPECT_NEAR(at("Letterhead").xMax, right, 2);
    EXPECT_NEAR(at("Dear").xMin, left, 1);
    // The table's last cell ends at the right margin, its text inside its padding.
    EXPECT_LE(at("full").xMax, right + 1);
    // The padding is 108 twips, or 5.4 points, so the right-aligned text should end near 533.2;
    // the two limits allow 528.6 to 539.6.
    EXPECT_GT(at("full").xMax, right - 10);
    // A tab stop exactly at the margin could push the price to a new line; equal heights show that
    // it did not.
    EXPECT_NEAR(at("1,120.00").yMin, at("Posters").yMin, 0.5);
    EXPECT_NEAR(at("1,120.00").xMax, right, 1);

    // The footer's font is the file's default one.
    QProcess fonts;
    fonts.start(pdffonts, {pdf});
    fonts.waitForFinished();
    // The blank ends the font's name in the list, so neither a variant such as DejaVuSans-Bold nor
    // the body's serif font can match.
    EXPECT_TRUE(QString::fromUtf8(fonts.readAllStandardOutput()).contains("DejaVuSans ")) << "footer font";

    // The box: a line above and below the boxed words, 4 points (its space) plus its width away.
    const GreyPage page = renderFirstPage(pdf, dir);
    // Zero width is how renderFirstPage says that it has no page. The checks on words and fonts
    // have already run by now.
    if (page.width == 0) GTEST_SKIP() << "pdftoppm is not installed";
    const WordBox boxed = at("Boxed");
    // A row counts as a line when over 80 percent of the pixels across the word are dark: for a
    // word 40 points wide, more than 32. Strokes of letters leave gaps and stay below that.
    const auto darkRow = [&](double y) {
        int dark = 0;
        for (double x = boxed.xMin; x < boxed.xMax; x += 1) dark += page.at(x, y) < 128 ? 1 : 0;
        return dark > (boxed.xMax - boxed.xMin) * 0.8;
    };
    bool above = false, below = false;
    // The border's space is 80 twips, 4 points, and its width 20 twips, 1 point; searching 8
    // points on either side leaves room for the line's own height around the letters.
    for (double y = boxed.yMin - 8; y < boxed.yMin; y += 1) above = above || darkRow(y);
    for (double y = boxed.yMax; y < boxed.yMax + 8; y += 1) below = below || darkRow(y);
    EXPECT_TRUE(above);
    EXPECT_TRUE(below);
    // The table's last word is on paper, not cut at the margin.
    const WordBox full = at("full");
    // A word's box in the PDF does not prove that its letters were painted, so the last 3 points
    // of "full" are searched for dark pixels.
    int ink = 0;
    for (double x = full.xMax - 3; x < full.xMax; x += 1)
        for (double y = full.yMin; y < full.yMax; y += 1) ink += page.at(x, y) < 128 ? 1 : 0;
    EXPECT_GT(ink, 0);
}

}  // namespace
}  // namespace gui_testing
