/*
 * Presses the delete buttons of the settings window Form4 and the cost window Form9 and checks
 * that a delete keeps the name list, its parallel columns, the cost grid and both default combo
 * boxes in step. kindCases() maps a kind of item to its controls, so one test body serves both
 * windows. Within a test the forms and the run state are shared, so each delete starts from what
 * the one before it left. Answers to questions have to be queued on the host before the click that
 * raises them.
 */
#include "windows/settings/item_delete.h"

#include "../../startup/job_file_lines.h"
#include "forms/com_controls.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "settings_details_fixture.h"
#include "startup/cost_tables.h"
#include "windows/settings/form4.h"
#include "windows/settings/form62.h"
#include "windows/settings/form63.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using settings_test::SettingsDetailsTest;
using startup_test::JobFileLines;

// One costed list as both windows show it.
struct KindCase {
    const char* what;
    // Pointers to members hold no form object, so the static table stays valid whichever forms
    // Form4 and Form9 point to when a test uses it.
    forms::TButton* TForm4::*settingsDelete;
    forms::TButton* TForm9::*costsDelete;
    forms::TListBox* TForm4::*names;
    forms::TStringGrid* TForm9::*grid;
    forms::TComboBox* TForm4::*settingsDefault;
    forms::TComboBox* TForm9::*costsDefault;
    // An item's row is its index plus this value: stock item 2 is on row 3, below the title row.
    // Ink has 0 because its hidden first item, N.A., falls on the title row, so ink item 1 is on
    // row 1.
    int firstItemRow;  // the grid row of item 0
};

// Other tests pick entries by position (0 stock, 3 ink, 4 press, 7 packaging, 8 delivery, 10
// binding, 12 custom process), so a new kind has to go at the end.
const std::vector<KindCase>& kindCases() {
    using T4 = TForm4;
    using T9 = TForm9;
    // Built once, on the first call, so references and pointers into the table stay valid from one
    // call to the next.
    static const std::vector<KindCase> cases = {
        {"stock", &T4::Button3, &T9::Button15, &T4::ListBox1, &T9::StringGrid2, &T4::ComboBox10, &T9::ComboBox5, 1},
        {"envelope", &T4::Button38, &T9::Button12, &T4::ListBox12, &T9::StringGrid3, &T4::ComboBox12, &T9::ComboBox6,
         1},
        {"media", &T4::Button102, &T9::Button3, &T4::ListBox32, &T9::StringGrid13, &T4::ComboBox54, &T9::ComboBox13, 1},
        {"ink", &T4::Button62, &T9::Button23, &T4::ListBox20, &T9::StringGrid6, &T4::ComboBox20, &T9::ComboBox3, 0},
        {"press", &T4::Button20, &T9::Button6, &T4::ListBox6, &T9::StringGrid1, &T4::ComboBox5, &T9::ComboBox4, 1},
        {"film", &T4::Button78, &T9::Button18, &T4::ListBox25, &T9::StringGrid4, &T4::ComboBox33, &T9::ComboBox2, 1},
        {"plate size", &T4::Button81, &T9::Button21, &T4::ListBox26, &T9::StringGrid5, &T4::ComboBox34, &T9::ComboBox1,
         1},
        {"packaging", &T4::Button14, &T9::Button26, &T4::ListBox4, &T9::StringGrid7, &T4::ComboBox2, &T9::ComboBox8, 1},
        {"delivery", &T4::Button11, &T9::Button30, &T4::ListBox3, &T9::StringGrid8, &T4::ComboBox3, &T9::ComboBox9, 1},
        {"outwork", &T4::Button86, &T9::Button36, &T4::ListBox27, &T9::StringGrid10, &T4::ComboBox48, &T9::ComboBox10,
         1},
        {"binding", &T4::Button89, &T9::Button33, &T4::ListBox28, &T9::StringGrid9, &T4::ComboBox49, &T9::ComboBox7, 1},
        {"lamination", &T4::Button95, &T9::Button39, &T4::ListBox30, &T9::StringGrid11, &T4::ComboBox51,
         &T9::ComboBox11, 1},
        {"custom process", &T4::Button98, &T9::Button42, &T4::ListBox31, &T9::StringGrid12, &T4::ComboBox52,
         &T9::ComboBox12, 1},
    };
    return cases;
}

