/*
 * Presses the buttons of the table element window and checks what arrives in the editor it was
 * opened for. The fixture copies the shipped snippet files into a configuration folder and puts a
 * known text on the clipboard; press then opens the window for a named target and clicks one
 * button. The element goes from its snippet file to the editor's caret and is left on the
 * clipboard, so the tests look at the editor's text and fonts, the clipboard and the window's
 * modal result.
 */
#include "windows/text/form30.h"

#include "forms/glyph_bit_btn.h"
#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"
#include "windows/text/form14.h"
#include "windows/text/form3b.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "startup/startup_fixture.h"

#include <filesystem>
#include <map>
#include <string>

namespace {

const std::string kSnippets = std::string(PRESSVANE_DEFAULT_DATA) + "/../config";

// The box-drawing character each single-element file starts with.
const std::map<std::string, char32_t> kElementCharacter = {
    {"topleft.rtf", U'\u250C'},     {"horiz.rtf", U'\u2500'},      {"topjoin.rtf", U'\u252C'},
    {"topright.rtf", U'\u2510'},    {"vertical.rtf", U'\u2502'},   {"leftjoin.rtf", U'\u251C'},
    {"crossborder.rtf", U'\u253C'}, {"rightjoin.rtf", U'\u2524'},  {"bottomleft.rtf", U'\u2514'},
    {"bottomjoin.rtf", U'\u2534'},  {"bottomright.rtf", U'\u2518'}};

// Files outside the map are the runs of horizontal lines, whose length comes from the element: a
// count of 10 gives ten U+2500.
std::u32string elementText(const TForm30::Element& e) {
    const auto single = kElementCharacter.find(e.file);
    return single != kElementCharacter.end() ? std::u32string(1, single->second)
                                             : std::u32string(static_cast<std::size_t>(e.characters), U'\u2500');
}

// What the shipped snippet files are: their characters in the note's monospace font.
std::string snippetBytes(const TForm30::Element& e) {
    // A test compares these bytes with the shipped files, so a change in what writeRtf puts out
    // needs the snippet files written again. 20 half-points are 10 points.
    forms::RichCharFormat format;
    format.font = "Courier New";
    format.halfPoints = 20;
    return forms::writeRtf(forms::RichDocument::fromPlainText(elementText(e), format));
}

// Paragraphs are joined by a newline, so a paragraph break brought in by a paste shows up in the
// comparison.
std::u32string documentText(forms::TRichEdit& edit) {
    std::u32string text;
    for (int i = 0; i < edit.document().paragraphCount(); ++i) {
        if (i > 0) text += U'\n';
        text += edit.document().paragraph(i).text;
    }
    return text;
}

// The Table Element window with the shipped snippets in the configuration folder.
class TableElementTest : public startup_test::StartupTest {
protected:
    TableElementTest() {
        startup::run().ConfigFolder = configFolder();
        // Tests delete or overwrite snippets, so they work on copies. copy_file in this form fails
        // when the name is already there.
        for (const auto& entry : std::filesystem::directory_iterator(kSnippets))
            std::filesystem::copy_file(entry.path(), configFolder() + "/" + entry.path().filename().string());
        // A marker: whether it is still there tells if a button press replaced the clipboard.
        host->setClipboardText("the user's text");
    }

