#pragma once

#include "forms/rich_document.h"

class QTextDocument;
class QTextCursor;

namespace gui {

// The rich document and Qt's text document, both ways. A paragraph is a block (alignment,
// indents and tab stops in points, a bullet as a disc list), a run a fragment with its font,
// size, styles and colour; what Qt holds beyond that (images, tables, HTML attributes) is not
// read back. Converting a document to Qt and back gives the same document.
void toQTextDocument(const forms::RichDocument& source, QTextDocument& target);
forms::RichDocument fromQTextDocument(const QTextDocument& source);
// Inserts a piece at the cursor, replacing its selection, as one edit of the user.
void insertRichPiece(const forms::RichDocument& piece, QTextCursor& cursor);

// Positions of the rich document and of Qt's document differ only where a character lies
// outside the Basic Multilingual Plane (two units in Qt).
int toQtPosition(const forms::RichDocument& d, int pos);
int fromQtPosition(const QTextDocument& d, int pos);

}  // namespace gui
