/*
 * Converts a rich document into a QTextDocument and back, and maps character positions between the
 * two. Going in, a filler writes paragraphs, bullets and tables at a cursor, and puts what Qt has
 * no place for into custom format properties and one-character objects. Coming back, the visible
 * Qt formats are laid over those carried values, so user changes win and the rest survives.
 * Reading back and both position mappings share one walk over the blocks, so they agree on which
 * Qt characters count as text. Paragraph borders are painted separately, from the carried formats
 * and the layout's rectangles.
 */
#include "gui/rich_text_document.h"

#include "gui/convert.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// What a document holds besides its paragraphs and kept parts; it rides on the QTextDocument.
struct DocumentSetup {
    // These values are only carried here: toQTextDocument stores them on the target and
    // fromQTextDocument copies them back, so a round trip through the editor does not lose them.
    forms::RichPageSetup page;
    int language = 0;
    std::string listSource;
    std::vector<forms::RichSourceFont> sourceFonts;
    std::vector<forms::TColor> sourceColors;
    int sourceDefaultFont = 0;
};

}  // namespace

// QVariant can carry these types only once they are declared. The macros must stand at global
// scope and ahead of the first fromValue or value call on the type.
Q_DECLARE_METATYPE(forms::RichParaFormat)
Q_DECLARE_METATYPE(forms::RichCharFormat)
Q_DECLARE_METATYPE(forms::RichRow)
Q_DECLARE_METATYPE(forms::RichKeptPart)
Q_DECLARE_METATYPE(DocumentSetup)

