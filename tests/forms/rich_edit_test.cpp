#include "forms/rich_edit.h"

#include "forms/form.h"
#include "support/temp_folder.h"
#include "rtl/errors.h"
#include "rtl/text_file.h"
#include "support/app_fixture.h"

#include <gtest/gtest.h>

namespace {

class PlainTextForm : public forms::TForm {
public:
    explicit PlainTextForm(forms::TComponent* owner) : forms::TForm(owner, "TPlainTextForm", "PlainTextForm") {
        RichEdit1 = create<forms::TRichEdit>("RichEdit1");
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
