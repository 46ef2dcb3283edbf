/*
 * Runs the text dialog of the report designer from the press that opens it to the element that
 * takes the result. Most tests register a script that plays the user while the dialog is open,
 * press a button or menu item, then check the report once the dialog has closed. Some set the
 * dialog's controls directly and call its OK handling without opening it. The designer passes the
 * element being worked on through report1->CurrentElement, so edits set that first. A script must
 * be registered before the press that opens its dialog.
 */
#include "paperwork/graphic/designer_texts_fixture.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "windows/graphic/report10.h"
#include "windows/graphic/report6.h"
#include "windows/settings/form4.h"

#include <algorithm>

namespace {

using designer_texts::DesignerTextsTest;

// Helpers that play the user. insert() and edit() return after the dialog has closed, so checks on
// the dialog's open state belong inside the script and checks on the report after the call.
class TextDialogTest : public DesignerTextsTest {
protected:
    // Presses "Insert Text/Variable..." of the tab; the script runs while "Text Properties" is open.
    void insert(int tab, std::function<void()> script) {
        // The script is moved into the handler, which owns it from then on.
        host->onModal("report6", [script = std::move(script)](forms::TForm& form) {
            script();
            // A script that did not close the dialog leaves mrNone. Pressing Button2 then cancels,
            // so an empty script means "open and cancel" and the modal call can end.
            if (form.ModalResult() == forms::mrNone) report6->Button2->userClick();
        });
        pressInsert(tab);
    }
    // Presses the button without registering a script, for cases where a message box is expected
    // instead of the dialog. tab indexes a three-entry array without a check, so it must be 0, 1
    // or 2.
    void pressInsert(int tab) {
        showTab(tab);
        forms::TButton* const buttons[] = {report1->Button14, report1->Button25, report1->Button30};
        buttons[tab]->userMouseDown(forms::TMouseButton::mbLeft, 0, 5, 5);
    }
    // Opens the dialog on an existing text. The menu item takes no argument, so CurrentElement has
    // to name the text before the click.
    void edit(forms::TRichEdit& text, std::function<void()> script) {
        report1->CurrentElement = &text;
        host->onModal("report6", [script = std::move(script)](forms::TForm& form) {
            script();
            if (form.ModalResult() == forms::mrNone) report6->Button2->userClick();
        });
        report1->EditLabel1->Click();
    }
    // Selects the whole editor content first, so the typed text replaces it rather than being
    // added to it.
    static void type(const std::string& text) {
        report6->Editor->userSelect(0, static_cast<int>(report6->Editor->Text().size()));
        report6->Editor->userType(text);
    }
    static void pick(const std::string& name) {
        report6->ComboBox3->userSelect(report6->ComboBox3->Items().IndexOf(name));
    }
    static void ok() { report6->Button1->userClick(); }
    // Marks the first count slots as used. A parked text sits at Top -3000, and moving it to 10 is
    // enough to take it out of the free ones; its content stays as it was.
    void useSlots(int s, int count) {
        for (int k = 0; k < count; ++k) section(s).RichEdit[static_cast<std::size_t>(k)]->setTop(10);
    }
};

TEST_F(TextDialogTest, OkSizesTheTextAndTheNextChangeAutoSizesIt) {
    insert(0, [] {
        type("Quote");
        ok();
    });
    forms::TRichEdit& text = *section(0).RichEdit[0];
    EXPECT_EQ(text.Text(), "Quote");
    EXPECT_EQ(text.Width(), 120);  // Trunc(100 x 1.05) + 15
    EXPECT_EQ(text.Height(), 22);  // Trunc(1 x 10 x 1.7 + 5)
    EXPECT_EQ(paperwork::storedPosition(*section(0).Shapeend, text), (forms::TPoint{0, 0}));
    EXPECT_TRUE(text.Dragging());
    EXPECT_EQ(report1->CurrentElement, &text);
    text.setText("Invoice");
    EXPECT_EQ(text.Width(), 120);
    EXPECT_EQ(text.Height(), 19);  // Trunc(0 + 10 + 9)

    lineWidth = 5;  // a line narrower than 10 counts as 10
    edit(text, [] {
        type("i");
        ok();
    });
    // The width counts as 10, so Trunc(10 x 1.05) + 15 = 10 + 15 = 25.
    EXPECT_EQ(text.Width(), 25);
    edit(text, [] {
        report6->Editor->setText("");
        ok();
    });
    EXPECT_EQ(text.Width(), 25);
    // An empty text has no lines, so only the fixed 5 pixels of the height remain.
    EXPECT_EQ(text.Height(), 5);
}

// With 199 slots used, only index 199 is free, so the insert must pick it. Cancelling leaves
// CurrentElement pointing at that slot although it is still free.
TEST_F(TextDialogTest, EachSectionHoldsTwoHundredTextsAndReusesTheLowestFreeSlot) {
    useSlots(2, 199);
    bool shown = false;
    insert(2, [&shown] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(report1->CurrentElement, section(2).RichEdit[199]);
    EXPECT_TRUE(paperwork::isFreeSlot(*section(2).RichEdit[199]));  // cancelled: still free

    useSlots(2, 200);
    // No dialog script is registered, because with all 200 slots used the press ends in the
    // message box.
    const auto boxes = host->boxTextsDuring([&] { pressInsert(2); });
    EXPECT_EQ(boxes, std::vector<std::string>{"You cannot enter more than 200 groups of text"});

    // Deleting parks the text at Top -3000 again, which makes index 2 the one free slot among 200
    // for the next insert.
    report1->CurrentElement = section(2).RichEdit[2];
    report1->DeleteLabel1->Click();
    EXPECT_EQ(section(2).RichEdit[2]->Top(), -3000);
    insert(2, [] {});
    EXPECT_EQ(report1->CurrentElement, section(2).RichEdit[2]);
}

TEST_F(TextDialogTest, NoTextWithoutAVariableType) {
    report1->ComboBox1->setText("Please Select...");
    const auto boxes = host->boxTextsDuring([&] { pressInsert(0); });
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "Please select a variable type first from the selection at the top of this dialog box"});
}

