/*
 * Tests the rich edit control from its document model out to files, the clipboard, undo, printing
 * and the status bar. A test sets a document or text, acts through the selection, the attribute
 * objects or the calls that stand for a user's input, and then reads back the text, the formatting
 * and what the fake host recorded. Positions are shared by the selection, searching and the
 * document, and count a paragraph mark as one character. Edits made by code and edits made by the
 * user take different calls because undo groups them differently.
 */
#include "forms/com_controls.h"
#include "forms/form.h"
#include "forms/print_job.h"
#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"
#include "rtl/errors.h"
#include "rtl/text_file.h"
#include "support/app_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace forms;

class RichTextForm : public TForm {
public:
    explicit RichTextForm(TComponent* owner) : TForm(owner, "TRichTextForm", "RichTextForm") {
        RichEdit1 = create<TRichEdit>("RichEdit1");
        RichEdit2 = create<TRichEdit>("RichEdit2");
        // Both events write to one log, so the tests can check their order as well as their
        // number.
        RichEdit1->OnChange = [this](TObject*) { log.push_back("change"); };
        RichEdit1->OnSelectionChange = [this](TObject*) { log.push_back("selection"); };
    }
    TRichEdit* RichEdit1;
    TRichEdit* RichEdit2;
    std::vector<std::string> log;
};

class RichTextEditTest : public testing_support::AppFixture {
protected:
    RichTextForm* form = createForm<RichTextForm>();
    // Members are initialised in the order they are declared, so the form must stay above this
    // reference into it.
    TRichEdit& edit = *form->RichEdit1;
};

TEST_F(RichTextEditTest, PositionsCountOneMarkPerParagraphAndTextJoinsWithCrLf) {
    edit.setDocument(RichDocument::fromPlainText(U"ab\r\ncd\r\n\u2500x\r\n"));
    // The box-drawing character stays in the document as Unicode, but Text() returns bytes in a
    // code page that lacks it and gives a question mark.
    EXPECT_EQ(edit.Text(), "ab\r\ncd\r\n?x\r\n");
    ASSERT_EQ(edit.Lines().Count(), 3);
    EXPECT_EQ(edit.Lines()[2], "?x");
    const int at = edit.FindText("cd", 0, -1, stMatchCase);
    // "ab" takes positions 0 and 1 and its mark 2, so "cd" begins at 3. In the string from Text()
    // it begins at 4, because the break there is two characters; the two kinds of index must not
    // be mixed.
    EXPECT_EQ(at, 3);
    edit.select(at, 2);
    EXPECT_EQ(edit.SelText(), "cd");
    EXPECT_EQ(edit.FindText("x", 0, -1, 0), 7);
    EXPECT_EQ(edit.FindText("CD", 0, -1, stMatchCase), -1);
    // The search starts at 4, one past the "c", so the only match is already behind it.
    EXPECT_EQ(edit.FindText("cd", 4, 10, 0), -1);
    edit.select(3, 0);
    edit.setSelText("new ");
    // The four characters went in at 3, and the caret ends up after them.
    EXPECT_EQ(edit.SelStart(), 7);
    EXPECT_EQ(edit.Lines()[1], "new cd");
}

TEST_F(RichTextEditTest, ALoadFiresChangeAndSelectionChangeAndTellsOfDroppedPictures) {
    testing_support::TempFolder dir;
    const std::string path = dir.write("a.rtf", "{\\rtf1 {\\b Hi}{\\pict 00}\\par}");
    // A dropped picture puts up a message box during the load, so the reply must be arranged
    // first.
    host().setAutoOk(true);
    edit.LoadFromFile(path);
    EXPECT_EQ(form->log, (std::vector<std::string>{"change", "selection"}));
    EXPECT_EQ(edit.Text(), "Hi");
    EXPECT_EQ(
        host().boxTexts(),
        std::vector<std::string>{"Pictures and embedded objects in this file are not shown and will not be saved."});
    form->log.clear();
    edit.LoadFromFile(path);  // the same text again is still a change
    EXPECT_EQ(form->log, (std::vector<std::string>{"change", "selection"}));
    form->log.clear();
    // Moving the caret leaves the text alone, so only the selection event may fire.
    edit.setSelStart(1);
    EXPECT_EQ(form->log, (std::vector<std::string>{"selection"}));
    EXPECT_THROW(edit.LoadFromFile(dir / "missing.rtf"), rtl::EInOutError);
}

TEST_F(RichTextEditTest, SavesRtfThatLoadsBackTheSame) {
    edit.setDocument(forms::readRtf("{\\rtf1 \\qc{\\b bold}\\par \\pard plain\\par}").document);
    testing_support::TempFolder dir;
    const std::string path = dir / "out.rtf";
    edit.SaveToFile(path);
    const std::string bytes = rtl::readWholeFile(path);
    EXPECT_EQ(bytes, forms::writeRtf(edit.document()));
    form->RichEdit2->LoadFromFile(path);
    // Comparing whole documents covers alignment and character formats, which a comparison of the
    // text would miss.
    EXPECT_TRUE(form->RichEdit2->document() == edit.document());
}

