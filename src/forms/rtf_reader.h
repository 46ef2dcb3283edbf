#pragma once

#include "forms/rich_document.h"

#include <string_view>

namespace forms {

struct RtfReadResult {
    RichDocument document;
    // Pictures and embedded objects met in the file; they are not kept.
    int droppedPictures = 0;
};

// Reads RTF into a document. The reader walks the groups with an explicit stack and never throws
// on content: unknown words, ignorable destinations and binary data are skipped, a field keeps
// only its result (its instruction is never acted on), pictures and objects are dropped and
// counted, numbers clamp to 32 bits, and a missing font or colour entry reads as the default.
// Bytes that are not RTF load as plain text. "\'hh" is read as Windows-1252 whatever code page the
// file names.
RtfReadResult readRtf(std::string_view bytes);

// The text of a kept part (a page header or footer) as a document of its own, read with its owner's
// font and colour tables and default font; empty for a part that is not a group.
RichDocument readKeptPart(const RichDocument& owner, const RichKeptPart& part);

// True when the bytes open as RTF ("{\rtf", blanks before it allowed).
bool looksLikeRtf(std::string_view bytes);

}  // namespace forms
