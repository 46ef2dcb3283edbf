#include "forms/rtf_reader.h"
#include "paperwork/text/merge_buffer.h"
#include "paperwork/text/text_merge.h"
#include "rtl/errors.h"
#include "rtl/text_file.h"
#include "support/temp_folder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Three arbitrary bands (the input cut at its first two 0xFF bytes) merged as a text report with
// every item slot ticked, joined and read as the View/Edit Report window reads the result. A band
// that is not a whole RTF document is refused with the damaged-template error and nothing else;
// otherwise the merge never fails on content, the joined text is whole lines ended by CR LF, and
// the reader takes it as any other bytes.
namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

// Values that look like RTF: the passes may put any text into a band.
void substitute(paperwork::MergeBuffer& buffer, const char* token, const char* value) {
    buffer.replaceEach(token, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testing_support::TempFolder folder;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string bands[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t cut = i < 2 ? rest.find('\xFF') : std::string_view::npos;
        bands[i] = std::string(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    rtl::writeWholeFile(folder / "admin7a.rtf", bands[0]);
    rtl::writeWholeFile(folder / "admin7b.rtf", bands[1]);
    rtl::writeWholeFile(folder / "admin7c.rtf", bands[2]);

    paperwork::TextMergeJob job{folder.path(), 7, (size & 1) != 0, {}, {}, (size & 2) != 0};
    job.quoteTicked = {true, false, true, false, true, false};
    job.jobTicked = {true, true, false, false, true, true};
    const paperwork::TextMergePasses passes{
        [](paperwork::MergeBuffer& b) { substitute(b, "<<Company_Name>>", "A}{\\par\\f1\\ B"); },
        [](paperwork::MergeBuffer& b, const std::string& section, int, bool) {
            substitute(b, "||Section||", section.c_str());
        },
        [](paperwork::MergeBuffer& b) { substitute(b, "<<Total>>", "\r\n\\pard}}"); },
    };
    paperwork::TextMergeView view;
    const bool whole = paperwork::isWholeRtf(bands[0]) && paperwork::isWholeRtf(bands[1]) &&
                       paperwork::isWholeRtf(bands[2]);
    try {
        paperwork::runTextMerge(job, passes, view);
    } catch (const rtl::EInOutError&) {
        if (whole) fail("a whole band was refused");
        return 0;
    }
    if (!whole) fail("a damaged band was merged");
    if (view.holds != paperwork::TextMergeView::Holds::Joined) fail("the merge stopped short");
    const std::string& joined = view.text;
    if (!joined.ends_with("\r\n")) fail("the joined text does not end its last line");
    for (std::size_t i = 0; i < joined.size(); ++i) {
        if (joined[i] == '\r' && (i + 1 == joined.size() || joined[i + 1] != '\n')) fail("a lone CR");
        if (joined[i] == '\n' && (i == 0 || joined[i - 1] != '\r')) fail("a lone LF");
    }
    if (forms::readRtf(joined).document.paragraphCount() < 1) fail("a document without a paragraph");
    return 0;
}
