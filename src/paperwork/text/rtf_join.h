#pragma once

#include <array>
#include <optional>
#include <string>

// Joins separately merged RTF parts into one document with one font table. It works on the RTF
// source as text, not as a parser: the Header keeps everything it has; the repeated parts keep only
// their bodies (after their first "pard") with their fonts renumbered to follow the Header's; the
// unrenumbered font source of the repeated part and the Footer give their font table entries; the
// Footer's body closes the document.
namespace paperwork {

// "{\dtf1": put over the first six characters of every part while the merge and the join handle
// it as source text, so no part but the finished one starts with "{\rtf1".
inline constexpr const char* kHeaderMark = "{\\dtf1";

// The part with its first six characters (all of a shorter part) replaced by the mark.
std::string markHeader(std::string part);

struct RtfJoinParts {
    // The merged Header; the result is built on it.
    std::string header;
    // The repeated part as stored, unmerged: only its font table entries are used.
    std::string fontSource;
    // The merged copies of the repeated part for item slots 1 to 6, present for the ticked slots.
    std::array<std::optional<std::string>, 6> copies;
    // The merged Footer; without one (the wizard) the result is closed by "}".
    std::optional<std::string> footer;
};

// The joined document as its work file would hold it: lines ended by CR LF, and "\dtf1\" in the
// first line turned back into "\rtf1\".
std::string rtfJoin(RtfJoinParts parts);

}  // namespace paperwork
