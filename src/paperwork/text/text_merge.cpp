/*
 * Merges three template bands, "a", "b" and "c", into one RTF text by running the caller's
 * substitution passes over them in a shared buffer. Each band is read, checked for completeness
 * and marked before a pass sees it. The merged pieces are collected in an RtfJoinParts and joined
 * at the end, while the view records the last stage reached. The line filter and the closing rule
 * work on merged text, so they run after the passes.
 */
#include "paperwork/text/text_merge.h"

#include "forms/rtf_reader.h"
#include "forms/strings.h"
#include "paperwork/text/merge_buffer.h"
#include "paperwork/text/rtf_join.h"
#include "rtl/errors.h"
#include "rtl/text_file.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace paperwork {

const char* const kLeftoverWarning =
    "A possible error has occurred, though the report can still be displayed. The most likely cause is a stock "
    "item which has been deleted from the available selection.\n\r\n\r"
    "If you have used two left arrow keys or two vertical lines  ( << or || ) in your quote/job, please ignore "
    "this message.";

namespace {

// The cast keeps bytes from 128 up from being negative where char is signed; they would otherwise
// be trimmed as control characters.
bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlankOrControl(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlankOrControl(s.back())) s.remove_suffix(1);
    return s;
}

// Ten blanks become five, scanning from the left without overlap.
std::string halveBlankRuns(std::string_view line) {
    static constexpr std::string_view kTen = "          ";
    std::string out;
    out.reserve(line.size());
    std::size_t at = 0;
    // A run of 23 blanks is taken as 10 + 10 + 3 and leaves 5 + 5 + 3 = 13.
    for (std::size_t hit; (hit = line.find(kTen, at)) != std::string_view::npos; at = hit + kTen.size()) {
        out += line.substr(at, hit - at);
        out += "     ";
    }
    out += line.substr(at);
    return out;
}

bool holdsCountedLetter(std::string_view line) {
    return line.find_first_of("bcdefghijklmnoqstvwxyz") != std::string_view::npos;
}

// A band that cannot be read, or is damaged, stops the merge with an error that names its file.
std::string band(const TextMergeJob& job, char part) {
    const std::string path = job.dataFolder + "admin" + std::to_string(job.slot) + part + ".rtf";
    const std::string bytes = rtl::readWholeFile(path);
    // The check needs the file's own bytes, because loadedTemplate overwrites the first six
    // characters that identify Rich Text.
    if (!isWholeRtf(bytes)) throw rtl::EInOutError(damagedTemplateText(path));
    return loadedTemplate(bytes);
}

// The N of "\binN" at the word's start, and where its data begins; none for any other word.
std::optional<std::pair<std::size_t, std::size_t>> binaryRun(std::string_view bytes, std::size_t word) {
    // A backslash as the last byte gives a word position equal to the size, where substr returns
    // an empty view instead of throwing.
    if (bytes.substr(word, 3) != "bin") return std::nullopt;
    std::size_t at = word + 3, n = 0;
    while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9')
        n = n * 10 + static_cast<std::size_t>(bytes[at++] - '0');
    if (at < bytes.size() && bytes[at] == ' ') ++at;
    return std::make_pair(n, at);
}

}  // namespace

std::string plainLines(std::string_view text) {
    forms::TStringList lines;
    lines.setText(std::string(text));
    return lines.Text();
}

std::string loadedTemplate(std::string_view bytes) { return markHeader(plainLines(bytes)); }

bool isBlankParagraphLine(std::string_view line) {
    const std::string_view t = trimmed(line);
    if (t == "\\par") return true;
    if (!t.starts_with("\\par ") || !t.ends_with("\\pard")) return false;
    // The 9 is the length of "\par" plus "\pard". The two tests above cannot match overlapping
    // text, so at least 10 characters are present: "\par   \pard" has 12 and leaves n = 3.
    const std::string_view blanks = t.substr(4, t.size() - 9);
    if (blanks.find_first_not_of(' ') != std::string_view::npos) return false;
    const std::size_t n = blanks.size();
    return n >= 1 && n <= 16 && n != 5 && n != 15;
}