using Items = std::vector<std::string>;
using Grid = std::vector<Items>;

// Returns a copy, so a list taken before a delete still holds the deleted item afterwards.
Items itemsOf(const forms::TListBox& list) { return list.Items().items(); }
Items itemsOf(const forms::TComboBox& combo) { return combo.Items().items(); }

// The result is indexed row first, although Cells takes the column first; that way a deleted item
// is one erased element.
Grid cellsOf(const forms::TStringGrid& grid) {
    Grid rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
        Items row;
        for (int c = 0; c < grid.ColCount(); ++c) row.push_back(grid.Cells(c, r));
        rows.push_back(row);
    }
    return rows;
}

// The name list with each of its parallel columns, by name.
std::vector<forms::TListBox*> listAndColumns(const forms::TListBox& names) {
    // The name list itself is part of the result, in component order, so callers recognise it by
    // its pointer and not by its position.
    std::vector<forms::TListBox*> lists;
    for (int i = 0; i < Form4->ComponentCount(); ++i) {
        const std::string& n = Form4->Components(i)->Name();
        // After the list's own name at most one lowercase letter may follow. For ListBox3 this
        // takes ListBox3 and ListBox3a but leaves out ListBox30 and ListBox32, which share the
        // prefix.
        if (n.rfind(names.Name(), 0) == 0 &&
            (n.size() == names.Name().size() ||
             (n.size() == names.Name().size() + 1 && std::islower(static_cast<unsigned char>(n.back())))))
            lists.push_back(dynamic_cast<forms::TListBox*>(Form4->Components(i)));
    }
    return lists;
}

// Matches the exact name whatever the kind. It only steers the choice of an item to delete; the
// refusals themselves are tested by their messages.
bool isProtected(const std::string& item) {
    for (const char* p : {"N.A.", "Cyan", "Magenta", "Yellow", "Black", "Other", "Ship by Courier"})
        if (item == p) return true;
    return false;
}

// Works on its own copy, so the caller's vector is unchanged: {a, b, c} with index 1 gives {a, c}.
// The index must be that of an existing element.
template <typename T>
T erased(T values, int index) {
    values.erase(values.begin() + index);
    return values;
}

class ItemDeleteTest : public jobs_test::JobsTest {
protected:
    ItemDeleteTest() {
        host->setAutoOk(true);
        // An empty job list means that no job uses an item, so a delete asks only the plain
        // question. The file has to exist, because a missing one ends the delete with a file
        // error.
        writeBytes(dataFolder() + "joblist3.dat", "");
    }

    // The last item that neither is protected nor any window's default.
    static int deletableIndex(const KindCase& k) {
        forms::TListBox& names = *(Form4->*k.names);
        for (int i = names.Items().Count() - 1; i >= 0; --i) {
            const std::string& item = names.Items()[i];
            // Each window has a default of its own, and an item that is the default in either one
            // is passed over.
            if (!isProtected(item) && item != (Form4->*k.settingsDefault)->Text() &&
                item != (Form9->*k.costsDefault)->Text())
                return i;
        }
        // No item qualifies; the caller has to add one before it deletes.
        return -1;
    }
    // Deletes the item at index from the window, answering the plain question with Yes.
    void deleteFrom(const KindCase& k, bool costsWindow, int index) {
        // The click returns only after the question has been answered, so the answer is queued
        // first.
        host->answer(forms::mrYes);
        if (costsWindow) {
            // The cost window takes the item from the selected grid row, the settings window from
            // the selected index of the name list.
            const int row = index + k.firstItemRow;
            (Form9->*k.grid)->setSelection({0, row, 0, row});
            (Form9->*k.costsDelete)->userClick();
        } else {
            (Form4->*k.names)->setItemIndex(index);
            (Form4->*k.settingsDelete)->userClick();
        }
    }
};

