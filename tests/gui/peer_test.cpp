/*
 * Checks that the program's controls and the Qt widgets showing them stay in step in both
 * directions. Changes from code are made on the control and read from the widget; user input is
 * played on the widget and read from the control. The form's event log ties the tests together: it
 * is cleared before the step of interest and compared whole, so a missing, repeated or misplaced
 * event fails. Later groups use small forms of their own for wheel scrolling and for controls that
 * gain and lose their widgets while the window shows.
 */
#include "gui/form_view.h"
#include "gui_fixture.h"
#include "test_forms.h"
#include "rtl/text.h"

#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

namespace gui_testing {
namespace {

using Log = std::vector<std::string>;

// Gives each test a shown TControlsForm with an empty log. The clearing comes last, so events
// fired while the form is created and shown are not counted against the test.
class PeerTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        app->CreateForm(form);
        form->Show();
        form->events.clear();
    }
    TControlsForm* form = nullptr;
};

// Each kind: a change from code reaches the widget, and the handlers that run are exactly the
// control's own (none echoed back by the widget).
TEST_F(PeerTest, CodeChangesShowInTheWidgetWithOnlyTheControlsOwnEvents) {
    // change acts on the control and shows reads the widget. fired is the complete log expected,
    // in order, so an empty one demands that no handler ran.
    struct Case {
        const char* what;
        std::function<void(TControlsForm&)> change;
        std::function<bool(TControlsForm&)> shows;
        Log fired;
    };
    // The cases share one form and run in this order, so a later one starts from what the earlier
    // ones left. "combo items", for example, counts 4 because "Board" joins the three entries
    // there before, and "memo text" replaces the line that "memo lines" added.
    const Case cases[] = {
        {"edit text",
         [](TControlsForm& f) { f.Edit1->setText("Caf\xE9"); },
         [](TControlsForm& f) { return widget<QLineEdit>(*f.Edit1)->text() == QString::fromUtf8("Café"); },
         {"Edit1Change"}},
        {"memo lines",
         [](TControlsForm& f) { f.Memo1->Lines().Add("second"); },
         [](TControlsForm& f) { return widget<QPlainTextEdit>(*f.Memo1)->toPlainText() == "second"; },
         {"Memo1Change"}},
        {"memo text",
         [](TControlsForm& f) { f.Memo1->setText("a\r\nb"); },
         [](TControlsForm& f) { return widget<QPlainTextEdit>(*f.Memo1)->toPlainText() == "a\nb"; },
         {"Memo1Change"}},
        {"combo text",
         [](TControlsForm& f) { f.ComboBox1->setText("Uncoated"); },
         [](TControlsForm& f) {
             // A text equal to an entry also selects that entry: "Uncoated" is number 1.
             auto* w = widget<QComboBox>(*f.ComboBox1);
             return w->currentIndex() == 1 && w->currentText() == "Uncoated";
         },
         {}},
        {"combo text of no item",
         [](TControlsForm& f) { f.ComboBox1->setText("Silk"); },
         [](TControlsForm& f) {
             // A text that is no entry takes the selection away, giving -1, yet stays readable in
             // the box.
             auto* w = widget<QComboBox>(*f.ComboBox1);
             return w->currentIndex() == -1 && w->currentText() == "Silk";
         },
         {}},
        {"combo index",
         [](TControlsForm& f) { f.ComboBox1->setItemIndex(2); },
         [](TControlsForm& f) { return widget<QComboBox>(*f.ComboBox1)->currentText() == "Recycled"; },
         {}},
        {"combo items",
         [](TControlsForm& f) { f.ComboBox1->Items().Add("Board"); },
         [](TControlsForm& f) { return widget<QComboBox>(*f.ComboBox1)->count() == 4; },
         {}},
        {"list index",
         [](TControlsForm& f) { f.ListBox1->setItemIndex(1); },
         [](TControlsForm& f) { return widget<QListWidget>(*f.ListBox1)->currentRow() == 1; },
         {}},
        {"list items",
         [](TControlsForm& f) { f.ListBox1->Items().Delete(0); },
         [](TControlsForm& f) { return widget<QListWidget>(*f.ListBox1)->item(0)->text() == "Two"; },
         {}},
        {"check box",
         [](TControlsForm& f) { f.CheckBox1->setChecked(true); },
         [](TControlsForm& f) { return widget<QCheckBox>(*f.CheckBox1)->isChecked(); },
         {"CheckBox1Click"}},
        {"radio button",
         [](TControlsForm& f) { f.RadioButton2->setChecked(true); },
         [](TControlsForm& f) {
             // Both buttons are read, because turning one on must leave the other off on screen;
             // only the one turned on logs a click.
             return widget<QRadioButton>(*f.RadioButton2)->isChecked() &&
                    !widget<QRadioButton>(*f.RadioButton1)->isChecked();
         },
         {"RadioButton2Click"}},
        {"radio group",
         [](TControlsForm& f) { f.RadioGroup1->setItemIndex(1); },
         [](TControlsForm& f) { return widget<QGroupBox>(*f.RadioGroup1)->findChildren<QRadioButton*>()[1]->isChecked(); },
         {"RadioGroup1Click"}},
        {"label caption",
         [](TControlsForm& f) { f.Label1->setCaption("Fish && &Chips"); },
         [](TControlsForm& f) { return widget<QLabel>(*f.Label1)->text() == "Fish & Chips"; },
         {}},
        {"button caption",
         [](TControlsForm& f) { f.OkButton->setCaption("&Save"); },
         [](TControlsForm& f) { return widget<QPushButton>(*f.OkButton)->text() == "&Save"; },
         {}},
        {"speed button down",
         [](TControlsForm& f) { f.SpeedButton1->setDown(true); },
         [](TControlsForm& f) { return widget<QToolButton>(*f.SpeedButton1)->isChecked(); },
         {}},
        {"group box caption",
         [](TControlsForm& f) { f.GroupBox1->setCaption("Sides"); },
         [](TControlsForm& f) { return widget<QGroupBox>(*f.GroupBox1)->title() == "Sides"; },
         {}},
        {"geometry",
         [](TControlsForm& f) { f.Edit1->SetBounds(100, 6, 90, 23); },
         [](TControlsForm& f) { return widget<QWidget>(*f.Edit1)->geometry() == QRect(100, 6, 90, 23); },
         {}},
        {"visible",
         [](TControlsForm& f) { f.Panel1->setVisible(false); },
         [](TControlsForm& f) { return widget<QWidget>(*f.Panel1)->isHidden(); },
         {}},
        {"enabled",
         [](TControlsForm& f) { f.GroupBox1->setEnabled(false); },
         [](TControlsForm& f) {
             // The edit inside the group has to go grey along with it, though only the group was
             // changed.
             return !widget<QWidget>(*f.GroupBox1)->isEnabled() && !widget<QWidget>(*f.GroupEdit)->isEnabled();
         },
         {}},
        {"font",
         [](TControlsForm& f) { f.Label1->setFontStyle(forms::fsBold); },
         [](TControlsForm& f) { return widget<QWidget>(*f.Label1)->font().bold(); },
         {}},
        {"colour",
         [](TControlsForm& f) { f.Edit1->setColor(forms::clYellow); },
         [](TControlsForm& f) { return widget<QWidget>(*f.Edit1)->palette().color(QPalette::Base) == QColor(255, 255, 0); },
         {}},
        {"form caption",
         [](TControlsForm& f) { f.setCaption("Job 4711"); },
         [](TControlsForm& f) { return widget<QWidget>(f)->window()->windowTitle() == "Job 4711"; },
         {}},
    };
    // There is no pass of the event loop between change and check: these widgets have to follow at
    // once. The trace puts the case's name into a failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->events.clear();
        c.change(*form);
        EXPECT_TRUE(c.shows(*form));
        EXPECT_EQ(form->events, c.fired);
    }
}