TEST_F(RichTextEditTest, AttributesWithNoSelectionApplyToTheTextTypedNext) {
    edit.setText("ab");
    edit.setSelStart(1);
    // There is no selected text to format, so the style is held for the next typing. Only the "X"
    // turns bold; the "b" after it stays plain.
    edit.SelAttributes().setStyle(fsBold);
    EXPECT_EQ(edit.SelAttributes().Style(), fsBold);
    edit.userType("X");
    EXPECT_EQ(edit.Text(), "aXb");
    EXPECT_EQ(edit.document().charFormat(0, 1).style, fsBold);
    EXPECT_EQ(edit.document().charFormat(0, 2).style, 0);
    edit.select(0, 1);
    edit.SelAttributes().setSize(20);
    edit.SelAttributes().setName("Courier New");
    // The control takes whole points while the document stores half points, so 20 becomes 40.
    EXPECT_EQ(edit.document().charFormat(0, 0).halfPoints, 40);
    EXPECT_EQ(edit.SelAttributes().Name(), "Courier New");
    edit.Paragraph().setAlignment(TAlignment::taCenter);
    // The paragraph had no tabs. Setting index 1 extends the list to two entries, while reading an
    // index beyond the end raises.
    edit.Paragraph().setTab(1, 200);
    EXPECT_EQ(edit.Paragraph().TabCount(), 2);
    EXPECT_EQ(edit.Paragraph().Tab(1), 200);
    EXPECT_EQ(edit.document().paragraph(0).format.alignment, RichAlignment::Centre);
    EXPECT_THROW(edit.Paragraph().Tab(5), rtl::EListError);
}

TEST_F(RichTextEditTest, ClipboardCarriesRtfAndPlainText) {
    edit.setText("abc");
    edit.select(0, 2);
    edit.SelAttributes().setName("Courier New");
    // The copy puts two forms on the clipboard, plain text for other programs and RTF that keeps
    // the font.
    edit.CopyToClipboard();
    EXPECT_EQ(host().clipboardText(), "ab");
    EXPECT_TRUE(forms::looksLikeRtf(host().clipboardRtf()));
    TRichEdit& other = *form->RichEdit2;
    other.setText("xy");
    other.setSelStart(1);
    // With RTF available the paste brings its own font along. The two characters go in at 1, which
    // leaves the caret at 3.
    other.PasteFromClipboard();
    EXPECT_EQ(other.Text(), "xaby");
    EXPECT_EQ(other.document().charFormat(0, 1).font, "Courier New");
    EXPECT_EQ(other.SelStart(), 3);
    // Plain text only: it takes the attributes at the caret.
    host().setClipboardText("P\r\nQ");
    other.PasteFromClipboard();
    EXPECT_EQ(other.Text(), "xabP\r\nQy");
    EXPECT_EQ(other.document().charFormat(0, 3).font, "Courier New");
    // The first two characters of this control are still selected from the copy above, so cutting
    // them leaves "c".
    edit.CutToClipboard();
    EXPECT_EQ(edit.Text(), "c");
}

TEST_F(RichTextEditTest, UndoStepsBackThroughEdits) {
    edit.setText("one");
    // Setting the text from code starts the history afresh; it is not itself a step that can be
    // undone.
    EXPECT_FALSE(edit.CanUndo());
    edit.select(0, 3);
    edit.setSelText("two");
    edit.SelectAll();
    // A change of format alone is a step too, so the first Undo takes back the italics and the
    // second the replaced word.
    edit.SelAttributes().setStyle(fsItalic);
    ASSERT_TRUE(edit.CanUndo());
    edit.Undo();
    EXPECT_EQ(edit.document().charFormat(0, 0).style, 0);
    edit.Undo();
    EXPECT_EQ(edit.Text(), "one");
    EXPECT_FALSE(edit.CanUndo());
    // Unlike setText, Clear can be undone.
    edit.Clear();
    EXPECT_EQ(edit.Text(), "");
    edit.Undo();
    EXPECT_EQ(edit.Text(), "one");
}

// The editor on screen hands back each edit of the user as the whole document with its caret.
void typeOnScreen(TRichEdit& edit, const std::u32string& text) {
    for (char32_t c : text) {
        RichDocument d = edit.document();
        const int at = edit.SelStart();
        // Only the first character can replace a selection; from then on the caret stands alone
        // and SelLength is 0.
        d.erase(at, edit.SelLength());
        d.insert(at, RichDocument::fromPlainText(std::u32string(1, c)));
        edit.userSetDocument(d, at + 1, 0);
    }
}

