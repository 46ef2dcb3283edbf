#pragma once

#include "forms/rich_document.h"

#include <string>

namespace forms {

// Writes a document in the one RTF dialect of the program, on which the joining of reports and
// the section filter rely:
//   {\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fnil\fcharset0 Name;}...}}  CR LF
//   {\colortbl ;\red..\green..\blue..;}  CR LF            (only when a colour is used)
//   {\*\generator Pressvane;}\viewkind4\uc1\pard ...
// so the font table ends at the file's first "}}" and the first "pard" follows the header. Fonts
// and colours are numbered by first use. Each run is one group "{\fN\fsM[\b][\i][\ul][\strike][\cfK]
// text}", so no attribute leaks past it; paragraph words come only where they change; every
// paragraph ends "\par" CR LF, and the file "}" CR LF. Writing what was read from our own output
// gives the same bytes.
std::string writeRtf(const RichDocument& document);

// Escapes text (Windows-1252) for splicing into RTF source, as the writer escapes run text: "\\",
// "\{", "\}", "\tab ", "\'hh" from 0x80; CR LF, CR and LF each become "\line "; other control
// characters are dropped.
std::string rtfEscapeText(const std::string& text);

}  // namespace forms