// The keys go to the widget, and the control has to take over the text, mark itself modified and
// log one change for each key.
TEST_F(PeerTest, TypedTextReachesTheEditAndFiresOnChangeOncePerKey) {
    auto* edit = widget<QLineEdit>(*form->Edit1);
    QTest::keyClicks(edit, "ab");
    EXPECT_EQ(form->Edit1->Text(), "ab");
    EXPECT_TRUE(form->Edit1->Modified());
    EXPECT_EQ(form->events, (Log{"Edit1Change", "Edit1Change"}));

    // A character Windows-1252 has no room for arrives as "?".
    form->events.clear();
    // Clearing the widget from code logs nothing: the two entries expected below belong to the two
    // characters. The old "ab" is gone from the control as well once the first of them arrives.
    edit->clear();
    // The events are built by hand so that each carries its character as text, without a real key
    // code. The euro sign is byte 0x80 in Windows-1252, which gives the "\x80" expected below.
    for (const char* ch : {"€", "Ω"}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(ch));
        QApplication::sendEvent(edit, &key);
    }
    EXPECT_EQ(form->Edit1->Text(), "\x80?");
    EXPECT_EQ(form->events, (Log{"Edit1Change", "Edit1Change"}));
}

// A long text written from code shows from its start in a narrow field; the field being typed in
// keeps the cursor where the typing left it.
TEST_F(PeerTest, TextFromCodeShowsItsStartUnlessTheFieldIsBeingTyped) {
    // Too long for the field. A line edit scrolls to keep its cursor in sight, so cursor position
    // 0 is what makes the beginning show.
    const std::string text = "Metal Plate SRA2 (450x640mm) Computer to Plate, Processless";
    form->Edit1->setText(text);
    EXPECT_EQ(widget<QLineEdit>(*form->Edit1)->cursorPosition(), 0);
    form->ComboBox1->setText(text);
    EXPECT_EQ(widget<QComboBox>(*form->ComboBox1)->lineEdit()->cursorPosition(), 0);
    form->ComboBox1->setItemIndex(1);
    EXPECT_EQ(widget<QComboBox>(*form->ComboBox1)->lineEdit()->cursorPosition(), 0);
    // A box that becomes editable shows what it holds from the start too.
    form->ComboBox1->setStyle(forms::TComboBoxStyle::csDropDownList);
    // Set while the box is a plain drop-down list, which has no line edit. The field comes with
    // the next change of style and must then start at position 0 by itself.
    form->ComboBox1->setText(text);
    form->ComboBox1->setStyle(forms::TComboBoxStyle::csDropDown);
    EXPECT_EQ(widget<QComboBox>(*form->ComboBox1)->lineEdit()->cursorPosition(), 0);

    auto* edit = widget<QLineEdit>(*form->Edit1);
    // Three typed characters leave the cursor at 3. If the control's text were treated like one
    // written from code, the cursor would jump back to 0 after a key and the next letter would
    // land in front.
    edit->clear();
    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(edit->cursorPosition(), 3);
}