void backspaceOnScreen(TRichEdit& edit, int times) {
    for (int i = 0; i < times; ++i) {
        RichDocument d = edit.document();
        // Takes the character before the caret, so the caller must leave at least as many
        // characters before it as there are deletions.
        const int at = edit.SelStart() - 1;
        d.erase(at, 1);
        edit.userSetDocument(d, at, 0);
    }
}

// Undo takes back a run of the user's typing (or deleting) at once and puts the caret where the
// run began; moving the caret, or an edit from code, begins the next step.
TEST_F(RichTextEditTest, UndoTakesBackARunOfTypingAsOneStepWithTheCaretWhereItBegan) {
    edit.setText("Dear Ann hello");
    edit.select(5, 0);
    edit.userType("kind ");
    EXPECT_EQ(edit.Text(), "Dear kind Ann hello");
    edit.Undo();
    EXPECT_EQ(edit.Text(), "Dear Ann hello");
    EXPECT_EQ(edit.SelStart(), 5);
    EXPECT_EQ(edit.SelLength(), 0);
    EXPECT_FALSE(edit.CanUndo());

    // On screen: an "l" typed twice into "hello" after its first "l", then the caret moved and a word typed.
    edit.userSelect(12, 0);
    typeOnScreen(edit, U"ll");
    EXPECT_EQ(edit.Text(), "Dear Ann hellllo");
    edit.userSelect(0, 0);
    typeOnScreen(edit, U"Hi ");
    // Moving the caret to 0 closed the first run. This takes back "Hi " only, and the next Undo
    // takes back both letters.
    edit.Undo();
    EXPECT_EQ(edit.Text(), "Dear Ann hellllo");
    EXPECT_EQ(edit.SelStart(), 0);
    edit.Undo();
    EXPECT_EQ(edit.Text(), "Dear Ann hello");
    EXPECT_EQ(edit.SelStart(), 12);
    EXPECT_FALSE(edit.CanUndo());

    // Typed over a selection: Undo brings the word back selected. Deleted with Backspace: Undo
    // selects what the run took.
    edit.userSelect(5, 3);
    typeOnScreen(edit, U"Bob");
    // The text is 14 characters long, so this is its end. Three deletions take "llo" from
    // positions 11 to 13, the range Undo selects again.
    edit.userSelect(14, 0);
    backspaceOnScreen(edit, 3);
    EXPECT_EQ(edit.Text(), "Dear Bob he");
    edit.Undo();
    EXPECT_EQ(edit.Text(), "Dear Bob hello");
    EXPECT_EQ(edit.SelStart(), 11);
    EXPECT_EQ(edit.SelText(), "llo");
    edit.Undo();
    EXPECT_EQ(edit.SelText(), "Ann");
    EXPECT_FALSE(edit.CanUndo());

    // An insert from code ends the run: typing after it is a step of its own.
    edit.select(0, 0);
    edit.userType("ab");
    // There are now three steps: "ab", the inserted field and, below, "cd". One Undo therefore
    // removes "cd" and nothing else.
    edit.setSelText("<<Date>>");
    edit.userType("cd");
    edit.Undo();
    EXPECT_EQ(edit.Text(), "ab<<Date>>Dear Ann hello");
}

TEST_F(RichTextEditTest, PrintingAppliesTheMarginRuleAndSendsCopiesOnce) {
    struct Case {
        long double margin;
        bool inches;
        int dpi;
        int pixels;
    };
    // Margins are in millimetres unless the flag says inches, and become pixels at the printer's
    // resolution. 10 mm at 600 per inch is 10 / 25.4 * 600 = 236.2, so 236; half an inch is 300,
    // and so is 25.4 mm at 300 per inch.
    const Case cases[] = {{10, false, 600, 236}, {0.5L, true, 600, 300}, {25.4L, false, 300, 300}, {0, false, 600, 0}};
    edit.setText("page");
    for (const Case& c : cases) {
        forms::PrinterMetrics metrics = forms::defaultPrinterMetrics();
        metrics.dpiX = metrics.dpiY = c.dpi;
        host().setPrinterMetrics(metrics);
        edit.setPrintMargins({c.margin, c.margin, c.margin, c.margin, c.inches});
        edit.Print("Quote");
        ASSERT_FALSE(host().richPrints().empty());
        const TRect area = host().richPrints().back().area;
        EXPECT_EQ(area.Left, c.pixels);
        // The right margin is taken off the page width, while the left one is itself the
        // coordinate.
        EXPECT_EQ(area.Right, host().printerMetrics().pageWidth - c.pixels);
        EXPECT_EQ(area.Top, c.pixels);
    }
    edit.setPrintCopies(2);
    edit.setPrintMargins({});
    // The loop above has already recorded prints, so the check is that two copies add just one
    // more.
    const std::size_t before = host().richPrints().size();
    edit.Print("Quote");
    ASSERT_EQ(host().richPrints().size(), before + 1);
    EXPECT_EQ(host().richPrints().back().copies, 2);
    EXPECT_EQ(host().richPrints().back().title, "Quote");
}