std::string sectionLineFilter(std::string_view section, bool firstSlot) {
    std::string out;
    out.reserve(section.size());
    int blankRun = 0;
    std::size_t at = 0;
    while (at < section.size()) {
        std::size_t end = section.find("\r\n", at);
        const bool last = end == std::string_view::npos;
        if (last) end = section.size();
        std::string line(section.substr(at, end - at));
        at = last ? end : end + 2;
        // Halving comes before the blank test but cannot alter its count of blanks: a line with
        // "\pard" holds a "d" and is left as it is.
        if (firstSlot && !holdsCountedLetter(line)) line = halveBlankRuns(line);
        if (isBlankParagraphLine(line)) {
            if (++blankRun != 1) continue;
        } else {
            blankRun = 0;
        }
        out += line;
        out += "\r\n";
    }
    return out;
}

void closingRule(MergeBuffer& footer) {
    static constexpr std::string_view kSincerely = "Yours Sincerely";
    const std::size_t length = footer.text().size();
    // The search resumes one character past each hit, and the new wording does not match the
    // sought one, so no place is replaced twice. A negative result ends the loop.
    for (std::ptrdiff_t hit = footer.find(kSincerely, 1, length); hit >= 0;
         hit = footer.find(kSincerely, static_cast<std::size_t>(hit) + 1, length)) {
        footer.select(static_cast<std::size_t>(hit), kSincerely.size());
        footer.replaceSelection("Yours Faithfully");
    }
}

bool isWholeRtf(std::string_view bytes) {
    if (!forms::looksLikeRtf(bytes)) return false;
    int depth = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '\\') {
            // An escaped brace or backslash is text; binary data may hold any byte.
            if (const auto run = binaryRun(bytes, at + 1)) {
                // The data start is never beyond the end, so this subtraction cannot wrap, as
                // adding the length to the start could. A run longer than the bytes left means the
                // file was cut short.
                if (run->first > bytes.size() - run->second) return false;
                // Stops on the last data byte, as the loop's own step moves past it. In "\bin3
                // abc}" the data starts at 6, so this gives 6 + 3 - 1 = 8 and the scan goes on at
                // the brace at 9.
                at = run->second + run->first - 1;
            } else {
                ++at;
            }
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            // The outermost group is closed here; bytes after it are not examined.
            return true;
        }
    }
    return false;
}

std::string damagedTemplateText(const std::string& path) {
    return "The report template \"" + path + "\" is damaged and cannot be opened.";
}

bool hasLeftoverTokens(std::string_view text) {
    return std::ranges::any_of(std::array<std::string_view, 4>{"<<", "||", "%%", "&&"},
                               [&](std::string_view token) { return text.find(token) != std::string_view::npos; });
}

void runTextMerge(const TextMergeJob& job, const TextMergePasses& passes, TextMergeView& view) {
    view = {};
    MergeBuffer buffer;

    buffer.setText(band(job, 'a'));
    passes.job(buffer);
    view.text = plainLines(buffer.text());
    view.holds = TextMergeView::Holds::HeaderSource;

    RtfJoinParts parts;
    parts.fontSource = band(job, 'b');
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // A slot ticked in either list gets a copy, but only the list matching the report type
        // gets a run pass. The totals pass runs for both.
        if (!job.quoteTicked[i] && !job.jobTicked[i]) continue;
        // The band is loaded afresh for each slot because the passes replace its tokens in the
        // buffer. parts.fontSource stays unmerged.
        buffer.setText(band(job, 'b'));
        const std::string section(1, static_cast<char>('0' + k));
        if (job.quoteTicked[i] && job.quoteReport) passes.run(buffer, section, k, true);
        if (job.jobTicked[i] && !job.quoteReport) passes.run(buffer, section, k, false);
        passes.totals(buffer);
        parts.copies[i] = sectionLineFilter(plainLines(buffer.text()), k == 1);
    }

    buffer.setText(band(job, 'c'));
    passes.job(buffer);
    if (job.firstNameEmpty) closingRule(buffer);
    parts.footer = plainLines(buffer.text());

    // Copied, not moved, so that the view still holds the Header's source if the join throws.
    parts.header = view.text;
    view.text = rtfJoin(std::move(parts));
    view.holds = TextMergeView::Holds::Joined;
}

}  // namespace paperwork