// The handler changes the text while the widget is still reporting a key: "a" becomes "A", then
// "Ab" becomes "AB", and the widget has to show the result. setText fires OnChange itself, so the
// handler is entered again; this ends because the second pass sets a text that is already there.
TEST_F(PeerTest, AHandlerThatRewritesTheTextWinsOverTheWidget) {
    form->Edit1->OnChange = [this](forms::TObject*) { form->Edit1->setText(rtl::UpperCase(form->Edit1->Text())); };
    QTest::keyClicks(widget<QLineEdit>(*form->Edit1), "ab");
    EXPECT_EQ(form->Edit1->Text(), "AB");
    EXPECT_EQ(widget<QLineEdit>(*form->Edit1)->text(), "AB");
}

// Of the keys "a1b", the letters are raised to capitals and the digit is set to 0, which drops it,
// so "AB" remains. The key-down log still holds the digit, since swallowing happens in OnKeyPress.
// It records key codes rather than characters: 'A' for a typed "a", and 0x25 for the left arrow.
TEST_F(PeerTest, KeyHandlersSeeEveryKeyAndMaySwallowOrChangeIt) {
    form->Edit1->OnKeyPress = [](forms::TObject*, char& key) {
        if (key >= '0' && key <= '9') key = 0;
        if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
    };
    std::vector<std::uint16_t> downs;
    // With the preview on, the form's own OnKeyDown sees keys that are meant for Edit1.
    form->setKeyPreview(true);
    form->OnKeyDown = [&](forms::TObject*, std::uint16_t& key, forms::TShiftState) { downs.push_back(key); };
    auto* edit = widget<QLineEdit>(*form->Edit1);
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, "a1b");
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(form->Edit1->Text(), "AB");
    EXPECT_EQ(edit->text(), "AB");
    EXPECT_EQ(downs, (std::vector<std::uint16_t>{'A', '1', 'B', 0x25}));
}

// Qt's text edit separates lines with a bare line feed, while the control keeps "\r\n". The Return
// key therefore adds two characters to the control's text but counts as one change, making three
// for the three keys.
TEST_F(PeerTest, MemoTypingKeepsTheControlsLineEnds) {
    auto* memo = widget<QPlainTextEdit>(*form->Memo1);
    QTest::keyClicks(memo, "a");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "b");
    EXPECT_EQ(form->Memo1->Text(), "a\r\nb");
    ASSERT_EQ(form->Memo1->Lines().Count(), 2);
    EXPECT_EQ(form->events, (Log{"Memo1Change", "Memo1Change", "Memo1Change"}));
}