TEST_F(RichTextEditTest, MarginsThatLeaveNoRoomOrAFailedPrintRaise) {
    edit.setText("page");
    const long double inf = std::numeric_limits<long double>::infinity();
    // Margins can fail by being hugely negative, too large or not numbers at all. NaN compares
    // false with everything, so a check that only asks whether a margin is too big would let it
    // pass. The check must also come before the conversion to int, which is undefined in C++ for
    // values like 1e300 or infinity.
    const PageMargins noRoom[] = {{-300, -300, -300, -300, false},
                                  {1e300L, 0, 0, 0, false},
                                  {inf, 0, 0, 0, false},
                                  {0, 0, 6, 6, true},
                                  {std::numeric_limits<long double>::quiet_NaN(), 0, 0, 0, false}};
    for (const PageMargins& m : noRoom) {
        edit.setPrintMargins(m);
        try {
            edit.Print("t");
            ADD_FAILURE() << "printed";
        } catch (const rtl::Exception& e) {
            EXPECT_STREQ(e.what(), "The page margins leave no room to print on this paper.");
        }
    }
    // The refusal comes before the host is asked for anything.
    EXPECT_TRUE(host().richPrints().empty());
    // Usable margins are needed here, or the margin error would be raised before the host's own
    // failure is reached.
    edit.setPrintMargins({});
    host().failPrinting("the printer is out of paper");
    try {
        edit.Print("t");
        ADD_FAILURE() << "printed";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "The document could not be printed: the printer is out of paper");
    }
}

}  // namespace

namespace {

using namespace forms;

TEST_F(RichTextEditTest, TheStatusLineNamesWhatADocumentKeepsUnshown) {
    struct Case {
        std::vector<RichKeptKind> kinds;
        const char* note;
    };
    // The note names a kind once however often it occurs, and in an order of its own: footnote,
    // frame, footer in the document reads as footers, text frames and footnotes.
    const Case cases[] = {
        {{}, ""},
        {{RichKeptKind::Header}, "This document's headers are kept but not shown."},
        {{RichKeptKind::Footer, RichKeptKind::Header, RichKeptKind::Footer},
         "This document's headers and footers are kept but not shown."},
        {{RichKeptKind::Footnote, RichKeptKind::Frame, RichKeptKind::Footer},
         "This document's footers, text frames and footnotes are kept but not shown."},
    };
    for (const Case& c : cases) {
        RichDocument d = RichDocument::fromPlainText(U"Dear Sir");
        // The stored RTF is the same for each kind, so only the kind can decide the wording.
        for (RichKeptKind k : c.kinds) d.keptParts.push_back({k, "{\\header x}", 0});
        EXPECT_EQ(keptPartsNote(d), c.note);
    }
}

TEST_F(RichTextEditTest, ShowingTheNoteFillsTheFirstPanelOrTheSimpleTextAndAPlainDocumentTakesItAway) {
    RichDocument kept = RichDocument::fromPlainText(U"Dear Sir");
    kept.keptParts.push_back({RichKeptKind::Footnote, "{\\footnote x}", 4});
    const std::string note = "This document's footnotes are kept but not shown.";

    auto* simple = form->create<TStatusBar>("StatusBar1");
    edit.setDocument(kept);
    // This bar has no panels, so the note switches it to its simple text.
    showKeptPartsNote(edit, *simple);
    EXPECT_TRUE(simple->SimplePanel());
    EXPECT_EQ(simple->SimpleText(), note);

    auto* panels = form->create<TStatusBar>("StatusBar2");
    panels->Panels().Add();
    panels->Panels().Add()->setText("Job No : 1042");
    // With panels present the note goes into the first, and the second keeps its text.
    showKeptPartsNote(edit, *panels);
    EXPECT_EQ(panels->Panels()[0]->Text(), note);
    EXPECT_EQ(panels->Panels()[1]->Text(), "Job No : 1042");

    edit.setDocument(RichDocument::fromPlainText(U"Plain"));
    showKeptPartsNote(edit, *panels);
    EXPECT_EQ(panels->Panels()[0]->Text(), "");
    panels->Panels()[0]->setText("Saved");
    // The document has nothing to report, but the first panel no longer holds the note. Text put
    // there by others must stay, so only the note itself may be cleared.
    showKeptPartsNote(edit, *panels);
    EXPECT_EQ(panels->Panels()[0]->Text(), "Saved");
}

}  // namespace
