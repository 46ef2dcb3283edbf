/*
 * Pins down how a string list reports bad indexes, splits and joins its text by lines and by
 * commas, and announces changes. The tests make lists of their own, and the tables of cases check
 * both directions: from items to text and from text back to items.
 */
#include "forms/strings.h"

#include "rtl/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using forms::TStringList;

TEST(StringList, BadIndexRaisesListIndexOutOfBounds) {
    TStringList list{"a", "b"};
    // The calls share one list of two items by reference. The comparison after the loop therefore
    // also shows that a refused call leaves the list unchanged.
    const std::vector<std::function<void()>> misuses = {
        [&] { (void)list[5]; },
        [&] { list.setStrings(-1, "x"); },
        [&] { list.Delete(2); },
        [&] { list.Insert(3, "x"); },
        [&] { list.Exchange(0, 7); },
    };
    const char* const expected[] = {"List index out of bounds (5)", "List index out of bounds (-1)",
                                    "List index out of bounds (2)", "List index out of bounds (3)",
                                    "List index out of bounds (7)"};
    for (size_t i = 0; i < misuses.size(); ++i) {
        try {
            misuses[i]();
            ADD_FAILURE() << "no exception for case " << i;
        } catch (const rtl::EListError& e) {
            EXPECT_STREQ(e.what(), expected[i]);
        }
    }
    EXPECT_EQ(list.items(), (std::vector<std::string>{"a", "b"}));
}

TEST(StringList, TextSplitsAtEveryLineEndAndJoinsWithCrLf) {
    struct Case {
        std::string text;
        std::vector<std::string> items;
        std::string joined;
    };
    // CR LF counts as one line end, but LF CR counts as two, so "a\n\rb" has an empty item in the
    // middle. Joining ends the last item too, which is why "one" comes back as "one\r\n".
    const Case cases[] = {
        {"", {}, ""},
        {"one", {"one"}, "one\r\n"},
        {"a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
        {"a\rb\nc", {"a", "b", "c"}, "a\r\nb\r\nc\r\n"},
        {"a\n\rb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {"\r\n\r\n", {"", ""}, "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.setText(c.text);
        EXPECT_EQ(list.items(), c.items) << c.text;
        EXPECT_EQ(list.Text(), c.joined) << c.text;
        TStringList again;
        again.setText(list.Text());
        EXPECT_EQ(again, list) << c.text;
    }
}

TEST(StringList, CommaTextRoundTrips) {
    struct Case {
        std::vector<std::string> items;
        std::string comma;
    };
    // A single empty item is written as a pair of quotes, because an empty text already stands for
    // a list without items. A quote inside an item is doubled.
    const Case cases[] = {
        {{}, ""},
        {{"a", "b"}, "a,b"},
        {{"two words", "x"}, "\"two words\",x"},
        {{""}, "\"\""},
        {{"say \"hi\"", "a,b"}, "\"say \"\"hi\"\"\",\"a,b\""},
        {{"tab\there"}, "\"tab\there\""},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.Assign(c.items);
        EXPECT_EQ(list.CommaText(), c.comma);
        TStringList back;
        back.setCommaText(c.comma);
        EXPECT_EQ(back.items(), c.items) << c.comma;
    }
}

TEST(StringList, CommaTextSplitsAtBlanksOutsideQuotes) {
    TStringList list;
    // Blanks next to a comma add no items, but the comma at the end opens a fourth, empty one.
    list.setCommaText(" a b , \"c d\",");
    EXPECT_EQ(list.items(), (std::vector<std::string>{"a", "b", "c d", ""}));
}

TEST(StringList, ChangesNotifyOnceAfterAnUpdate) {
    TStringList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    list.BeginUpdate();
    list.Add("a");
    list.Add("b");
    EXPECT_EQ(changes, 0);
    list.EndUpdate();
    EXPECT_EQ(changes, 1);
}

}  // namespace
