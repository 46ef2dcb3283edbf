#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Any bytes read as a rich document, as a rich edit loads a file or pastes the clipboard's RTF.
// The reader never throws and ends on every input; what it reads, written by our writer, reads
// back as the same document, and writing that again gives the same bytes.
namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const forms::RichDocument first = forms::readRtf(bytes).document;
    if (first.paragraphCount() < 1) fail("a document without a paragraph");
    const std::string written = forms::writeRtf(first);
    const forms::RtfReadResult again = forms::readRtf(written);
    if (!(again.document == first)) fail("the written document reads back as another");
    if (again.droppedPictures != 0) fail("the writer wrote a picture");
    if (forms::writeRtf(again.document) != written) fail("writing the document again gives other bytes");
    return 0;
}
