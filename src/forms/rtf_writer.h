#pragma once

#include "forms/page_margins.h"
#include "forms/rich_document.h"

#include <optional>
#include <string>
#include <string_view>

namespace forms {

// What the writer takes from the settings rather than from the document: the paper and margins
// and the language. Unset, the document's own are written.
struct RtfWriteOptions {
    std::optional<RichPageSetup> page;
    std::optional<int> language;
};

// Writes a document in the one RTF dialect of the program, on which the joining of reports and
// the section filter rely:
//   {\rtf1\ansi\ansicpg1252\deff0\deflangL{\fonttbl{\f0\fnil\fcharset0 Name;}...}}  CR LF
//   {\colortbl ;\red..\green..\blue..;}  CR LF            (only when a colour is used)
//   the word processor's list tables  CR LF                (only when the document has them)
//   {\*\generator Pressvane;}[\paperwN\paperhN\marglN\margrN\margtN\margbN]\viewkind4\uc1\pard ...
// so the font table ends at the file's first "}}" and the first "pard" follows the header. Fonts
// and colours are numbered by first use; when the document keeps parts it cannot show, the file's
// own tables keep their numbers (the kept source refers to them) and new entries take free ones.
// Each run is one group "{\fN\fsM[\b][\i][\ul][\strike][\cfK][\v][\super|\sub][\caps][\scaps]
// [\highlightK] text}", so no attribute leaks past it; paragraph words come only where they change;
// a table row's words come before its first paragraph; every paragraph ends "\par", "\cell" or
// "\cell\row", then CR LF, and the file "}" CR LF. Kept parts stand as they were read, before the
// character at their position. Writing what was read from our own output gives the same bytes.
std::string writeRtf(const RichDocument& document, const RtfWriteOptions& options = {});

// The options from the settings: the paperwork's page margins, and the country code of the
// installation, which gives the language and the paper (US Letter in the United States and
// Canada, A4 elsewhere). A margin that is negative or not finite is left out.
RtfWriteOptions rtfWriteOptions(const PageMargins& margins, std::string_view country);
int rtfLanguageOfCountry(std::string_view country);

// Escapes text (Windows-1252) for splicing into RTF source, as the writer escapes run text: "\\",
// "\{", "\}", "\tab ", "\'hh" from 0x80; CR LF, CR and LF each become "\line "; other control
// characters are dropped.
std::string rtfEscapeText(const std::string& text);

}  // namespace forms