// Tab 1 appears twice with the same target, because there the variable type decides whether the
// markup variable is listed.
TEST_F(TextDialogTest, EachSectionOffersItsVariablesAndTarget) {
    struct Case {
        int tab;
        const char* type;
        const char* target;
        const char* offered;
        bool listed;
    } cases[] = {
        {0, "Use Quote Variables", "Tabsheet8", "Company Name", true},
        {2, "Use Job Variables", "Tabsheet10", "Company Name", true},
        {1, "Use Quote Variables", "Tabsheet9", "Markup % Quote 1", true},
        {1, "Use Job Variables", "Tabsheet9", "Markup % Quote 1", false},
    };
    for (const Case& c : cases) {
        report1->ComboBox1->userSelect(report1->ComboBox1->Items().IndexOf(c.type));
        // The empty script cancels at once. The target and the variable list are filled on opening
        // and outlive the dialog, so they can be read afterwards.
        insert(c.tab, [] {});
        EXPECT_EQ(startup::run().InsertVariableTarget, c.target) << c.tab << c.type;
        EXPECT_EQ(report6->ComboBox3->Items().IndexOf(c.offered) >= 0, c.listed) << c.tab << c.type;
        EXPECT_EQ(report6->ComboBox3->Text(), "Please Select...");
    }
}

// Works on the dialog's controls without opening it. Each case starts from valid values and spoils
// only what it tests.
TEST_F(TextDialogTest, OkChecksInOrderAndTheFirstFailureWins) {
    struct Case {
        const char* name;
        std::function<void()> set;
        std::vector<std::string> boxes;
        bool closes;
    } cases[] = {
        {"placeholder", [] { report6->Editor->setText(Treport6::kPlaceholder); }, {"Please enter some text"}, false},
        {"size", [] { report6->FontSize->setText("1x"); }, {"Invalid Font Size"}, false},
        {"left and top",
         [] {
             // Both positions are wrong but one box is expected, which shows that Left is checked
             // before Top and that the first failure stops the checks.
             report6->Edit3->setText("a");
             report6->Edit4->setText("b");
         },
         {"Invalid Left Position"},
         false},
        {"top", [] { report6->Edit4->setText("b"); }, {"Invalid Top Position"}, false},
        {"empty text", [] { report6->Editor->setText(""); }, {}, true},
    };
    for (const Case& c : cases) {
        report6->Editor->setText("Total");
        report6->FontSize->setText("12");
        report6->Edit3->setText("0");
        report6->Edit4->setText("0");
        // A pending variable would bring up its own question and add a box that no case expects.
        report6->PendingVariable = false;
        // Cleared so that the result compared below comes from this case and not from an earlier
        // OK.
        report6->setModalResult(forms::mrNone);
        c.set();
        EXPECT_EQ(host->boxTextsDuring(ok), c.boxes) << c.name;
        EXPECT_EQ(report6->ModalResult() == forms::mrOk, c.closes) << c.name;
    }
}

