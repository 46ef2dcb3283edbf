/*
 * Drives the two-page table dialog through scripted user input and checks its fields, its preview
 * and its refusals. whileOpen goes through the fixture's insertTable, which queues one script for
 * the chooser report14c and one for report7 and then presses the insert button, so a script runs
 * while the dialog is still modal. Checks on the dialog sit inside the scripts; what it leaves
 * behind is checked after the call. The picture is read back from the operations recorded on
 * PaintBox1's canvas and from Geometry. Setting a field with setText does not redraw, so a test
 * presses Button4 or lets the timer tick before it looks.
 */
#include "forms/application.h"
#include "windows/graphic/report6.h"
#include "startup/run_state.h"
#include "paperwork/graphic/table_fixture.h"
#include "windows/settings/form4.h"

#include <algorithm>

namespace {

using table_test::TableTest;

// The dialog as "Insert Table..." leaves it, on page 1 with its first paint done.
class TableDialogTest : public TableTest {
protected:
    // Opens "Insert Table..." and runs `script` while the dialog is open, then cancels it.
    void whileOpen(bool spanning, const std::function<void(Treport7&)>& script) {
        // Capturing the script by reference works because insertTable returns only after the modal
        // dialog has closed. The click on Button2 sets a modal result, which makes finishDialog
        // return before it goes on to page 2 and "Finish".
        insertTable(spanning, [&script](Treport7& t) {
            script(t);
            t.Button2->userClick();
        });
    }

