#include "paperwork/text/rtf_join.h"

#include "forms/strings.h"
#include "paperwork/text/merge_buffer.h"

#include <string_view>
#include <utility>

namespace paperwork {

namespace {

constexpr int kCountedFonts = 13;     // "\f0" to "\f12"
constexpr int kRenumberedFonts = 12;  // "\f0\" to "\f11\"

// The last "}" and the character before it, and anything after them, are cut off.
void dropClosingBrace(std::string& part) {
    const std::size_t brace = part.rfind('}');
    if (brace == std::string::npos) return;
    part.resize(brace == 0 ? 0 : brace - 1);
}

// How many of "\f0" .. "\f12" occur anywhere in the part, each counted once.
int fontCount(const std::string& part) {
    int count = 0;
    for (int k = 0; k < kCountedFonts; ++k) {
        if (part.find("\\f" + std::to_string(k)) != std::string::npos) ++count;
    }
    return count;
}

// Every "\fk\" (k = 11 down to 0) becomes "\f(k + offset)\"; the search goes on after each
// inserted tag, and going down means no tag is renumbered twice.
void renumberFonts(std::string& part, int offset) {
    if (offset == 0) return;
    MergeBuffer buffer(std::move(part));
    for (int k = kRenumberedFonts - 1; k >= 0; --k) {
        buffer.replaceEach("\\f" + std::to_string(k) + "\\", "\\f" + std::to_string(k + offset) + "\\");
    }
    part = buffer.text();
}

// The font table entries: what follows the first "fonttbl" up to and including the first "}" of the
// first "}}" after it; nothing for a part without them.
std::string fontEntries(const std::string& part) {
    const std::size_t table = part.find("fonttbl");
    if (table == std::string::npos) return {};
    const std::size_t from = table + 7;
    const std::size_t end = part.find("}}", from);
    if (end == std::string::npos) return {};
    return part.substr(from, end + 1 - from);
}

// The part after its first "pard"; nothing without one.
std::string_view body(const std::string& part) {
    const std::size_t pard = part.find("pard");
    if (pard == std::string::npos) return {};
    return std::string_view(part).substr(pard + 4);
}

}  // namespace

std::string markHeader(std::string part) {
    part.replace(0, std::min<std::size_t>(6, part.size()), kHeaderMark);
    return part;
}

std::string rtfJoin(RtfJoinParts parts) {
    std::string& header = parts.header;
    header = markHeader(std::move(header));
    parts.fontSource = markHeader(std::move(parts.fontSource));
    for (auto& copy : parts.copies) {
        if (copy) *copy = markHeader(std::move(*copy));
    }
    if (parts.footer) *parts.footer = markHeader(std::move(*parts.footer));

    dropClosingBrace(header);
    dropClosingBrace(parts.fontSource);
    for (auto& copy : parts.copies) {
        if (copy) dropClosingBrace(*copy);
    }

    const int headerFonts = fontCount(header);
    const int sourceFonts = fontCount(parts.fontSource);
    renumberFonts(parts.fontSource, headerFonts);
    for (auto& copy : parts.copies) {
        if (copy) renumberFonts(*copy, headerFonts);
    }
    if (parts.footer) renumberFonts(*parts.footer, headerFonts + sourceFonts);

    const std::size_t tableEnd = header.find("}}");
    if (tableEnd != std::string::npos) {
        std::string table = header.substr(0, tableEnd + 1);
        table += fontEntries(parts.fontSource);
        if (parts.footer) table += fontEntries(*parts.footer);
        table += '}';
        header.replace(0, tableEnd + 2, table);
    }

    std::string result = std::move(header);
    for (const auto& copy : parts.copies) {
        if (copy) result += body(*copy);
    }
    if (parts.footer) {
        result += body(*parts.footer);
    } else {
        result += '}';
    }

    // Written as plain text and copied line by line: every line ends with CR LF.
    forms::TStringList lines;
    lines.setText(result);
    if (lines.Count() > 0) {
        MergeBuffer first(lines[0]);
        first.replaceEach("\\dtf1\\", "\\rtf1\\");
        lines.setStrings(0, first.text());
    }
    return lines.Text();
}

}  // namespace paperwork
