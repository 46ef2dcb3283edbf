/*
 * Pins down which events each control fires, and in what order, for changes made by code and for
 * changes made by the user. TEventForm wires handlers that append to one log and then sets
 * starting values, which must leave the log empty. Each row of the case table acts on a newly
 * built form, and its log is compared entry by entry with the row, so a surplus event fails as
 * surely as a missing one. The last test follows exit handlers that are still owed when a commit
 * or a close comes.
 */
#include "forms/com_controls.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/toolkit.h"
#include "forms/tree_view.h"
#include "support/app_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace forms;

// The cast is unchecked and holds because the senders wired here are all components.
std::string nameOf(TObject* o) { return static_cast<TComponent*>(o)->Name(); }

// A window with one control of each kind, every handler logging its control and event. Its
// constructor sets initial values with the handlers already wired, as a window's building does.
class TEventForm : public TForm {
public:
    explicit TEventForm(TComponent* owner) : TForm(owner, "TEventForm", "EventForm") {
        Edit1 = create<TEdit>("Edit1");
        Edit2 = create<TEdit>("Edit2");
        Edit3 = create<TEdit>("Edit3");
        Memo1 = create<TMemo>("Memo1");
        ComboBox1 = create<TComboBox>("ComboBox1");
        ComboBox2 = create<TComboBox>("ComboBox2");
        CheckBox1 = create<TCheckBox>("CheckBox1");
        RadioButton1 = create<TRadioButton>("RadioButton1");
        RadioButton2 = create<TRadioButton>("RadioButton2");
        RadioGroup1 = create<TRadioGroup>("RadioGroup1");
        ListBox1 = create<TListBox>("ListBox1");
        StringGrid1 = create<TStringGrid>("StringGrid1");
        TreeView1 = create<TTreeView>("TreeView1");
        SpinEdit1 = create<TSpinEdit>("SpinEdit1");
        UpDown1 = create<TUpDown>("UpDown1");
        ScrollBar1 = create<TScrollBar>("ScrollBar1");
        TrackBar1 = create<TTrackBar>("TrackBar1");
        DateTimePicker1 = create<TDateTimePicker>("DateTimePicker1");
        PageControl1 = create<TPageControl>("PageControl1");
        TabSheet1 = create<TTabSheet>("TabSheet1");
        TabSheet2 = create<TTabSheet>("TabSheet2");
        // These sheets were created by the form, so they must be attached by hand; the order of
        // the two calls makes TabSheet1 page 0.
        TabSheet1->setPageControl(PageControl1);
        TabSheet2->setPageControl(PageControl1);
        MainMenu1 = create<TMainMenu>("MainMenu1");
        Save1 = create<TMenuItem>("Save1");
        MainMenu1->Items()->Add(Save1);
        RichEdit1 = create<TRichEdit>("RichEdit1");
        // Wiring has to come first. With the values set before the handlers, an empty log would
        // prove nothing about events during building.
        wire();
        setInitialValues();
    }

    TEdit *Edit1, *Edit2, *Edit3;
    TMemo* Memo1;
    TComboBox *ComboBox1, *ComboBox2;
    TCheckBox* CheckBox1;
    TRadioButton *RadioButton1, *RadioButton2;
    TRadioGroup* RadioGroup1;
    TListBox* ListBox1;
    TStringGrid* StringGrid1;
    TTreeView* TreeView1;
    TSpinEdit* SpinEdit1;
    TUpDown* UpDown1;
    TScrollBar* ScrollBar1;
    TTrackBar* TrackBar1;
    TDateTimePicker* DateTimePicker1;
    TPageControl* PageControl1;
    TTabSheet *TabSheet1, *TabSheet2;
    TMainMenu* MainMenu1;
    TMenuItem* Save1;
    TRichEdit* RichEdit1;

    std::vector<std::string> log;
    // Read by the OnChanging handlers of both the tree and the page control. It stays false while
    // the form is built, and a case turns it on just before its user action.
    bool refuse = false;
    // Edit1's OnExit puts the focus back into Edit1, as a field that refuses a bad value does.
    bool refocusOnExit = false;

    // Items are numbered from the top of the tree down, children included: 0 is a, 1 is its child
    // b, 2 is c.
    TTreeNode* node(int i) { return TreeView1->Items().Item(i); }

private:
    // Makes a handler that logs the sender's name and the given event. The event text is copied
    // into the handler, since the argument is gone by the time it fires.
    TNotifyEvent logs(const std::string& event) {
        return [this, event](TObject* s) { log.push_back(nameOf(s) + "." + event); };
    }

