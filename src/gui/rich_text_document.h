#pragma once

#include "forms/rich_document.h"

class QPainter;
class QTextDocument;
class QTextCursor;

namespace gui {

// The rich document and Qt's text document, both ways. A paragraph is a block (alignment, indents,
// spacing, line height, page break and tab stops of every kind in points, a bullet as a disc list,
// a list's number text in front of it), a run a fragment with its font, size, styles, colour,
// script, caps and highlight, and the rows of a table a Qt table whose columns are the cells' edges.
// What Qt cannot show travels in the formats' own properties and comes back unchanged: hidden
// text and the parts the editor does not show (headers, footers, frames, footnotes) are objects of
// no size at their place, a paragraph's leaders, borders and list words and a row's definition ride
// on its block and cells, and the page setup on the document. What Qt holds beyond that (images,
// HTML attributes) is not read back. Converting a document to Qt and back gives the same document.
void toQTextDocument(const forms::RichDocument& source, QTextDocument& target);
forms::RichDocument fromQTextDocument(const QTextDocument& source);
// Paints the borders of the paragraphs of a laid-out document, in its own coordinates, at dpi
// pixels per inch: following paragraphs with the same borders share one box, as word processors
// draw them, and a box stands its borders' space outside the text.
void paintParagraphBoxes(QPainter& painter, const QTextDocument& document, int dpi);

// Inserts a piece at the cursor, replacing its selection, as one edit of the user.
void insertRichPiece(const forms::RichDocument& piece, QTextCursor& cursor);

// The parts the editor does not show cannot be deleted in it: a part of before that an edit took
// away comes back into after where it stood, or at after's end.
void keepUnshownParts(const forms::RichDocument& before, forms::RichDocument& after);

// Positions of the rich document and of Qt's document made from it. They differ where Qt counts
// what the document does not (a list's number text, a table's frame, a part kept unshown, a
// character outside the Basic Multilingual Plane as two units) and where a run of hidden text is
// one object in Qt. A position inside a hidden run maps to the end of its object.
int toQtPosition(const QTextDocument& d, int pos);
int fromQtPosition(const QTextDocument& d, int pos);

}  // namespace gui
