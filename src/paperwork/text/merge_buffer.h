#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text a merge works on: the RTF source of one template file (or of one Individual Jobs copy)
// as Windows-1252 bytes, with a selection. Tokens are plain characters of the source; a value put
// in a token's place takes the formatting of the control words around it.
namespace paperwork {

class MergeBuffer {
public:
    MergeBuffer() = default;
    explicit MergeBuffer(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    // New text; the selection collapses at position 0.
    void setText(std::string text);

    // Case-sensitive search for `what` within [from, from + length), no whole-word test: the
    // position of its first character, or -1.
    std::ptrdiff_t find(std::string_view what, std::size_t from, std::size_t length) const;
    void select(std::size_t start, std::size_t length);
    std::size_t selStart() const { return selStart_; }
    std::size_t selLength() const { return selLength_; }
    // Replaces the selection; afterwards nothing is selected and the caret stands just after the
    // inserted text.
    void replaceSelection(std::string_view with);

    // One scan of a substitution routine: from position 0 to the end, every occurrence of `token`
    // front to back becomes `with`, and the search goes on after the inserted text, so what was
    // just inserted is never searched again by this scan. The caret ends after the last
    // replacement (at 0 when there was none). One pass over the text: the text is copied once, and
    // only when the token occurs.
    void replaceEach(std::string_view token, std::string_view with);

private:
    std::string text_;
    std::size_t selStart_ = 0;
    std::size_t selLength_ = 0;
};

}  // namespace paperwork