// The log is not cleared between the steps, so the comparison at the end covers the order of the
// whole sequence. A new step needs its events added there at the matching place.
TEST_F(PeerTest, UserPicksAndClicksGoThroughTheControls) {
    auto* combo = widget<QComboBox>(*form->ComboBox1);
    // Setting the index from code makes QComboBox emit no activated signal, which is kept for
    // picks by the user, so the test emits it itself.
    combo->setCurrentIndex(1);
    Q_EMIT combo->activated(1);
    EXPECT_EQ(form->ComboBox1->Text(), "Uncoated");
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 1);

    // The added letter makes a text that is no entry, so the index falls to -1.
    QTest::keyClicks(combo->lineEdit(), "x");
    EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);

    auto* list = widget<QListWidget>(*form->ListBox1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(form->ListBox1->ItemIndex(), 2);

    widget<QCheckBox>(*form->CheckBox1)->click();
    EXPECT_TRUE(form->CheckBox1->Checked());

    widget<QRadioButton>(*form->RadioButton2)->click();
    EXPECT_TRUE(form->RadioButton2->Checked());
    EXPECT_FALSE(form->RadioButton1->Checked());
    EXPECT_FALSE(widget<QRadioButton>(*form->RadioButton1)->isChecked());

    // Clicking the button that is already on leaves it on, in the control and on screen.
    widget<QRadioButton>(*form->RadioButton2)->click();
    EXPECT_TRUE(widget<QRadioButton>(*form->RadioButton2)->isChecked());

    widget<QGroupBox>(*form->RadioGroup1)->findChildren<QRadioButton*>()[0]->click();
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);

    QTest::mouseClick(widget<QWidget>(*form->Label1), Qt::LeftButton);
    QTest::mouseClick(widget<QWidget>(*form->Panel1), Qt::LeftButton);
    widget<QToolButton>(*form->SpeedButton1)->click();

    // The pick in the combo box gives a click and then a change, and the letter typed after it the
    // second change. RadioButton2 appears once although it was clicked twice, because the second
    // click altered nothing.
    EXPECT_EQ(form->events, (Log{"ComboBox1Click", "ComboBox1Change", "ComboBox1Change", "ListBox1Click",
                                 "CheckBox1Click", "RadioButton2Click", "RadioGroup1Click", "Label1Click",
                                 "Panel1Click", "SpeedButton1Click"}));
}

// Edit1 has the focus before the log is cleared, so only the move itself is recorded. The widget
// is given the focus directly, and ActiveControl has to follow it.
TEST_F(PeerTest, FocusMovesRunExitThenEnter) {
    form->Edit1->SetFocus();
    form->events.clear();
    QWidget* memo = widget<QWidget>(*form->Memo1);
    memo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(form->ActiveControl(), form->Memo1);
    EXPECT_EQ(form->events, (Log{"Edit1Exit", "Memo1Enter"}));
}

// Hiding detaches the controls from their widgets but does not destroy these: the line edit keeps
// its old empty text while the control already holds the new one. Showing joins the control to the
// same widget again, which the pointer comparison proves, and brings text and selection up to
// date.
TEST_F(PeerTest, AHiddenFormTakesChangesWithoutItsWidgetsAndShowsThemWhenShownAgain) {
    auto* edit = widget<QLineEdit>(*form->Edit1);
    form->Hide();
    EXPECT_EQ(form->Edit1->peer(), nullptr);
    form->Edit1->setText("while hidden");
    form->ListBox1->setItemIndex(2);
    EXPECT_EQ(edit->text(), "");
    form->Show();
    EXPECT_EQ(widget<QLineEdit>(*form->Edit1), edit);
    EXPECT_EQ(edit->text(), "while hidden");
    EXPECT_EQ(widget<QListWidget>(*form->ListBox1)->currentRow(), 2);
}

}  // namespace
}  // namespace gui_testing

