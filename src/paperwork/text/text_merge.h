#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

// The text merge of one text report slot with the open job sheet: the Header once, the Individual
// Jobs band once for every ticked item slot 1 to 6, the Footer once, joined into one RTF document.
// It runs in memory: each step sees the text its scratch file would have held (lines ended by
// CR LF), and nothing is written to disk, so merges of several users in one data folder stay apart.
namespace paperwork {

class MergeBuffer;

// Shown once when the finished text still holds "<<", "||", "%%" or "&&".
extern const char* const kLeftoverWarning;

// The text as a plain-text editor holds it after a load: split at CR LF, lone CR and lone LF, each
// line followed by CR LF.
std::string plainLines(std::string_view text);
// A template file's bytes as the merge loads them: plain lines with the header mark over the first
// six characters.
std::string loadedTemplate(std::string_view bytes);

// "\par", or "\par" + n blanks + "\pard" for n = 1..4, 6..14 or 16, once leading and trailing
// blanks and control characters are removed.
bool isBlankParagraphLine(std::string_view line);
// Keeps the first line of every run of blank paragraph lines. In item slot 1's section, a line
// without any of the lowercase letters b-z but p, r and u has each run of ten blanks halved first.
std::string sectionLineFilter(std::string_view section, bool firstSlot);
// Every "Yours Sincerely" (exactly so written) becomes "Yours Faithfully".
void closingRule(MergeBuffer& footer);
// The finished document's text holds one of the token brackets.
bool hasLeftoverTokens(std::string_view text);

// A template the merge cannot use: its bytes do not open as Rich Text, or its outermost group
// never closes (a file cut short). Joined, such a band would lose or garble what follows it.
bool isWholeRtf(std::string_view bytes);
// "The report template "<path>" is damaged and cannot be opened."
std::string damagedTemplateText(const std::string& path);

// What the merge reads off the report slot and the job sheet.
struct TextMergeJob {
    std::string dataFolder;  // with its final "/"
    int slot = 0;            // 1 to 12
    bool quoteReport = false;
    std::array<bool, 6> quoteTicked{};
    std::array<bool, 6> jobTicked{};
    bool firstNameEmpty = false;
};

// The substitution passes; the window hands in the real ones, tests their own.
struct TextMergePasses {
    std::function<void(MergeBuffer&)> job;
    // Item slot k (1 to 6) of the quote (true) or the job items, its section number as text.
    std::function<void(MergeBuffer&, const std::string& section, int k, bool quote)> run;
    std::function<void(MergeBuffer&)> totals;
};

// What the document view holds as the merge goes on: nothing, then the merged Header's source as
// plain text, then the joined RTF.
struct TextMergeView {
    enum class Holds { Nothing, HeaderSource, Joined };
    Holds holds = Holds::Nothing;
    std::string text;
};

// Runs the merge into `view`. A file that cannot be read or a value a pass cannot form raises its
// error at that step; `view` then holds what was reached.
void runTextMerge(const TextMergeJob& job, const TextMergePasses& passes, TextMergeView& view);

}  // namespace paperwork
