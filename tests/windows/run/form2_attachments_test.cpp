#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_load.h"
#include "jobs/jobs_fixture.h"
#include "windows/guided/form48.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Quote 1 of a new sheet open in the Run Details window, unchanged.
class AttachmentsTest : public jobs_test::JobsTest {
protected:
    AttachmentsTest() {
        Form1->datedropdown();
        Form1->newjob();
        jobs::loadSlot(1);
        Form2->ItemChanged = false;
    }

    static std::array<forms::TLabel*, 5> paths() {
        return {Form2->Label184, Form2->Label185, Form2->Label186, Form2->Label187, Form2->Label188};
    }
    static std::array<forms::TLabel*, 5> guidedPaths() {
        return {Form48->Label184, Form48->Label185, Form48->Label186, Form48->Label187, Form48->Label188};
    }
    static std::array<forms::TButton*, 5> clears() {
        return {Form2->Button17, Form2->Button18, Form2->Button19, Form2->Button20, Form2->Button23};
    }
    // Each row holds a path, on both windows, with its "Clear" button open, as the show handler leaves it.
    static void fillRows() {
        for (std::size_t row = 0; row < 5; ++row) {
            const std::string path = "/jobs/" + std::to_string(row + 1) + ".pdf";
            paths()[row]->setCaption(path);
            guidedPaths()[row]->setCaption(path);
            clears()[row]->setEnabled(true);
        }
    }
    std::string folder() const { return dataFolder(); }
};

// "File..." shows the row's dialog; a pick goes into the row's label on both windows, opens its
// "Clear" button and changes the item. A cancelled dialog changes nothing.
TEST_F(AttachmentsTest, APickedFileFillsItsRowOnBothWindowsAndACancelChangesNothing) {
    host->answerFile("");
    Form2->Button16->userClick();
    EXPECT_EQ(Form2->Label185->Caption(), "");
    EXPECT_FALSE(Form2->Button18->Enabled());
    EXPECT_FALSE(Form2->ItemChanged);

    host->answerFile("/tmp/job/a.pdf");
    Form2->Button16->userClick();
    ASSERT_EQ(host->fileRequests().size(), 2U);
    for (const forms::FileDialogRequest& r : host->fileRequests()) {
        EXPECT_FALSE(r.save);
        EXPECT_EQ(r.title, "Select File");
        EXPECT_EQ(r.filter, "PDF (*.pdf)|*.pdf|All Files (*.*)|*");
        EXPECT_FALSE(r.fileMustExist);
    }
    EXPECT_EQ(Form2->Label185->Caption(), "/tmp/job/a.pdf");
    EXPECT_EQ(Form48->Label185->Caption(), "/tmp/job/a.pdf");
    EXPECT_TRUE(Form2->Button18->Enabled());
    EXPECT_TRUE(Form2->ItemChanged);
    for (forms::TLabel* other : {Form2->Label184, Form2->Label186, Form2->Label187, Form2->Label188})
        EXPECT_EQ(other->Caption(), "") << other->Name();
    EXPECT_TRUE(host->allAnswersUsed());
}

// Every row's buttons serve that row: its own dialog, labels and "Clear" button.
TEST_F(AttachmentsTest, EachRowsButtonsServeTheirOwnRow) {
    const std::array<forms::TButton*, 5> files = {Form2->Button26, Form2->Button16, Form2->Button28, Form2->Button29,
                                                  Form2->Button30};
    for (std::size_t row = 0; row < 5; ++row) {
        const std::string path = "/jobs/row" + std::to_string(row + 1) + ".pdf";
        host->answerFile(path);
        files[row]->userClick();
        EXPECT_EQ(paths()[row]->Caption(), path);
        EXPECT_EQ(guidedPaths()[row]->Caption(), path);
        EXPECT_TRUE(clears()[row]->Enabled());
    }
    for (std::size_t row = 0; row < 5; ++row) {
        clears()[row]->userClick();
        EXPECT_EQ(paths()[row]->Caption(), "");
        EXPECT_EQ(guidedPaths()[row]->Caption(), "");
        EXPECT_FALSE(clears()[row]->Enabled());
    }
}

// "Clear" on row 3 empties row 3 on both windows and closes only its own button; the file is left
// where it is.
TEST_F(AttachmentsTest, ClearEmptiesOnlyItsRow) {
    const std::string file = folder() + "3.pdf";
    jobs_test::JobsTest::writeBytes(file, "%PDF");
    fillRows();
    Form2->Label186->setCaption(file);
    Form2->Button19->userClick();
    for (std::size_t row = 0; row < 5; ++row) {
        const bool cleared = row == 2;
        EXPECT_EQ(paths()[row]->Caption().empty(), cleared) << row;
        EXPECT_EQ(guidedPaths()[row]->Caption().empty(), cleared) << row;
        EXPECT_EQ(clears()[row]->Enabled(), !cleared) << row;
    }
    EXPECT_TRUE(Form2->ItemChanged);
    EXPECT_TRUE(rtl::FileExists(file));
}