    void wire() {
        // The begin and end entries enclose the change to Edit2, so the log shows that its event
        // runs inside this handler and not after it.
        Edit1->OnChange = [this](TObject*) {
            log.push_back("Edit1.OnChange begin");
            Edit2->setText(Edit1->Text() + "!");
            log.push_back("Edit1.OnChange end");
        };
        // The casts give the list one element type, which the range loop needs to deduce it.
        for (TCustomEdit* e : {static_cast<TCustomEdit*>(Edit2), static_cast<TCustomEdit*>(Edit3),
                               static_cast<TCustomEdit*>(Memo1), static_cast<TCustomEdit*>(SpinEdit1)})
            e->OnChange = logs("OnChange");
        for (TWinControl* c : {static_cast<TWinControl*>(Edit1), static_cast<TWinControl*>(Edit2)}) {
            c->OnEnter = logs("OnEnter");
            c->OnExit = logs("OnExit");
        }
        // Replaces the plain logging handler the loop above gave Edit1. It must still write the
        // same entry, because the focus cases expect it.
        Edit1->OnExit = [this](TObject* s) {
            log.push_back(nameOf(s) + ".OnExit");
            if (refocusOnExit) Edit1->SetFocus();
        };
        ComboBox1->OnChange = logs("OnChange");
        ComboBox1->OnClick = logs("OnClick");
        ComboBox1->OnSelect = logs("OnSelect");
        // ComboBox2 is left without OnSelect on purpose: a user's pick then falls back to
        // OnChange, where ComboBox1 reports OnSelect.
        ComboBox2->OnChange = logs("OnChange");
        ComboBox2->OnClick = logs("OnClick");
        CheckBox1->OnClick = logs("OnClick");
        RadioButton1->OnClick = logs("OnClick");
        RadioButton2->OnClick = logs("OnClick");
        RadioGroup1->OnClick = logs("OnClick");
        ListBox1->OnClick = logs("OnClick");
        StringGrid1->OnClick = logs("OnClick");
        StringGrid1->OnSelectCell = [this](TObject* s, int col, int row, bool& can) {
            log.push_back(nameOf(s) + ".OnSelectCell " + std::to_string(col) + "," + std::to_string(row));
            // Column 4 is the one that refuses, so a case can test a refusal by choosing its cell,
            // without a flag.
            can = col != 4;
        };
        StringGrid1->OnSetEditText = [this](TObject* s, int col, int row, const std::string& v) {
            log.push_back(nameOf(s) + ".OnSetEditText " + std::to_string(col) + "," + std::to_string(row) + " " + v);
        };
        TreeView1->OnChanging = [this](TObject* s, TTreeNode* n, bool& allow) {
            log.push_back(nameOf(s) + ".OnChanging " + n->Text());
            allow = !refuse;
        };
        TreeView1->OnChange = [this](TObject* s, TTreeNode* n) {
            // The node may be null when nothing is selected, so it is tested before its text is
            // read.
            log.push_back(nameOf(s) + ".OnChange " + (n ? n->Text() : "nil"));
        };
        TreeView1->OnClick = logs("OnClick");
        UpDown1->OnClick = [this](TObject* s, TUDBtnType b) {
            log.push_back(nameOf(s) + (b == TUDBtnType::btNext ? ".OnClick next" : ".OnClick prev"));
        };
        ScrollBar1->OnChange = logs("OnChange");
        TrackBar1->OnChange = logs("OnChange");
        DateTimePicker1->OnChange = logs("OnChange");
        PageControl1->OnChanging = [this](TObject* s, bool& allow) {
            log.push_back(nameOf(s) + ".OnChanging");
            allow = !refuse;
        };
        PageControl1->OnChange = logs("OnChange");
        Save1->OnClick = logs("OnClick");
        RichEdit1->OnChange = logs("OnChange");
        RichEdit1->OnSelectionChange = logs("OnSelectionChange");
    }

