#include "paperwork/text/merge_buffer.h"

#include <gtest/gtest.h>

namespace {

using paperwork::MergeBuffer;

TEST(MergeBufferTest, FindSelectAndReplaceLeaveTheCaretAfterTheInsert) {
    MergeBuffer buffer("ab<<X>>cd<<X>>");
    EXPECT_EQ(buffer.find("<<X>>", 0, 14), 2);
    EXPECT_EQ(buffer.find("<<X>>", 3, 11), 9);
    EXPECT_EQ(buffer.find("<<X>>", 3, 10), -1);  // the range ends before the token does
    EXPECT_EQ(buffer.find("<<x>>", 0, 14), -1);
    buffer.select(2, 5);
    buffer.replaceSelection("value");
    EXPECT_EQ(buffer.text(), "abvaluecd<<X>>");
    EXPECT_EQ(buffer.selStart(), 7U);
    EXPECT_EQ(buffer.selLength(), 0U);
}

// One scan never searches what it has just inserted, and a deleted token leaves nothing that could
// join the text on either side into a new match.
TEST(MergeBufferTest, OneScanReplacesEveryOccurrenceOnceFrontToBack) {
    struct Case {
        const char* text;
        const char* token;
        const char* with;
        const char* expected;
        std::size_t caret;
    };
    const Case cases[] = {
        {"<<A>>.<<A>>.<<A>>", "<<A>>", "1", "1.1.1", 5},
        {"<<A>><<A>>", "<<A>>", "<<A>><<A>>", "<<A>><<A>><<A>><<A>>", 20},
        {"<<<A>>A>>", "<<A>>", "", "<A>>", 1},
        {"no token here", "<<A>>", "1", "no token here", 0},
        {"xx<<A>>yy", "<<A>>", "", "xxyy", 2},
    };
    for (const Case& c : cases) {
        MergeBuffer buffer(c.text);
        buffer.replaceEach(c.token, c.with);
        EXPECT_EQ(buffer.text(), c.expected) << c.text;
        EXPECT_EQ(buffer.selStart(), c.caret) << c.text;
    }
}

}  // namespace
