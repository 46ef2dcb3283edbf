/*
 * Checks the text merge from its small helpers up to a whole run. The first tests pass literal
 * strings to template loading, the blank paragraph check, the section filter, the closing rule and
 * the leftover token search. The TextMergeRunTest cases write three band files to a temporary
 * folder, tick slots in a job and hand runTextMerge stub passes. Those passes edit the buffer and
 * log their calls in a shared vector, so a test can compare the merged paragraphs with the order
 * of the work. The result lands in a view, whose state also tells how far a failed run got.
 */
#include "paperwork/text/text_merge.h"

#include "forms/rtf_reader.h"
#include "paperwork/text/merge_buffer.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using paperwork::TextMergeView;

// The header's \rtf1 turns into \dtf1, and \r\n, a lone \r and a lone \n all come out as \r\n,
// which also ends the last line. The two-character input "xy" is shorter than the marker and gives
// the bare marker, as the empty input does.
TEST(TextMergeTest, TemplateLoadSplitsLinesAndMarksTheHeader) {
    EXPECT_EQ(paperwork::loadedTemplate("{\\rtf1\\ansi a\r\nb\rc\nd"), "{\\dtf1\\ansi a\r\nb\r\nc\r\nd\r\n");
    EXPECT_EQ(paperwork::loadedTemplate("xy"), "{\\dtf1");
    EXPECT_EQ(paperwork::loadedTemplate(""), "{\\dtf1");
}

TEST(TextMergeTest, BlankParagraphLines) {
    const std::string par = "\\par";
    const auto blanks = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    // The accepted gaps between \par and \pard form a set, not a range: 5 and 15 are refused
    // although their neighbours pass. Replacing the set with a simple upper limit would break
    // this.
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16})
        EXPECT_TRUE(paperwork::isBlankParagraphLine(par + blanks(n) + "\\pard")) << n;
    for (int n : {5, 15, 17, 0}) EXPECT_FALSE(paperwork::isBlankParagraphLine(par + blanks(n) + "\\pard")) << n;
    EXPECT_TRUE(paperwork::isBlankParagraphLine("\\par"));
    // Blanks and a tab before \par are passed over, as are a blank and a control character after
    // it. Between \par and \pard, however, a tab does not count as a blank, as the last check
    // shows.
    EXPECT_TRUE(paperwork::isBlankParagraphLine("  \t\\par \x01"));
    EXPECT_FALSE(paperwork::isBlankParagraphLine(""));
    EXPECT_FALSE(paperwork::isBlankParagraphLine("\\PAR"));
    EXPECT_FALSE(paperwork::isBlankParagraphLine("\\par x"));
    EXPECT_FALSE(paperwork::isBlankParagraphLine("\\par\t\\pard"));
}

// Two rules meet here: only the first of several adjacent blank paragraph lines survives, and the
// first slot also shortens long runs of blanks. The first rule relies on the same gap set as
// above, so two lines with five blanks both stay.
TEST(TextMergeTest, SectionLineFilter) {
    const std::string twenty(20, ' ');
    const struct {
        const char* name;
        std::string in;
        // When true, blank runs shrink: 20 become 10, 15 become 10 and 25 become 15, which fits
        // each full ten turning into five with the rest kept (25 is 2 x 5 + 5). A lower-case e
        // after \par keeps all twenty blanks, while a line in capitals is still shortened.
        bool firstSlot;
        std::string out;
    } cases[] = {
        {"a run keeps its first line", "\\par\r\n\\par \\pard\r\n\\par    \\pard\r\nx\r\n", true, "\\par\r\nx\r\n"},
        {"five blanks are no blank line", "\\par     \\pard\r\n\\par     \\pard\r\n", false,
         "\\par     \\pard\r\n\\par     \\pard\r\n"},
        {"leading blanks still count", "\\par\r\n   \\par\r\n", false, "\\par\r\n"},
        {"an empty line ends a run", "\\par\r\n\r\n\\par\r\n", false, "\\par\r\n\r\n\\par\r\n"},
        {"slot 1 halves blank runs", "\\par 12" + twenty + "34\r\n", true,
         "\\par 12" + std::string(10, ' ') + "34\r\n"},
        {"fifteen and twenty-five", "1" + std::string(15, ' ') + "2" + std::string(25, ' ') + "3\r\n", true,
         "1" + std::string(10, ' ') + "2" + std::string(15, ' ') + "3\r\n"},
        {"other slots do not", "\\par 12" + twenty + "34\r\n", false, "\\par 12" + twenty + "34\r\n"},
        {"a counted letter keeps the blanks", "\\par e" + twenty + "\r\n", true, "\\par e" + twenty + "\r\n"},
        {"capitals do not count", "\\PAR A" + twenty + "\r\n", true, "\\PAR A" + std::string(10, ' ') + "\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(paperwork::sectionLineFilter(c.in, c.firstSlot), c.out) << c.name;
}

// Every match in the first text changes and the case must be exact. A match at the very start of
// the buffer stays; a loaded template begins with {\dtf1, so its text cannot sit there.
TEST(TextMergeTest, ClosingRule) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"{\\dtf1 Yours Sincerely, Yours Sincerely", "{\\dtf1 Yours Faithfully, Yours Faithfully"},
        {"{\\dtf1 yours sincerely, Yours sincerely", "{\\dtf1 yours sincerely, Yours sincerely"},
        {"Yours Sincerely at the start", "Yours Sincerely at the start"},
    };
    for (const auto& c : cases) {
        paperwork::MergeBuffer footer(c.in);
        paperwork::closingRule(footer);
        EXPECT_EQ(footer.text(), c.out);
    }
}