    // Every value here would fire a handler once the window is built.
    void setInitialValues() {
        Edit1->setText("first");
        Edit2->setText("start");
        Memo1->Lines().Add("memo");
        ComboBox1->Items().Assign(std::vector<std::string>{"a", "b"});
        ComboBox1->userSetText("typed while building");
        ComboBox2->Items().Assign(std::vector<std::string>{"x", "y"});
        CheckBox1->setChecked(true);
        RadioButton1->setChecked(true);
        RadioGroup1->Items().Assign(std::vector<std::string>{"one", "two"});
        RadioGroup1->setItemIndex(0);
        ListBox1->Items().Assign(std::vector<std::string>{"p", "q", "r"});
        // Row 2 is the starting point that the refused selection must leave in place.
        StringGrid1->setRow(2);
        // Passing no parent makes a root. AddChild then puts b under a, while Add makes c a
        // sibling of a.
        TTreeNode* a = TreeView1->Items().AddChild(nullptr, "a");
        TreeView1->Items().AddChild(a, "b");
        TreeView1->Items().Add(a, "c");
        TreeView1->setSelected(a);
        // The upper limit leaves room above 5, so the user's click up can reach 6.
        SpinEdit1->setMaxValue(100);
        SpinEdit1->setValue(5);
        // Associated before the position is set, so that 8 is what Edit3 shows; one click down
        // later turns it into 7.
        UpDown1->setAssociate(Edit3);
        UpDown1->setPosition(8);
        ScrollBar1->setPosition(3);
        TrackBar1->setPosition(4);
        DateTimePicker1->setDateTime(45000.5);
        // Goes to the second page and back so that the page really changes twice while building,
        // yet TabSheet1 ends up active as the cases assume.
        PageControl1->setActivePage(TabSheet2);
        PageControl1->setActivePage(TabSheet1);
        RichEdit1->setText("rich");
        // Position 2 differs from the 1 that the selection case sets first, so that call is a real
        // change.
        RichEdit1->setSelStart(2);
        // Leaves the focus in Edit1, which is why the focus cases begin with its OnExit.
        Edit1->SetFocus();
    }
};

// One row of the table. The action runs on a finished form, and fired lists the whole log it must
// leave, in order. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct EventCase {
    const char* name;
    std::function<void(TEventForm&)> action;
    std::vector<std::string> fired;
    // Further checks of the state the action leaves.
    std::function<void(TEventForm&)> verify = nullptr;
};

