/*
 * Drives the report editing window through simulated user actions and checks the questions, files,
 * prints and formatting that follow. A scripted host stands in for the user: answers to boxes and
 * dialogs are queued before the action that needs them, and what was shown or printed is read back
 * afterwards. The fixture starts a program and loads a two-paragraph letter. Two pieces of state
 * decide what leaving asks: the current report slot, where 0 means a reopened document, and
 * DocumentUnchanged, which is true after a load or a save.
 */
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/menus.h"
#include "forms/page_margins.h"
#include "forms/rich_edit.h"
#include "forms/rtf_reader.h"
#include "forms/std_controls.h"
#include "windows/text/form14.h"
#include "windows/text/form30.h"
#include "windows/text/form36.h"
#include "paperwork/text/rich_toolbar.h"
#include "program/program.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "windows/job/form1b.h"
#include "windows/settings/form4.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace paperwork_test {
namespace {

// Asked when the document belongs to a report slot; the shorter text below is for a reopened one,
// with slot 0.
constexpr const char* kLongQuestion =
    "Do you want to exit without saving? This is only necessary if you have edited the contents of this dialog box "
    "and you want to keep a copy or your costs are not locked and you want to keep a copy of this report.";
constexpr const char* kShortQuestion = "Do you want to exit without saving?";

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string, so
// the searches in the tests then fail.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A single click into the document at a position, without typing.
void click(forms::TRichEdit& edit, int at) {
    // The mouse press comes first, then the caret is placed with nothing selected; this counts as
    // a touch even though the text stays the same.
    edit.userMouseDown(forms::TMouseButton::mbLeft, 0, 10, 10);
    edit.userSelect(at, 0);
}

// The View/Edit Report window of a fresh program, holding a small document as an opener leaves
// it: loaded, untouched.
class ViewEditWindowTest : public ::testing::Test {
protected:
    ViewEditWindowTest() {
        startup::run().DataFolder = folder.path();
        form().RichEdit1->setPlainText(false);
        form().RichEdit1->setDocument(forms::readRtf("{\\rtf1 Dear customer\\par Yours Sincerely\\par}").document);
        form().DocumentUnchanged = true;
    }
    // Static, so that the lambdas without a capture can call it.
    static TForm14& form() { return *Form14; }
    // Slots count from 1 and titles are stored from 0, so slot 4 sets ReportSlotTitle[3]. Slot 0
    // stands for a reopened document and leaves the stored titles alone.
    static void setSlot(int slot, const std::string& title) {
        startup::run().CurrentReportSlot = slot;
        if (slot > 0) startup::reportSlotTable().ReportSlotTitle[static_cast<std::size_t>(slot - 1)] = title;
    }
    // The boxes the exit question brought up.
    std::vector<std::string> leave() {
        return host->boxTextsDuring([] { form().OKroutine(); });
    }

