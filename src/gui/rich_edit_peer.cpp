#include "gui/rich_edit_peer.h"

#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"
#include "gui/convert.h"
#include "gui/rich_text_document.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <cmath>

namespace gui {

namespace {

const char* const kRtfMime = "text/rtf";

}  // namespace

RichTextEdit::RichTextEdit(QWidget* parent) : QTextEdit(parent) { setAcceptRichText(true); }

// The editor's own menu, for a control that gives it none: what the menu does comes back to the
// control as any edit or selection of the user does. No undo or redo here: the windows give the
// undo they offer.
void RichTextEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const bool selected = textCursor().hasSelection();
    const bool writable = !isReadOnly();
    QAction* cut = menu.addAction(QStringLiteral("Cu&t"), this, &QTextEdit::cut);
    cut->setShortcut(QKeySequence::Cut);
    cut->setEnabled(selected && writable);
    QAction* copyAction = menu.addAction(QStringLiteral("&Copy"), this, &QTextEdit::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(selected);
    QAction* paste = menu.addAction(QStringLiteral("&Paste"), this, &QTextEdit::paste);
    paste->setShortcut(QKeySequence::Paste);
    paste->setEnabled(writable && canPaste());
    menu.addSeparator();
    QAction* all = menu.addAction(QStringLiteral("Select &All"), this, &QTextEdit::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(!document()->isEmpty());
    menu.exec(event->globalPos());
}

QMimeData* RichTextEdit::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    QTextDocument piece;
    QTextCursor(&piece).insertFragment(cursor.selection());
    const forms::RichDocument d = fromQTextDocument(piece);
    auto* mime = new QMimeData;
    const std::string rtf = forms::writeRtf(d);
    mime->setData(kRtfMime, QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size())));
    mime->setText(cursor.selection().toPlainText());
    return mime;
}

bool RichTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasFormat(kRtfMime) || source->hasText();
}

void RichTextEdit::insertFromMimeData(const QMimeData* source) {
    QTextCursor cursor = textCursor();
    if (source->hasFormat(kRtfMime)) {
        const QByteArray bytes = source->data(kRtfMime);
        const std::string rtf(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (forms::looksLikeRtf(rtf)) {
            insertRichPiece(forms::readRtf(rtf).document, cursor);
            setTextCursor(cursor);
            return;
        }
    }
    if (source->hasText()) cursor.insertText(source->text());
    setTextCursor(cursor);
}

RichEditPeer::RichEditPeer(forms::TRichEdit& c, QWidget* parent, PeerSite& site)
    : WidgetPeer(c, new RichTextEdit(parent), site, Mouse::Edits), c_(c) {
    // An edit of the user moves the caret before the text is told changed: the caret then belongs
    // to the edited document, and comes to the control with it.
    connect(editor()->document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if ((removed || added) && !editor()->signalsBlocked()) editPending_ = true;
    });
    connect(editor(), &QTextEdit::textChanged, this, [this] { readBack(); });
    // Select All moves no caret of its own: the selection's change is told alone.
    const auto selected = [this] {
        if (editPending_) return;
        const QTextCursor cur = editor()->textCursor();
        const int start = fromQtPosition(*editor()->document(), cur.selectionStart());
        const int end = fromQtPosition(*editor()->document(), cur.selectionEnd());
        fromUser([&] { c_.userSelect(start, end - start); });
    };
    connect(editor(), &QTextEdit::cursorPositionChanged, this, selected);
    connect(editor(), &QTextEdit::selectionChanged, this, selected);
}

RichTextEdit* RichEditPeer::editor() const { return static_cast<RichTextEdit*>(widget()); }

void RichEditPeer::readBack() {
    // The document is read back only after an edit of the user.
    editPending_ = false;
    forms::RichDocument d = fromQTextDocument(*editor()->document());
    const QTextCursor cur = editor()->textCursor();
    const int start = fromQtPosition(*editor()->document(), cur.selectionStart());
    const int end = fromQtPosition(*editor()->document(), cur.selectionEnd());
    const forms::RichDocument before = std::move(shown_);
    shown_ = d;
    keepUnshownParts(before, d);
    // A document the control did not take (past its MaxLength) goes back to what it kept, and one
    // whose unshown parts came back is shown with them.
    if (fromUser([&] { c_.userSetDocument(d, start, end - start); }) && !(c_.document() == shown_))
        update(forms::Property::Text);
}