// The rows depend on the values from setInitialValues: changing one there can turn a real change
// into a repeat, or the reverse, and so alter the events expected here.
const EventCase kCases[] = {
    {"BuildingFiresNothing", [](TEventForm&) {}, {},
     [](TEventForm& f) {
         EXPECT_EQ(f.Edit2->Text(), "start");
         EXPECT_EQ(f.Edit3->Text(), "8");
         EXPECT_EQ(f.TreeView1->Selected(), f.node(0));
         EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1);
     }},
    {"EditFromCodeOnlyWhenDiffers",
     [](TEventForm& f) {
         // Sets the text already there, then a new one, then the same again. Only the middle call
         // changes anything, hence one event.
         f.Edit2->setText("start");
         f.Edit2->setText("next");
         f.Edit2->setText("next");
     },
     {"Edit2.OnChange"}},
    {"EditOnChangeNests", [](TEventForm& f) { f.Edit1->setText("x"); },
     {"Edit1.OnChange begin", "Edit2.OnChange", "Edit1.OnChange end"},
     [](TEventForm& f) { EXPECT_EQ(f.Edit2->Text(), "x!"); }},
    {"EditUserTyping", [](TEventForm& f) { f.Edit2->userSetText("typed"); }, {"Edit2.OnChange"},
     [](TEventForm& f) { EXPECT_TRUE(f.Edit2->Modified()); }},
    {"MemoLinesFromCode", [](TEventForm& f) { f.Memo1->Lines().Add("second"); }, {"Memo1.OnChange"},
     [](TEventForm& f) { EXPECT_EQ(f.Memo1->Text(), "memo\r\nsecond"); }},
    {"ComboFromCodeFiresNothing",
     [](TEventForm& f) {
         // Neither new items, nor text, nor an index set by code fires. Text that matches no item
         // also drops the selection to -1.
         f.ComboBox1->Items().Add("c");
         f.ComboBox1->setText("b");
         f.ComboBox1->setItemIndex(2);
         f.ComboBox1->setText("not an item");
     },
     {}, [](TEventForm& f) { EXPECT_EQ(f.ComboBox1->ItemIndex(), -1); }},
    {"ComboUserTyping", [](TEventForm& f) { f.ComboBox1->userSetText("b"); }, {"ComboBox1.OnChange"},
     [](TEventForm& f) { EXPECT_EQ(f.ComboBox1->ItemIndex(), 1); }},
    {"ComboUserPickClickThenSelect", [](TEventForm& f) { f.ComboBox1->userSelect(1); },
     {"ComboBox1.OnClick", "ComboBox1.OnSelect"}},
    {"ComboUserPickWithoutOnSelect", [](TEventForm& f) { f.ComboBox2->userSelect(0); },
     {"ComboBox2.OnClick", "ComboBox2.OnChange"}, [](TEventForm& f) { EXPECT_EQ(f.ComboBox2->Text(), "x"); }},
    {"CheckBoxFromCodeOnlyWhenChanged",
     [](TEventForm& f) {
         // The box was checked while building, so the first call changes nothing and the second
         // gives the single click.
         f.CheckBox1->setChecked(true);
         f.CheckBox1->setChecked(false);
     },
     {"CheckBox1.OnClick"}},
    {"RadioOnFromCodeSiblingsSilent", [](TEventForm& f) { f.RadioButton2->setChecked(true); },
     {"RadioButton2.OnClick"}, [](TEventForm& f) { EXPECT_FALSE(f.RadioButton1->Checked()); }},
    {"RadioAlreadyOnOrOffFromCode",
     [](TEventForm& f) {
         // The button is already on, so the first call is a repeat. The second is a real change,
         // but turning a radio button off does not count as a click.
         f.RadioButton1->setChecked(true);
         f.RadioButton1->setChecked(false);
     },
     {}},
    {"RadioGroupIndexFromCode", [](TEventForm& f) { f.RadioGroup1->setItemIndex(1); }, {"RadioGroup1.OnClick"}},
    {"ListBoxSelectionFromCode", [](TEventForm& f) { f.ListBox1->setItemIndex(1); }, {}},
    {"ListBoxUserClick", [](TEventForm& f) { f.ListBox1->userSelect(2); }, {"ListBox1.OnClick"}},
    {"GridSelectionFromCode",
     [](TEventForm& f) {
         // No OnSelectCell and no OnClick: the grid asks about and reports a selection only when
         // the user makes it.
         f.StringGrid1->setRow(3);
         f.StringGrid1->setCol(2);
         f.StringGrid1->setSelection({1, 1, 2, 2});
     },
     {}},
    {"GridUserSelectCell", [](TEventForm& f) { f.StringGrid1->userSelectCell(2, 3); },
     {"StringGrid1.OnSelectCell 2,3", "StringGrid1.OnClick"},
     [](TEventForm& f) { EXPECT_EQ(f.StringGrid1->Row(), 3); }},
    {"GridUserSelectRefused", [](TEventForm& f) { f.StringGrid1->userSelectCell(4, 1); },
     {"StringGrid1.OnSelectCell 4,1"}, [](TEventForm& f) { EXPECT_EQ(f.StringGrid1->Row(), 2); }},
    {"GridUserEditNeedsGoEditing",
     [](TEventForm& f) {
         // Editing is off at first, so this entry is dropped without an event. The same call
         // reports its text once goEditing is added to the existing options.
         f.StringGrid1->userEditCell(1, 1, "ignored");
         f.StringGrid1->setOptions(f.StringGrid1->Options() | goEditing);
         f.StringGrid1->userEditCell(1, 1, "12");
     },
     {"StringGrid1.OnSetEditText 1,1 12"}},
    {"TreeSelectionFromCodeFiresOnChange",
     [](TEventForm& f) {
         // Code that selects a node gets OnChange without the OnChanging question, and the repeat
         // is silent. A user's selection asks first and ends with OnClick.
         f.TreeView1->setSelected(f.node(2));
         f.TreeView1->setSelected(f.node(2));
     },
     {"TreeView1.OnChange c"}},
    {"TreeUserSelect", [](TEventForm& f) { f.TreeView1->userSelect(f.node(1)); },
     {"TreeView1.OnChanging b", "TreeView1.OnChange b", "TreeView1.OnClick"}},
    {"TreeUserSelectRefused",
     [](TEventForm& f) {
         // The refusal stops after OnChanging: no OnChange, no OnClick, and the selection stays on
         // the first node.
         f.refuse = true;
         f.TreeView1->userSelect(f.node(1));
     },
     {"TreeView1.OnChanging b"}, [](TEventForm& f) { EXPECT_EQ(f.TreeView1->Selected(), f.node(0)); }},
    {"FocusMovesExitThenEnter",
     [](TEventForm& f) {
         // Each move logs the exit of the old field before the entry of the new one, so two moves
         // give four entries.
         f.Edit2->SetFocus();
         f.Edit1->SetFocus();
     },
     {"Edit1.OnExit", "Edit2.OnEnter", "Edit2.OnExit", "Edit1.OnEnter"}},
    // The move to Edit2 ends where Edit1's exit handler takes the focus back: Edit2 never had the
    // focus, so it gets neither OnEnter nor OnExit, and Edit1 keeps the focus without a new OnEnter.
    {"FocusTakenBackInsideOnExitEndsTheMove",
     [](TEventForm& f) {
         f.refocusOnExit = true;
         f.Edit2->SetFocus();
     },
     {"Edit1.OnExit"}, [](TEventForm& f) { EXPECT_EQ(f.ActiveControl(), f.Edit1); }},
    {"SpinEditValueFromCode",
     [](TEventForm& f) {
         // 5 is the value from building and changes nothing; 7 gives the one event.
         f.SpinEdit1->setValue(5);
         f.SpinEdit1->setValue(7);
     },
     {"SpinEdit1.OnChange"}},
    {"SpinEditUserClickUp", [](TEventForm& f) { f.SpinEdit1->userClickUp(); }, {"SpinEdit1.OnChange"},
     [](TEventForm& f) { EXPECT_EQ(f.SpinEdit1->Value(), 6); }},
    {"UpDownUserClickShowsInAssociate", [](TEventForm& f) { f.UpDown1->userClickDown(); },
     {"Edit3.OnChange", "UpDown1.OnClick prev"}, [](TEventForm& f) { EXPECT_EQ(f.Edit3->Text(), "7"); }},
    {"ScrollBarPositionFromCode",
     [](TEventForm& f) {
         // The bar already stands at 3, so only the move to 10 is reported.
         f.ScrollBar1->setPosition(3);
         f.ScrollBar1->setPosition(10);
     },
     {"ScrollBar1.OnChange"}},
    {"TrackBarPositionFromCode", [](TEventForm& f) { f.TrackBar1->setPosition(5); }, {"TrackBar1.OnChange"}},
    {"DateTimePickerFromCodeFiresNothing", [](TEventForm& f) { f.DateTimePicker1->setDate(45001); }, {}},
    {"DateTimePickerUserChange", [](TEventForm& f) { f.DateTimePicker1->userSetDateTime(45002); },
     {"DateTimePicker1.OnChange"}},
    {"PageFromCodeFiresNothing",
     [](TEventForm& f) {
         // Changing pages by code, by sheet or by index, neither asks through OnChanging nor
         // reports through OnChange.
         f.PageControl1->setActivePage(f.TabSheet2);
         f.PageControl1->setActivePageIndex(0);
     },
     {}},
    {"PageUserChange", [](TEventForm& f) { f.PageControl1->userSelectPage(1); },
     {"PageControl1.OnChanging", "PageControl1.OnChange"},
     [](TEventForm& f) { EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet2); }},
    {"PageUserChangeRefused",
     [](TEventForm& f) {
         // The page control asks the same flag as the tree, and a refusal leaves the first sheet
         // active.
         f.refuse = true;
         f.PageControl1->userSelectPage(1);
     },
     {"PageControl1.OnChanging"}, [](TEventForm& f) { EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1); }},
    {"MenuItemUserClickOnlyWhenEnabled",
     [](TEventForm& f) {
         // Clicked once enabled and once disabled; the second click must leave no entry.
         f.Save1->userClick();
         f.Save1->setEnabled(false);
         f.Save1->userClick();
     },
     {"Save1.OnClick"}},
    // Unlike the other controls, a rich edit tells of selections set from code, and of loads and
    // clears, because the paperwork's merge and wizard rely on it.
    {"RichEditSelectionFromCodeFiresOnSelectionChange",
     [](TEventForm& f) {
         // Moves the caret from 2 to 1, repeats that without effect, then selects two characters
         // from position 1. In "rich" those are "ic".
         f.RichEdit1->setSelStart(1);
         f.RichEdit1->setSelStart(1);
         f.RichEdit1->select(1, 2);
     },
     {"RichEdit1.OnSelectionChange", "RichEdit1.OnSelectionChange"},
     [](TEventForm& f) { EXPECT_EQ(f.RichEdit1->SelText(), "ic"); }},
    {"RichEditLoadAndClearFireChangeThenSelectionChange",
     [](TEventForm& f) {
         // The loaded document has the same text as before and still fires both events, so a load
         // is not compared with what it replaces as an edit's text is.
         f.RichEdit1->setDocument(RichDocument::fromPlainText(U"rich"));
         f.RichEdit1->Clear();
     },
     {"RichEdit1.OnChange", "RichEdit1.OnSelectionChange", "RichEdit1.OnChange", "RichEdit1.OnSelectionChange"}},
};

