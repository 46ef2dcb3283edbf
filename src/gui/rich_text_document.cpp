#include "gui/rich_text_document.h"

#include "gui/convert.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>

#include <cmath>

namespace gui {

namespace {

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

forms::RichAlignment fromQt(Qt::Alignment a) {
    if (a & Qt::AlignHCenter) return forms::RichAlignment::Centre;
    if (a & Qt::AlignRight) return forms::RichAlignment::Right;
    if (a & Qt::AlignJustify) return forms::RichAlignment::Justify;
    return forms::RichAlignment::Left;
}

QTextBlockFormat blockFormat(const forms::RichParaFormat& p) {
    QTextBlockFormat f;
    f.setAlignment(toQt(p.alignment));
    f.setLeftMargin(p.leftIndent / 20.0);
    f.setRightMargin(p.rightIndent / 20.0);
    f.setTextIndent(p.firstIndent / 20.0);
    QList<QTextOption::Tab> tabs;
    for (int t : p.tabs) tabs.append(QTextOption::Tab(t / 20.0, QTextOption::LeftTab));
    f.setTabPositions(tabs);
    return f;
}

QTextCharFormat charFormat(const forms::RichCharFormat& c) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{qs(c.font)});
    f.setFontPointSize(c.halfPoints / 2.0);
    f.setFontWeight((c.style & forms::fsBold) ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.style & forms::fsItalic);
    f.setFontUnderline(c.style & forms::fsUnderline);
    f.setFontStrikeOut(c.style & forms::fsStrikeOut);
    if (c.color != forms::clDefault) f.setForeground(toQColor(c.color));
    return f;
}

forms::RichCharFormat fromCharFormat(const QTextCharFormat& f) {
    forms::RichCharFormat c;
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty()) c.font = cp(families.front());
    if (f.hasProperty(QTextFormat::FontPointSize))
        c.halfPoints = std::max(1, static_cast<int>(std::lround(f.fontPointSize() * 2)));
    c.style = (f.fontWeight() >= QFont::DemiBold ? forms::fsBold : 0) | (f.fontItalic() ? forms::fsItalic : 0) |
              (f.fontUnderline() ? forms::fsUnderline : 0) | (f.fontStrikeOut() ? forms::fsStrikeOut : 0);
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        c.color = fromQColor(f.foreground().color());
    return c;
}

QString toQString(const std::u32string& s, std::size_t from, std::size_t to) {
    return QString::fromUcs4(s.data() + from, static_cast<qsizetype>(to - from));
}

void fill(const forms::RichDocument& source, QTextCursor& cursor, bool intoEmpty) {
    QTextList* list = nullptr;
    for (int p = 0; p < source.paragraphCount(); ++p) {
        const forms::RichParagraph& para = source.paragraph(p);
        if (p > 0)
            cursor.insertBlock(blockFormat(para.format));
        else if (intoEmpty)
            cursor.setBlockFormat(blockFormat(para.format));
        if (para.format.bullet) {
            if (list)
                list->add(cursor.block());
            else
                list = cursor.createList(QTextListFormat::ListDisc);
            // createList changes the block's indent; keep ours.
            QTextBlockFormat bf = cursor.blockFormat();
            bf.setIndent(0);
            cursor.setBlockFormat(bf);
        } else {
            list = nullptr;
            if (cursor.block().textList()) cursor.block().textList()->remove(cursor.block());
        }
        std::size_t i = 0;
        while (i < para.text.size()) {
            const std::uint32_t f = para.formats[i];
            std::size_t j = i;
            while (j < para.text.size() && para.formats[j] == f) ++j;
            cursor.insertText(toQString(para.text, i, j), charFormat(source.format(f)));
            i = j;
        }
        if (para.text.empty() && p == 0 && intoEmpty && source.paragraph(0).formats.empty())
            cursor.setBlockCharFormat(charFormat(source.format(0)));
    }
}

}  // namespace

void toQTextDocument(const forms::RichDocument& source, QTextDocument& target) {
    const bool undo = target.isUndoRedoEnabled();
    target.setUndoRedoEnabled(false);
    target.clear();
    QTextCursor cursor(&target);
    fill(source, cursor, true);
    target.setUndoRedoEnabled(undo);
}

forms::RichDocument fromQTextDocument(const QTextDocument& source) {
    forms::RichDocument d;
    bool first = true;
    for (QTextBlock b = source.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        forms::RichParaFormat pf;
        pf.alignment = fromQt(bf.alignment());
        pf.leftIndent = static_cast<int>(std::lround(bf.leftMargin() * 20));
        pf.rightIndent = static_cast<int>(std::lround(bf.rightMargin() * 20));
        pf.firstIndent = static_cast<int>(std::lround(bf.textIndent() * 20));
        for (const QTextOption::Tab& t : bf.tabPositions())
            pf.tabs.push_back(static_cast<int>(std::lround(t.position * 20)));
        pf.bullet = b.textList() != nullptr;
        if (first)
            d.paragraphFormat(0) = pf;
        else
            d.appendParagraph(pf);
        first = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const std::uint32_t f = d.intern(fromCharFormat(frag.charFormat()));
            for (char32_t c : frag.text().toStdU32String()) {
                if (c == 0xFFFC) continue;  // an image or object: never taken in
                if (c == 0x2029) c = forms::kRichLineBreak;
                d.append(c, f);
            }
        }
    }
    return d;
}

void insertRichPiece(const forms::RichDocument& piece, QTextCursor& cursor) {
    QTextDocument scratch;
    toQTextDocument(piece, scratch);
    cursor.insertFragment(QTextDocumentFragment(&scratch));
}

int toQtPosition(const forms::RichDocument& d, int pos) {
    int units = 0;
    int left = pos;
    for (int p = 0; p < d.paragraphCount() && left > 0; ++p) {
        for (char32_t c : d.paragraph(p).text) {
            if (left == 0) break;
            units += c > 0xFFFF ? 2 : 1;
            --left;
        }
        if (left > 0) {
            ++units;  // the paragraph mark
            --left;
        }
    }
    return units;
}

int fromQtPosition(const QTextDocument& d, int pos) {
    const QString all = d.toRawText();
    int points = 0;
    for (int i = 0; i < pos && i < all.size(); ++i) {
        if (all[i].isHighSurrogate() && i + 1 < all.size() && all[i + 1].isLowSurrogate()) ++i;
        ++points;
    }
    return points;
}

}  // namespace gui