namespace gui_testing {
namespace {

class WorkPeerTest : public GuiTest {
protected:
    // The event loop runs before the log is cleared, so that grid and tree are filled and nothing
    // left over from the showing ends up in a test's log.
    void SetUp() override {
        GuiTest::SetUp();
        app->CreateForm(form);
        form->Show();
        QApplication::processEvents();
        form->events.clear();
    }
    TWorkForm* form = nullptr;
};

// Grids and trees reach their widgets when control returns to the event loop; the rest at once.
TEST_F(WorkPeerTest, CodeChangesOfTheCommonControlsShowInTheirWidgets) {
    // Same scheme as in the table of cases for the simple controls, here on a TWorkForm.
    struct Case {
        const char* what;
        std::function<void(TWorkForm&)> change;
        std::function<bool(TWorkForm&)> shows;
        Log fired;
    };
    // Again one form serves the cases in turn. Tree nodes are numbered through their children, so
    // Items()[3] is "Ink" although it is only the second top-level item, and "Plates" added at the
    // end becomes top-level item 2.
    const Case cases[] = {
        {"grid cell",
         [](TWorkForm& f) { f.Grid1->setCells(3, 2, "250"); },
         [](TWorkForm& f) {
             // The grid counts its fixed row and column and names the column first; the model
             // leaves them out and names the row first. Cell (3, 2) is therefore index (1, 2).
             auto* t = widget<QTableView>(*f.Grid1);
             return t->model()->index(1, 2).data().toString() == "250";
         },
         {}},
        {"grid fixed row",
         [](TWorkForm& f) { f.Grid1->setCells(3, 0, "Price"); },
         [](TWorkForm& f) {
             // The fixed row is shown as the table's header, where the grid's column 3 is section
             // 2.
             return widget<QTableView>(*f.Grid1)->model()->headerData(2, Qt::Horizontal).toString() == "Price";
         },
         {}},
        {"grid current cell",
         [](TWorkForm& f) { f.Grid1->setRow(3); },
         [](TWorkForm& f) { return widget<QTableView>(*f.Grid1)->currentIndex().row() == 2; },
         {}},
        {"grid size",
         [](TWorkForm& f) {
             f.Grid1->setRowCount(8);
             f.Grid1->setColWidths(1, 120);
         },
         [](TWorkForm& f) {
             // Eight rows less the fixed one make 7, and the grid's column 1 is the table's column
             // 0.
             auto* t = widget<QTableView>(*f.Grid1);
             return t->model()->rowCount() == 7 && t->columnWidth(0) == 120;
         },
         {}},
        {"tree nodes",
         [](TWorkForm& f) { f.Tree1->Items().Add(nullptr, "Plates"); },
         [](TWorkForm& f) { return widget<QTreeWidget>(*f.Tree1)->topLevelItem(2)->text(0) == "Plates"; },
         {}},
        {"tree selection",
         [](TWorkForm& f) { f.Tree1->setSelected(f.Tree1->Items()[3]); },
         [](TWorkForm& f) { return widget<QTreeWidget>(*f.Tree1)->currentItem()->text(0) == "Ink"; },
         {"Tree1Change"}},
        {"active page",
         [](TWorkForm& f) { f.PageControl1->setActivePageIndex(1); },
         [](TWorkForm& f) {
             return widget<QWidget>(*f.PageControl1)->findChild<QTabBar*>()->currentIndex() == 1 &&
                    widget<QWidget>(*f.PriceSheet)->isVisible() && !widget<QWidget>(*f.JobSheet)->isVisible();
         },
         {}},
        {"hidden tab",
         [](TWorkForm& f) { f.PriceSheet->setTabVisible(false); },
         [](TWorkForm& f) { return !widget<QWidget>(*f.PageControl1)->findChild<QTabBar*>()->isTabVisible(1); },
         {}},
        {"status panel",
         [](TWorkForm& f) { f.StatusBar1->Panels()[1]->setText("Job 1002"); },
         [](TWorkForm& f) {
             return widget<QStatusBar>(*f.StatusBar1)->findChildren<QLabel*>()[1]->text() == "Job 1002";
         },
         {}},
        {"tool button down",
         [](TWorkForm& f) { f.LockButton->setDown(true); },
         [](TWorkForm& f) { return widget<QToolButton>(*f.LockButton)->isChecked(); },
         {}},
        {"spin value",
         [](TWorkForm& f) { f.Spin1->setValue(40); },
         [](TWorkForm& f) { return widget<QSpinBox>(*f.Spin1)->findChild<QLineEdit*>()->text() == "40"; },
         {"Spin1Change"}},
        {"progress",
         [](TWorkForm& f) { f.Progress1->setPosition(60); },
         [](TWorkForm& f) { return widget<QProgressBar>(*f.Progress1)->value() == 60; },
         {}},
        {"track bar",
         [](TWorkForm& f) { f.Track1->setPosition(7); },
         [](TWorkForm& f) { return widget<QSlider>(*f.Track1)->value() == 7; },
         {"Track1Change"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->events.clear();
        c.change(*form);
        // Needed for the grid and the tree, whose changes wait for the event loop; the check would
        // otherwise read the old content.
        QApplication::processEvents();
        EXPECT_TRUE(c.shows(*form));
        EXPECT_EQ(form->events, c.fired);
    }
}

// A folder's list can hold a hundred thousand rows: the table reads the cells it paints from the
// control instead of holding a copy of each, and scrolling either way keeps control and view as one.
TEST_F(WorkPeerTest, AGridOfAHundredThousandRowsShowsScrollsAndFollowsItsCells) {
    constexpr int rows = 100000;
    forms::TStringGrid& grid = *form->Grid1;
    // One row more for the heading, so the grid's rows 1 to 100000 become the model's rows 0 to
    // 99999.
    grid.setRowCount(rows + 1);
    for (int row = 1; row <= rows; ++row) {
        grid.setCells(0, row, std::to_string(row));
        grid.setCells(1, row, "Job " + std::to_string(row));
    }
    QApplication::processEvents();
    auto* table = widget<QTableView>(grid);
    ASSERT_NE(table, nullptr);
    // QTableWidget derives from QTableView and keeps an item for each filled cell, so the cast has
    // to fail.
    EXPECT_EQ(qobject_cast<QTableWidget*>(table), nullptr);
    EXPECT_EQ(table->model()->rowCount(), rows);
    EXPECT_EQ(table->model()->headerData(rows - 1, Qt::Vertical).toString(), QString::number(rows));

    // The scroll bar counts model rows, one less than the grid's: top row 90000 is value 89999.
    grid.setTopRow(90000);
    QApplication::processEvents();
    EXPECT_EQ(table->verticalScrollBar()->value(), 89999);
    // A point just inside the viewport hits the cell at its top left, which tells what is really
    // displayed there.
    const QModelIndex top = table->indexAt(QPoint(2, 2));
    EXPECT_EQ(top.row(), 89999);
    EXPECT_EQ(top.siblingAtColumn(0).data().toString(), "Job 90000");

    // The other direction: the bar moves and the control follows without a pass of the event loop.
    table->verticalScrollBar()->setValue(40000);
    EXPECT_EQ(grid.TopRow(), 40001);

    // A change of one cell, and a change of the row count, reach what the view shows.
    grid.setTopRow(50000);
    grid.setCells(1, 50000, "Reprinted");
    QApplication::processEvents();
    EXPECT_EQ(table->indexAt(QPoint(2, 2)).data().toString(), "Reprinted");
    // Cuts the list down while the view stands near row 50000, so the scroll position has to come
    // back into the ten rows left. The last of them, index 9, still holds "Job 10".
    grid.setRowCount(11);
    QApplication::processEvents();
    EXPECT_EQ(table->model()->rowCount(), 10);
    EXPECT_EQ(table->model()->index(9, 0).data().toString(), "Job 10");
    EXPECT_EQ(table->verticalScrollBar()->value(), grid.TopRow() - 1);
}

// What the user types into a cell reaches the control when the edit ends, and a change of other
// cells from code meanwhile leaves the typing alone.
TEST_F(WorkPeerTest, AnEditedGridCellKeepsItsTypingAndEndsInTheControl) {
    forms::TStringGrid& grid = *form->Grid1;
    // Without goEditing the grid's cells are not open for typing.
    grid.setOptions(grid.Options() | forms::goEditing);
    std::string edited;
    grid.OnSetEditText = [&](forms::TObject*, int col, int row, const std::string& text) {
        edited = std::to_string(col) + "," + std::to_string(row) + "=" + text;
    };
    QApplication::processEvents();
    auto* table = widget<QTableView>(grid);
    // Index (0, 1) is the grid's column 2, row 1, the cell that the handler reports as "2,1".
    table->setCurrentIndex(table->model()->index(0, 1));
    table->edit(table->currentIndex());
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Changes the open editor only; the control gets the text when Return ends the edit. The cell
    // written from code in between lies in another row and must appear without the editor being
    // refilled.
    editor->setText("750");
    grid.setCells(1, 3, "Envelopes");
    QApplication::processEvents();
    EXPECT_EQ(editor->text(), "750");
    EXPECT_EQ(table->model()->index(2, 0).data().toString(), "Envelopes");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid.Cells(2, 1), "750");
    EXPECT_EQ(edited, "2,1=750");
}

// The table scrolls a row into view before it reports it as the new current cell (a key past the
// last row shown, a click on a row half in view): the row still reaches the control, and the grid's
// OnClick fires for it.
TEST_F(WorkPeerTest, ARowTheTableScrollsIntoViewIsSelectedInTheControl) {
    forms::TStringGrid& grid = *form->Grid1;
    grid.setRowCount(41);
    for (int row = 1; row <= 40; ++row) grid.setCells(1, row, "Stock " + std::to_string(row));
    QApplication::processEvents();
    auto* table = widget<QTableView>(grid);
    // Makes sure that row 20 starts out of sight, so the key presses really have to scroll.
    ASSERT_LT(grid.VisibleRowCount(), 20);

    table->setFocus();
    // From row 1, nineteen presses lead to row 20, which is model row 19. Events are processed
    // after each press so that control and table agree before the next.
    for (int k = 0; k < 19; ++k) {
        QTest::keyClick(table, Qt::Key_Down);
        QApplication::processEvents();
    }
    EXPECT_EQ(grid.Row(), 20);
    EXPECT_GT(grid.TopRow(), 1);
    EXPECT_EQ(table->currentIndex().row(), 19);

    form->events.clear();
    const QModelIndex far = table->model()->index(34, 0);
    // The row has to be in view first, or its rectangle would lie outside the viewport and the
    // click would miss. Model row 34 is the grid's row 35.
    table->scrollTo(far);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(far).center());
    QApplication::processEvents();
    EXPECT_EQ(grid.Row(), 35);
    EXPECT_EQ(grid.Selection().Top, 35);
    EXPECT_EQ(form->events, Log{"Grid1Click"});
}

TEST_F(WorkPeerTest, UserInputOnTheCommonControlsGoesThroughTheControls) {
    auto* table = widget<QTableView>(*form->Grid1);
    // Picking model index (2, 1) has to arrive as row 3, column 2 in the grid.
    table->setCurrentIndex(table->model()->index(2, 1));
    EXPECT_EQ(form->Grid1->Row(), 3);
    EXPECT_EQ(form->Grid1->Col(), 2);

    // A cell that OnSelectCell refuses stays unselected on screen too.
    form->Grid1->OnSelectCell = [](forms::TObject*, int, int row, bool& can) { can = row != 4; };
    // Model row 3 is the grid's row 4, which the handler refuses. The table has already moved by
    // then and is set back to model row 2, checked after the event loop has run.
    table->setCurrentIndex(table->model()->index(3, 1));
    QApplication::processEvents();
    EXPECT_EQ(form->Grid1->Row(), 3);
    EXPECT_EQ(table->currentIndex().row(), 2);

    auto* tree = widget<QTreeWidget>(*form->Tree1);
    tree->setCurrentItem(tree->topLevelItem(1));
    EXPECT_EQ(form->Tree1->Selected()->Text(), "Ink");

    widget<QWidget>(*form->PageControl1)->findChild<QTabBar*>()->setCurrentIndex(1);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 1);
    QApplication::processEvents();
    EXPECT_TRUE(widget<QWidget>(*form->PriceSheet)->isVisible());