class EventRules : public testing_support::AppFixture, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventRules, FireAsTheTableSays) {
    const EventCase& c = GetParam();
    // Building fires nothing, so the log is empty here and holds just what the action causes.
    TEventForm* form = createForm<TEventForm>();
    c.action(*form);
    EXPECT_EQ(form->log, c.fired);
    // Cases that need no further check leave verify null, and calling an empty function would
    // throw.
    if (c.verify) c.verify(*form);
}

INSTANTIATE_TEST_SUITE_P(Controls, EventRules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

// What the user changed without the focus leaving it has its exit handler run before a commit:
// the focused field's by the focus moving to the committer, any other field's on its own. An exit
// handler that refuses with an error box keeps the value pending, whether the focus left or a
// commit ran it, and a refusal stops the commit and the window's close.
class PendingExits : public testing_support::AppFixture {};

TEST_F(PendingExits, RunBeforeACommitAndARefusalStopsIt) {
    // The refusals below open error boxes, which need an answer for the test to go on.
    host().setAutoOk(true);
    TEventForm* f = createForm<TEventForm>();
    auto* ok = f->create<TButton>("Button1");
    // Takes the place of the logging handler. It refuses by showing an error box while the text is
    // "bad" and leaves the text as it is; the log entry comes first, so refused runs are counted
    // too.
    f->Edit2->OnExit = [f](TObject*) {
        f->log.push_back("Edit2.OnExit");
        if (f->Edit2->Text() == "bad") errorBox("Invalid Input for Edit2");
    };
    f->Show();
    f->Edit1->SetFocus();
    // Showing the form and setting the focus may log entries, which must not mix with those
    // compared below.
    f->log.clear();

    // Changed while the focus was on Edit1: its exit runs alone, and the focus stays.
    f->Edit2->userSetText("bad");
    EXPECT_TRUE(f->Edit2->ExitPending());
    // Committed twice to show that a refusal does not use up the pending exit: the handler runs
    // again and refuses again.
    EXPECT_FALSE(f->CommitPendingExits(ok));
    EXPECT_FALSE(f->CommitPendingExits(ok));
    EXPECT_TRUE(f->Edit2->ExitPending());
    f->Edit2->userSetText("good");
    EXPECT_TRUE(f->CommitPendingExits(ok));
    EXPECT_FALSE(f->Edit2->ExitPending());
    // One change to "bad" with two refused exits, then one change to "good" with one accepted
    // exit. Edit1 logs nothing, because the focus never left it.
    EXPECT_EQ(f->log, (std::vector<std::string>{"Edit2.OnChange", "Edit2.OnExit", "Edit2.OnExit", "Edit2.OnChange",
                                                "Edit2.OnExit"}));
    EXPECT_EQ(f->ActiveControl(), f->Edit1);
    // With nothing pending a commit simply succeeds.
    EXPECT_TRUE(f->CommitPendingExits(ok));

    // The focused field, changed: the focus moves to the committer, as a click moves it.
    f->log.clear();
    f->Edit1->userSetText("typed");
    EXPECT_TRUE(f->CommitPendingExits(ok));
    // Typing in Edit1 also logs its change and the one it makes in Edit2, so only the last entry
    // is compared.
    EXPECT_EQ(f->log.back(), "Edit1.OnExit");
    EXPECT_EQ(f->ActiveControl(), ok);

    // A refusal when the focus left keeps the value pending; the close button runs it again and
    // the window stays.
    f->Edit2->SetFocus();
    f->Edit2->userSetText("bad");
    // The focus does leave Edit2 in spite of the refusal; what remains is the pending exit.
    f->Edit1->SetFocus();
    EXPECT_TRUE(f->Edit2->ExitPending());
    // Makes closing run the pending exits first, so that a refusal can hold the window open.
    f->setExitsBeforeClose(true);
    // Counted after the box from the focus change, so the one extra box below can only come from
    // the close.
    const std::size_t boxes = host().boxes().size();
    f->userClose();
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(host().boxes().size(), boxes + 1);
    // With an acceptable value the same close runs the exit without a refusal and hides the
    // window.
    f->Edit2->userSetText("good");
    f->userClose();
    EXPECT_FALSE(f->Visible());
}

}  // namespace