namespace gui {

namespace {

// Properties of the Qt formats that carry what Qt does not show.
enum : int {
    // The ids count up from here, above the value Qt reserves for applications. Each must stay
    // distinct, because a block or character format may carry several of them at once.
    kParaModel = QTextFormat::UserProperty + 0x930,  // block: the paragraph format as the document holds it
    kListText,                                       // block: the number text of a list paragraph
    kMark,                                           // block outside a table: what its mark ends
    kCharModel,                                      // fragment: the character format
    kListNumber,                                     // fragment: characters showing the list's number
    kHiddenText,                                     // hidden object: the run's characters
    kKeptPart,                                       // kept object: the part
    kRowModel,                                       // first cell of a row: the row's definition
    kFillerCell,                                     // a cell where the row has none
    kSpacer,                                         // a block Qt needs beside a table
};
constexpr int kHiddenObject = QTextFormat::UserObject + 0x930;
constexpr int kKeptObject = kHiddenObject + 1;
// A dynamic property of the QTextDocument object itself, so it is not part of the text and does
// not travel with a copied fragment.
const char* const kSetupProperty = "pressvaneRichSetup";

Qt::Alignment toQt(forms::RichAlignment a) {
    switch (a) {
        case forms::RichAlignment::Centre:
            return Qt::AlignHCenter;
        case forms::RichAlignment::Right:
            return Qt::AlignRight;
        case forms::RichAlignment::Justify:
            return Qt::AlignJustify;
        default:
            return Qt::AlignLeft;
    }
}

// Qt's alignment is a set of flags, so single bits are tested. A value with none of these three,
// including an unset one, reads as left.
forms::RichAlignment fromQt(Qt::Alignment a) {
    if (a & Qt::AlignHCenter) return forms::RichAlignment::Centre;
    if (a & Qt::AlignRight) return forms::RichAlignment::Right;
    if (a & Qt::AlignJustify) return forms::RichAlignment::Justify;
    return forms::RichAlignment::Left;
}

// Qt lays text out in pixels of 1/96 inch, scaled to the device (fonts alone go by points): a
// length of the document in twips (1/1440 inch) is a fifteenth of that in Qt.
constexpr qreal kTwipsPerUnit = 15.0;
qreal units(int twips) { return twips / kTwipsPerUnit; }
// Rounds rather than truncates, so a length survives the round trip: 100 twips become 6.67 units
// and come back as 100. paraFormat relies on this when it compares tab positions for equality.
int twips(qreal units) { return static_cast<int>(std::lround(units * kTwipsPerUnit)); }

QTextOption::Tab toQt(const forms::RichTabStop& t) {
    const qreal at = units(t.position);
    switch (t.kind) {
        case forms::RichTabKind::Centre:
            return QTextOption::Tab(at, QTextOption::CenterTab);
        case forms::RichTabKind::Right:
            return QTextOption::Tab(at, QTextOption::RightTab);
        case forms::RichTabKind::Decimal:
            return QTextOption::Tab(at, QTextOption::DelimiterTab, QChar('.'));
        default:
            return QTextOption::Tab(at, QTextOption::LeftTab);
    }
}

forms::RichTabKind fromQt(QTextOption::TabType t) {
    switch (t) {
        case QTextOption::CenterTab:
            return forms::RichTabKind::Centre;
        case QTextOption::RightTab:
            return forms::RichTabKind::Right;
        case QTextOption::DelimiterTab:
            return forms::RichTabKind::Decimal;
        default:
            return forms::RichTabKind::Left;
    }
}

// A shade without a colour of its own is grey, darker as its percentage (in hundredths) grows.
std::optional<QColor> shade(const forms::RichShading& s) {
    // A colour of its own wins and the percentage is then ignored. No colour and no percentage
    // means no fill at all, which differs from a white one.
    if (s.color != forms::clDefault) return toQColor(s.color);
    if (s.percent <= 0) return std::nullopt;
    // 2500 hundredths, or 25 percent, give 255 - 63 = 192, a light grey; 10000 gives black. The
    // clamp keeps the result within 0 to 255.
    const int grey = 255 - std::clamp(s.percent, 0, 10000) * 255 / 10000;
    return QColor(grey, grey, grey);
}

// Sets what Qt can show and also stores the whole model under kParaModel. paraFormat needs that
// copy for borders, spacing, shading and tab leaders, which it does not read from the Qt
// properties.
QTextBlockFormat blockFormat(const forms::RichParaFormat& p) {
    QTextBlockFormat f;
    f.setAlignment(toQt(p.alignment));
    f.setLeftMargin(units(p.leftIndent));
    f.setRightMargin(units(p.rightIndent));
    f.setTextIndent(units(p.firstIndent));
    QList<QTextOption::Tab> tabs;
    for (const forms::RichTabStop& t : p.tabs) tabs.append(toQt(t));
    f.setTabPositions(tabs);
    f.setTopMargin(units(p.spaceBefore));
    f.setBottomMargin(units(p.spaceAfter));
    // Zero leaves Qt's own line height. A multiple is in 240ths of a line, so 360 gives 150
    // percent. Otherwise the sign chooses: 240 is a minimum of 16 units, -240 is exactly 16 units.
    if (p.lineSpacing != 0) {
        if (p.lineMultiple)
            f.setLineHeight(std::abs(p.lineSpacing) * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
        else if (p.lineSpacing > 0)
            f.setLineHeight(units(p.lineSpacing), QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(-units(p.lineSpacing), QTextBlockFormat::FixedHeight);
    }
    if (p.pageBreakBefore) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (const auto fill = shade(p.shading)) f.setBackground(*fill);
    f.setProperty(kParaModel, QVariant::fromValue(p));
    return f;
}

// The paragraph format of a block: what the user can change in Qt, over what the block carries.
forms::RichParaFormat paraFormat(const QTextBlock& b) {
    const QTextBlockFormat bf = b.blockFormat();
    forms::RichParaFormat pf;
    // A block split off with Enter inherits its neighbour's block format, this property included,
    // so both halves start from the same carried values. Without the property the defaults apply.
    if (bf.hasProperty(kParaModel)) pf = bf.property(kParaModel).value<forms::RichParaFormat>();
    // Copied before the list is cleared, because the leaders are looked up in it by position
    // below. A stop the user moved finds no match and gets no leader from here.
    const std::vector<forms::RichTabStop> kept = pf.tabs;
    pf.alignment = fromQt(bf.alignment());
    pf.leftIndent = twips(bf.leftMargin());
    pf.rightIndent = twips(bf.rightMargin());
    pf.firstIndent = twips(bf.textIndent());
    pf.tabs.clear();
    for (const QTextOption::Tab& t : bf.tabPositions()) {
        forms::RichTabStop stop(twips(t.position), fromQt(t.type));
        // Qt draws no leaders: a stop keeps the one it had.
        for (const forms::RichTabStop& k : kept)
            if (k.position == stop.position) stop.leader = k.leader;
        pf.tabs.push_back(stop);
    }
    // A paragraph with number text keeps the bullet flag it carried. For others, membership of a
    // Qt list decides, so a bullet switched on or off in the editor is read back.
    const bool numbered = bf.hasProperty(kListText) && !bf.property(kListText).toString().isEmpty();
    if (!numbered) pf.bullet = b.textList() != nullptr;
    return pf;
}

// The counterpart of fromCharFormat. Script, capitals, highlight and the hidden flag are not read
// back from the Qt properties, so they return only through the copy stored under kCharModel.
QTextCharFormat charFormat(const forms::RichCharFormat& c) {
    QTextCharFormat f;
    const QString face = qs(c.font);
    f.setFontFamilies(QStringList{face});
    f.setFontStretch(faceStretch(face));
    // The model counts half points, so 21 stands for 10.5 points.
    f.setFontPointSize(c.halfPoints / 2.0);
    f.setFontWeight((c.style & forms::fsBold) ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.style & forms::fsItalic);
    f.setFontUnderline(c.style & forms::fsUnderline);
    f.setFontStrikeOut(c.style & forms::fsStrikeOut);
    // The default colour sets no brush, so the text follows the widget's palette, and
    // fromCharFormat can tell it from an explicit colour.
    if (c.color != forms::clDefault) f.setForeground(toQColor(c.color));
    if (c.script == forms::RichScript::Super) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (c.script == forms::RichScript::Sub) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // Qt holds a single capitalization value, so full capitals win when both flags are set. The
    // text itself is not changed.
    if (c.caps)
        f.setFontCapitalization(QFont::AllUppercase);
    else if (c.smallCaps)
        f.setFontCapitalization(QFont::SmallCaps);
    if (c.highlight != forms::clDefault) f.setBackground(toQColor(c.highlight));
    f.setProperty(kCharModel, QVariant::fromValue(c));
    return f;
}

forms::RichCharFormat fromCharFormat(const QTextCharFormat& f) {
    forms::RichCharFormat c;
    // Starts from the carried format, then overwrites what Qt's properties can tell: face, size,
    // the four style bits and the colour.
    if (f.hasProperty(kCharModel)) c = f.property(kCharModel).value<forms::RichCharFormat>();
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty()) c.font = cp(families.front());
    // Taken only where a point size is set, or else the carried size stays. The floor of 1 keeps a
    // tiny or zero size from becoming a size of 0 half points.
    if (f.hasProperty(QTextFormat::FontPointSize))
        c.halfPoints = std::max(1, static_cast<int>(std::lround(f.fontPointSize() * 2)));
    c.style = (f.fontWeight() >= QFont::DemiBold ? forms::fsBold : 0) | (f.fontItalic() ? forms::fsItalic : 0) |
              (f.fontUnderline() ? forms::fsUnderline : 0) | (f.fontStrikeOut() ? forms::fsStrikeOut : 0);
    // Reset first, because a missing brush means the default colour; otherwise a colour removed in
    // the editor would come back from the carried format.
    c.color = forms::clDefault;
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        c.color = fromQColor(f.foreground().color());
    return c;
}

// Takes the half-open range from..to in code points; from must not exceed to, and to must not
// exceed the length. The result can be longer than the range, since a character above U+FFFF takes
// two UTF-16 units.
QString toQString(const std::u32string& s, std::size_t from, std::size_t to) {
    return QString::fromUcs4(s.data() + from, static_cast<qsizetype>(to - from));
}

// Styles Qt's tables have no match for here, such as thick or hairline, fall to a solid line.
QTextFrameFormat::BorderStyle toQt(forms::RichBorderStyle s) {
    switch (s) {
        case forms::RichBorderStyle::None:
            return QTextFrameFormat::BorderStyle_None;
        case forms::RichBorderStyle::Double:
            return QTextFrameFormat::BorderStyle_Double;
        case forms::RichBorderStyle::Dotted:
            return QTextFrameFormat::BorderStyle_Dotted;
        case forms::RichBorderStyle::Dashed:
            return QTextFrameFormat::BorderStyle_Dashed;
        default:
            return QTextFrameFormat::BorderStyle_Solid;
    }
}

QTextTableCellFormat cellFormat(const forms::RichCell& cell) {
    QTextTableCellFormat f;
    const auto side = [](const forms::RichBorder& b) {
        // A border that exists is at least half a unit wide, so a very thin one still shows: 5
        // twips would be 0.33 and becomes 0.5. Only the None style gives 0.
        const qreal width = b.style == forms::RichBorderStyle::None ? 0 : std::max(units(b.width), 0.5);
        const QBrush brush(b.color == forms::clDefault ? QColor(Qt::black) : toQColor(b.color));
        return std::tuple(width, toQt(b.style), brush);
    };
    const auto [tw, ts, tb] = side(cell.borders.top);
    f.setTopBorder(tw);
    f.setTopBorderStyle(ts);
    f.setTopBorderBrush(tb);
    const auto [lw, ls, lb] = side(cell.borders.left);
    f.setLeftBorder(lw);
    f.setLeftBorderStyle(ls);
    f.setLeftBorderBrush(lb);
    const auto [bw, bs, bb] = side(cell.borders.bottom);
    f.setBottomBorder(bw);
    f.setBottomBorderStyle(bs);
    f.setBottomBorderBrush(bb);
    const auto [rw, rs, rb] = side(cell.borders.right);
    f.setRightBorder(rw);
    f.setRightBorderStyle(rs);
    f.setRightBorderBrush(rb);
    if (const auto fill = shade(cell.shading)) f.setBackground(*fill);
    f.setVerticalAlignment(cell.vertical == forms::RichCellAlign::Centre   ? QTextCharFormat::AlignMiddle
                           : cell.vertical == forms::RichCellAlign::Bottom ? QTextCharFormat::AlignBottom
                                                                           : QTextCharFormat::AlignTop);
    return f;
}

// The columns of a table: each row's cells as left and right edges in twips, and the columns
// between all the edges of all the rows.
struct TableGrid {
    // Holds for each row, in the order given, the left and right edge of each cell. Touching cells
    // share an edge, so a row's spans leave no gaps.
    std::vector<std::vector<std::pair<int, int>>> spans;
    std::vector<int> edges;

    TableGrid(const forms::RichDocument& source, const std::vector<forms::RichRowRange>& rows) {
        for (const forms::RichRowRange& r : rows) {
            // A row's definition sits on the row's last paragraph, the one that carries the row
            // mark. fromQTextDocument writes it back to the same place.
            const forms::RichRow& row = source.paragraph(r.last).row;
            // At least one cell, so a row without cell ends still gets a span and the code that
            // fills the table can use front() and back().
            const std::size_t cells = std::max<std::size_t>(r.cellEnds.size(), 1);
            std::vector<std::pair<int, int>> s;
            int left = row.leftIndent;
            for (std::size_t c = 0; c < cells; ++c) {
                // A cell the row does not define is an inch wide.
                int right = c < row.cells.size() ? row.cells[c].rightEdge : left + 1440;
                // A cell whose right edge does not lie beyond its left is made one twip wide, so
                // edges rise strictly along a row and each cell covers at least one column.
                if (right <= left) right = left + 1;
                s.emplace_back(left, right);
                edges.push_back(left);
                edges.push_back(right);
                left = right;
            }
            spans.push_back(std::move(s));
        }
        // Rows with edges 0, 1440, 2880 and 0, 2000, 2880 give 0, 1440, 2000, 2880, so three
        // columns. The first row's second cell then spans columns 1 and 2, the second row's first
        // cell columns 0 and 1.
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    }
    int columns() const { return static_cast<int>(edges.size()) - 1; }
    int column(int edge) const {
        // The edge must be one taken from spans. Such an edge is in the sorted list, so the search
        // lands exactly on it; a cell's right edge gives the column after its last one.
        return static_cast<int>(std::lower_bound(edges.begin(), edges.end(), edge) - edges.begin());
    }
};

QTextTableFormat tableFormat(const forms::RichDocument& source, const std::vector<forms::RichRowRange>& rows,
                             const TableGrid& grid) {
    // Qt keeps one padding and one alignment for a whole table, so the first row decides for the
    // rest. padCell can still override the padding cell by cell.
    const forms::RichRow& top = source.paragraph(rows.front().last).row;
    QTextTableFormat tf;
    QList<QTextLength> widths;
    for (int c = 0; c < grid.columns(); ++c)
        widths.append(QTextLength(QTextLength::FixedLength, units(grid.edges[c + 1] - grid.edges[c])));
    tf.setColumnWidthConstraints(widths);
    tf.setCellSpacing(0);
    tf.setCellPadding(units(top.gap));
    tf.setBorder(0);
    tf.setBorderCollapse(true);
    tf.setMargin(0);
    // Word processors start a row left of the text by its cells' gap; the page's margin is the limit.
    tf.setLeftMargin(units(std::max(grid.edges.front(), 0)));
    tf.setAlignment(toQt(top.alignment));
    // Only the unbroken run of heading rows at the top counts; a heading row further down ends up
    // as an ordinary row.
    int headings = 0;  // heading rows repeat at the top of each page
    while (headings < static_cast<int>(rows.size()) && source.paragraph(rows[headings].last).row.header) ++headings;
    tf.setHeaderRowCount(headings);
    return tf;
}

// A cell's padding in twips, its own or else its row's, where the word processor gives it,
// replaces the table's gap on that side.
void padCell(QTextTableCellFormat& f, const forms::RichRow& row, const forms::RichCell* cell) {
    const auto pad = [](const forms::RichPadding& own, const forms::RichPadding& ofRow, auto set) {
        // A padding counts only when its unit is 3. The cell's own is tried first, then the row's;
        // with neither, nothing is set and the table's padding stays. A negative width is taken as
        // 0.
        const forms::RichPadding& p = own.unit == 3 ? own : ofRow;
        if (p.unit == 3) set(units(std::max(p.width, 0)));
    };
    // Stands in for a cell the row does not define, so the same lookup can run for it.
    const forms::RichCell none;
    const forms::RichCell& c = cell ? *cell : none;
    pad(c.paddingLeft, row.paddingLeft, [&](qreal v) { f.setLeftPadding(v); });
    pad(c.paddingTop, row.paddingTop, [&](qreal v) { f.setTopPadding(v); });
    pad(c.paddingBottom, row.paddingBottom, [&](qreal v) { f.setBottomPadding(v); });
    pad(c.paddingRight, row.paddingRight, [&](qreal v) { f.setRightPadding(v); });
}

// Fills a Qt document from a rich document at a cursor. A block is "fresh" while it exists but
// holds no paragraph yet: the empty document's first block, the block Qt puts after a table.
class Filler {
public:
    // Keeps references to the source and to the caller's cursor, so both must outlive the filler.
    // The cursor is moved as the text goes in. intoEmpty says that the block at the cursor may be
    // taken over for the first paragraph.
    Filler(const forms::RichDocument& source, QTextCursor& cursor, bool intoEmpty)
        : source_(source), cursor_(cursor), fresh_(intoEmpty) {
        for (const forms::RichRowRange& r : source.rows()) rowAt_.emplace(r.first, r);
        // A sorted copy, because keptUpTo and keptAt look only at the next part. The sort is
        // stable so that parts at the same position keep their order.
        kept_ = source.keptParts;
        std::stable_sort(kept_.begin(), kept_.end(), [](const forms::RichKeptPart& a, const forms::RichKeptPart& b) {
            return a.position < b.position;
        });
    }

    void run() {
        const int n = source_.paragraphCount();
        for (int p = 0; p < n;) {
            // Rows are keyed by their first paragraph. table takes in all the rows that follow on
            // from here and returns the paragraph after them, so the loop must not step on by
            // itself.
            if (rowAt_.count(p)) {
                p = table(p);
                continue;
            }
            startBlock(source_.paragraph(p));
            paragraph(p);
            ++p;
        }
        // Puts in whatever is left, including parts whose position lies past the end of the text.
        keptUpTo(INT32_MAX);
        // Happens when the source ends with a table: the block Qt keeps after it holds no
        // paragraph and must not be read back as one.
        if (fresh_) markSpacer();
    }

private:
    // The mark alone does not make a block disappear on reading: cellSpot also asks that it is
    // still empty and beside a table.
    void markSpacer() {
        QTextBlockFormat bf = cursor_.blockFormat();
        bf.setProperty(kSpacer, true);
        cursor_.setBlockFormat(bf);
    }

    void startBlock(const forms::RichParagraph& para) {
        QTextBlockFormat bf = blockFormat(para.format);
        if (!para.listText.empty()) bf.setProperty(kListText, toQString(para.listText, 0, para.listText.size()));
        // Matters outside a Qt table, where nothing else would tell fromQTextDocument about the
        // mark. Inside one, the mark is worked out from the table again.
        if (para.mark != forms::RichMark::Paragraph) bf.setProperty(kMark, static_cast<int>(para.mark));
        // A piece's first paragraph joins the block at the cursor and keeps its format.
        if (fresh_)
            cursor_.setBlockFormat(bf);
        else if (!first_)
            cursor_.insertBlock(bf);
        fresh_ = false;
        first_ = false;
        // Comes last, because it works on the block at the cursor and changes the format that has
        // just been set.
        list(para);
    }

    void list(const forms::RichParagraph& para) {
        // Bulleted paragraphs in a row share one Qt list. A paragraph with number text is not put
        // in a list, since its number is written out as text.
        if (para.format.bullet && para.listText.empty()) {
            if (list_)
                list_->add(cursor_.block());
            else
                list_ = cursor_.createList(QTextListFormat::ListDisc);
            // createList changes the block's indent; keep ours.
            QTextBlockFormat bf = cursor_.blockFormat();
            // The format was read back from the block after the list call because it now also
            // holds the list membership; setting the earlier one would take the block out again.
            bf.setIndent(0);
            cursor_.setBlockFormat(bf);
            return;
        }
        // A plain or numbered paragraph ends the running list, so the next bullet starts a new
        // one. A block still in a list is taken out, or paraFormat would read it back as bulleted.
        list_ = nullptr;
        if (cursor_.block().textList()) cursor_.block().textList()->remove(cursor_.block());
    }

    // The kept parts that stand before the model position: objects of no size.
    void keptUpTo(long long pos) {
        // Each part becomes one character in Qt but has no length in the model, so pos_ does not
        // move. walk counts these objects the same way.
        while (nextKept_ < kept_.size() && kept_[nextKept_].position <= pos) {
            QTextCharFormat f;
            f.setObjectType(kKeptObject);
            f.setProperty(kKeptPart, QVariant::fromValue(kept_[nextKept_]));
            cursor_.insertText(QString(QChar::ObjectReplacementCharacter), f);
            ++nextKept_;
        }
    }

    void paragraph(int p) {
        const forms::RichParagraph& para = source_.paragraph(p);
        // From here pos_ is the model position of the paragraph's first character. With "ab" and
        // "cde", the first starts at 0, its mark takes 2 and the second starts at 3.
        if (p > 0) ++pos_;  // the mark before it
        const std::size_t size = para.text.size();
        // The number is shown in the format of the first character and flagged so that walk does
        // not count it as text. An empty paragraph shows no number but keeps it in the block
        // format.
        if (!para.listText.empty() && !para.text.empty()) {
            QTextCharFormat number = charFormat(source_.format(para.formats[0]));
            number.setProperty(kListNumber, true);
            cursor_.insertText(toQString(para.listText, 0, para.listText.size()), number);
        }
        std::size_t i = 0;
        // Inserts one run at a time. A run ends where the format index changes or where a kept
        // part is due, so that the part's object lands exactly before its character.
        while (i < size) {
            const std::uint32_t f = para.formats[i];
            keptUpTo(pos_ + static_cast<long long>(i));
            std::size_t j = i + 1;
            while (j < size && para.formats[j] == f && !keptAt(pos_ + static_cast<int>(j))) ++j;
            const forms::RichCharFormat& model = source_.format(f);
            QTextCharFormat qf = charFormat(model);
            if (model.hidden) {
                // Hidden text is kept in an object that takes no room on screen or paper.
                qf.setObjectType(kHiddenObject);
                qf.setProperty(kHiddenText, toQString(para.text, i, j));
                cursor_.insertText(QString(QChar::ObjectReplacementCharacter), qf);
            } else {
                cursor_.insertText(toQString(para.text, i, j), qf);
            }
            i = j;
        }
        pos_ += static_cast<int>(size);
        // A part standing at the paragraph's mark belongs at the end of this block, so it goes in
        // before the next block is begun.
        keptUpTo(pos_);
        // An empty first paragraph has no run to carry a format, so the block's character format
        // is set; text typed there then starts in the document's first format.
        if (para.text.empty() && p == 0 && fresh0_ && para.formats.empty())
            cursor_.setBlockCharFormat(charFormat(source_.format(0)));
    }

    // A kept part stands before the character at the position.
    bool keptAt(int pos) const { return nextKept_ < kept_.size() && kept_[nextKept_].position <= pos; }

    // A table of the rows that follow each other from paragraph p; returns the paragraph after it.
    int table(int p) {
        // Rows with no paragraph between them become one Qt table, whatever their cell edges; the
        // grid evens out the differences.
        std::vector<forms::RichRowRange> rows;
        while (rowAt_.count(p)) {
            rows.push_back(rowAt_.at(p));
            p = rows.back().last + 1;
        }
        const TableGrid grid(source_, rows);
        const auto& spans = grid.spans;
        const int columns = grid.columns();
        const auto column = [&](int edge) { return grid.column(edge); };

        // The empty block at the cursor stays in front of the table, so it is marked before the
        // insertion moves the cursor into the first cell.
        if (fresh_) markSpacer();
        QTextTable* t = cursor_.insertTable(static_cast<int>(rows.size()), columns, tableFormat(source_, rows, grid));
        // All merging is done before any text goes in, so the second loop writes straight into the
        // final cells.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r);
            const int first = column(spans[r].front().first), last = column(spans[r].back().second);
            // A row that starts to the right of the grid's first edge, or stops short of its last,
            // gets filler cells there. They hold nothing of the source and are skipped on reading.
            if (first > 0) filler(t, row, 0, first);
            if (last < columns) filler(t, row, last, columns - last);
            for (const auto& [l, rt] : spans[r])
                if (column(rt) - column(l) > 1) t->mergeCells(row, column(l), 1, column(rt) - column(l));
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const forms::RichRowRange& range = rows[r];
            const forms::RichRow& row = source_.paragraph(range.last).row;
            int para = range.first;
            for (std::size_t c = 0; c < spans[r].size(); ++c) {
                QTextTableCell cell = t->cellAt(static_cast<int>(r), column(spans[r][c].first));
                QTextTableCellFormat cf = c < row.cells.size() ? cellFormat(row.cells[c]) : QTextTableCellFormat();
                // Kept on the row's first cell only; cellSpot searches the row for it and hands it
                // back with the paragraph that ends the row.
                if (c == 0) cf.setProperty(kRowModel, QVariant::fromValue(row));
                padCell(cf, row, c < row.cells.size() ? &row.cells[c] : nullptr);
                if (c < row.cells.size()) joinMerged(t, static_cast<int>(r), cell.column(), row.cells[c], cf);
                cell.setFormat(cf);
                // Each cell opens with an empty block, which the cell's first paragraph takes over
                // instead of adding another. Clearing the list keeps a bullet list from running on
                // across cells.
                cursor_ = cell.firstCursorPosition();
                fresh_ = true;
                list_ = nullptr;
                // A cell without an end of its own takes in the rest of the row's paragraphs.
                const int end = c < range.cellEnds.size() ? range.cellEnds[c] : range.last;
                for (; para <= end && para <= range.last; ++para) {
                    startBlock(source_.paragraph(para));
                    paragraph(para);
                }
            }
            // The cursor still stands in the last cell, so the remaining paragraphs are added
            // there rather than dropped.
            for (; para <= range.last; ++para) {  // paragraphs past the cells the row defines
                startBlock(source_.paragraph(para));
                paragraph(para);
            }
        }
        cursor_ = t->lastCursorPosition();
        // Steps out of the table to the block Qt keeps after it, where the next paragraph goes.
        cursor_.movePosition(QTextCursor::NextBlock);
        fresh_ = true;
        list_ = nullptr;
        return p;
    }

    // Merged cells show as one: no line between a cell and the cell it continues.
    static void joinMerged(QTextTable* t, int row, int column, const forms::RichCell& cell, QTextTableCellFormat& f) {
        // Clears the neighbour's side as well, because each cell carries a border on the shared
        // edge. This relies on the fill order, left to right and top to bottom: a neighbour's
        // format must already be set, or setting it later would bring the line back.
        const auto clear = [](QTextTableCell other, auto side) {
            if (!other.isValid() || other.format().hasProperty(kFillerCell)) return;
            // Changes a copy of the neighbour's present format, so that its other borders and any
            // row definition it carries stay.
            QTextTableCellFormat of = other.format().toTableCellFormat();
            side(of);
            other.setFormat(of);
        };
        if (cell.merge == forms::RichMerge::Continue && column > 0) {
            f.setLeftBorder(0);
            clear(t->cellAt(row, column - 1), [](QTextTableCellFormat& of) { of.setRightBorder(0); });
        }
        if (cell.verticalMerge == forms::RichMerge::Continue && row > 0) {
            f.setTopBorder(0);
            clear(t->cellAt(row - 1, column), [](QTextTableCellFormat& of) { of.setBottomBorder(0); });
        }
    }

    static void filler(QTextTable* t, int row, int column, int count) {
        if (count > 1) t->mergeCells(row, column, 1, count);
        QTextTableCell cell = t->cellAt(row, column);
        QTextTableCellFormat f;
        // Marks the cell so that cellSpot leaves its block out, both when paragraphs are read and
        // when positions are counted.
        f.setProperty(kFillerCell, true);
        cell.setFormat(f);
    }

    const forms::RichDocument& source_;
    QTextCursor& cursor_;
    bool fresh_;
    // Remembers how the filler began, since fresh_ changes as it works. It is initialised from
    // fresh_ and so must stay declared after it.
    bool fresh0_ = fresh_;
    // True until the first paragraph has been started. Together with a false fresh_ it means that
    // the text joins an existing block.
    bool first_ = true;
    QTextList* list_ = nullptr;
    std::map<int, forms::RichRowRange> rowAt_;
    std::vector<forms::RichKeptPart> kept_;
    std::size_t nextKept_ = 0;
    // The position in the source's own count: one for each code point and one for each mark
    // between paragraphs. Kept parts are placed by it.
    int pos_ = 0;
};

// Where a block stands in a table, read from the Qt table around it.
struct CellSpot {
    bool inTable = false;
    bool skip = false;  // a filler cell, or an empty block Qt needs beside a table
    bool endsCell = false;
    bool endsRow = false;
    // To be used only when endsRow is set; for other blocks it may be empty.
    forms::RichRow row;
};

CellSpot cellSpot(const QTextBlock& b) {
    CellSpot s;
    // A spacer the user wrote in, or split with Enter, is a paragraph like any other.
    const auto besideTable = [](const QTextBlock& n) {
        return n.isValid() && qobject_cast<QTextTable*>(QTextCursor(n).currentFrame()) != nullptr;
    };
    // A block's length includes its separator, so 1 means empty. The neighbours are checked
    // because a spacer whose table is gone is an ordinary empty paragraph.
    if (b.blockFormat().hasProperty(kSpacer) && b.length() <= 1 &&
        (besideTable(b.previous()) || besideTable(b.next()))) {
        s.skip = true;
        return s;
    }
    // The cursor gives the innermost frame around the block. Where that is no table, the cast
    // yields null and the default answer stands.
    auto* t = qobject_cast<QTextTable*>(QTextCursor(b).currentFrame());
    if (!t) return s;
    const QTextTableCell cell = t->cellAt(b.position());
    if (!cell.isValid()) return s;
    if (cell.format().hasProperty(kFillerCell)) {
        s.skip = true;
        return s;
    }
    s.inTable = true;
    // Only the last block of a cell carries a cell or row mark, so the search through the row is
    // spared for the others.
    s.endsCell = cell.lastCursorPosition().block().position() == b.position();
    if (!s.endsCell) return s;
    int lastColumn = -1;
    bool haveRow = false;
    // Steps from cell to cell by span, as a merged cell answers for each column it covers. Fillers
    // are passed over, so the last real cell ends the row even when a filler follows it.
    for (int c = 0; c < t->columns();) {
        const QTextTableCell other = t->cellAt(cell.row(), c);
        const int span = std::max(other.columnSpan(), 1);
        if (!other.format().hasProperty(kFillerCell)) {
            lastColumn = other.column();
            if (!haveRow && other.format().hasProperty(kRowModel)) {
                s.row = other.format().property(kRowModel).value<forms::RichRow>();
                haveRow = true;
            }
        }
        c = other.column() + span;
    }
    s.endsRow = cell.column() == lastColumn;
    if (s.endsRow && !haveRow) {
        // A row the document did not give: its cells' edges from the column widths.
        int edge = 0;
        // Widths of 96 and 48 units give right edges at 1440 and 2160 twips. A column without a
        // width counts as an inch, 1440 twips.
        const QList<QTextLength> widths = t->format().columnWidthConstraints();
        for (int c = 0; c < t->columns(); ++c) {
            edge += c < widths.size() ? twips(widths[c].rawValue()) : 1440;
            s.row.cells.push_back({});
            s.row.cells.back().rightEdge = edge;
        }
    }
    return s;
}

// One stretch of the Qt document and what it is in the rich document: Qt units from qt, model
// positions from model.
struct Piece {
    // The two lengths differ by kind: a plain character is 1 and 1, a surrogate pair 2 and 1, a
    // hidden run 1 and its number of code points, a list number's character or another object 1
    // and 0.
    int qt, qtLength, model, modelLength;
};

// Walks the blocks that hold paragraphs; returns where the last of them ends in Qt.
template <class F>
int walk(const QTextDocument& d, F&& piece) {
    int model = 0;
    bool first = true;
    int lastEnd = 0;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        // fromQTextDocument skips the same blocks by the same test; if the two differed, text
        // would land in the wrong paragraph.
        if (cellSpot(b).skip) continue;
        // The mark is reported when the next paragraph begins, at the place where the previous one
        // ended. Three paragraphs so give two marks, and the last one's mark is not reported.
        if (!first) piece(Piece{lastEnd, 1, model++, 1}, QTextCharFormat(), QString());
        first = false;
        // The list's number opens the block; text typed after it takes its format but is text.
        int number = static_cast<int>(b.blockFormat().property(kListText).toString().size());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const QTextCharFormat f = frag.charFormat();
            const QString text = frag.text();
            const int at = frag.position();
            for (qsizetype i = 0; i < text.size(); ++i) {
                const int q = at + static_cast<int>(i);
                // With the number "1.", two flagged characters are counted off. A third one with
                // the same flag was typed behind them and falls through to the ordinary cases.
                if (f.hasProperty(kListNumber) && number > 0) {
                    --number;
                    piece(Piece{q, 1, model, 0}, f, QString());
                } else if (text[i] == QChar::ObjectReplacementCharacter && f.objectType() == kHiddenObject) {
                    const QString hidden = f.property(kHiddenText).toString();
                    // Counted in code points, as the model counts, not in UTF-16 units.
                    const int n = static_cast<int>(hidden.toStdU32String().size());
                    piece(Piece{q, 1, model, n}, f, hidden);
                    model += n;
                } else if (text[i] == QChar::ObjectReplacementCharacter) {
                    // Kept parts and foreign objects such as images. The text passed on is not
                    // empty, which helps the reader tell them from a paragraph mark.
                    piece(Piece{q, 1, model, 0}, f, QString(text[i]));
                } else {
                    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
                    const QString c = text.mid(i, pair ? 2 : 1);
                    piece(Piece{q, pair ? 2 : 1, model++, 1}, f, c);
                    if (pair) ++i;
                }
            }
        }
        // The length includes the separator, so this is the separator's own position, the last
        // place in the block where a caret can stand.
        lastEnd = b.position() + b.length() - 1;
    }
    return lastEnd;
}

}  // namespace