    auto* spin = widget<QSpinBox>(*form->Spin1);
    // One step up from 4 gives 5, in the control as well as in the widget's own field.
    spin->stepBy(1);
    EXPECT_EQ(form->Spin1->Value(), 5);
    EXPECT_EQ(spin->findChild<QLineEdit*>()->text(), "5");

    widget<QToolButton>(*form->NewButton)->click();
    widget<QToolButton>(*form->LockButton)->click();
    EXPECT_TRUE(form->LockButton->Down());

    // Grid1Click stands here once: the refused cell fires no click. The tree reports its change
    // before its click.
    EXPECT_EQ(form->events, (Log{"Grid1Click", "Tree1Change", "Tree1Click", "PageControl1Change", "Spin1Change",
                                 "NewButtonClick", "LockButtonClick"}));
}

// grab() paints a widget into a picture, so the drawing can be checked by the colour of single
// pixels. The event loop runs first to let waiting changes reach the widgets.
TEST_F(WorkPeerTest, DrawnControlsPaintTheirCanvasRecords) {
    QApplication::processEvents();
    const QImage paint = widget<QWidget>(*form->Paint1)->grab().toImage();
    EXPECT_EQ(paint.pixelColor(30, 20), QColor(Qt::red));
    const QImage image = widget<QWidget>(*form->Image1)->grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::blue));
    // The ellipse leaves the shape's corners to the background and fills its middle white.
    const QImage shape = widget<QWidget>(*form->Shape1)->grab().toImage();
    EXPECT_EQ(shape.pixelColor(30, 20), QColor(Qt::white));
    EXPECT_NE(shape.pixelColor(0, 0), QColor(Qt::white));
}

}  // namespace
}  // namespace gui_testing