void RichEditPeer::pushSelection() {
    // A caret where the document has no position of its own (the block Qt keeps after a table
    // that ends the document) stays where the user put it while it means the same position.
    const QTextCursor now = editor()->textCursor();
    const QTextDocument& shown = *editor()->document();
    if (fromQtPosition(shown, now.selectionStart()) == c_.SelStart() &&
        fromQtPosition(shown, now.selectionEnd()) == c_.SelStart() + c_.SelLength())
        return;
    QTextCursor cur(editor()->document());
    cur.setPosition(toQtPosition(*editor()->document(), c_.SelStart()));
    cur.setPosition(toQtPosition(*editor()->document(), c_.SelStart() + c_.SelLength()), QTextCursor::KeepAnchor);
    editor()->setTextCursor(cur);
}

// Qt's height of a line is its fonts' ascent, descent and leading, rounded up, plus the block's
// line distance: the distance that makes the height the step puts each line one step below the one
// before, its glyphs where the font's ascent places them below the line's top, as a printed line
// stands below the row it is drawn at.
void RichEditPeer::applyLineStep() {
    QTextDocument& doc = *editor()->document();
    const int tenths = c_.LineStepTenths();
    if (tenths <= 0) {
        if (doc.documentMargin() == 0) {
            // Back to the fonts' own spacing: the document as the control holds it, with Qt's margin.
            toQTextDocument(shown_, doc);
            doc.setDocumentMargin(QTextDocument().documentMargin());
        }
        stepped_ = false;
        return;
    }
    const qreal step = std::trunc(c_.Font().Size * tenths / 10.0);
    // A border or a colour changes nothing here: the lines are laid out again only for a new
    // document or a new step.
    if (stepped_ && step == appliedStep_) return;
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.setDocumentMargin(0);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextCharFormat format = b.begin().atEnd() ? b.charFormat() : b.begin().fragment().charFormat();
        const QFontMetricsF metrics(format.font().resolve(doc.defaultFont()));
        QTextBlockFormat f = b.blockFormat();
        f.setLineHeight(step - std::ceil(metrics.ascent() + metrics.descent() + metrics.leading()),
                        QTextBlockFormat::LineDistanceHeight);
        QTextCursor(b).setBlockFormat(f);
    }
    doc.setUndoRedoEnabled(undo);
    stepped_ = true;
    appliedStep_ = step;
}

void RichEditPeer::push(forms::Property p) {
    switch (p) {
        case forms::Property::Text:
        case forms::Property::Items:
            if (!(c_.document() == shown_) || editor()->document()->isEmpty() != (c_.document().length() == 0)) {
                shown_ = c_.document();
                toQTextDocument(shown_, *editor()->document());
                stepped_ = false;
                applyLineStep();
                pushSelection();
            }
            break;
        case forms::Property::ItemIndex:
            pushSelection();
            break;
        case forms::Property::Other:
            editor()->setReadOnly(c_.ReadOnly());
            editor()->setFrameShape(c_.BorderStyle() == forms::TBorderStyle::bsNone ? QFrame::NoFrame
                                                                                    : QFrame::StyledPanel);
            if (c_.BorderStyle() == forms::TBorderStyle::bsNone) {
                // A borderless text (a designer's element) shows exactly the scroll bars it asks
                // for; framed editors keep the editor's own bars as their text needs them.
                const auto s = c_.ScrollBars();
                const bool h = s == forms::TScrollStyle::ssHorizontal || s == forms::TScrollStyle::ssBoth;
                const bool v = s == forms::TScrollStyle::ssVertical || s == forms::TScrollStyle::ssBoth;
                editor()->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                editor()->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            }
            // The wrap comes after the bars: a new wrap lays the text out again and sets the bars'
            // ranges, and a bar shown for that while its policy is still the editor's own is
            // stacked on top, for which Qt works out which siblings of the editor cover it (every
            // text after it on a preview of a thousand).
            editor()->setLineWrapMode(c_.WordWrap() ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
            editor()->setFormatMargins(c_.FormatLeftMargin(), c_.FormatRightMargin());
            applyLineStep();
            break;
        case forms::Property::Font:
            applyLineStep();
            break;
        default:
            break;
    }
}

}  // namespace gui
