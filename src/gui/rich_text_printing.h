#pragma once

#include "forms/page_margins.h"
#include "forms/rich_document.h"

#include <string>

class QPrinter;

namespace gui {

// Prints a rich document on a printer whose paper and output are set: the body in the document's
// own margins (measured from the paper's edge, as a word processor keeps them) when it gives any,
// else in the settings' margins inside the printable area; the page header above the body and the
// footer below it, on every page (the first page's own where the document has one); paragraph
// boxes with their borders. What stands wider than the body (a table, a right tab) prints on to
// the printable area's edge rather than being cut at the margin. Copies print once: by the printer
// when it can, else by repeating the pages. Returns "" or the reason of the failure, which is
// forms::kNoRoomOnPage when the margins leave no room.
std::string printRichDocument(QPrinter& printer, const forms::RichDocument& document, int copies,
                              const forms::PageMargins& margins);

}  // namespace gui