    // Declared before the program, which is started with it; the fixture keeps its own pointer so
    // that tests can queue answers and read results.
    std::shared_ptr<testing_support::ScriptedHost> host = std::make_shared<testing_support::ScriptedHost>();
    program::Program program{host};
    testing_support::TempFolder folder;
};

TEST_F(ViewEditWindowTest, TheExitQuestionAsksOnlyAfterATouchWithTheTextOfItsOpener) {
    struct Case {
        const char* what;
        int slot;
        void (*touch)(TForm14&);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"untouched, for a slot", 4, [](TForm14&) {}, {}},
        {"untouched, reopened", 0, [](TForm14&) {}, {}},
        {"one click, for a slot", 4, [](TForm14& f) { click(*f.RichEdit1, 3); }, {kLongQuestion}},
        {"one click, reopened", 0, [](TForm14& f) { click(*f.RichEdit1, 3); }, {kShortQuestion}},
        {"a key typed", 0, [](TForm14& f) { f.RichEdit1->userType("x"); }, {kShortQuestion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setSlot(c.slot, "Quote Letter");
        form().DocumentUnchanged = true;
        c.touch(form());
        // An answer is queued just for the cases that expect a box; Yes leaves without saving.
        if (!c.expected.empty()) host->answer(forms::mrYes);
        EXPECT_EQ(leave(), c.expected);
    }
}

TEST_F(ViewEditWindowTest, NoWithACancelledSaveAsksAgainUntilSavedOrYes) {
    setSlot(4, "Quote Letter");
    form().RichEdit1->userType("Thanks ");
    // The queue is used in order: No, a cancelled save, No again, then a path. Two questions
    // appear, and the asking ends because the second save succeeds.
    host->answer(forms::mrNo);
    host->answerFile("");  // the save cancelled
    host->answer(forms::mrNo);
    const std::string path = folder / "kept.rtf";
    host->answerFile(path);
    EXPECT_EQ(leave(), (std::vector<std::string>{kLongQuestion, kLongQuestion}));
    EXPECT_NE(forms::readRtf(fileText(path)).document.flatText().find(U"Thanks Dear customer"), std::u32string::npos);
    EXPECT_TRUE(host->allAnswersUsed());

    // Saved: leaving asks nothing; one click after the save asks again.
    EXPECT_TRUE(leave().empty());
    click(*form().RichEdit1, 0);
    host->answer(forms::mrYes);
    EXPECT_EQ(leave(), std::vector<std::string>{kLongQuestion});
}

TEST_F(ViewEditWindowTest, SaveFileProposesASafeNameFromTheSheetAndTheSlotTitle) {
    struct Case {
        const char* company;
        const char* title;
        const char* expectedTail;
    };
    // Puts the separator used further down at character 51, just past the limit.
    const std::string fifty(50, 'x');
    // The title is cut at its first dash with blanks around it, so Quote - Letter - Long gives
    // Quote, but a title that begins with that separator is kept whole. A blank company becomes No
    // Company, and the slash and the tab become dashes.
    const Case cases[] = {
        {"Corner Bakery", "Quote - Letter - Long", "Corner Bakery - Cakes - 1042 - Quote"},
        {"", " - Leading", "No Company - Cakes - 1042 -  - Leading"},
        {"A/B\tC", "Invoice", "A-B-C - Cakes - 1042 - Invoice"},
        {"X", "Quote/Letter", "X - Cakes - 1042 - Quote-Letter"},
    };
    Form1b->Edit11->setText("Cakes");
    Form1b->Edit14->setText("1042");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        setSlot(5, c.title);
        Form1b->Edit2->setText(c.company);
        host->answerFile("");
        form().ToolButton53->userClick();
        const forms::FileDialogRequest& request = host->fileRequests().back();
        EXPECT_EQ(request.fileName, folder.path() + c.expectedTail);
        EXPECT_TRUE(request.save);
        EXPECT_TRUE(request.overwritePrompt);
        EXPECT_EQ(request.defaultExt, "rtf");
    }
    // A first " - " that starts after character 50 leaves the title whole.
    setSlot(5, fifty + " - Tail");
    Form1b->Edit2->setText("X");
    host->answerFile("");
    form().ToolButton53->userClick();
    EXPECT_EQ(host->fileRequests().back().fileName, folder.path() + "X - Cakes - 1042 - " + fifty + " - Tail");
}

// A letter saved from the window opens in a word processor on the paper and margins the shop
// prints on, its footer in the font it had.
TEST_F(ViewEditWindowTest, ASavedLetterNamesTheShopsPaperAndMarginsAndKeepsItsFooterFont) {
    struct Case {
        const char* country;
        const char* system;
        const char* margins;
        const char* page;
    };
    // Sizes are in twips, 1440 to the inch. 20 mm is 20 / 25.4 * 1440 = 1133.9, written as 1134,
    // and the paper is A4; 1 inch is 1440, and 12240 by 15840 is 8.5 by 11 inches.
    const Case cases[] = {
        {"uk", "Metric", "20", "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134"},
        {"us", "Imperial", "1", "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440"},
    };
    // The footer names no font of its own and takes the default, \deff1, which is Arial here while
    // the body uses \f0; if the saved file had another default, the footer would change font.
    const std::string letter = folder.write(
        "letter.rtf", "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}"
                      "{\\footer \\pard Registered in Calder\\par}\\pard\\f0 Dear Ann\\par}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        Form1b->Label7->setCaption(c.country);
        Form4->ComboBox32->setText(c.system);
        for (forms::TEdit* e : {Form4->Edit137, Form4->Edit138, Form4->Edit139, Form4->Edit140}) e->setText(c.margins);
        host->answerFile(letter);
        form().ToolButton54->userClick();
        host->answerFile(folder / "saved.rtf");
        form().ToolButton53->userClick();
        const std::string saved = fileText(folder / "saved.rtf");
        EXPECT_NE(saved.find(c.page), std::string::npos) << saved;
        // Searching backwards from position 0 tests that the file starts with this text.
        EXPECT_EQ(saved.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff1\\", 0), 0u) << saved;
        EXPECT_NE(saved.find("{\\footer \\pard Registered in Calder\\par}"), std::string::npos);
    }
}

TEST_F(ViewEditWindowTest, AReopenedDocumentProposesTheTitleUsedLast) {
    Form1b->Edit2->setText("Co");
    setSlot(0, "");
    host->answerFile("");
    form().ToolButton53->userClick();
    EXPECT_EQ(host->fileRequests().back().fileName, folder.path() + "Co -  -  - ");

    // Saving for slot 7 makes its title the one last used; the later proposal for slot 0 then ends
    // in Invoice, cut at the dash as usual.
    setSlot(7, "Invoice - Standard");
    host->answerFile(folder / "saved.rtf");
    form().ToolButton53->userClick();
    EXPECT_TRUE(form().DocumentUnchanged);
    setSlot(0, "");
    host->answerFile("");
    form().ToolButton53->userClick();
    EXPECT_EQ(host->fileRequests().back().fileName, folder.path() + "Co -  -  - Invoice");
}

TEST_F(ViewEditWindowTest, OpenFileReplacesTheDocumentAndKeepsTheSlotsQuestion) {
    setSlot(3, "Quote Letter");
    const std::string path =
        folder.write("other.rtf", "{\\rtf1{\\fonttbl{\\f0 Garamond;}}{\\header Page head\\par}\\f0 Other text\\par}");
    form().RichEdit1->userSelect(2, 0);
    host->answerFile(path);
    form().ToolButton54->userClick();
    EXPECT_EQ(form().Caption(), path);
    EXPECT_TRUE(form().DocumentUnchanged);
    EXPECT_EQ(form().RichEdit1->document().flatText().substr(0, 10), U"Other text");
    // The file has a page header, which the window does not show, so the status line says that it
    // is kept.
    EXPECT_NE(form().StatusBar1->SimpleText().find("kept but not shown"), std::string::npos);
    EXPECT_GE(form().Fontname->Items().IndexOf("Garamond"), 0);
    EXPECT_EQ(host->fileRequests().back().title, "Open Report");

    // Opening a file does not change the slot, so the question is still the long one of slot 3.
    click(*form().RichEdit1, 0);
    host->answer(forms::mrYes);
    EXPECT_EQ(leave(), std::vector<std::string>{kLongQuestion});
}

TEST_F(ViewEditWindowTest, PrintSendsTheSlotTitleTheCopiesAndTheSettingsMargins) {
    setSlot(4, "Quote Letter - Short");
    Form4->Edit137->setText("1");
    Form4->Edit138->setText("0");
    Form4->Edit139->setText("0.5");
    Form4->Edit140->setText("0");
    struct Case {
        const char* system;
        int left, top;  // printer pixels at 600 per inch
    };
    // The margins 1 and 0.5 are millimetres or inches by the system. At 600 pixels per inch 1 mm
    // is 23.6 and 0.5 mm is 11.8, cut to 23 and 11; in inches they are 600 and 300.
    const Case cases[] = {{"Metric", 23, 11}, {"Imperial", 600, 300}, {"", 600, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        Form4->ComboBox32->setText(c.system);
        form().PrintDialog1->Copies = 3;
        host->answerDialog(true);
        form().Button1->userClick();
        ASSERT_FALSE(host->richPrints().empty());
        const auto& print = host->richPrints().back();
        // The title is sent whole; the cut at the dash applies to proposed file names.
        EXPECT_EQ(print.title, "Quote Letter - Short");
        EXPECT_EQ(print.copies, 3);
        EXPECT_EQ(print.area.Left, c.left);
        EXPECT_EQ(print.area.Top, c.top);
    }
    EXPECT_TRUE(host->boxes().empty());
}

TEST_F(ViewEditWindowTest, PrintFailuresReachTheUserAndAPrintDialogCancelPrintsNothing) {
    setSlot(4, "Quote Letter");
    Form4->ComboBox32->setText("Metric");
    for (forms::TEdit* e : {Form4->Edit137, Form4->Edit138, Form4->Edit139, Form4->Edit140}) e->setText("10");
    host->answerDialog(false);
    form().ToolButton52->userClick();
    EXPECT_TRUE(host->richPrints().empty());

    // A negative margin is refused with a message after the print dialog was accepted, and nothing
    // is printed.
    Form4->Edit137->setText("-3");
    host->answerDialog(true);
    host->answer(forms::mrOk);
    EXPECT_EQ(host->boxTextsDuring([] { form().ToolButton52->userClick(); }),
              std::vector<std::string>{forms::kNoRoomOnPage});

    // A usable margin again, so that the failure that follows comes from the printer.
    Form4->Edit137->setText("10");
    host->failPrinting("out of paper");
    host->answerDialog(true);
    host->answer(forms::mrOk);
    EXPECT_EQ(host->boxTextsDuring([] { form().ToolButton52->userClick(); }),
              std::vector<std::string>{std::string(forms::kCouldNotPrint) + "out of paper."});
    EXPECT_TRUE(host->richPrints().empty());
}

TEST_F(ViewEditWindowTest, FormattingFollowsTheSelectionOrTheTextTypedNext) {
    forms::TRichEdit& edit = *form().RichEdit1;
    edit.userSelect(0, 4);  // "Dear"
    EXPECT_TRUE(form().ToolButton18->Enabled());
    form().BoldButton->userClick();
    EXPECT_TRUE(edit.document().charFormatAt(1).style & forms::fsBold);
    EXPECT_FALSE(edit.document().charFormatAt(6).style & forms::fsBold);

    edit.userSelect(5, 0);
    EXPECT_FALSE(form().BoldButton->Down());
    EXPECT_FALSE(form().ToolButton19->Enabled());
    // With nothing selected, Italic applies to the text typed next: the word and its blank fill
    // positions 5 to 9, so 7 is italic and 12, inside customer, is not.
    form().ItalicButton->userClick();
    edit.userType("very ");
    EXPECT_TRUE(edit.document().charFormatAt(7).style & forms::fsItalic);
    EXPECT_FALSE(edit.document().charFormatAt(12).style & forms::fsItalic);

    // Moving into the bold word puts Bold down without applying anything.
    edit.userSelect(1, 2);
    EXPECT_TRUE(form().BoldButton->Down());
    EXPECT_FALSE(form().ItalicButton->Down());

    form().RightAlign->userClick();
    EXPECT_EQ(edit.document().paraFormatAt(0).alignment, forms::RichAlignment::Right);
    // Alignments exclude one another, so choosing the centre also releases the Right button.
    form().CenterAlign->userClick();
    EXPECT_EQ(edit.document().paraFormatAt(0).alignment, forms::RichAlignment::Centre);
    EXPECT_FALSE(form().RightAlign->Down());
    form().BulletsButton->userClick();
    EXPECT_TRUE(edit.document().paraFormatAt(0).bullet);

    // Sizes are stored in half points, so 18 becomes 36.
    form().FontSize->userSetText("18");
    EXPECT_EQ(edit.document().charFormatAt(2).halfPoints, 36);
    form().Fontname->userSetText("Tahoma");
    EXPECT_EQ(edit.document().charFormatAt(2).font, "Tahoma");
}

TEST_F(ViewEditWindowTest, AnUnknownFontNameOrSizeIsRefusedAndNothingApplied) {
    forms::TRichEdit& edit = *form().RichEdit1;
    edit.userSelect(0, 4);
    const std::string font = edit.document().charFormatAt(1).font;
    host->answer(forms::mrOk);
    EXPECT_EQ(host->boxTextsDuring([] { form().Fontname->userSetText("No Such Font"); }),
              std::vector<std::string>{"Invalid Input for Font Name"});
    EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
    EXPECT_EQ(edit.document().charFormatAt(1).font, font);

    const int size = edit.document().charFormatAt(1).halfPoints;
    host->answer(forms::mrOk);
    EXPECT_EQ(host->boxTextsDuring([] { form().FontSize->userSetText("12pt"); }),
              std::vector<std::string>{"'12pt' is not a valid integer value."});
    EXPECT_EQ(edit.document().charFormatAt(1).halfPoints, size);
}

TEST_F(ViewEditWindowTest, TheFontBoxListsScreenReportAndDocumentFontsSortedOnce) {
    form().RichEdit1->setDocument(
        forms::readRtf("{\\rtf1{\\fonttbl{\\f0 Verdana;}{\\f1 Arial;}}\\f0 a\\f1 b\\par}").document);
    // Verdana and Arial come from the document and Book Antiqua from this argument; the other
    // three expected names come from neither, and the result is sorted without repeats.
    form().toolbar().listFonts("Book Antiqua");
    const forms::TStringList& items = form().Fontname->Items();
    std::vector<std::string> listed;
    for (int i = 0; i < items.Count(); ++i) listed.push_back(items[i]);
    EXPECT_EQ(listed, (std::vector<std::string>{"Arial", "Book Antiqua", "Courier New", "Tahoma", "Times New Roman",
                                                "Verdana"}));
}

TEST_F(ViewEditWindowTest, ClearEmptiesTheWholeDocumentAndThePopupOffersTheClipboard) {
    form().RichEdit1->userSelect(0, 4);
    form().CopyToClipboard1->Click();
    EXPECT_EQ(forms::Clipboard()->AsText(), "Dear");
    // Clear takes the whole document although just four characters are selected, and the clipboard
    // keeps the copied word for the paste.
    form().Clear1->Click();
    EXPECT_EQ(form().RichEdit1->Text(), "");
    form().PasteFromClipboard1->Click();
    EXPECT_EQ(form().RichEdit1->Text(), "Dear");
    ASSERT_EQ(form().RichEdit1->PopupMenu(), form().PopupMenu1);
}

TEST_F(ViewEditWindowTest, BothMarginControlsOpenPageMarginsInTheSettingsUnitAndTableElementsGoToTheDocument) {
    // Expected as 12.5 under both units, so the number is passed on without conversion.
    Form4->Edit137->setText("12.5");
    struct Case {
        const char* system;
        forms::TControl* control;
        const char* unitLine;
    };
    const Case cases[] = {{"Metric", form().Button2, "Page Margins are in Millimeters"},
                          {"Imperial", form().ToolButton1, "Page Margins are in Inches"},
                          {"", form().Button2, "Page Margins are in Inches"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        Form4->ComboBox32->setText(c.system);
        std::string unitLine, left;
        // The handler has to be set before the click, because the dialog runs inside it. It reads
        // the dialog's texts while it is open and then closes it with Cancel.
        host->onModal("Form36", [&](forms::TForm& f) {
            unitLine = Form36->Label5->Caption();
            left = Form36->Edit1->Text();
            f.setModalResult(forms::mrCancel);
        });
        c.control->userClick();
        EXPECT_EQ(unitLine, c.unitLine);
        EXPECT_EQ(left, "12.5");
    }

    std::string target;
    host->onModal("Form30", [&](forms::TForm& f) {
        target = Form30->Label1->Caption();
        f.setModalResult(forms::mrCancel);
    });
    form().ToolButton2->userClick();
    EXPECT_EQ(target, "preview");
    // The dialog must hold this window's editor as its target, so that what it inserts goes to
    // this document.
    EXPECT_EQ(Form30->targetEditor(), form().RichEdit1);
}

}  // namespace
}  // namespace paperwork_test