    // The record's lines with pen width `pen` from (x1, y1) to (x2, y2).
    static int linesAt(const Treport7& t, int x1, int y1, int x2, int y2, int pen = 1) {
        // Direction counts: a rule drawn from its bottom to its top is not found under its
        // top-to-bottom coordinates. The default pen of 1 fits the preset "2 Pixels", which the
        // preview draws with a pen 1 wide.
        const auto& ops = t.PaintBox1->Canvas().ops();
        int n = 0;
        for (const forms::CanvasOp& op : ops)
            n += op.kind == forms::CanvasOpKind::LineTo && op.from.X == x1 && op.from.Y == y1 && op.at.X == x2 &&
                 op.at.Y == y2 && op.pen.Width == pen;
        return n;
    }
    static bool textDrawn(const Treport7& t, const std::string& text) {
        const auto& ops = t.PaintBox1->Canvas().ops();
        return std::any_of(ops.begin(), ops.end(), [&](const forms::CanvasOp& op) {
            return op.kind == forms::CanvasOpKind::TextOut && op.text == text;
        });
    }
    // The fixture turns automatic OK on, so a message box raised by run does not hold the test up;
    // its text comes back here, and an empty vector means nothing was asked.
    std::vector<std::string> boxesDuring(const std::function<void()>& run) { return host->boxTextsDuring(run); }
};

// The two settings made before the opening show what the dialog keeps, while the long list inside
// shows what it presets. The checks after whileOpen prove that cancelling leaves the registry, the
// table count and the section's line pool as they were.
TEST_F(TableDialogTest, InsertTablePresetsTheDialogAndCancelBuildsNothing) {
    report7->ComboBox7->setText("Right");
    report7->CheckBox3->setChecked(true);
    showTab(1);
    whileOpen(true, [](Treport7& t) {
        EXPECT_EQ(t.Caption(), "Insert Table");
        EXPECT_EQ(t.Label24->Caption(), "new");
        EXPECT_EQ(t.ComboBox1->Text(), paperwork::kSpanningTable);
        // The second choice depends on the active tab: index 1 offers "Individual Jobs Only", and
        // index 2 in the chooser test below gives "Footer Only".
        EXPECT_EQ(t.ComboBox1->Items().items(),
                  (std::vector<std::string>{paperwork::kSpanningTable, "Individual Jobs Only"}));
        // A spanning table has one row, so the row count and its label are locked; a
        // single-section table starts with 6 rows and an enabled box.
        EXPECT_EQ(t.ComboBox6->Text(), "1");
        EXPECT_FALSE(t.ComboBox6->Enabled());
        EXPECT_FALSE(t.Label16->Enabled());
        EXPECT_EQ(t.ComboBox3->Text(), "2 Pixels");
        EXPECT_EQ(t.ComboBox2->Text(), "4");
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(t.headerText(c), (std::vector<std::string>{"Details", "Run 1", "Run 2", "Run 3"})[c - 1]);
        EXPECT_EQ(t.Edit15->Text(), "174");
        EXPECT_EQ(t.Edit6->Text(), "600");
        EXPECT_EQ(t.Edit5->Text(), "100");
        EXPECT_EQ(t.Edit7->Text(), "30");
        EXPECT_EQ(t.Edit8->Text(), "200");
        EXPECT_EQ(t.Edit9->Text(), "10");
        EXPECT_EQ(t.ComboBox4->Text(), Form4->ComboBox29->Text());
        EXPECT_EQ(t.ComboBox9->Text(), t.ComboBox5->Text());
        EXPECT_TRUE(t.CheckBox1->Checked());
        EXPECT_TRUE(t.CheckBox2->Checked());
        EXPECT_TRUE(t.CheckBox3->Checked()) << "kept from the last use";
        // Panel1 carries page 2. At Left 1000 it lies outside the form's width of 873; "Next >"
        // brings it to 8, which is how other tests tell the pages apart.
        EXPECT_EQ(t.Panel1->Left(), 1000);
        EXPECT_EQ(t.Width(), 873);
        // The target follows the active tab and not the button pressed, since insertTable presses
        // Button4 whichever tab shows: tab 1 gives Tabsheet9, and Button31 on tab 2 gives
        // Tabsheet10.
        EXPECT_EQ(startup::run().InsertVariableTarget, "Tabsheet9");
        // Only "Center" moves Left at a paint.
        EXPECT_EQ(t.Edit14->Text(), "120");
        EXPECT_TRUE(t.PreviewPainted);
    });
    EXPECT_TRUE(report1->TableRegistry.empty());
    EXPECT_EQ(report1->Label9->Caption(), "0");
    EXPECT_EQ(usedLines(1), 0);
}

// The first opening switches to the single-section choice and cancels, so report7 is left holding
// "Footer Only". The second opening must put the spanning choice back, both in ComboBox1 and in
// the labels' visibility.
TEST_F(TableDialogTest, TheChooserAlwaysOpensOnTheSpanningChoice) {
    showTab(2);
    host->onModal("report14c", [](forms::TForm&) {
        EXPECT_EQ(report14c->Label4->Caption(), "A table spanning the Footer only");
        EXPECT_EQ(report7->ComboBox1->Text(), paperwork::kSpanningTable);
        // The picture button writes its choice into report7 at once, before the chooser is
        // confirmed; that is why report7's fields can be read here although its own dialog has not
        // been shown.
        report14c->BitBtn2->userClick();
        EXPECT_TRUE(report14c->Visible()) << "a picture button leaves the chooser open";
        EXPECT_EQ(report7->ComboBox1->Text(), "Footer Only");
        EXPECT_EQ(report7->ComboBox6->Text(), "6");
        EXPECT_TRUE(report7->ComboBox6->Enabled());
        EXPECT_FALSE(report7->Label1->Visible());
        EXPECT_TRUE(report7->Label3->Visible());
        EXPECT_EQ(report7->Label1->Top(), 200);
        EXPECT_EQ(startup::run().InsertVariableTarget, "Tabsheet10");
        report14c->Button2->userClick();
    });
    // The right mouse button opens the chooser just as the left one does below.
    report1->Button31->userMouseDown(forms::TMouseButton::mbRight, {}, 1, 1);
    host->onModal("report14c", [](forms::TForm&) {
        EXPECT_EQ(report7->ComboBox1->Text(), paperwork::kSpanningTable);
        EXPECT_TRUE(report7->Label1->Visible());
        EXPECT_EQ(report7->Label2->Top(), 296);
        report14c->Button2->userClick();
    });
    report1->Button31->userMouseDown(forms::TMouseButton::mbLeft, {}, 1, 1);
    EXPECT_TRUE(report1->TableRegistry.empty());
    // A press from the keyboard is a click, which the buttons do not answer.
    report1->Button31->userClick();
    // No answer is queued for the click above, so this shows that both presses opened the chooser
    // and used up their scripts.
    EXPECT_TRUE(host->allAnswersUsed());
}

// No modal script is queued here, because both refusals come before the chooser opens.
TEST_F(TableDialogTest, InsertTableRefusesWithoutAVariableTypeOrWithTenTables) {
    report7->Label24->setCaption("existing");
    report1->ComboBox1->setText("Please Select...");
    EXPECT_EQ(boxesDuring([] { report1->Button4->userMouseDown(forms::TMouseButton::mbLeft, {}, 1, 1); }),
              std::vector<std::string>{
                  "Please select a variable type first from the selection at the top of this dialog box"});
    // The label is switched to "new" even though the insert was refused.
    EXPECT_EQ(report7->Label24->Caption(), "new");

    report1->ComboBox1->setText("Use Job Variables");
    // Ten records reach the limit, so the eleventh table is refused. Nine of them are
    // default-constructed and still count.
    report1->TableRegistry.assign(10, paperwork::TableRecord{});
    report1->TableRegistry[0][0] = "Header Only";
    EXPECT_EQ(boxesDuring([] { report1->Button26->userMouseDown(forms::TMouseButton::mbLeft, {}, 1, 1); }),
              std::vector<std::string>{"You cannot enter more than 10 tables"});
}

TEST_F(TableDialogTest, ThePreviewDrawsTheTableAtTheGeometrysPlaces) {
    whileOpen(true, [](Treport7& t) {
        // The header band ends at 222 and the body starts at 245, a gap of 23 between sections;
        // the same gap separates the body's end at 344 from the footer part at 367.
        EXPECT_EQ(t.Geometry.BodyTopY, 245);
        EXPECT_EQ(linesAt(t, 339, 208, 638, 208), 1) << "header rule";
        // Four columns need five vertical rules, and each is drawn in three pieces, for header,
        // body and footer part, so that the gaps between the sections stay blank.
        for (int x : {339, 489, 539, 589, 638}) {
            EXPECT_EQ(linesAt(t, x, 208, x, 222), 1) << x;
            EXPECT_EQ(linesAt(t, x, 245, x, 344), 1) << x;
            EXPECT_EQ(linesAt(t, x, 367, x, 371), 1) << x;
        }
        EXPECT_EQ(linesAt(t, 339, 371, 638, 371), 1) << "closing rule";
        EXPECT_TRUE(textDrawn(t, "Run 3"));
        EXPECT_TRUE(t.Edit9->Visible());
        EXPECT_TRUE(t.Label3->Visible());

        t.ComboBox3->setText("5 Pixels");
        t.ComboBox2->setText("1");
        // "5 Pixels" gives a pen 3 wide. The absence of "Run 1" afterwards also depends on the
        // repaint dropping the operations of the earlier picture, which had four titled columns.
        t.Button4->userClick();
        EXPECT_EQ(linesAt(t, 339, 208, 638, 208, 3), 1);
        EXPECT_EQ(linesAt(t, 589, 245, 589, 344, 3), 0) << "no inner rules for 1 column";
        EXPECT_FALSE(t.Edit5->Visible());
        EXPECT_FALSE(textDrawn(t, "Run 1"));
    });
}

TEST_F(TableDialogTest, ASingleSectionPreviewHasRowRulesAndNoClosingHeight) {
    whileOpen(false, [](Treport7& t) {
        // Six rows share the body in steps of 16.5 from 222, with the fraction cut off: 238.5
        // gives 238, 255 stays, 271.5 gives 271.
        for (int y : {238, 255, 271, 288, 304}) EXPECT_EQ(linesAt(t, 339, y, 638, y), 1) << y;
        // Row 1 starts where the body starts, so two rules lie on top of each other and the count
        // is 2.
        EXPECT_EQ(linesAt(t, 339, 222, 638, 222), 2) << "the body's top and row 1";
        EXPECT_EQ(t.Edit9->Text(), "0");
        EXPECT_FALSE(t.Edit9->Visible());

        t.Edit15->setText("480");
        t.Button4->userClick();
        // Moving Top from 174 to 480 shifts the picture by half of 306, which is 153, and takes
        // the footer part from 321 to 474. The label normally stands 24 below it, but here that
        // would be 498 and it stays at 496. With Top 400 the part is at 434 and the full 24
        // applies.
        EXPECT_EQ(t.Geometry.FooterPartTopY, 474);
        EXPECT_EQ(t.Label3->Top(), 496);
        t.Edit15->setText("400");
        t.Button4->userClick();
        EXPECT_EQ(t.Label3->Top(), t.Geometry.FooterPartTopY + 24);
    });
}

TEST_F(TableDialogTest, ARepaintOfTheBoxReplaysTheLastPictureAndAsksNothing) {
    whileOpen(true, [this](Treport7& t) {
        const std::size_t drawn = t.PaintBox1->Canvas().ops().size();
        // Guards the comparisons below, which would hold for an empty canvas too.
        ASSERT_GT(drawn, 0u);
        t.PaintBox1->paint();
        EXPECT_EQ(t.PaintBox1->Canvas().ops().size(), drawn);
        // A paint that read the fields again would stumble over this text and raise a box.
        // Clearing PreviewPainted shows that the replay does not hang on that flag either.
        t.Edit14->setText("abc");
        t.PreviewPainted = false;
        EXPECT_TRUE(boxesDuring([&] { t.PaintBox1->paint(); }).empty());
        EXPECT_EQ(t.PaintBox1->Canvas().ops().size(), drawn);
    });
}

// The clock is moved by hand and ProcessMessages delivers the tick. The tick falls due at 500 ms,
// so 499 must change nothing and one more must paint. HeaderBandHeight is half of Top plus half of
// the header height 30: 174 gives 87 + 15, and 200 gives 100 + 15.
TEST_F(TableDialogTest, TheTimerPaintsOnItsFirstTickAfterAShowingOnly) {
    whileOpen(false, [this](Treport7& t) {
        EXPECT_TRUE(t.Timer1->Enabled());
        EXPECT_FALSE(t.TimerPaintDone);
        t.Edit15->setText("200");
        clock->advance(499);
        forms::Application->ProcessMessages();
        EXPECT_EQ(t.Geometry.HeaderBandHeight, 87 + 15);
        clock->advance(1);
        forms::Application->ProcessMessages();
        EXPECT_TRUE(t.TimerPaintDone);
        EXPECT_EQ(t.Geometry.HeaderBandHeight, 100 + 15);
        // A second paint would make the band 150 + 15; the value stays because TimerPaintDone is
        // set after the first tick.
        t.Edit15->setText("300");
        clock->advance(500);
        forms::Application->ProcessMessages();
        EXPECT_EQ(t.Geometry.HeaderBandHeight, 100 + 15);
    });
}

TEST_F(TableDialogTest, CountsOutsideTheItemsDrawNoRulesOrCells) {
    whileOpen(false, [](Treport7& t) {
        t.cell(1, 1)->setText("A1");
        t.ComboBox2->setText("7");
        t.ComboBox6->setText("12");
        // Button4 answers a bad row count with a message box, so this test reaches the paint
        // through the timer's handler. Both the timer and its done flag must be reset first, as
        // the handler paints once for a showing.
        t.Timer1->setEnabled(true);
        t.TimerPaintDone = false;
        t.Timer1Timer(t.Timer1);
        EXPECT_EQ(t.Geometry.columns, 0);
        // At 238 row 2's rule would stand if the table still had six rows.
        EXPECT_EQ(linesAt(t, 339, 238, 638, 238), 0);
        EXPECT_FALSE(textDrawn(t, "A1"));
    });
}

TEST_F(TableDialogTest, EightRowsRaiseAShortBodyTo230) {
    struct Case {
        const char* rows;
        const char* height;
        bool raised;
    };
    // The limit and the new height differ: 209 is below 210 and becomes 230, while 210 is accepted
    // and stays. With 7 rows even 100 is left alone.
    for (const Case& c : {Case{"8", "209", true}, Case{"8", "210", false}, Case{"7", "100", false}}) {
        whileOpen(false, [&](Treport7& t) {
            t.Edit8->setText(c.height);
            // userSelect stands for the user's choice and triggers the adjustment, so the boxes
            // are collected around it.
            const auto boxes = boxesDuring([&] { t.ComboBox6->userSelect(t.ComboBox6->Items().IndexOf(c.rows)); });
            if (c.raised) {
                EXPECT_EQ(boxes, std::vector<std::string>{"The height of the table has been increased from " +
                                                          std::string(c.height) +
                                                          " pixels to 230 pixels to fit the text in."});
                EXPECT_EQ(t.Edit8->Text(), "230");
            } else {
                EXPECT_TRUE(boxes.empty()) << c.rows << " " << c.height;
                EXPECT_EQ(t.Edit8->Text(), c.height);
            }
        });
    }
}

TEST_F(TableDialogTest, TheAlignmentSetsLeft) {
    struct Case {
        const char* alignment;
        const char* width;
        const char* left;
        bool enabled;
    };
    // On a page 840 wide, Center gives (840 - 600) / 2 = 120 and Right gives 840 - 600 = 240. A
    // width of 841 is too wide to centre and gives 0. Left is locked under Center because it is
    // computed there.
    for (const Case& c : {Case{"Center", "600", "120", false}, Case{"Center", "841", "0", false},
                          Case{"Right", "600", "240", true}, Case{"Left", "600", "0", true}}) {
        whileOpen(true, [&](Treport7& t) {
            // The width goes in first, since selecting the alignment computes Left from it.
            t.Edit6->setText(c.width);
            t.ComboBox7->userSelect(t.ComboBox7->Items().IndexOf(c.alignment));
            EXPECT_EQ(t.Edit14->Text(), c.left) << c.alignment << " " << c.width;
            EXPECT_EQ(t.Edit14->Enabled(), c.enabled) << c.alignment;
        });
    }
    report7->ComboBox7->setText("Left");
}

TEST_F(TableDialogTest, PageOneChecksStopAtTheFirstFailure) {
    whileOpen(false, [this](Treport7& t) {
        t.Edit14->setText("abc");
        EXPECT_EQ(boxesDuring([&] { t.Button4->userClick(); }),
                  std::vector<std::string>{"Invalid Input for Left Position"});
        EXPECT_EQ(t.ActiveControl(), t.Edit14);
        // A negative position is a valid number: it raises no box and places the table further
        // left in the preview.
        t.Edit14->setText("-20");
        EXPECT_TRUE(boxesDuring([&] { t.Button4->userClick(); }).empty());
        EXPECT_EQ(t.Geometry.TableLeftX, 271);
        t.Button4->SetFocus();

        // Two fields are wrong at once, yet each button shows a single box. They stop at different
        // fields: Button4 names the rows, Button1 the pixels, and then page 2 stays hidden.
        t.ComboBox6->setText("9");
        t.ComboBox3->setText("6 Pixels");
        EXPECT_EQ(boxesDuring([&] { t.Button4->userClick(); }),
                  std::vector<std::string>{"Invalid Input for No. of Rows"});
        EXPECT_EQ(boxesDuring([&] { t.Button1->userClick(); }),
                  std::vector<std::string>{"Invalid Input for No. of Pixels"});
        EXPECT_EQ(t.ActiveControl(), t.ComboBox3);
        EXPECT_EQ(t.Panel1->Left(), 1000);
    });
}

TEST_F(TableDialogTest, IncludeHeaderTextShowsTheHeaderEditsInUse) {
    whileOpen(true, [](Treport7& t) {
        t.CheckBox1->userToggle();
        for (int c = 1; c <= 4; ++c) EXPECT_FALSE(t.headerEdit(c)->Visible()) << c;
        EXPECT_FALSE(t.ComboBox4->Enabled());
        EXPECT_FALSE(t.Button5->Enabled());
        // The new column count is picked up by the toggle below, without a repaint. With 3 columns
        // the edits in use are Edit4b, Edit1b and Edit2b; Edit3b belongs to the fourth.
        t.ComboBox2->setText("3");
        t.CheckBox1->userToggle();
        EXPECT_TRUE(t.Edit4b->Visible());
        EXPECT_TRUE(t.Edit1b->Visible());
        EXPECT_TRUE(t.Edit2b->Visible());
        EXPECT_FALSE(t.Edit3b->Visible());
        EXPECT_TRUE(t.CheckBox5->Enabled());
    });
}

TEST_F(TableDialogTest, PageTwoShowsTheGridInUse) {
    whileOpen(false, [](Treport7& t) {
        t.ComboBox2->setText("1");
        t.ComboBox6->setText("8");
        t.Button1->userClick();
        EXPECT_EQ(t.Panel1->Left(), 8);
        for (int r = 1; r <= 8; ++r) {
            EXPECT_TRUE(t.cell(r, 1)->Visible()) << r;
            EXPECT_TRUE(t.cellButton(r, 1)->Visible()) << r;
            for (int c = 2; c <= 4; ++c) EXPECT_FALSE(t.cellButton(r, c)->Visible()) << r << c;
        }
        // The controls' numbers do not follow the grid, so a cell or its button should be reached
        // through cell() and cellButton() by row and column.
        EXPECT_EQ(t.cellButton(8, 1)->Name(), "Button12");
        EXPECT_EQ(t.cell(2, 1)->Name(), "RichEdit29");
        EXPECT_EQ(t.cellButton(1, 1)->Caption(), "...");
    });
    whileOpen(true, [this](Treport7& t) {
        t.Button1->userClick();
        EXPECT_TRUE(t.cell(1, 4)->Visible());
        EXPECT_FALSE(t.cell(2, 1)->Visible());
        // With a single row the cells are larger and their buttons carry a full caption, in place
        // of the "..." of the grid with several rows.
        EXPECT_EQ(t.cell(1, 1)->Width(), 234);
        EXPECT_EQ(t.cell(1, 2)->Height(), 100);
        EXPECT_EQ(t.cellButton(1, 3)->Caption(), "Add/Edit Text");
        EXPECT_EQ(t.cellButton(1, 3)->Top(), 186);
        EXPECT_EQ(t.GridColumnRule[0]->Top() + t.GridColumnRule[0]->Height(), 212);

        // An unknown header font is refused on page 2: the box appears, focus goes to the font
        // field and the page stays in place.
        t.ComboBox4->setText("No Such Font");
        EXPECT_EQ(boxesDuring([&] { t.Button43->userClick(); }),
                  std::vector<std::string>{"Invalid Input for Header Font"});
        EXPECT_EQ(t.ActiveControl(), t.ComboBox4);
        EXPECT_EQ(t.Panel1->Left(), 8);
    });
}

TEST_F(TableDialogTest, ACellIsEditedInTextPropertiesCellMode) {
    whileOpen(false, [this](Treport7& t) {
        t.Button1->userClick();
        // This modal opens inside the one already running: the cell's button shows report6 while
        // report7 is still open. The script must be queued before the click.
        host->onModal("report6", [](forms::TForm& form) {
            EXPECT_EQ(report6->Label2->Caption(), "richedit29");
            // The editor works on the cell through report1's CurrentElement, so that pointer must
            // name the cell before report6 shows; closing with mrOk then brings the text back into
            // it.
            EXPECT_EQ(report1->CurrentElement, report7->cell(2, 1));
            report6->Editor->setText("Widget");
            form.setModalResult(forms::mrOk);
        });
        t.cellButton(2, 1)->userClick();
        EXPECT_EQ(t.cell(2, 1)->Text(), "Widget");
        EXPECT_EQ(startup::run().InsertVariableTarget, "Tabsheet8");
    });
}

}  // namespace