TEST_F(TextDialogTest, AnUnaddedVariableIsAskedAboutAndNoGoesBackToAddVariable) {
    const std::string question =
        "You have selected a variable, but not clicked on the \"Add Variable button\". Do you want to save the "
        "current text without this variable?";
    insert(0, [&] {
        type("Quote for ");
        pick("Company Name");
        // The answer has to be set before OK, since the question is asked and answered within that
        // click.
        host->answer(forms::mrNo);
        EXPECT_EQ(host->boxTextsDuring(ok), std::vector<std::string>{question});
        EXPECT_EQ(report6->ModalResult(), forms::mrNone);
        EXPECT_EQ(report6->ActiveControl(), report6->Button4);
        report6->Button4->userClick();
        // The variable goes in between << and >>, with the space in its name turned into an
        // underscore.
        EXPECT_EQ(report6->Editor->Text(), "Quote for <<Company_Name>>");
        ok();
    });
    EXPECT_EQ(section(0).RichEdit[0]->Text(), "Quote for <<Company_Name>>");

    // Yes saves without the variable; a choice left by a cancelled dialog asks nothing next time.
    insert(0, [&] {
        // The first text keeps slot 0, so this insert lands in slot 1.
        type("Total");
        pick("Company Name");
        host->answer(forms::mrYes);
        ok();
    });
    EXPECT_EQ(section(0).RichEdit[1]->Text(), "Total");
    // Picks a variable and cancels, leaving a choice that was never added. The edit that follows
    // must not ask about it.
    insert(0, [&] { pick("Company Name"); });
    edit(*section(0).RichEdit[1], [&] { EXPECT_TRUE(host->boxTextsDuring(ok).empty()); });
}

TEST_F(TextDialogTest, TheEditorAndItsToolbar) {
    insert(0, [&] {
        forms::TRichEdit& editor = *report6->Editor;
        EXPECT_EQ(editor.Text(), Treport6::kPlaceholder);
        // One typed letter replaces the whole placeholder, so the user need not clear it first.
        editor.userType("Q");
        EXPECT_EQ(editor.Text(), "Q");

        EXPECT_EQ(host->boxTextsDuring([] { report6->FontSize->userSetText("8"); }),
                  std::vector<std::string>{"Please note you cannot have a font size smaller than 10pt"});
        EXPECT_EQ(report6->FontSize->Text(), "10");
        // Half-typed sizes and unknown font names change nothing and ask nothing.
        const forms::TFont before = editor.Font();
        EXPECT_TRUE(host->boxTextsDuring([] {
                            report6->FontSize->userSetText("1x");
                            report6->FontName->userSetText("No Such Font");
                        })
                        .empty());
        EXPECT_EQ(editor.Font(), before);
        report6->FontSize->userSetText("14");
        EXPECT_EQ(editor.Font().Size, 14);

        editor.setText("Dear Sir,");
        // Selects "Sir", three characters from position 5. The variable replaces just those, and
        // the comma after them stays.
        editor.userSelect(5, 3);
        pick("Company Name");
        report6->ToolButton3->Click();
        EXPECT_EQ(editor.Text(), "Dear <<Company_Name>>,");
        // The separator line of the list is not a variable, so adding it is refused and the editor
        // text stays as it was.
        report6->ComboBox3->setText("-----------");
        EXPECT_EQ(host->boxTextsDuring([] { report6->Button4->userClick(); }),
                  std::vector<std::string>{"Please select a Variable"});
        EXPECT_EQ(editor.Text(), "Dear <<Company_Name>>,");

        report6->BoldButton->Click();
        EXPECT_TRUE(report6->BoldButton->Down());
        EXPECT_NE(editor.Font().Style & forms::fsBold, 0);
        report6->BoldButton->Click();
        EXPECT_FALSE(report6->BoldButton->Down());
        EXPECT_EQ(editor.Font().Style & forms::fsBold, 0);
    });
}

TEST_F(TextDialogTest, PlacementKeepsTheAnchorOfTheAlignmentShown) {
    forms::TRichEdit& text = *section(0).RichEdit[0];
    insert(0, [] {
        report6->FontSize->userSetText("20");
        type("Total");
        ok();
    });
    ASSERT_EQ(text.Width(), 120);
    text.setText("Totals");  // the auto-size at 20 points
    // The old width must differ from the 120 that OK will give, or the shift checked below would
    // be zero. Here it is 400 + (240 - 120) / 2 = 460.
    ASSERT_EQ(text.Width(), 240);
    // Left to centred at X 400, 20 points to 12: the left edge goes to X, then moves by
    // (240 - 120) div 2.
    edit(text, [] {
        report6->Edit3->userSetText("400");
        report6->FontSize->userSetText("12");
        report6->CenterAlign->Click();
        ok();
    });
    EXPECT_EQ(report1->alignmentOf(text), "centre");
    EXPECT_EQ(text.Width(), 120);
    EXPECT_EQ(paperwork::storedPosition(*section(0).Shapeend, text).X, 460);
    EXPECT_EQ(text.Paragraph().Alignment(), forms::TAlignment::taCenter);
    // Edited without change, a centred 12-point text keeps its centre at the X shown.
    std::string shown;
    edit(text, [&shown] {
        shown = report6->Edit3->Text();
        ok();
    });
    // For a centred text the dialog shows the centre and not the left edge: 460 + 120 / 2 = 520.
    // OK turns it back into 520 - 60 = 460, so repeated edits do not make the text drift.
    EXPECT_EQ(shown, "520");
    EXPECT_EQ(paperwork::storedPosition(*section(0).Shapeend, text).X + text.Width() / 2, 520);
}

