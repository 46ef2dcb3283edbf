/*
 * Keeps a text and a selection that stays inside it, through every edit.
 */
#include "paperwork/text/merge_buffer.h"

#include <algorithm>
#include <utility>

namespace paperwork {

void MergeBuffer::setText(std::string text) {
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = 0;
}

std::ptrdiff_t MergeBuffer::find(std::string_view what, std::size_t from, std::size_t length) const {
    // A start beyond the end would make substr throw; a start exactly at the end searches an empty
    // range.
    if (from > text_.size()) return -1;
    const std::string_view range = std::string_view(text_).substr(from, length);
    const std::size_t at = range.find(what);
    return at == std::string_view::npos ? -1 : static_cast<std::ptrdiff_t>(from + at);
}

void MergeBuffer::select(std::size_t start, std::size_t length) {
    selStart_ = std::min(start, text_.size());
    // Comparing with the room left after the start avoids adding start and length, which could
    // overflow.
    selLength_ = std::min(length, text_.size() - selStart_);
}

void MergeBuffer::replaceSelection(std::string_view with) {
    text_.replace(selStart_, selLength_, with);
    selStart_ += with.size();
    selLength_ = 0;
}

void MergeBuffer::replaceEach(std::string_view token, std::string_view with) {
    selStart_ = 0;
    selLength_ = 0;
    // An empty token would match at the same position for ever, so the loop below would not end.
    if (token.empty()) return;
    const std::string_view source(text_);
    std::size_t found = source.find(token);
    if (found == std::string_view::npos) return;
    std::string out;
    // Leaves room for the growth of four replacements; further ones just let the string grow.
    out.reserve(source.size() + (with.size() > token.size() ? with.size() - token.size() : 0) * 4);
    std::size_t copied = 0;
    std::size_t caret = 0;
    while (found != std::string_view::npos) {
        out.append(source, copied, found - copied);
        out.append(with);
        caret = out.size();
        copied = found + token.size();
        found = source.find(token, copied);
    }
    out.append(source, copied);
    // The view named source points into text_, so text_ may change only once the last piece is
    // copied.
    text_ = std::move(out);
    selStart_ = caret;
}

}  // namespace paperwork
