/*
 * Gets a job's price by reading the start of its file in chunks and parsing one line of it.
 * readJobPrice gathers bytes until headComplete or the end of the file stops it, then hands them
 * to jobPriceOf, which walks to the price line. A failed open, read or parse gives the same empty
 * result, so a caller cannot tell them apart.
 */
#include "jobs/job_price.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "rtl/numbers.h"
#include "rtl/text_file.h"

namespace jobs {

namespace {

// The header's first nine lines are short: one read of this size nearly always holds them.
constexpr std::size_t kHeadChunk = 1024;
constexpr int kHeadLines = 9;
constexpr char kEndOfFile = 26;

// True once bytes hold kHeadLines line ends, or an end-of-file mark.
bool headComplete(std::string_view bytes) {
    if (bytes.find(kEndOfFile) != std::string_view::npos) return true;
    // Only carriage returns count, and it takes a tenth to stop; a file with fewer and no Ctrl-Z
    // is read to its end.
    return std::count(bytes.begin(), bytes.end(), '\r') > kHeadLines;
}

}  // namespace

std::optional<long double> jobPriceOf(std::string_view firstBytes) {
    const std::size_t end = firstBytes.find(kEndOfFile);
    if (end != std::string_view::npos) firstBytes = firstBytes.substr(0, end);
    std::size_t pos = 0;
    std::string_view line;
    for (int n = 0; n < kJobPriceLine; ++n) {
        if (pos >= firstBytes.size()) return std::nullopt;
        line = rtl::nextDataLine(firstBytes, pos);
    }
    long double price = 0;
    if (!rtl::TryStrToFloat(std::string(line), price)) return std::nullopt;
    return price;
}

std::optional<long double> readJobPrice(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string head;
    bool failed = false;
    for (;;) {
        const std::size_t used = head.size();
        head.resize(used + kHeadChunk);
        const ssize_t got = ::read(fd, head.data() + used, kHeadChunk);
        if (got < 0) {
            failed = true;
            head.resize(used);
            break;
        }
        // Trims the chunk to the bytes that arrived, else its zero padding would become text; a
        // short read just leads to another turn.
        head.resize(used + std::size_t(got));
        if (got == 0 || headComplete(head)) break;
    }
    ::close(fd);
    if (failed) return std::nullopt;
    return jobPriceOf(head);
}

}  // namespace jobs