TEST_F(ItemDeleteTest, EveryDeleteRemovesTheItemFromItsListsGridAndBothWindowsDefaultCombos) {
    // Both passes run on the same forms, so each kind loses two items in all, and the second pass
    // meets the shorter lists.
    for (bool costsWindow : {false, true}) {
        for (const KindCase& k : kindCases()) {
            SCOPED_TRACE(std::string(k.what) + (costsWindow ? " from Cost Details" : " from Settings Details"));
            forms::TListBox& names = *(Form4->*k.names);
            if (deletableIndex(k) < 0) {
                // A spare item at the end of the list and its grid.
                for (forms::TListBox* list : listAndColumns(names)) list->Items().Add(list == &names ? "Spare" : "1");
                // Rebuilding the tables gives the spare item its grid row. The columns were given
                // an entry as well, so they stay as long as the name list.
                startup::buildCostTables();
            }
            // Looked up again, since the spare item may only just have been added.
            const int index = deletableIndex(k);
            ASSERT_GE(index, 0);
            // A copy, because the list no longer holds this text when the question is checked.
            const std::string item = names.Items()[index];
            std::vector<Items> before;
            const std::vector<forms::TListBox*> lists = listAndColumns(names);
            for (const forms::TListBox* list : lists) before.push_back(itemsOf(*list));
            const Grid grid = cellsOf(*(Form9->*k.grid));
            const std::string text4 = (Form4->*k.settingsDefault)->Text(), text9 = (Form9->*k.costsDefault)->Text();
            // Cleared for each delete, so that a true value afterwards comes from this delete and
            // not from an earlier one.
            startup::run().SettingsChanged = false;

            deleteFrom(k, costsWindow, index);

            EXPECT_EQ(host->boxes().back().request.text, "Do you want to delete " + item + "?");
            for (std::size_t l = 0; l < lists.size(); ++l)
                EXPECT_EQ(itemsOf(*lists[l]), erased(before[l], index)) << lists[l]->Name();
            // The whole grid is compared, so the title row and the rows of the other items must
            // come through unchanged.
            EXPECT_EQ(cellsOf(*(Form9->*k.grid)), erased(grid, index + k.firstItemRow));
            // The ink combo boxes leave out the hidden item 0: a list of N.A., Cyan, Black is
            // offered as Cyan, Black. For the other kinds the combo boxes offer the full list.
            const Items shown(names.Items().items().begin() + (k.firstItemRow == 0 ? 1 : 0),
                              names.Items().items().end());
            EXPECT_EQ(itemsOf(*(Form4->*k.settingsDefault)), shown);
            EXPECT_EQ(itemsOf(*(Form9->*k.costsDefault)), shown);
            // The items of the combo boxes change, but the default shown in each must survive
            // that.
            EXPECT_EQ((Form4->*k.settingsDefault)->Text(), text4);
            EXPECT_EQ((Form9->*k.costsDefault)->Text(), text9);
            // With nothing selected, the item that moved up into the freed index does not become
            // the target of the next click.
            EXPECT_EQ(names.ItemIndex(), -1);
            EXPECT_TRUE(startup::run().SettingsChanged);
        }
    }
    // Checks the columns of the settings lists once more after all the deletes, lists outside the
    // table included.
    EXPECT_TRUE(settings_test::unevenParallelColumns().empty());
}