void toQTextDocument(const forms::RichDocument& source, QTextDocument& target) {
    // With undo off, filling the document leaves no steps behind, and switching it off also drops
    // the old history. The former setting is restored at the end.
    const bool undo = target.isUndoRedoEnabled();
    target.setUndoRedoEnabled(false);
    // Leaves a single empty block, which is why the filler is told that it starts in an empty
    // document.
    target.clear();
    QTextCursor cursor(&target);
    Filler(source, cursor, true).run();
    target.setProperty(kSetupProperty,
                       QVariant::fromValue(DocumentSetup{source.page, source.language, source.listSource,
                                                         source.sourceFonts, source.sourceColors,
                                                         source.sourceDefaultFont}));
    target.setUndoRedoEnabled(undo);
}

forms::RichDocument fromQTextDocument(const QTextDocument& source) {
    forms::RichDocument d;
    bool first = true;
    // Works in two passes: first the paragraphs with their formats and marks, then the characters.
    // The second pass needs the paragraphs to exist already.
    for (QTextBlock b = source.begin(); b.isValid(); b = b.next()) {
        const CellSpot spot = cellSpot(b);
        if (spot.skip) continue;
        forms::RichParaFormat pf = paraFormat(b);
        // Outside a Qt table the carried flag holds only if the block also carries a mark; a
        // paragraph without one is no longer in a table.
        pf.inTable = spot.inTable || (pf.inTable && !spot.inTable && b.blockFormat().hasProperty(kMark));
        // A new document already has its first paragraph, so that one is filled in and only the
        // later ones are added.
        if (first)
            d.paragraphFormat(0) = pf;
        else
            d.appendParagraph(pf);
        first = false;
        forms::RichParagraph& para = d.lastParagraph();
        const QTextBlockFormat bf = b.blockFormat();
        if (bf.hasProperty(kListText)) para.listText = bf.property(kListText).toString().toStdU32String();
        if (spot.inTable) {
            para.mark = spot.endsRow    ? forms::RichMark::Row
                        : spot.endsCell ? forms::RichMark::Cell
                                        : forms::RichMark::Paragraph;
            if (spot.endsRow) para.row = spot.row;
        } else if (bf.hasProperty(kMark) && bf.property(kMark).toInt() == static_cast<int>(forms::RichMark::Cell)) {
            para.mark = forms::RichMark::Cell;
        }
    }
    // The characters and kept parts, in the same walk that maps positions.
    std::vector<forms::RichKeptPart> kept;
    int paragraph = 0;
    walk(source, [&](const Piece& p, const QTextCharFormat& f, const QString& text) {
        // Empty text with a model length of 1 is how walk reports a mark; a real character always
        // brings its text along.
        if (text.isEmpty() && p.modelLength == 1) {
            ++paragraph;  // a paragraph mark
            return;
        }
        if (f.objectType() == kKeptObject) {
            forms::RichKeptPart part = f.property(kKeptPart).value<forms::RichKeptPart>();
            // The position comes from the walk, not from the stored part, so a part moves along
            // with the text edited around it.
            part.position = p.model;
            kept.push_back(std::move(part));
            return;
        }
        if (p.modelLength == 0) return;  // a list's number, or an object we do not take in
        forms::RichCharFormat cf = fromCharFormat(f);
        // Text typed next to hidden text takes its format, but what the user sees is not hidden.
        cf.hidden = f.objectType() == kHiddenObject;
        // Equal formats are looked up once for each piece, and the characters store only the
        // index, in step with the text: one entry for each code point.
        const std::uint32_t index = d.intern(cf);
        for (char32_t c : text.toStdU32String()) {
            // Blocks already separate the paragraphs here, so a paragraph separator inside a run
            // is taken as a line break.
            if (c == 0x2029) c = forms::kRichLineBreak;
            d.paragraphAt(paragraph).text.push_back(c);
            d.paragraphAt(paragraph).formats.push_back(index);
        }
    });
    d.keptParts = std::move(kept);
    const QVariant setup = source.property(kSetupProperty);
    // A document that toQTextDocument did not fill has no such property, and the result then keeps
    // its default setup.
    if (setup.isValid()) {
        const DocumentSetup s = setup.value<DocumentSetup>();
        d.page = s.page;
        d.language = s.language;
        d.listSource = s.listSource;
        d.sourceFonts = s.sourceFonts;
        d.sourceColors = s.sourceColors;
        d.sourceDefaultFont = s.sourceDefaultFont;
    }
    return d;
}