TEST_F(TextDialogTest, ACellTakesTheEditorsLinesAlignedByItsColumn) {
    forms::TRichEdit& cell = *section(1).RichEdit[7];
    cell.setText("Details");
    // The same cell is used twice; only the column name passed in differs, and that alone decides
    // the alignment.
    for (const auto& [name, alignment] : {std::pair{"richedit29", forms::TAlignment::taLeftJustify},
                                          std::pair{"richedit2", forms::TAlignment::taRightJustify}}) {
        report6->prepareForCell(name, cell, {"Arial", 12, forms::fsBold, forms::clBlack}, true);
        // A cell gets its place and format from its table, so the toolbar is hidden and the
        // position is fixed at 0.
        EXPECT_FALSE(report6->StandardToolBar->Visible());
        EXPECT_FALSE(report6->Edit3->Enabled());
        EXPECT_EQ(report6->Edit3->Text(), "0");
        EXPECT_EQ(report6->Editor->Text(), "Details");
        report1->CurrentElement = &cell;
        report6->Editor->setText("Run 1\r\nQty");
        report6->OKroutine();
        EXPECT_EQ(cell.Text(), "Run 1\r\nQty") << name;
        // Paragraph() reports on the selection, so the whole cell is selected before its alignment
        // is read.
        cell.SelectAll();
        EXPECT_EQ(cell.Paragraph().Alignment(), alignment) << name;
        EXPECT_EQ(report6->Editor->Text(), "");
        // Restored for the second pass, which again expects "Details" in the editor.
        cell.setText("Details");
    }
}

TEST_F(TextDialogTest, TheTextMenuTellsTableCellsFromTexts) {
    forms::TRichEdit& cell = *section(0).RichEdit[3];
    forms::TRichEdit& plain = *section(0).RichEdit[4];
    // Being in a member list is what makes a text a table cell. This one is entered under table 2,
    // while plain is in no list and so gets table number 0.
    report1->TableMemberLists[paperwork::memberListIndex(0, true, 2)][5] = &cell;
    // The plain text comes second on purpose of the check: the table number 2 left by the cell has
    // to fall back to 0.
    for (const auto& [text, table] : {std::pair{&cell, 2}, std::pair{&plain, 0}}) {
        text->userMouseDown(forms::TMouseButton::mbRight, 0, 3, 3);
        EXPECT_FALSE(text->Dragging());
        EXPECT_EQ(report1->CurrentElement, text);
        report1->PopupMenu1->userPopup(text, 3, 3);
        EXPECT_EQ(report1->CurrentTableNumber, table);
        EXPECT_TRUE(report1->EditLabel1->Visible());
        EXPECT_EQ(report1->EditTable1->Visible(), table != 0);
        EXPECT_EQ(report1->DeleteTable1->Visible(), table != 0);
        EXPECT_EQ(report1->DeleteLabel1->Visible(), table == 0);
        EXPECT_EQ(report6->StandardToolBar->Visible(), table == 0);
    }
    // A left press starts a drag, unlike the right press above, which only makes the text current
    // for the menu.
    plain.userMouseDown(forms::TMouseButton::mbLeft, 0, 3, 3);
    EXPECT_TRUE(plain.Dragging());
}

TEST_F(TextDialogTest, TheVariableTypeHelpShowsTheCurrencyPrefix) {
    Form4->Edit141->setText("Rs.");
    // Closes the help window as soon as it opens. Its labels keep their captions, so they are
    // checked after the click returns.
    host->onModal("report10", [](forms::TForm&) { report10->Button2->userClick(); });
    report6->Button3->userClick();
    EXPECT_EQ(report10->Label10->Caption(), "Rs.104.60");
    EXPECT_EQ(report10->Label11->Caption(), "Total Quote 1 Price excluding tax: Rs.104.60");
    EXPECT_EQ(report10->Label12->Caption(), "Rs.104.60");
    EXPECT_EQ(report10->Label13->Caption(), "Please note this is displayed using a variable amount of Rs.104.60");
}

}  // namespace