// One doubled mark anywhere is enough, with no closing partner needed. A closing >>, square
// brackets, a single | and a pair split by a blank do not count.
TEST(TextMergeTest, LeftoverTokens) {
    for (const char* text : {"a << b", "||", "x%%", "&&y"}) EXPECT_TRUE(paperwork::hasLeftoverTokens(text)) << text;
    for (const char* text : {"[[a]]", ">>", "< <", "|", ""}) EXPECT_FALSE(paperwork::hasLeftoverTokens(text)) << text;
}

// A data folder with the three bands of a slot, and passes that leave a trace of themselves.
class TextMergeRunTest : public ::testing::Test {
protected:
    // The body stands on its own line and ends with one \par, so each band adds exactly one entry
    // to what paragraphs() returns.
    static std::string band(const std::string& body) {
        return "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\n\\pard\\f0 " + body + "\\par\n}\n";
    }
    void writeBands(int slot, const std::string& header, const std::string& jobs, const std::string& footer) {
        const std::string n = std::to_string(slot);
        rtl::writeWholeFile(folder / ("admin" + n + "a.rtf"), band(header));
        rtl::writeWholeFile(folder / ("admin" + n + "b.rtf"), band(jobs));
        rtl::writeWholeFile(folder / ("admin" + n + "c.rtf"), band(footer));
    }
    // The braces fill the three passes by position: job, section, totals. The lambdas capture the
    // fixture, so the set must not outlive the test.
    paperwork::TextMergePasses passes() {
        return {
            [this](paperwork::MergeBuffer& b) {
                calls.push_back("job");
                b.replaceEach("<<NAME>>", "Corner Bakery");
            },
            [this](paperwork::MergeBuffer& b, const std::string& section, int k, bool quote) {
                // Logs kind, section and k, as in "quote 3/3", while the text gets only Q or J and
                // the section. A wrong section therefore shows in both the calls and the
                // paragraphs.
                calls.push_back(std::string(quote ? "quote " : "job ") + section + "/" + std::to_string(k));
                b.replaceEach("<<QTY>>", std::string(quote ? "Q" : "J") + section);
            },
            [this](paperwork::MergeBuffer& b) {
                calls.push_back("totals");
                b.replaceEach("||TOTAL||", "99.00");
            },
        };
    }
    // Turns the paragraph ends of the flat text into "|" and drops those at the end, so trailing
    // empty paragraphs do not affect a comparison.
    std::string paragraphs() const {
        const std::string flat = forms::unicodeToCp1252(forms::readRtf(view.text).document.flatText());
        std::string out;
        for (char c : flat) out += c == '\r' ? '|' : c;
        while (out.ends_with('|')) out.pop_back();
        return out;
    }

    testing_support::TempFolder folder;
    // Starts as a quote report in slot 10 with nothing ticked and a first name present. The folder
    // is declared earlier because its path is needed here.
    paperwork::TextMergeJob job{folder.path(), 10, true, {}, {}, false};
    std::vector<std::string> calls;
    TextMergeView view;
};