void insertRichPiece(const forms::RichDocument& piece, QTextCursor& cursor) {
    // The scratch document lets the piece go in as one fragment, whose formats carry the custom
    // properties along. The piece's page, language and font tables stay behind, as they hang on
    // the scratch document itself.
    QTextDocument scratch;
    toQTextDocument(piece, scratch);
    cursor.insertFragment(QTextDocumentFragment(&scratch));
}

void keepUnshownParts(const forms::RichDocument& before, forms::RichDocument& after) {
    // The parts of the edited document not yet paired off. Each match is removed, so duplicates
    // pair one to one: of two equal parts before and one after, one counts as lost.
    std::vector<forms::RichKeptPart> left = after.keptParts;
    std::vector<forms::RichKeptPart> parts;
    bool lost = false;
    for (const forms::RichKeptPart& b : before.keptParts) {
        const auto same = std::find_if(left.begin(), left.end(), [&](const forms::RichKeptPart& a) {
            return a.kind == b.kind && a.source == b.source;
        });
        if (same != left.end()) {
            // Uses the found part, not the earlier one, because its position already reflects the
            // edit.
            parts.push_back(*same);
            left.erase(same);
            continue;
        }
        parts.push_back(b);
        // A lost part goes back to its old position, or to the end when the text is now shorter:
        // 50 becomes 30 in a document of length 30.
        parts.back().position = std::min(b.position, after.length());
        lost = true;
    }
    // With nothing lost, the edited document's own list is left exactly as it is.
    if (!lost) return;
    parts.insert(parts.end(), left.begin(), left.end());  // parts the edit brought in (a paste)
    std::stable_sort(parts.begin(), parts.end(), [](const forms::RichKeptPart& a, const forms::RichKeptPart& b) {
        return a.position < b.position;
    });
    after.keptParts = std::move(parts);
}

