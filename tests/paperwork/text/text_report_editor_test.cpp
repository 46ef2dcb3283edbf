/*
 * Drives the text report editor, Form3b, through its OK checks, its opening, its band toolbars,
 * variable insertion and preview. The tests act through the controls and read the outcome from the
 * bands, the report slot table, the saved band files and the message boxes that the scripted host
 * records. Handlers for modal windows are registered before the action that opens them, and they
 * close their window through its own buttons. CurrentReportSlot and InsertVariableTarget are
 * shared run state that ties the editor to its callers and dialogs, so tests set or reset them
 * before acting.
 */
#include "paperwork/text/text_report_editor_fixture.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "windows/graphic/report1.h"
#include "windows/text/form13.h"
#include "windows/text/form14.h"
#include "paperwork/text/rich_toolbar.h"
#include "windows/main/form1.h"

#include <algorithm>

namespace paperwork_test {
namespace {

// The editor compares these texts exactly. "Use Job Variables " with a trailing blank passes as a
// chosen type, yet Preview shows no job note for it.
constexpr const char* kQuote = "Use Quote Variables";
constexpr const char* kJob = "Use Job Variables";
constexpr const char* kPleaseSelect = "Please Select...";

TEST_F(TextReportEditorTest, TheOkChecksStopAtTheFirstFailureWithItsMessageAndFocus) {
    host->setAutoOk(true);
    // Gives slot 4 a title, so the rows for slot 4 edit an existing report while those for slot 5
    // create a new one.
    setSlot(4, "Delivery Note", "#", kJob);
    struct Case {
        const char* what;
        int slot;
        const char* name;
        const char* type;
        const char* headerFont;
        // Not among the OK checks: the misspelt "Arail" stops OK as the header font but passes
        // here.
        const char* footerFont;
        const char* message;  // nullptr: OK passes
        // Points into the windows of this test's own program, so the table has to be built inside
        // the test body.
        forms::TWinControl* focus;
    };
    // The rows follow the order of the checks: type, name, header font, duplicate title. The first
    // row lacks both type and name and gets only the type message. The title check applies to new
    // reports and compares exactly, so another case or a trailing blank makes a different title,
    // and a name of blanks alone is a name. Slot 13 lies past the twelve slots and is treated as
    // new.
    const Case cases[] = {
        {"no type", 5, "", kPleaseSelect, "Arial", "Arial", "Please select a Variable Type", Form3b->ComboBox1},
        {"no name", 5, "", kQuote, "Arial", "Arial", "Please select a Report Name", Form3b->Edit1},
        {"header font typed", 5, "Letter", kQuote, "Arail", "Arial",
         "Invalid Input for Font Name, please select an item from the Drop Down List", Form3b->FontName},
        {"footer font typed", 5, "Letter", kQuote, "Arial", "Arail", nullptr, nullptr},
        {"new, same title", 5, "Delivery Note", kJob, "Arial", "Arial",
         "There is currently a Report Title with the same name", Form3b->Edit1},
        {"new, same title of a graphic slot", 5, "Quote", kJob, "Arial", "Arial",
         "There is currently a Report Title with the same name", Form3b->Edit1},
        {"new, other case", 5, "delivery note", kJob, "Arial", "Arial", nullptr, nullptr},
        {"new, trailing blank", 5, "Delivery Note ", kJob, "Arial", "Arial", nullptr, nullptr},
        {"only blanks", 5, "   ", kJob, "Arial", "Arial", nullptr, nullptr},
        {"existing renamed to another's title", 4, "Quote", kJob, "Arial", "Arial", nullptr, nullptr},
        {"typed type", 5, "Letter", "Use Job Variables ", "Arial", "Arial", nullptr, nullptr},
        {"slot out of range counts as new", 13, "Quote", kJob, "Arial", "Arial",
         "There is currently a Report Title with the same name", Form3b->Edit1},
    };
    for (const Case& c : cases) {
        prepare(c.slot, c.name, c.type);
        Form3b->FontName->setText(c.headerFont);
        Form3b->FontName2->setText(c.footerFont);
        // No failing row expects the focus here, so finding it on the expected control shows that
        // the refusal moved it.
        Form3b->setActiveControl(Form3b->Editor1);
        const auto boxes = host->boxTextsDuring([] { Form3b->Button1Routine(); });
        if (c.message) {
            EXPECT_EQ(boxes, std::vector<std::string>{c.message}) << c.what;
            // An accepted row leaves mrOk behind, and the row after "footer font typed" is
            // refused, so a refusal must end in mrNone even when an earlier OK went through.
            EXPECT_EQ(Form3b->ModalResult(), forms::mrNone) << c.what;
            EXPECT_EQ(Form3b->ActiveControl(), c.focus) << c.what;
        } else {
            EXPECT_TRUE(boxes.empty()) << c.what;
            EXPECT_EQ(Form3b->ModalResult(), forms::mrOk) << c.what;
        }
    }
}

TEST_F(TextReportEditorTest, ShowBringsTheHeaderForwardLoadsTheSlotsBandsAndStartsEveryCaretAtTheTop) {
    Form3b->Editor->setText("typed header");
    Form3b->Editor2->setText("opener's footer");
    startup::run().CurrentReportSlot = 4;
    // Only the Individual Jobs band has a file: the other two keep what the opener left.
    Form3b->Editor1->setText("item line");
    rtl::writeWholeFile(bandPath(4, 'b'), forms::writeRtf(Form3b->Editor1->document()));
    // Differs from what was just saved, so "item line" in the shown window can only have come from
    // the file.
    Form3b->Editor1->setText("unsaved");
    // A different page and a moved caret give the show something to undo: it must return to the
    // Header page with its caret at 0.
    Form3b->PageControl1->setActivePage(Form3b->TabSheet3);
    Form3b->Editor->select(3, 2);

    host->onModal("Form3b", [](forms::TForm&) {
        EXPECT_EQ(Form3b->PageControl1->ActivePage(), Form3b->TabSheet1);
        EXPECT_EQ(Form3b->ActiveControl(), Form3b->Editor);
        EXPECT_EQ(Form3b->Editor->Paragraph().TabCount(), 7);
        // Seven evenly spaced stops: Tab(0) is 100 and Tab(6) is 700.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(Form3b->Editor->Paragraph().Tab(i), 100 * (i + 1));
        EXPECT_EQ(Form3b->Editor->Text(), "typed header");
        EXPECT_EQ(Form3b->Editor1->Text(), "item line");
        EXPECT_EQ(Form3b->Editor2->Text(), "opener's footer");
        for (forms::TRichEdit* band : {Form3b->Editor, Form3b->Editor1, Form3b->Editor2}) {
            EXPECT_EQ(band->SelStart(), 0);
            EXPECT_EQ(band->SelLength(), 0);
        }
        // Filling the bands while the window opens must not count as an edit, so every Undo is
        // still off at this point.
        for (forms::TToolButton* undo : {Form3b->UndoButton, Form3b->ToolButton6, Form3b->ToolButton28})
            EXPECT_FALSE(undo->Enabled());
        // A tab change hands the focus to the band's editor; a repaint keeps the Header's margins.
        Form3b->PageControl1->userSelectPage(2);
        EXPECT_EQ(Form3b->ActiveControl(), Form3b->Editor2);
        // Cleared first, so the value 6 read below must have been set again by the paint handler.
        Form3b->Editor->setFormatMargins(0, 0);
        Form3b->OnPaint(Form3b);
        EXPECT_EQ(Form3b->Editor->FormatLeftMargin(), 6);
        EXPECT_EQ(Form3b->Editor->FormatRightMargin(), 6);
        // The first edit enables the band's Undo.
        Form3b->Editor2->userType("x");
        EXPECT_TRUE(Form3b->ToolButton28->Enabled());
        Form3b->Button2->userClick();
    });
    EXPECT_EQ(Form3b->ShowModal(), forms::mrCancel);
    // Cancel writes nothing: the Header was given text and still has no band file.
    EXPECT_FALSE(rtl::FileExists(bandPath(4, 'a')));
}

// A settings read gives Arial as the report font; the screen does not have it.
TEST_F(TextReportEditorTest, TheReportFontIsListedThoughTheScreenLacksItAndOkPassesWithIt) {
    // Changed before the window is shown, so the font lists are filled without Arial on the screen
    // and the report font has to be added to them.
    host->fonts = {"Courier New", "Tahoma"};
    host->setAutoOk(true);
    prepare(4, "Letter", kQuote);
    host->onModal("Form3b", [](forms::TForm&) {
        EXPECT_EQ(Form3b->FontName->Text(), "Arial");
        EXPECT_GE(Form3b->FontName->Items().IndexOf("Arial"), 0);
        EXPECT_GE(Form3b->FontName->Items().IndexOf("Tahoma"), 0);
        // If OK were refused, pressOk would cancel instead, so ShowModal still returns and the
        // mrOk check below reports the failure.
        pressOk();
    });
    EXPECT_EQ(Form3b->ShowModal(), forms::mrOk);
    EXPECT_TRUE(host->boxTexts().empty());
    // The table counts from 0, so index 3 is slot 4.
    EXPECT_EQ(startup::reportSlotTable().ReportSlotTitle[3], "Letter");
}

TEST_F(TextReportEditorTest, EveryBandsCutCopyAndUndoButtonsWorkOnTheirOwnBand) {
    struct Case {
        forms::TRichEdit* editor;
        forms::TToolButton* cut;
        forms::TToolButton* copy;
        forms::TToolButton* undo;
    };
    // Each row ties the buttons of one toolbar to the band they must act on, in the order Header,
    // Individual Jobs, footer.
    const Case cases[] = {
        {Form3b->Editor, Form3b->CutButton, Form3b->CopyButton, Form3b->UndoButton},
        {Form3b->Editor1, Form3b->ToolButton4, Form3b->ToolButton5, Form3b->ToolButton6},
        {Form3b->Editor2, Form3b->ToolButton26, Form3b->ToolButton27, Form3b->ToolButton28},
    };
    for (const Case& c : cases) {
        // All bands get the same text before each row, so a button wired to the wrong band shows
        // up as a change in one of the others.
        for (forms::TRichEdit* band : {Form3b->Editor, Form3b->Editor1, Form3b->Editor2}) band->setText("Dear Ann");
        // Position 5 with length 3 covers "Ann"; the cut below takes 0 to 5, which is "Dear " with
        // its blank.
        c.editor->userSelect(5, 3);
        c.copy->userClick();
        EXPECT_EQ(host->clipboardText(), "Ann") << c.copy->Name();
        host->setClipboardText("");
        c.editor->userSelect(0, 5);
        c.cut->userClick();
        EXPECT_EQ(host->clipboardText(), "Dear ") << c.cut->Name();
        EXPECT_EQ(c.editor->Text(), "Ann") << c.cut->Name();
        // Has to follow the cut directly, since it is the cut that Undo must take back.
        c.undo->userClick();
        EXPECT_EQ(c.editor->Text(), "Dear Ann") << c.undo->Name();
        for (forms::TRichEdit* band : {Form3b->Editor, Form3b->Editor1, Form3b->Editor2})
            if (band != c.editor) {
                EXPECT_EQ(band->Text(), "Dear Ann") << c.cut->Name();
            }
    }
    // The pop-up's Clear empties only its band.
    Form3b->Clear2->Click();
    EXPECT_EQ(Form3b->Editor2->Text(), "");
    EXPECT_EQ(Form3b->Editor1->Text(), "Dear Ann");
}

// Each band's Insert Variable: refused before a variable type is chosen; otherwise the band named
// for the dialog, whose pick goes into that band. A name without a token keeps the selection.
TEST_F(TextReportEditorTest, InsertVariableNeedsAVariableTypeAndPutsThePickIntoItsOwnBand) {
    struct Case {
        forms::TToolButton* button;
        const char* type;
        // ToolButton3 and ToolButton43 name their band even when the press is refused, while
        // ToolButton25 names it only once a type is chosen.
        const char* target;  // InsertVariableTarget afterwards
        const char* pick;    // nullptr: no dialog
        forms::TRichEdit* editor;
        const char* text;  // the band afterwards, its selection "Ann" before
    };
    // An accepted pick replaces the selected "Ann" with its token, so "First Name" gives "Dear
    // <<First_Name>>". "Your VAT No." and the separator line have no token in this editor, and the
    // band stays as it was.
    const Case cases[] = {
        {Form3b->ToolButton3, kPleaseSelect, "Tabsheet1", nullptr, Form3b->Editor, "Dear Ann"},
        {Form3b->ToolButton43, kPleaseSelect, "Tabsheet3", nullptr, Form3b->Editor2, "Dear Ann"},
        {Form3b->ToolButton25, kPleaseSelect, "unchanged", nullptr, Form3b->Editor1, "Dear Ann"},
        {Form3b->ToolButton3, kJob, "Tabsheet1", "First Name", Form3b->Editor, "Dear <<First_Name>>"},
        {Form3b->ToolButton3, kJob, "Tabsheet1", "Your VAT No.", Form3b->Editor, "Dear Ann"},
        {Form3b->ToolButton43, kQuote, "Tabsheet3", "Your VAT No.", Form3b->Editor2, "Dear Ann"},
        {Form3b->ToolButton25, kQuote, "Tabsheet2", "QTY 1", Form3b->Editor1, "Dear <<QTY_1>>"},
        {Form3b->ToolButton25, kQuote, "Tabsheet2", "-----------", Form3b->Editor1, "Dear Ann"},
        {Form3b->ToolButton25, "Use Job Variables ", "Tabsheet2", "-----------", Form3b->Editor1, "Dear Ann"},
    };
    host->setAutoOk(true);
    for (const Case& c : cases) {
        // A marker that no button writes, so a target left untouched can be told from one that was
        // set.
        startup::run().InsertVariableTarget = "unchanged";
        Form3b->ComboBox1->setText(c.type);
        for (forms::TRichEdit* band : {Form3b->Editor, Form3b->Editor1, Form3b->Editor2}) {
            band->setText("Dear Ann");
            band->userSelect(5, 3);
        }
        // Registered only for rows that expect the dialog; the refused rows must get by with a
        // message box alone.
        if (c.pick)
            host->onModal("Form13", [&c](forms::TForm& f) {
                Form13->ComboBox1->userSetText(c.pick);
                Form13->Button1->userClick();
                // A pick without a token may leave the dialog open; Cancel then closes it, while
                // an accepted pick has already done so.
                if (f.ModalResult() == forms::mrNone) Form13->Button2->userClick();
            });
        const auto boxes = host->boxTextsDuring([&] { c.button->userClick(); });
        if (c.pick)
            EXPECT_TRUE(boxes.empty()) << c.button->Name() << c.pick;
        else
            EXPECT_EQ(boxes,
                      std::vector<std::string>{
                          "Please select a Variable Type first from the selection at the top of this dialog box"})
                << c.button->Name();
        EXPECT_EQ(startup::run().InsertVariableTarget, c.target) << c.button->Name();
        EXPECT_EQ(c.editor->Text(), c.text) << c.button->Name() << (c.pick ? c.pick : "");
        if (std::string(c.text) == "Dear Ann") {
            // Beyond the unchanged text, the selection must survive, so the user can pick again
            // for the same place.
            EXPECT_EQ(c.editor->SelText(), "Ann") << c.button->Name();
        }
    }
}

TEST_F(TextReportEditorTest, PreviewChecksItsOwnTwoNotesWhatTheJobCannotShowAndRefusesADuplicateNewTitle) {
    host->setAutoOk(true);
    // Answering No stops the preview at its question, so none of the rows saves anything and slot
    // 4 stays new for the duplicate check in the last one.
    host->answerWhenAsked("To preview", forms::mrNo);
    const std::string quoteNote =
        "Please note this report will not show with any individual quotes, as there is no sample file which is open";
    const std::string jobNote =
        "Please note this report will not show with any individual jobs, as there is no sample file which is open";
    const std::string question = "To preview, this needs to be saved. Save Now?";
    struct Case {
        const char* name;
        const char* type;
        // Set through Form1's Button12: disabled means that a job file is open.
        bool jobOpen;
        std::vector<std::string> boxes;
    };
    // Preview differs from OK in that an empty name does not end the checks: the quote note still
    // follows it. With no type chosen there is no note, and the name message hides the type
    // message. The notes depend on the exact type text, and the duplicate title is refused after
    // the note but before the question.
    const Case cases[] = {
        {"", kQuote, false, {"Invalid name for Report", quoteNote}},
        {"", kPleaseSelect, false, {"Invalid name for Report"}},
        {"Letter", kPleaseSelect, false, {"Invalid name for Variable Type"}},
        {"Letter", kJob, false, {jobNote, question}},
        {"Letter", "Use Job Variables ", false, {question}},
        {"Letter",
         kQuote,
         true,
         {"Please note this report will not display the individual quotes properly, as there are none on your file "
          "which is open",
          question}},
        {"Letter",
         kJob,
         true,
         {"Please note this report will not display the individual jobs properly, as there are none on your file "
          "which is open",
          question}},
        {"Quote", kQuote, false, {quoteNote, "There is currently a Report Title with the same name"}},
    };
    for (const Case& c : cases) {
        prepare(4, c.name, c.type);
        Form1->Button12->setEnabled(!c.jobOpen);
        EXPECT_EQ(host->boxTextsDuring([] { Form3b->Button4->userClick(); }), c.boxes) << c.name << c.type;
    }
    // Neither a band file nor a title may exist after all the rows, refused or answered with No.
    EXPECT_FALSE(rtl::FileExists(bandPath(4, 'a')));
    EXPECT_EQ(startup::reportSlotTable().ReportSlotTitle[3], "");
}

TEST_F(TextReportEditorTest, PreviewsYesSavesAndRegistersThenShowsTheMergeUnderTheEditorsCaption) {
    host->setAutoOk(true);
    host->answerWhenAsked("To preview", forms::mrYes);
    // The merge fails without a job sheet, so the window it leaves asks before closing.
    host->answerWhenAsked("Do you want to exit without saving?", forms::mrYes);
    Form1->Button12->setEnabled(false);
    Form1->OpenfromJobList1->setEnabled(false);
    host->onModal("Form3b", [this](forms::TForm&) {
        Form3b->Edit1->userSetText("Quote Letter");
        Form3b->ComboBox1->userSetText(kQuote);
        Form3b->Editor->userType("Dear ");
        // Registered from inside the editor's handler, before the click that opens Form14, because
        // the preview runs while the editor is still shown.
        host->onModal("Form14", [](forms::TForm& f) {
            EXPECT_EQ(f.Caption(), "Quote Letter");
            // Slot 4 was chosen by CreateManually1Click, as it is the free slot that the fixture
            // leaves.
            EXPECT_EQ(startup::run().CurrentReportSlot, 4);
            Form14->Button3->userClick();
        });
        Form3b->Button4->userClick();
        // The preview saves but does not close the editor, which is why the test can go on typing.
        EXPECT_EQ(Form3b->ModalResult(), forms::mrNone);
        // Only the Header was typed in, yet the footer band has a file too.
        EXPECT_TRUE(rtl::FileExists(bandPath(4, 'c')));
        EXPECT_EQ(startup::reportSlotTable().ReportSlotKind[3], "#");
        // The report now exists: OK saves it again in its own slot, without the duplicate check.
        Form3b->Editor->userType("Ann");
        pressOk();
    });
    Form1->CreateManually1Click(nullptr);
    // The two pieces typed before and after the preview are joined, so the second save has
    // replaced the first one's file.
    EXPECT_EQ(bandText(bandPath(4, 'a')), U"Dear Ann");
    EXPECT_EQ(startup::reportSlotTable().ReportSlotTitle[3], "Quote Letter");
    // Index 4 is slot 5: saving again must not spread the report to a second slot.
    EXPECT_EQ(startup::reportSlotTable().ReportSlotTitle[4], "");
    const auto boxes = host->boxTexts();
    // The question belongs to Preview; the later OK saves without asking it.
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "To preview, this needs to be saved. Save Now?"), 1);
}

}  // namespace
}  // namespace paperwork_test
