/*
 * Small file and screen helpers: existence and size tests, line-end repair and the screen's pixel
 * density. fixfile decides from the first line whether withCrLfLineEnds has to run over the whole
 * content.
 */
#include "startup/file_helpers.h"

#include "forms/application.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"

namespace startup {

bool fileexists2(const std::string& path) { return rtl::FileCanReadFirstLine(path); }

std::int64_t FileSize2(const std::string& path) {
    if (rtl::DirectoryExists(path)) return 0;
    return rtl::FileSize(path);
}

std::string withCrLfLineEnds(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            out += "\r\n";
            // Skips the LF of a CR LF pair, which would otherwise come out as a second line end.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

void fixfile(const std::string& path) {
    const std::string bytes = rtl::readWholeFile(path);
    // Only the first line is looked at: the job list runs to megabytes, and start-up repairs it.
    const std::string firstLine = rtl::TextFileReader::fromContent(bytes.substr(0, bytes.find('\r'))).readLine();
    // The text before the first CR decides: "a\nb\r\n" is repaired, while "a\r\nb\nc" is left
    // alone.
    if (firstLine.find('\n') == std::string::npos) return;
    rtl::writeWholeFile(path, withCrLfLineEnds(bytes));
}

// Falls back to 96 when no Screen object exists.
void dpiget() { run().ScreenDpi = forms::Screen ? forms::Screen->PixelsPerInch() : 96; }

}  // namespace startup