int toQtPosition(const QTextDocument& d, int pos) {
    int result = -1;
    const int end = walk(d, [&](const Piece& p, const QTextCharFormat&, const QString&) {
        // Pieces without model length are passed over, so a position lands behind a list number.
        // With "1." before "ab", 0 maps to 2 and 1 to 3; 2 finds no piece and gives the end, 4. A
        // position inside a hidden run goes behind its object.
        if (result >= 0 || p.modelLength == 0 || pos >= p.model + p.modelLength) return;
        result = pos <= p.model ? p.qt : p.qt + p.qtLength;
    });
    return result >= 0 ? result : end;
}

int fromQtPosition(const QTextDocument& d, int pos) {
    int result = -1;
    int total = 0;
    walk(d, [&](const Piece& p, const QTextCharFormat&, const QString&) {
        // Keeps the end of the last piece seen, which is the answer for a Qt position at or beyond
        // the end of the text.
        total = p.model + p.modelLength;
        if (result >= 0 || pos >= p.qt + p.qtLength) return;
        // On a list number or a kept object, both ends are the same model position. Between the
        // two halves of a surrogate pair, the result is the position after the character.
        result = pos <= p.qt ? p.model : p.model + p.modelLength;
    });
    return result >= 0 ? result : total;
}

namespace {

QPen borderPen(const forms::RichBorder& b, int dpi) {
    // Thick is at least 60 twips, a hairline fixed at 10, the rest at least 10. At 96 dpi, 60
    // twips are 4 pixels and 10 are about 0.67.
    const qreal widthTwips = b.style == forms::RichBorderStyle::Thick ? std::max(b.width, 30) * 2.0
                             : b.style == forms::RichBorderStyle::Hairline ? 10.0
                                                                         : std::max(b.width, 10);
    QPen pen(b.color == forms::clDefault ? QColor(Qt::black) : toQColor(b.color), widthTwips * dpi / 1440.0);
    pen.setCapStyle(Qt::FlatCap);
    if (b.style == forms::RichBorderStyle::Dotted) pen.setStyle(Qt::DotLine);
    if (b.style == forms::RichBorderStyle::Dashed) pen.setStyle(Qt::DashLine);
    return pen;
}

void paintBox(QPainter& painter, const forms::RichBorders& borders, const QRectF& text, int dpi) {
    const auto px = [dpi](int twips) { return twips * dpi / 1440.0; };
    // The box lies outside the text by each side's own space: 60 twips at 96 dpi move a side out
    // by 4 pixels.
    const QRectF box = text.adjusted(-px(borders.left.space), -px(borders.top.space), px(borders.right.space),
                                     px(borders.bottom.space));
    const auto side = [&](const forms::RichBorder& b, QPointF from, QPointF to) {
        if (b.style == forms::RichBorderStyle::None) return;
        painter.setPen(borderPen(b, dpi));
        painter.drawLine(from, to);
        if (b.style == forms::RichBorderStyle::Double) {
            // The second line of a double border lies outside the first.
            const QPointF out = from == box.topLeft() && to == box.topRight()       ? QPointF(0, -px(40))
                                : from == box.bottomLeft() && to == box.bottomRight() ? QPointF(0, px(40))
                                : from == box.topLeft()                               ? QPointF(-px(40), 0)
                                                                                      : QPointF(px(40), 0);
            painter.drawLine(from + out, to + out);
        }
    };
    // The lambda tells the sides apart by comparing these corners, so each call must keep its
    // order of points, or a double border's second line would fall on the wrong side.
    side(borders.top, box.topLeft(), box.topRight());
    side(borders.bottom, box.bottomLeft(), box.bottomRight());
    side(borders.left, box.topLeft(), box.bottomLeft());
    side(borders.right, box.topRight(), box.bottomRight());
}

}  // namespace