TEST_F(TextMergeRunTest, SectionsOfTickedSlotsOnlyAndNothingWritten) {
    writeBands(10, "Dear <<NAME>>", "Qty <<QTY>> ||TOTAL||", "Yours Sincerely");
    job.quoteTicked = {true, false, true, false, false, false};
    job.jobTicked = {false, true, false, false, false, false};
    // Taken after the bands are written, so any difference later comes from the merge itself.
    const auto before = rtl::ListFiles(folder.path(), "*");
    const std::string current = std::filesystem::current_path().string() + "/";
    const auto currentBefore = rtl::ListFiles(current, "*");
    paperwork::runTextMerge(job, passes(), view);
    EXPECT_EQ(view.holds, TextMergeView::Holds::Joined);
    // Slot 2 has only its job box ticked in a quote report: its copy gets the totals alone.
    EXPECT_EQ(paragraphs(), "Dear Corner Bakery|Qty Q1 99.00|Qty <<QTY>> 99.00|Qty Q3 99.00|Yours Sincerely");
    // The outer "job" entries are the header and the footer. Of the two adjacent "totals", the
    // first closes slot 1 and the second is all that slot 2 gets.
    EXPECT_EQ(calls, (std::vector<std::string>{"job", "quote 1/1", "totals", "totals", "quote 3/3", "totals", "job"}));
    EXPECT_EQ(rtl::ListFiles(folder.path(), "*"), before);
    EXPECT_EQ(rtl::ListFiles(current, "*"), currentBefore);
}

TEST_F(TextMergeRunTest, JobReportFillsFromJobSlotsAndEmptyFirstNameCloses) {
    writeBands(10, "Yours Sincerely", "Qty <<QTY>>", "Yours Sincerely");
    job.quoteReport = false;
    job.firstNameEmpty = true;
    // Index 1 is slot 2. Both its boxes are ticked, yet it gives one section, filled as J2 because
    // this is a job report. The header keeps its "Yours Sincerely", since the closing rule touches
    // the footer alone.
    job.quoteTicked[1] = true;
    job.jobTicked[1] = true;
    paperwork::runTextMerge(job, passes(), view);
    EXPECT_EQ(paragraphs(), "Yours Sincerely|Qty J2|Yours Faithfully");
}

TEST_F(TextMergeRunTest, NothingTickedGivesHeaderAndFooter) {
    writeBands(10, "Head", "never", "Foot");
    paperwork::runTextMerge(job, passes(), view);
    EXPECT_EQ(paragraphs(), "Head|Foot");
}

TEST_F(TextMergeRunTest, AnErrorStopsAtItsStep) {
    // No bands at all: the Header's read fails and the view holds nothing.
    EXPECT_THROW(paperwork::runTextMerge(job, passes(), view), rtl::EInOutError);
    EXPECT_EQ(view.holds, TextMergeView::Holds::Nothing);

    // A missing Individual Jobs band is told with its path, even with nothing ticked; the view holds
    // the merged Header's source.
    writeBands(10, "Dear <<NAME>>", "x", "y");
    std::filesystem::remove(folder / "admin10b.rtf");
    try {
        paperwork::runTextMerge(job, passes(), view);
        FAIL() << "no error";
    } catch (const rtl::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find(folder / "admin10b.rtf"), std::string::npos) << e.what();
    }
    EXPECT_EQ(view.holds, TextMergeView::Holds::HeaderSource);
    EXPECT_TRUE(view.text.starts_with("{\\dtf1\\ansi")) << view.text;
    EXPECT_NE(view.text.find("Dear Corner Bakery"), std::string::npos);

    // A pass that fails in a section stops there too.
    writeBands(10, "h", "b", "f");
    job.quoteTicked[0] = true;
    // Only the totals pass is swapped, so the header merges normally and the error comes from the
    // first ticked section.
    auto failing = passes();
    failing.totals = [](paperwork::MergeBuffer&) {
        throw rtl::EConvertError("'x' is not a valid floating point value");
    };
    EXPECT_THROW(paperwork::runTextMerge(job, failing, view), rtl::EConvertError);
    EXPECT_EQ(view.holds, TextMergeView::Holds::HeaderSource);
}

}  // namespace