    // Opens the window for the target and presses the named button.
    void press(const std::string& target, const std::string& button) {
        // Registered before the window opens, since the handler does the clicking while the window
        // is up. The name must be that of a button on Form30: the cast gives null for anything
        // else.
        host->onModal("Form30", [button](forms::TForm& form) {
            dynamic_cast<forms::TButton*>(Form30->FindComponent(button))->userClick();
            // A button that leaves the window open has set no result; Cancel ends it then, so the
            // test reads mrCancel.
            if (form.ModalResult() == forms::mrNone) Form30->Button6->userClick();
        });
        Form30->openForTarget(target);
    }
};

TEST_F(TableElementTest, TheShippedSnippetsHoldTheirElementsInAMonospaceFont) {
    for (const TForm30::Element& e : TForm30::elements()) {
        const std::string bytes = rtl::readWholeFile(kSnippets + "/" + e.file);
        EXPECT_EQ(bytes, snippetBytes(e)) << e.file;
        const forms::RichDocument doc = forms::readRtf(bytes).document;
        ASSERT_GE(doc.paragraph(0).text.size(), static_cast<std::size_t>(e.characters)) << e.file;
        EXPECT_EQ(doc.paragraph(0).text.substr(0, static_cast<std::size_t>(e.characters)), elementText(e)) << e.file;
        EXPECT_EQ(doc.charFormat(0, 0).font, "Courier New");
    }
}

TEST_F(TableElementTest, FifteenPictureButtonsFillTheGridButItsSecondRowsSecondCell) {
    int pictures = 0;
    for (const TForm30::Element& e : TForm30::elements()) {
        auto* b = dynamic_cast<forms::TButton*>(Form30->FindComponent(e.button));
        ASSERT_NE(b, nullptr) << e.button;
        // Row 0 marks the buttons that insert a run of lines; they carry a caption and have no
        // cell in the grid.
        if (e.row == 0) {
            EXPECT_EQ(b->Caption(), std::to_string(e.characters) + " Horizontal Characters");
            continue;
        }
        ++pictures;
        auto* picture = dynamic_cast<forms::TGlyphBitBtn*>(b);
        ASSERT_NE(picture, nullptr) << e.button;
        EXPECT_FALSE(picture->Glyph().Empty());
        EXPECT_EQ(b->Width(), 70);
        EXPECT_EQ(b->Height(), 70);
        // Rows and columns count from 1 with BitBtn1 in the first cell, so row 2, column 3 lies
        // 140 to the right and 70 down.
        EXPECT_EQ(b->Left(), Form30->BitBtn1->Left() + (e.column - 1) * 70) << e.button;
        EXPECT_EQ(b->Top(), Form30->BitBtn1->Top() + (e.row - 1) * 70) << e.button;
        EXPECT_FALSE(e.row == 2 && e.column == 2);
    }
    EXPECT_EQ(pictures, 15);
    EXPECT_EQ(Form30->FindComponent("BitBtn6"), nullptr);
    EXPECT_EQ(Form30->Button6->Caption(), "Cancel");
    // The note is spread over five labels and joined without separators, so the blanks at their
    // edges count.
    EXPECT_EQ(Form30->Label2->Caption() + Form30->Label3->Caption() + Form30->Label4->Caption() +
                  Form30->Label5->Caption() + Form30->Label6->Caption(),
              "Please note that all text on the lines where there are table elements should be a proportional font "
              "e.g. Courier New");
    EXPECT_FALSE(Form30->Label1->Visible());
    EXPECT_FALSE(Form30->RichEdit1->Visible());
}

// Each element lands at the target's caret, replacing its selection, in the snippet's font; the
// clipboard then holds the element. The N-character buttons insert into the preview too.
TEST_F(TableElementTest, AnElementIsPastedAtTheTargetsCaret) {
    struct Case {
        const char* target;
        const char* button;
        forms::TRichEdit* editor;
        std::u32string expected;
    } cases[] = {
        {"footer", "Button3", Form3b->Editor2, U"ab" + std::u32string(10, U'\u2500') + U"ef"},
        {"header", "BitBtn1", Form3b->Editor, U"ab\u250Cef"},
        {"indiv", "BitBtn11", Form3b->Editor1, U"ab\u253Cef"},
        {"preview", "Button2", Form14->RichEdit1, U"ab" + std::u32string(5, U'\u2500') + U"ef"},
        {"preview", "BitBtn16", Form14->RichEdit1, U"ab\u2518ef"},
    };
    for (const Case& c : cases) {
        c.editor->setText("abcdef");
        c.editor->select(2, 2);
        // Set again in each round, as the press before left its element there.
        host->setClipboardText("the user's text");
        press(c.target, c.button);
        EXPECT_EQ(Form30->ModalResult(), forms::mrOk);
        EXPECT_EQ(documentText(*c.editor), c.expected) << c.target << " " << c.button;
        // Position 2 is the first pasted character; the two before it must still share one font.
        EXPECT_EQ(c.editor->document().charFormat(0, 2).font, "Courier New");
        EXPECT_EQ(c.editor->document().charFormat(0, 0).font, c.editor->document().charFormat(0, 1).font);
        EXPECT_NE(host->clipboardText(), "the user's text");
        EXPECT_FALSE(host->clipboardRtf().empty());
    }
    EXPECT_TRUE(host->boxTexts().empty());

    // A target naming no editor pastes nowhere.
    Form14->RichEdit1->setText("abcdef");
    press("elsewhere", "BitBtn2");
    EXPECT_EQ(documentText(*Form14->RichEdit1), U"abcdef");
}

// A snippet shorter than its button's count gives what it has, without a paragraph break.
TEST_F(TableElementTest, AShortSnippetGivesWhatItHas) {
    rtl::writeWholeFile(configFolder() + "/20horiz.rtf",
                        forms::writeRtf(forms::RichDocument::fromPlainText(U"\u2500\u2500\u2500")));
    Form3b->Editor2->setText("abcdef");
    // An empty selection, so "cdef" stays whole behind the three characters.
    Form3b->Editor2->select(2, 0);
    press("footer", "Button5");
    EXPECT_EQ(documentText(*Form3b->Editor2), U"ab\u2500\u2500\u2500cdef");
}

TEST_F(TableElementTest, AMissingSnippetIsToldAndInsertsNothing) {
    press("preview", "BitBtn1");  // a snippet in the holder, as after any earlier insert
    Form14->RichEdit1->setText("abcdef");
    Form14->RichEdit1->select(3, 0);
    // Set after the first press, which replaced the clipboard, so that the checks below speak of
    // the second press alone.
    host->setClipboardText("the user's text");
    rtl::DeleteFile(configFolder() + "/5horiz.rtf");
    host->setAutoOk(true);
    const auto boxes = host->boxTextsDuring([&] { press("preview", "Button2"); });
    EXPECT_EQ(boxes, std::vector<std::string>{"The table element file \"" + configFolder() +
                                              "/5horiz.rtf\" cannot be found."});
    // The button gave up with the window still open, and press closed it with Cancel.
    EXPECT_EQ(Form30->ModalResult(), forms::mrCancel);
    EXPECT_EQ(documentText(*Form14->RichEdit1), U"abcdef");
    EXPECT_EQ(host->clipboardText(), "the user's text");
    EXPECT_TRUE(host->clipboardRtf().empty());
}

}  // namespace