namespace gui_testing {
namespace {

// A scroll box whose content reaches far below its bottom edge.
class TWheelForm : public forms::TForm {
public:
    // Box and Far already exist here, since member initialisers run before the constructor's body.
    // Far ends at 1020 in a box 150 high, which gives the vertical bar something to scroll.
    explicit TWheelForm(forms::TComponent* owner) : TForm(owner, "TWheelForm", "WheelForm") {
        SetBounds(20, 20, 300, 220);
        Box->setParent(this);
        Box->SetBounds(0, 0, 200, 150);
        Far->setParent(Box);
        Far->SetBounds(0, 1000, 50, 20);
    }
    forms::TScrollBox* Box = create<forms::TScrollBox>("Box");
    forms::TPanel* Far = create<forms::TPanel>("Far");
};

// The wheel scrolls a scroll box unless a wheel handler takes the turn.
TEST_F(GuiTest, AWheelHandlerThatTakesTheTurnKeepsTheScrollBoxStill) {
    TWheelForm* form = nullptr;
    app->CreateForm(form);
    form->Show();
    QApplication::processEvents();
    auto* area = widget<QAbstractScrollArea>(*form->Box);
    // A vertical angle of -120 is one notch of a common wheel, turned towards the user. The event
    // goes to the viewport, where a scroll area receives its wheel input.
    const auto turnDown = [area] {
        QWheelEvent down(QPointF(50, 50), area->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &down);
        QApplication::processEvents();
    };
    turnDown();
    EXPECT_GT(form->Box->VertScrollBar().Position(), 0);

    // Back to the top, so that any scrolling by the second turn would show as a position above 0.
    form->Box->VertScrollBar().setPosition(0);
    int turns = 0;
    form->Box->OnMouseWheelDown = [&turns](forms::TObject*, forms::TShiftState, int, int, bool& handled) {
        ++turns;
        handled = true;
    };
    turnDown();
    // Proves that the handler was reached; a box standing still would otherwise say nothing. The
    // position is then read from both the control and the widget's bar.
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(form->Box->VertScrollBar().Position(), 0);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace gui_testing

namespace gui_testing {
namespace {

// A canvas of parkable slots, as a publication uses them: shapes (no window of their own) and
// panels by turns, every one parked at first.
class TSlotsForm : public forms::TForm {
public:
    // Even numbers become shapes and odd ones panels, and a slot's place in pool equals its
    // number. The top of -3000 is what parks a slot; the test brings one in by giving it a top of
    // 0 or more.
    explicit TSlotsForm(forms::TComponent* owner) : TForm(owner, "TSlotsForm", "SlotsForm") {
        SetBounds(20, 20, 400, 300);
        Canvas->setParent(this);
        Canvas->SetBounds(0, 0, 380, 280);
        for (int i = 0; i < 12; ++i) {
            forms::TControl* c = i % 2
                                     ? static_cast<forms::TControl*>(create<forms::TPanel>("Panel" + std::to_string(i)))
                                     : create<forms::TShape>("Shape" + std::to_string(i));
            c->setParkable(true);
            c->setParent(Canvas);
            c->SetBounds(i * 10, -3000, 30, 20);
            pool.push_back(c);
        }
    }
    forms::TPanel* Canvas = create<forms::TPanel>("Canvas");
    std::vector<forms::TControl*> pool;
};

// The canvas's widgets of its pool, lowest first.
std::vector<forms::TControl*> stacking(const TSlotsForm& form) {
    // Qt keeps sibling widgets in children() from the lowest to the topmost, so walking that list
    // gives the stacking. A parked slot has no widget, matches no child and is left out.
    std::vector<forms::TControl*> out;
    for (QObject* o : gui::widgetOf(*form.Canvas)->children())
        for (forms::TControl* c : form.pool)
            if (o == gui::widgetOf(*c)) out.push_back(c);
    return out;
}

// Slots placed and parked one at a time while the window shows: each placed slot has its widget at
// once, a parked one loses it, and the shapes lie under the panels in the canvas's order, as a
// fresh showing stacks them.
TEST_F(GuiTest, SlotsPlacedAndParkedWhileShownStackAsTheCanvasOrdersThem) {
    TSlotsForm* form = nullptr;
    app->CreateForm(form);
    form->Show();
    QApplication::processEvents();
    const auto& s = form->pool;
    // Serves for placing and parking alike: after each single move the slot must have a widget
    // when top is 0 or more, and none otherwise. No events are processed in between, so this has
    // to happen at once.
    const auto place = [&](std::initializer_list<int> which, int top) {
        for (int i : which) {
            s[static_cast<size_t>(i)]->setTop(top);
            EXPECT_EQ(gui::widgetOf(*s[static_cast<size_t>(i)]) != nullptr, top >= 0) << i;
        }
    };
    // Placed out of order on purpose: five shapes and three panels. The shapes must still come out
    // as 0, 2, 4, 8, 10, below the panels.
    place({4, 1, 10, 0, 7, 8, 2, 11}, 40);
    const std::vector<forms::TControl*> placed = stacking(*form);
    ASSERT_EQ(placed.size(), 8u);
    EXPECT_EQ(std::vector<forms::TControl*>(placed.begin(), placed.begin() + 5),
              (std::vector<forms::TControl*>{s[0], s[2], s[4], s[8], s[10]}));
    // Shape 2 and panel 7 leave, then shapes 6 and 2 come in, so eight slots stay placed, now six
    // shapes and two panels. Shape 6 has to slip in between 4 and 8, and shape 2 has to return to
    // its old place instead of the top.
    place({2, 7}, -3000);
    place({6, 2}, 50);
    const std::vector<forms::TControl*> moved = stacking(*form);
    ASSERT_EQ(moved.size(), 8u);
    EXPECT_EQ(std::vector<forms::TControl*>(moved.begin(), moved.begin() + 6),
              (std::vector<forms::TControl*>{s[0], s[2], s[4], s[6], s[8], s[10]}));
    // Of the two left over, only the kind is checked, not the order.
    for (size_t k = 6; k < moved.size(); ++k) EXPECT_NE(dynamic_cast<forms::TPanel*>(moved[k]), nullptr);
    // Shown again, the window builds the same stack of shapes from scratch.
    form->Hide();
    form->Show();
    const std::vector<forms::TControl*> shown = stacking(*form);
    EXPECT_EQ(std::vector<forms::TControl*>(shown.begin(), shown.begin() + 6),
              std::vector<forms::TControl*>(moved.begin(), moved.begin() + 6));
}

}  // namespace
}  // namespace gui_testing
