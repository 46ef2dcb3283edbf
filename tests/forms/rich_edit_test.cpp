/*
 * Tests how edit fields treat text that comes in from files and from the user. One part loads
 * plain text into a rich edit and saves it over the same file, comparing the bytes on disk. The
 * other types into an edit and a rich edit that have a maximum length and checks what is kept.
 * Small forms own the controls and set them up before a test touches them.
 */
#include "forms/rich_edit.h"

#include "forms/form.h"
#include "support/temp_folder.h"
#include "rtl/errors.h"
#include "rtl/text_file.h"
#include "support/app_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PlainTextForm : public forms::TForm {
public:
    explicit PlainTextForm(forms::TComponent* owner) : forms::TForm(owner, "TPlainTextForm", "PlainTextForm") {
        RichEdit1 = create<forms::TRichEdit>("RichEdit1");
        // In this mode SaveToFile writes the bare text and not RTF, which the byte comparison
        // below depends on.
        RichEdit1->setPlainText(true);
    }
    forms::TRichEdit* RichEdit1;
};

class RichEditTest : public testing_support::AppFixture {};

TEST_F(RichEditTest, PlainTextLoadAndSaveEndEveryLineWithCrLf) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A lone LF, a lone CR and a CR LF pair each count as one line break. A last line without a
    // break gains one, while an empty file stays empty.
    const Case cases[] = {
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb", "a\r\nb\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\n\nb", "a\r\n\r\nb\r\n"},
        {"", ""},
    };
    auto* form = createForm<PlainTextForm>();
    testing_support::TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const std::string path = dir.write("f.txt", c.in);
        form->RichEdit1->LoadFromFile(path);
        form->RichEdit1->SaveToFile(path);
        EXPECT_EQ(rtl::readWholeFile(path), c.out);
    }
}

TEST_F(RichEditTest, LoadingAMissingFileRaisesAFileError) {
    auto* form = createForm<PlainTextForm>();
    testing_support::TempFolder dir;
    EXPECT_THROW(form->RichEdit1->LoadFromFile(dir / "missing.txt"), rtl::EInOutError);
}

}  // namespace

namespace {

class LimitedForm : public forms::TForm {
public:
    explicit LimitedForm(forms::TComponent* owner) : forms::TForm(owner, "TLimitedForm", "LimitedForm") {
        Edit1 = create<forms::TEdit>("Edit1");
        Edit1->setMaxLength(6);
        Note1 = create<forms::TRichEdit>("Note1");
        Note1->setMaxLength(6);
        // Records the length at each change, so text that overran the limit and was trimmed
        // afterwards would still be caught.
        Note1->OnChange = [this](forms::TObject*) { lengths.push_back(Note1->Text().size()); };
    }
    forms::TEdit* Edit1;
    forms::TRichEdit* Note1;
    std::vector<std::size_t> lengths;
};

// A field with a limit holds to it as the user types or pastes: of what is put in, only as much
// as fits is kept, wherever it goes in; shorter texts pass whole.
TEST_F(RichEditTest, TypingHoldsAFieldToItsMaxLength) {
    auto* form = createForm<LimitedForm>();
    // What was typed is the part that differs from the old text, and only that part is cut. From
    // "abcd" to "abXYZcd" the user put in "XYZ"; four characters are held, so two more fit and
    // "abXYcd" remains, with its tail whole. Replacing "cd" in "abcdef" by six Z leaves room for
    // two: "abZZef".
    const struct {
        const char* before;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"", "abcdefgh", "abcdef"},       {"abcdef", "abcdefg", "abcdef"}, {"abcdef", "abXcdef", "abcdef"},
        {"abcd", "abXYZcd", "abXYcd"},    {"abcdef", "aZf", "aZf"},        {"abcdef", "abZZZZZZef", "abZZef"},
        {"ab", "ab\r\ncdef", "ab\r\ncd"},
    };
    for (const auto& c : cases) {
        form->Edit1->setText(c.before);
        form->Edit1->userSetText(c.typed);
        EXPECT_EQ(form->Edit1->Text(), c.kept) << c.before << " + " << c.typed;
    }

    // A rich edit counts its text as held, a line break as two characters.
    form->Note1->setText("");
    form->lengths.clear();
    // "abcd" takes four places and the break the last two, so nothing of "xyz" fits.
    form->Note1->userType("abcd\nxyz");
    EXPECT_EQ(form->Note1->Text(), "abcd\r\n");
    form->Note1->setText("abc");
    // Three characters are held already, so three of the five typed fit.
    form->Note1->userType("defgh");
    EXPECT_EQ(form->Note1->Text(), "abcdef");
    for (std::size_t length : form->lengths) EXPECT_LE(length, 6u);
}

}  // namespace