// A click on a path label opens the path as a local file, whatever it reads like: a path that
// looks like a web or mail address is still a file name. An empty label opens nothing, and a
// missing file is left to the desktop.
TEST_F(AttachmentsTest, AClickOpensThePathOnlyAsALocalFile) {
    const struct {
        const char* path;
        bool opened;
    } cases[] = {
        {"/jobs/artwork.pdf", true},
        {"/no/such/file.pdf", true},
        {"http://example.org/a.pdf", true},
        {"mailto:x@y", true},
        {"", false},
        {"file:///etc/passwd", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::size_t before = host->openedFiles().size();
        Form2->Label184->setCaption(c.path);
        Form2->Label184->userClick();
        if (c.opened) {
            ASSERT_EQ(host->openedFiles().size(), before + 1);
            EXPECT_EQ(host->openedFiles().back(), c.path);
        } else {
            EXPECT_EQ(host->openedFiles().size(), before);
        }
    }
    EXPECT_TRUE(host->opened().empty());
    EXPECT_TRUE(newBoxTexts().empty());
    EXPECT_FALSE(Form2->ItemChanged);
}

// A file that would run rather than open is not handed to the desktop: one with execute
// permission, a ".desktop" launcher, or a link to either. A folder and a plain file open.
TEST_F(AttachmentsTest, AProgramIsNotOpenedFromTheJobSheet) {
    namespace fs = std::filesystem;
    const std::string program = folder() + "artwork.pdf";
    const std::string launcher = folder() + "proof.DESKTOP";
    const std::string plain = folder() + "plain.pdf";
    for (const std::string& f : {program, launcher, plain}) jobs_test::JobsTest::writeBytes(f, "x");
    fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
    const std::string linkToLauncher = folder() + "link.pdf";
    const std::string linkToProgram = folder() + "link2.pdf";
    fs::create_symlink(launcher, linkToLauncher);
    fs::create_symlink(program, linkToProgram);
    host->setAutoOk(true);
    const struct {
        std::string path;
        bool refused;
    } cases[] = {{program, true},       {launcher, true}, {linkToLauncher, true},
                 {linkToProgram, true}, {plain, false},   {folder(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::size_t boxes = host->boxes().size();
        const std::size_t opened = host->openedFiles().size();
        Form2->Label187->setCaption(c.path);
        Form2->Label187->userClick();
        if (c.refused) {
            ASSERT_EQ(host->boxes().size(), boxes + 1);
            EXPECT_EQ(host->boxes().back().request.text,
                      "This file is a program and is not opened from the job sheet: " + c.path);
            EXPECT_EQ(host->boxes().back().request.buttons, forms::mbOK);
            EXPECT_EQ(host->openedFiles().size(), opened);
        } else {
            EXPECT_EQ(host->boxes().size(), boxes);
            ASSERT_EQ(host->openedFiles().size(), opened + 1);
            EXPECT_EQ(host->openedFiles().back(), c.path);
        }
    }
    EXPECT_TRUE(host->opened().empty());
}

// Each note counts down from 255 on its own counter, a line break counting two and a longer note
// going below zero; every change marks the item changed.
TEST_F(AttachmentsTest, EachNoteCountsTheCharactersLeftOnItsOwnCounter) {
    const struct {
        forms::TRichEdit* note;
        forms::TLabel* counter;
    } notes[] = {{Form2->memo1, Form2->Label148}, {Form2->memo2, Form2->Label158}, {Form2->memo3, Form2->Label160},
                 {Form2->memo4, Form2->Label161}, {Form2->memo5, Form2->Label166}, {Form2->memo6, Form2->Label168},
                 {Form2->memo7, Form2->Label155}};
    const struct {
        std::string text;
        const char* counter;
    } texts[] = {{std::string(255, 'a'), "Characters left: 0"},
                 {std::string(300, 'b'), "Characters left: -45"},
                 {"ab\r\ncd", "Characters left: 249"},
                 {"", "Characters left: 255"}};
    for (const auto& n : notes) {
        SCOPED_TRACE(n.note->Name());
        for (const auto& t : texts) {
            Form2->ItemChanged = false;
            n.note->setText(t.text);
            EXPECT_EQ(n.counter->Caption(), t.counter);
            EXPECT_TRUE(Form2->ItemChanged);
        }
        n.note->setText("x");
        for (const auto& other : notes) {
            if (other.note == n.note) continue;
            EXPECT_EQ(other.counter->Caption(), "Characters left: 255") << other.counter->Name();
        }
        n.note->setText("");
    }
    // Typing stops at the 255 characters the item keeps.
    Form2->memo3->userSetText(std::string(400, 'c'));
    EXPECT_EQ(Form2->memo3->Text().size(), 255U);
    EXPECT_EQ(Form2->Label160->Caption(), "Characters left: 0");
}

// The path labels of both editors are links: blue, underlined and under a pointing hand.
TEST_F(AttachmentsTest, ThePathLabelsOfBothEditorsTakeTheHandCursor) {
    for (const auto& labels : {paths(), guidedPaths()}) {
        for (forms::TLabel* label : labels) {
            EXPECT_EQ(label->Cursor(), forms::TCursor::crHandPoint) << label->Name();
            EXPECT_EQ(label->Font().Color, forms::clBlue) << label->Name();
            EXPECT_TRUE(label->Font().Style & forms::fsUnderline) << label->Name();
        }
    }
}

}  // namespace