TEST_F(ItemDeleteTest, RefusalsComeBeforeAnyFileIsRead) {
    // A scan would fail on this list with a file error box.
    rtl::DeleteFile(dataFolder() + "joblist3.dat");
    const char* const P = "Please note you cannot delete this item, as it interferes with other areas of this program";
    const char* const D =
        "You cannot delete this item, as it is the default item. If you need to delete this item, "
        "please change the default first.";
    struct Case {
        const char* what;
        int kind;          // row of kindCases()
        std::string item;  // "" selects nothing
        bool costsWindow;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"nothing selected", 0, "", false, "Please select an item to delete."},
        {"only the title row", 8, "", true, "Please select an item to delete."},
        {"a process colour", 3, "Cyan", false, P},
        {"the last process colour", 3, "Black", false, P},
        {"the hidden ink", 3, "N.A.", false, P},
        {"other packaging", 7, "Other", true, P},
        {"courier delivery", 8, "Ship by Courier", false,
         "You cannot delete this item, as it interferes with the rest of the program."},
        {"no binding", 10, "N.A.", false, P},
        {"no custom process", 12, "N.A.", true, P},
        {"the default press", 4, Form4->ComboBox5->Text(), false, D},
        {"the Cost Details default stock", 0, Form9->ComboBox5->Text(), true, D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KindCase& k = kindCases()[static_cast<std::size_t>(c.kind)];
        forms::TListBox& names = *(Form4->*k.names);
        // Stays -1 for the cases that select nothing, in either window.
        int index = -1;
        if (!c.item.empty()) {
            // The refusal goes by the item's name, so an item that the data lacks can be added at
            // the end, with a value in each parallel column.
            if (names.Items().IndexOfExact(c.item) < 0) {
                for (forms::TListBox* list : listAndColumns(names)) list->Items().Add(list == &names ? c.item : "1");
                startup::buildCostTables();
            }
            index = names.Items().IndexOfExact(c.item);
        }
        const Items before = itemsOf(names);
        if (c.costsWindow) {
            // Cutting the grid down to its title row leaves no item to select. The grid stays cut
            // until the tables are rebuilt; the later delivery case works from the settings window
            // and does not need it.
            if (index < 0) (Form9->*k.grid)->setRowCount(1);
            const int row = index < 0 ? 0 : index + k.firstItemRow;
            (Form9->*k.grid)->setSelection({0, row, 0, row});
            (Form9->*k.costsDelete)->userClick();
        } else {
            names.setItemIndex(index);
            (Form4->*k.settingsDelete)->userClick();
        }
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(host->boxes().empty());
        EXPECT_EQ(host->boxes().back().request.text, c.message);
        EXPECT_EQ(itemsOf(names), before);
    }
    // The host's record spans the whole loop, so one check at the end covers each refusal.
    EXPECT_EQ(std::count(host->shownForms().begin(), host->shownForms().end(), "Form62"), 0);
}

TEST_F(ItemDeleteTest, TheInkGridsFirstRowIsTheFirstRealInk) {
    const KindCase& ink = kindCases()[3];
    // Item 0 is the hidden N.A., so the first ink a user sees is item 1.
    const std::string first = Form4->ListBox20->Items()[1];
    EXPECT_EQ(item_delete::itemOfGridRow(item_delete::Kind::Ink, 1), 1);
    // The title row must give -1; plain index arithmetic would give item 0, the hidden ink.
    EXPECT_EQ(item_delete::itemOfGridRow(item_delete::Kind::Ink, 0), -1);
    EXPECT_EQ(item_delete::itemOfGridRow(item_delete::Kind::Stock, 1), 0);
    Form9->StringGrid6->setSelection({0, 1, 0, 1});
    // Answering No keeps the list as it is; the wording of the question alone shows which item the
    // row stood for.
    host->answer(forms::mrNo);
    (Form9->*ink.costsDelete)->userClick();
    EXPECT_EQ(host->boxes().back().request.text, "Do you want to delete " + first + "?");
    EXPECT_NE(host->boxes().back().request.text, "Do you want to delete N.A.?");
    EXPECT_EQ(Form4->ListBox20->Items()[0], "N.A.");
}