// The painter must already be in the document's coordinates, since the layout's rectangles are
// used as they come. Its pen is changed while painting and put back by the restore at the end.
void paintParagraphBoxes(QPainter& painter, const QTextDocument& document, int dpi) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    forms::RichBorders open;
    QRectF openRect;
    // Draws the box gathered so far, if it has borders, and starts over with none.
    const auto flush = [&] {
        if (!(open == forms::RichBorders{})) paintBox(painter, open, openRect, dpi);
        open = {};
        openRect = {};
    };
    painter.save();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        const forms::RichBorders borders = bf.hasProperty(kParaModel)
                                               ? bf.property(kParaModel).value<forms::RichParaFormat>().borders
                                               : forms::RichBorders{};
        const QRectF rect = layout->blockBoundingRect(block);
        // Neighbouring paragraphs share one box if their borders are equal, their left edges agree
        // within a pixel and the gap between them is under a quarter inch, 24 pixels at 96 dpi.
        // Without this, lines would be drawn between them.
        if (borders == open && !(borders == forms::RichBorders{}) && std::abs(rect.left() - openRect.left()) < 1 &&
            std::abs(rect.top() - openRect.bottom()) < dpi / 4.0) {
            openRect = openRect.united(rect);
            continue;
        }
        flush();
        open = borders;
        openRect = rect;
    }
    // The last box has no following paragraph to close it.
    flush();
    painter.restore();
}

}  // namespace gui