// A saved job prints quote 1 on stock S.
class UsedItemDeleteTest : public ItemDeleteTest {
protected:
    UsedItemDeleteTest() {
        // The base constructor has already run and written an empty job list. The item is picked
        // first because the job file below has to name that very stock.
        index_ = deletableIndex(kindCases()[0]);
        stock_ = Form4->ListBox1->Items()[index_];
        writeBytes(jobPath("used.pjf"), JobFileLines("used")
                                            .present(1)
                                            .field(1, "ComboBox41", Form4->ListBox6->Items()[0])
                                            .field(1, "ComboBox1", "Letterheads")
                                            .field(1, "ComboBox2", stock_)
                                            .bytes());
        std::string record;
        // Nine filler lines put the path of the job file on the tenth line of its record.
        for (int l = 1; l < 10; ++l) record += "#\r\n";
        writeBytes(dataFolder() + "joblist3.dat", record + jobPath("used.pjf") + "\r\n");
    }
    int index_ = -1;
    std::string stock_;
};

TEST_F(UsedItemDeleteTest, TheJobsThatUseTheItemAreListedAndOnlyYesDeletes) {
    // No comes first, since after Yes the item would be gone.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // The script runs while the window is shown, which is when its texts and grid can be read
        // and a button pressed. It is set again for each round.
        host->onModal("TForm63", [&](forms::TForm&) {
            EXPECT_EQ(Form63->Caption(), "Deleting Item: " + stock_);
            EXPECT_EQ(Form63->Label1->Caption(), "The setting \"" + stock_ + "\" is used in the following job(s):");
            // The title row and one row for the single job that uses the stock.
            EXPECT_EQ(Form63->StringGrid1->RowCount(), 2);
            EXPECT_EQ(Form63->StringGrid1->Cells(5, 1), "Quote");
            EXPECT_FALSE(Form62->Visible());
            (yes ? Form63->Button1 : Form63->Button2)->userClick();
        });
        Form9->StringGrid2->setSelection({0, index_ + 1, 0, index_ + 1});
        Form9->Button15->userClick();
        // The item is missing from the list exactly when the answer was Yes.
        EXPECT_EQ(Form4->ListBox1->Items().IndexOfExact(stock_) < 0, yes);
    }
    // The job window takes the place of the plain question, so neither round shows a message box.
    EXPECT_TRUE(host->boxes().empty());
}

TEST_F(UsedItemDeleteTest, AnUnreadableJobListStopsTheDeleteWithTheFileError) {
    rtl::DeleteFile(dataFolder() + "joblist3.dat");
    for (const KindCase* k : {&kindCases()[0], &kindCases()[4]}) {
        SCOPED_TRACE(k->what);
        forms::TListBox& names = *(Form4->*k->names);
        const Items before = itemsOf(names);
        names.setItemIndex(deletableIndex(*k));
        // Counted before the click, so the box checked below is a new one and not the error of the
        // previous round.
        const std::size_t shown = host->boxes().size();
        (Form4->*k->settingsDelete)->userClick();
        ASSERT_EQ(host->boxes().size(), shown + 1);
        EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtError);
        EXPECT_EQ(itemsOf(names), before);
        EXPECT_FALSE(Form62->Visible());
    }
}

// Works through the settings window as it is opened from the main form, so that closing it with
// Cancel is part of the test.
class SettingsWindowDeleteTest : public SettingsDetailsTest {};

TEST_F(SettingsWindowDeleteTest, ALaminationDeleteAloneMakesCancelAsk) {
    // This fixture does not derive from ItemDeleteTest, so the empty job list has to be written
    // here.
    writeBytes(dataFolder() + "joblist3.dat", "");
    whileShown([](TForm4& f) {
        const int index = f.ListBox30->Items().Count() - 1;
        // A default item would be refused, and the settings would then have no change for Cancel
        // to ask about.
        ASSERT_NE(f.ListBox30->Items()[index], f.ComboBox51->Text());
        f.ListBox30->setItemIndex(index);
        f.Button95->userClick();
        pressCancel(f);
    });
    // Both answers are queued before the window opens, in the order of the questions, because
    // General1Click runs the script and the closing before it returns.
    host->answer(forms::mrYes);  // the delete
    host->answer(forms::mrYes);  // disregard them
    Form1->General1Click(Form1);
    const Items texts = host->boxTexts();
    // Searched for among all the boxes, since the question of the delete is recorded too.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Disregard changes to settings?"), texts.end());
}

}  // namespace
