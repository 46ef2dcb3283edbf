#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form11.h"
#include "windows/settings/form12.h"
#include "windows/settings/form27.h"
#include "windows/settings/form31.h"
#include "windows/settings/form37.h"
#include "windows/settings/form4.h"
#include "windows/settings/form41.h"
#include "windows/settings/form42.h"
#include "windows/settings/form43.h"
#include "windows/settings/form46.h"
#include "windows/settings/form47.h"
#include "windows/settings/form59.h"
#include "windows/settings/form62.h"
#include "windows/settings/form63.h"
#include "windows/settings/form7.h"
#include "windows/settings/form9.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

const std::string kUsedStock = "Gloss Art 250gsm SRA3 (320x450mm)";
const std::string kSilk = "Silk 170gsm B2 (500x707mm)";

// The lines of a settings file as the program wrote it.
std::vector<std::string> fileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::string text = rtl::readWholeFile(path);
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 2;
    }
    return lines;
}

bool holdsLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The index of the first of these lines where they follow each other in the file (an item's name
// and its columns, as the settings file stores them); -1 when they do nowhere.
int runOfLines(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
    for (std::size_t i = 0; i + run.size() <= lines.size(); ++i)
        if (std::equal(run.begin(), run.end(), lines.begin() + static_cast<std::ptrdiff_t>(i)))
            return static_cast<int>(i);
    return -1;
}



// The rows of a grid below its title row, each as its cells joined.
std::vector<std::string> gridRows(const forms::TStringGrid& grid) {
    std::vector<std::string> rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        std::string row;
        for (int c = 0; c < grid.ColCount(); ++c) row += grid.Cells(c, r) + "|";
        rows.push_back(row);
    }
    return rows;
}

// A click on the grid row that shows the text in the column.
void clickGridRow(Driver& d, const forms::TStringGrid& grid, int column, const std::string& text) {
    const int row = gridRowHolding(grid, column, text);
    EXPECT_GT(row, 0) << "no grid row shows " << text;
    d.clickCell(grid, row, column);
}

int listIndexOf(const forms::TListBox& list, const std::string& text) {
    const auto& items = list.Items();
    for (int i = 0; i < items.Count(); ++i)
        if (items[i] == text) return i;
    return -1;
}

bool comboOffers(const forms::TComboBox& combo, const std::string& text) {
    const auto& items = combo.Items();
    for (int i = 0; i < items.Count(); ++i)
        if (items[i] == text) return true;
    return false;
}

using SettingsItemsTest = JourneyTest;

// In the Cost Details window a film is added through its dialog and its cost changed through Edit;
// a stock that the saved job prints on is kept when the where-used window is answered No, and a
// stock no job uses goes after the plain question; a new default stock is chosen from its list. OK
// writes the settings: the film with its new cost, the unused stock gone for good, the default.
// A delete of the film that Cancel discards leaves it whole:
// the item editor of the saved job offers it.
TEST_F(SettingsItemsTest, CostDetailsAddsEditsAndDeletesItemsThatJobsThenSee) {
    startProgram();
    const std::string film = "Imaged Film SRA3 (320x450mm)";
    const std::string unused = "Uncoated Bond 100gsm SRA3 (320x450mm)";
    std::string whereUsedCaption, whereUsedCompany;
    std::string settingsDefault;
    bool usedStockKept = false, unusedStockBack = true, filmOffered = false;
    auto d = driver("cost_items");
    d.run([&](Driver& d) -> Journey {
        co_await quoteForCornerBakery(d, kLetterheads, QStringLiteral("bakery.pjf"));

        d.menu(*Form1, {"Settings", "Edit Costs", "Film..."});
        co_await d.shown(*Form9);
        d.step("film costs");
        d.click(*Form9->Button16);
        co_await d.shown(*Form27);
        d.chooseFromList(Driver::widget(*Form27->ComboBox1), QStringLiteral("Imaged Film"));
        d.chooseFromList(Driver::widget(*Form27->ComboBox2), QStringLiteral("SRA3 (320x450mm)"));
        d.type(*Form27->Edit3, QStringLiteral("7.25"));
        co_await d.idle();
        d.step("new film");
        d.click(*Form27->Button1);
        co_await d.hidden(*Form27);

        const int row = gridRowHolding(*Form9->StringGrid4, 0, "Imaged Film");
        clickGridRow(d, *Form9->StringGrid4, 0, "Imaged Film");
        d.click(*Form9->Button17);
        co_await d.shown(*Form27);
        EXPECT_EQ(Form27->Edit3->Text(), "7.25");
        d.type(*Form27->Edit3, QStringLiteral("8.40"));
        co_await d.idle();
        d.step("film cost changed");
        d.click(*Form27->Button1);
        co_await d.hidden(*Form27);
        EXPECT_EQ(Form9->StringGrid4->Cells(2, row), "8.40");

        // The stock the saved job prints on: the where-used window names the job; No keeps it.
        d.chooseTab(*Form9->PageControl1, QStringLiteral("Stock"));
        co_await d.idle();
        d.step("stock costs");
        clickGridRow(d, *Form9->StringGrid2, 0, kUsedStock);
        d.click(*Form9->Button15);
        co_await d.shown(*Form63);
        d.step("where used");
        // The progress of the scan is gone before the answer is asked for.
        EXPECT_FALSE(Form62->Visible());
        EXPECT_EQ(Driver::topWindow(), Driver::widget(*Form63->Button2)->window());
        whereUsedCaption = Form63->Caption();
        whereUsedCompany = Form63->StringGrid1->Cells(3, 1);
        d.click(*Form63->Button2);
        co_await d.hidden(*Form63);
        co_await d.idle();
        // Closed by the window manager's button, the where-used window keeps the stock too.
        d.click(*Form9->Button15);
        co_await d.shown(*Form63);
        d.closeWindow(*Form63);
        co_await d.hidden(*Form63);
        co_await d.idle();
        usedStockKept = gridRowHolding(*Form9->StringGrid2, 0, kUsedStock) > 0;

        clickGridRow(d, *Form9->StringGrid2, 0, unused);
        d.click(*Form9->Button15);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Do you want to delete " + unused + "?");
        d.answer("Yes");
        co_await d.until([&] { return gridRowHolding(*Form9->StringGrid2, 0, unused) < 0; }, "the stock's row to go");
        d.step("stock deleted");
        // A new default stock chosen from the list reaches the Settings Details window's default.
        d.chooseFromList(Driver::widget(*Form9->ComboBox5), QString::fromStdString(kSilk));
        co_await d.idle();
        settingsDefault = Form4->ComboBox10->Text();
        co_await costsOk(d);

        // A delete that Cancel discards: the film is back once the window reads the files again.
        d.menu(*Form1, {"Settings", "Edit Costs", "Film..."});
        co_await d.shown(*Form9);
        d.step("costs again");
        unusedStockBack = gridRowHolding(*Form9->StringGrid2, 0, unused) > 0;
        clickGridRow(d, *Form9->StringGrid4, 0, "Imaged Film");
        d.click(*Form9->Button18);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Do you want to delete " + film + "?");
        d.answer("Yes");
        co_await d.until([] { return gridRowHolding(*Form9->StringGrid4, 0, "Imaged Film") < 0; }, "the film's row to go");
        d.click(*Form9->Button8);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Disregard changes to Costs?");
        d.answer("Yes");
        co_await d.hidden(*Form9);

        co_await openFromList(d, "Corner Bakery");
        d.clickRow(Driver::widget(*Form1b->ListBox1), 0);
        d.click(*Form1b->Button16);
        co_await d.shown(*Form2);
        d.step("item editor");
        filmOffered = comboOffers(*Form2->ComboBox3, film);
        co_await closeEditorAndJob(d);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
    EXPECT_EQ(whereUsedCaption, "Deleting Item: " + kUsedStock);
    EXPECT_EQ(whereUsedCompany, "Corner Bakery");
    EXPECT_TRUE(usedStockKept);
    EXPECT_FALSE(unusedStockBack);
    EXPECT_TRUE(filmOffered) << "the item editor's film list lacks " << film;

    const std::vector<std::string> settings = fileLines(dataFolder() + "settings.dat");
    EXPECT_GE(runOfLines(settings, {"SRA3 (320x450mm)", "Imaged Film", "8.40"}), 0);
    EXPECT_FALSE(holdsLine(settings, unused));
    EXPECT_LT(runOfLines(settings, {"Uncoated Bond", "28.00"}), 0);
    EXPECT_EQ(settingsDefault, kSilk);
    EXPECT_GE(runOfLines(settings, {"#", kSilk, "#"}), 0) << "the default stock was not written";
    EXPECT_GE(runOfLines(settings, {"Gloss Art", "62.00"}), 0) << "the stock in use was deleted";
}

// In the Settings Details window a delivery is added and its cost changed through its dialog; the
// delivery a saved quote is sent by is kept when the where-used window is answered No, one no job
// uses goes after the plain question, and the stock the quote prints on goes once the where-used
// window is answered Yes. OK writes it all; the window opened again shows neither deleted item, and
// a new job sheet offers the new delivery.
TEST_F(SettingsItemsTest, SettingsDetailsAddsEditsAndDeletesItemsAndOkWritesThem) {
    startProgram();
    std::string whereUsedCompany, whereUsedKind = "(not shown)";
    bool otherBack = true, stockBack = true, vanOffered = false, otherOffered = true, listClearedOnScreen = false;
    auto d = driver("settings_items");
    d.run([&](Driver& d) -> Journey {
        // A quote sent by courier.
        d.menu(*Form1, {"File", "New Quote/Job..."});
        co_await d.shown(*Form1b);
        d.type(*Form1b->Edit2, "Corner Bakery");
        d.type(*Form1b->Edit23, "Ann");
        d.type(*Form1b->Edit4, "555 0101");
        d.chooseFromList(Driver::widget(*Form1b->ComboBox2), QStringLiteral("Courier"));
        d.click(*Form1b->Button15);
        co_await enterItem(d, kLetterheads);
        co_await d.shown(*Form1b);
        co_await saveSheet(d, QStringLiteral("bakery.pjf"));
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);

        d.menu(*Form1, {"Settings", "Edit Settings", "Packaging and Delivery..."});
        co_await d.shown(*Form4);
        d.step("deliveries");
        d.click(*Form4->Button9a);
        co_await d.shown(*Form41);
        d.type(*Form41->Edit1, QStringLiteral("Van Run"));
        d.type(*Form41->Edit3, QStringLiteral("12.00"));
        co_await d.idle();
        d.step("new delivery");
        d.click(*Form41->Button1);
        co_await d.hidden(*Form41);

        const int added = listIndexOf(*Form4->ListBox3, "Van Run");
        EXPECT_GE(added, 0) << "the new delivery is not in the list";
        d.clickRow(Driver::widget(*Form4->ListBox3), added);
        d.click(*Form4->Button10);
        co_await d.shown(*Form41);
        EXPECT_EQ(Form41->Edit3->Text(), "12.00");
        d.type(*Form41->Edit3, QStringLiteral("14.50"));
        co_await d.idle();
        d.step("delivery cost changed");
        d.click(*Form41->Button1);
        co_await d.hidden(*Form41);

        // The courier that the saved quote is sent by: the where-used window names it; No keeps it.
        d.clickRow(Driver::widget(*Form4->ListBox3), listIndexOf(*Form4->ListBox3, "Courier"));
        d.click(*Form4->Button11);
        co_await d.shown(*Form63);
        d.step("delivery used");
        whereUsedCompany = Form63->StringGrid1->Cells(3, 1);
        whereUsedKind = Form63->StringGrid1->Cells(5, 1);
        d.click(*Form63->Button2);
        co_await d.hidden(*Form63);
        co_await d.idle();
        EXPECT_GE(listIndexOf(*Form4->ListBox3, "Courier"), 0);

        d.clickRow(Driver::widget(*Form4->ListBox3), listIndexOf(*Form4->ListBox3, "Other"));
        d.click(*Form4->Button11);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Do you want to delete Other?");
        d.answer("Yes");
        co_await d.until([] { return listIndexOf(*Form4->ListBox3, "Other") < 0; }, "the delivery to go");
        co_await d.idle();
        // No item is selected after a delete, on the screen as in the list.
        listClearedOnScreen =
            !qobject_cast<QAbstractItemView*>(Driver::widget(*Form4->ListBox3))->selectionModel()->hasSelection();
        d.click(*Form4->Button11);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Please select an item to delete.");
        d.answer("OK");
        co_await d.idle();
        d.clickRow(Driver::widget(*Form4->ListBox3), listIndexOf(*Form4->ListBox3, "Ship by Courier"));
        d.click(*Form4->Button11);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "You cannot delete this item, as it interferes with the rest of the program.");
        d.answer("OK");
        co_await d.idle();
        d.step("delivery deleted");

        d.chooseTab(*Form4->PageControl1, QStringLiteral("Stock"));
        co_await d.idle();
        d.clickRow(Driver::widget(*Form4->ListBox1), listIndexOf(*Form4->ListBox1, kUsedStock));
        d.click(*Form4->Button3);
        co_await d.shown(*Form63);
        d.step("where used");
        EXPECT_EQ(Form63->StringGrid1->Cells(3, 1), "Corner Bakery");
        d.click(*Form63->Button1);
        co_await d.hidden(*Form63);
        co_await d.until([] { return listIndexOf(*Form4->ListBox1, kUsedStock) < 0; }, "the stock to go");
        d.step("stock deleted");

        co_await settingsOk(d);

        d.menu(*Form1, {"Settings", "Edit Settings", "Stock..."});
        co_await d.shown(*Form4);
        d.step("settings again");
        otherBack = listIndexOf(*Form4->ListBox3, "Other") >= 0;
        stockBack = listIndexOf(*Form4->ListBox1, kUsedStock) >= 0;
        d.click(*Form4->Button5);
        co_await d.settle();
        if (Driver::boxShowing()) d.answer("Yes");
        co_await d.hidden(*Form4);

        // The next job sheet's delivery list follows the settings.
        d.menu(*Form1, {"File", "New Quote/Job..."});
        co_await d.shown(*Form1b);
        d.step("new sheet");
        vanOffered = comboOffers(*Form1b->ComboBox2, "Van Run");
        otherOffered = comboOffers(*Form1b->ComboBox2, "Other");
        d.click(*Form1b->Button29);
        co_await d.settle();
        if (Driver::boxShowing()) d.answer("No");
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
    EXPECT_TRUE(vanOffered);
    EXPECT_FALSE(otherOffered);
    EXPECT_TRUE(listClearedOnScreen);
    EXPECT_EQ(whereUsedCompany, "Corner Bakery");
    // A job's delivery is one header line, whatever its items.
    EXPECT_EQ(whereUsedKind, "");
    EXPECT_FALSE(otherBack);
    EXPECT_FALSE(stockBack);

    const std::vector<std::string> settings = fileLines(dataFolder() + "settings.dat");
    EXPECT_GE(runOfLines(settings, {"Van Run", "14.50"}), 0);
    EXPECT_GE(runOfLines(settings, {"Courier", "15.00", "Pick Up", "0.00"}), 0);
    EXPECT_LT(runOfLines(settings, {"Gloss Art", "62.00"}), 0);
}

// One costed list of the Cost Details window with the item a shop adds to it through its dialog,
// and the cost then changed through Edit.
struct CostListCase {
    const char* page;
    forms::TButton* TForm9::*add;
    forms::TButton* TForm9::*edit;
    forms::TButton* TForm9::*remove;
    forms::TStringGrid* TForm9::*grid;
    std::function<forms::TForm&()> dialog;
    std::function<forms::TButton&()> ok;
    std::function<void(Driver&)> fill;
    // A cell of the new item's grid row, and the column of the cost that Edit changes.
    std::string key;
    int costColumn;
    std::function<forms::TEdit&()> cost;
    std::string newCost;
    // The new cost as the grid shows it, when that is not as typed (costs per unit keep four
    // decimals).
    std::string shown = newCost;
};

void choose(Driver& d, const forms::TComboBox& combo, const char* item) {
    d.chooseFromList(Driver::widget(combo), QString::fromUtf8(item));
}

const std::vector<CostListCase>& costListCases() {
    using T9 = TForm9;
    static const std::vector<CostListCase> cases = {
        {"Plates", &T9::Button19, &T9::Button20, &T9::Button21, &T9::StringGrid5,
         []() -> forms::TForm& { return *Form46; }, []() -> forms::TButton& { return *Form46->Button1; },
         [](Driver& d) {
             choose(d, *Form46->ComboBox2, "B2 (500x707mm)");
             d.type(*Form46->Edit3, "21.00");
             choose(d, *Form46->ComboBox1, "No");
         },
         "B2 (500x707mm)", 1, []() -> forms::TEdit& { return *Form46->Edit3; }, "23.50"},
        {"Stock", &T9::Button10, &T9::Button11, &T9::Button12, &T9::StringGrid3,
         []() -> forms::TForm& { return *Form12; }, []() -> forms::TButton& { return *Form12->Button1; },
         [](Driver& d) {
             d.type(*Form12->ComboBox3, "C4 (229x324mm)");
             d.type(*Form12->Edit2, "55.00");
             d.type(*Form12->ComboBox1, "Window");
             d.type(*Form12->ComboBox2, "Self Seal");
             d.type(*Form12->Edit3, "2500");
         },
         "C4 (229x324mm)", 1, []() -> forms::TEdit& { return *Form12->Edit2; }, "58.00"},
        {"Stock", &T9::Button1, &T9::Button2, &T9::Button3, &T9::StringGrid13,
         []() -> forms::TForm& { return *Form59; }, []() -> forms::TButton& { return *Form59->Button1; },
         [](Driver& d) {
             d.type(*Form59->Edit1, "Canvas");
             d.type(*Form59->Edit2, "914");
             d.type(*Form59->Edit4, "12");
             d.type(*Form59->Edit5, "199.00");
             d.type(*Form59->Edit3, "340");
         },
         "Canvas", 3, []() -> forms::TEdit& { return *Form59->Edit5; }, "205.00"},
        {"Ink", &T9::Button9, &T9::Button22, &T9::Button23, &T9::StringGrid6, []() -> forms::TForm& { return *Form31; },
         []() -> forms::TButton& { return *Form31->Button1; },
         [](Driver& d) {
             d.type(*Form31->ComboBox2, "Reflex Blue");
             d.type(*Form31->Edit3, "38.00");
         },
         "Reflex Blue", 1, []() -> forms::TEdit& { return *Form31->Edit3; }, "41.00"},
        {"General and Printing", &T9::Button40, &T9::Button41, &T9::Button42, &T9::StringGrid12,
         []() -> forms::TForm& { return *Form42; }, []() -> forms::TButton& { return *Form42->Button1; },
         [](Driver& d) {
             d.type(*Form42->Edit2, "Foil Blocking");
             d.type(*Form42->Edit1, "20.00");
             d.type(*Form42->Edit3, "0.15");
         },
         "Foil Blocking", 2, []() -> forms::TEdit& { return *Form42->Edit3; }, "0.18", "0.1800"},
        {"Finish 1", &T9::Button37, &T9::Button38, &T9::Button39, &T9::StringGrid11,
         []() -> forms::TForm& { return *Form47; }, []() -> forms::TButton& { return *Form47->Button1; },
         [](Driver& d) {
             d.type(*Form47->Edit1, "320");
             d.type(*Form47->Edit2, "25");
             d.type(*Form47->Edit3, "200");
             d.type(*Form47->Edit4, "60.00");
             d.type(*Form47->Edit5, "Soft Touch");
         },
         "Soft Touch", 3, []() -> forms::TEdit& { return *Form47->Edit4; }, "64.00"},
        {"Finish 2", &T9::Button31, &T9::Button32, &T9::Button33, &T9::StringGrid9,
         []() -> forms::TForm& { return *Form42; }, []() -> forms::TButton& { return *Form42->Button1; },
         [](Driver& d) {
             d.type(*Form42->Edit2, "Wiro Binding");
             d.type(*Form42->Edit1, "5.00");
             d.type(*Form42->Edit3, "0.40");
         },
         "Wiro Binding", 2, []() -> forms::TEdit& { return *Form42->Edit3; }, "0.45", "0.4500"},
        {"Finish 2", &T9::Button34, &T9::Button35, &T9::Button36, &T9::StringGrid10,
         []() -> forms::TForm& { return *Form43; }, []() -> forms::TButton& { return *Form43->Button1; },
         [](Driver& d) {
             d.type(*Form43->Edit1, "Bindery Co");
             d.click(*Form43->RadioButton2);
             d.type(*Form43->Edit2, "25.00");
             choose(d, *Form43->ComboBox2, "One Way");
         },
         "Bindery Co", 2, []() -> forms::TEdit& { return *Form43->Edit2; }, "27.50"},
        {"Pack and Delivery", &T9::Button24, &T9::Button25, &T9::Button26, &T9::StringGrid7,
         []() -> forms::TForm& { return *Form37; }, []() -> forms::TButton& { return *Form37->Button1; },
         [](Driver& d) {
             d.type(*Form37->Edit1, "Pallet");
             d.type(*Form37->Edit2, "9.00");
             d.type(*Form37->Edit8, "5000");
         },
         "Pallet", 1, []() -> forms::TEdit& { return *Form37->Edit2; }, "9.50"},
    };
    return cases;
}

// Every costed list of the Cost Details window takes a new item through its dialog's widgets and a
// new cost through Edit; OK writes them, and the window opened again shows every item at its new
// cost. Each list's Delete then removes that item's row and no other, and OK writes the lists
// without them.
TEST_F(SettingsItemsTest, EveryCostDialogAddsAndEditsItsItemThroughTheWidgets) {
    startProgram();
    std::vector<std::string> shownAgain, leftAfterDelete;
    auto d = driver("cost_dialogs");
    d.run([&](Driver& d) -> Journey {
        d.menu(*Form1, {"Settings", "Edit Costs", "Film..."});
        co_await d.shown(*Form9);
        for (const CostListCase& c : costListCases()) {
            const forms::TStringGrid& grid = *(Form9->*c.grid);
            d.chooseTab(*Form9->PageControl1, QString::fromUtf8(c.page));
            co_await d.idle();
            d.click(*(Form9->*c.add));
            co_await d.shown(c.dialog());
            c.fill(d);
            co_await d.idle();
            d.step(QString::fromStdString("add " + c.key));
            d.click(c.ok());
            co_await d.hidden(c.dialog());
            const int row = gridRowHolding(grid, c.key);
            EXPECT_GT(row, 0) << c.key << " has no row after Add";
            if (row < 0) continue;

            d.clickCell(grid, row, 0);
            d.click(*(Form9->*c.edit));
            co_await d.shown(c.dialog());
            d.type(c.cost(), QString::fromStdString(c.newCost));
            co_await d.idle();
            d.step(QString::fromStdString("edit " + c.key));
            d.click(c.ok());
            co_await d.hidden(c.dialog());
            EXPECT_EQ(grid.Cells(c.costColumn, row), c.shown) << c.key;
        }
        co_await costsOk(d);

        // The "Costs" tool panel opens the window as the menu does.
        d.click(*Form1->Image9);
        co_await d.shown(*Form9);
        for (const CostListCase& c : costListCases()) {
            const forms::TStringGrid& grid = *(Form9->*c.grid);
            const int row = gridRowHolding(grid, c.key);
            shownAgain.push_back(row > 0 ? grid.Cells(c.costColumn, row) : "(no row)");
        }

        for (const CostListCase& c : costListCases()) {
            const forms::TStringGrid& grid = *(Form9->*c.grid);
            const int row = gridRowHolding(grid, c.key);
            if (row < 0) continue;
            std::vector<std::string> others = gridRows(grid);
            others.erase(others.begin() + row - 1);
            d.chooseTab(*Form9->PageControl1, QString::fromUtf8(c.page));
            co_await d.idle();
            d.clickCell(grid, row, 0);
            d.click(*(Form9->*c.remove));
            co_await d.box();
            EXPECT_EQ(d.boxText().rfind("Do you want to delete ", 0), 0u) << d.boxText();
            d.answer("Yes");
            co_await d.until([&] { return gridRowHolding(grid, c.key) < 0; }, QString::fromStdString(c.key + " to go"));
            EXPECT_EQ(gridRows(grid), others) << "Delete took another row than " << c.key;
        }
        co_await costsOk(d);

        d.click(*Form1->Label9);
        co_await d.shown(*Form9);
        for (const CostListCase& c : costListCases())
            if (gridRowHolding(*(Form9->*c.grid), c.key) > 0) leftAfterDelete.push_back(c.key);
        d.click(*Form9->Button8);
        co_await d.settle();
        if (Driver::boxShowing()) d.answer("Yes");
        co_await d.hidden(*Form9);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
    std::vector<std::string> expected;
    for (const CostListCase& c : costListCases()) expected.push_back(c.shown);
    EXPECT_EQ(shownAgain, expected);
    EXPECT_EQ(leftAfterDelete, std::vector<std::string>{});
}

// One costed list of the Settings Details window, its Edit button and dialog, and the dialog field
// that the Cost Details grid shows in column of the item's row.
struct SettingsEditCase {
    const char* page;
    forms::TListBox* TForm4::*list;
    forms::TButton* TForm4::*edit;
    std::function<forms::TForm&()> dialog;
    std::function<forms::TButton&()> cancel;
    std::function<std::string()> field;
    forms::TStringGrid* TForm9::*grid;
    int column;
    // The grid row of list item 0.
    int firstItemRow = 1;
};

const std::vector<SettingsEditCase>& settingsEditCases() {
    using T4 = TForm4;
    using T9 = TForm9;
    // clang-format off
    static const std::vector<SettingsEditCase> cases = {
        {"Stock", &T4::ListBox1, &T4::Button2, []() -> forms::TForm& { return *Form7; },
         []() -> forms::TButton& { return *Form7->Button2; }, [] { return Form7->Edit2->Text(); }, &T9::StringGrid2, 1},
        {"Stock", &T4::ListBox12, &T4::Button37, []() -> forms::TForm& { return *Form12; },
         []() -> forms::TButton& { return *Form12->Button2; }, [] { return Form12->Edit2->Text(); }, &T9::StringGrid3, 1},
        {"Stock", &T4::ListBox32, &T4::Button101, []() -> forms::TForm& { return *Form59; },
         []() -> forms::TButton& { return *Form59->Button2; }, [] { return Form59->Edit5->Text(); }, &T9::StringGrid13, 3},
        {"Ink", &T4::ListBox20, &T4::Button61, []() -> forms::TForm& { return *Form31; },
         []() -> forms::TButton& { return *Form31->Button2; }, [] { return Form31->Edit3->Text(); }, &T9::StringGrid6, 1, 0},
        {"Printing", &T4::ListBox6, &T4::Button19, []() -> forms::TForm& { return *Form11; },
         []() -> forms::TButton& { return *Form11->Button2; }, [] { return Form11->Edit1->Text(); }, &T9::StringGrid1, 0},
        {"Printing", &T4::ListBox25, &T4::Button77, []() -> forms::TForm& { return *Form27; },
         []() -> forms::TButton& { return *Form27->Button2; }, [] { return Form27->Edit3->Text(); }, &T9::StringGrid4, 2},
        {"Printing", &T4::ListBox26, &T4::Button80, []() -> forms::TForm& { return *Form46; },
         []() -> forms::TButton& { return *Form46->Button2; }, [] { return Form46->Edit3->Text(); }, &T9::StringGrid5, 1},
        {"Packaging & Delivery", &T4::ListBox4, &T4::Button13, []() -> forms::TForm& { return *Form37; },
         []() -> forms::TButton& { return *Form37->Button2; }, [] { return Form37->Edit2->Text(); }, &T9::StringGrid7, 1},
        {"Packaging & Delivery", &T4::ListBox3, &T4::Button10, []() -> forms::TForm& { return *Form41; },
         []() -> forms::TButton& { return *Form41->Button2; }, [] { return Form41->Edit3->Text(); }, &T9::StringGrid8, 1},
        {"Finishing", &T4::ListBox27, &T4::Button85, []() -> forms::TForm& { return *Form43; },
         []() -> forms::TButton& { return *Form43->Button2; }, [] { return Form43->Edit1->Text(); }, &T9::StringGrid10, 0},
        {"Finishing", &T4::ListBox28, &T4::Button88, []() -> forms::TForm& { return *Form42; },
         []() -> forms::TButton& { return *Form42->Button2; }, [] { return Form42->Edit2->Text(); }, &T9::StringGrid9, 0},
        {"Finishing", &T4::ListBox30, &T4::Button94, []() -> forms::TForm& { return *Form47; },
         []() -> forms::TButton& { return *Form47->Button2; }, [] { return Form47->Edit4->Text(); }, &T9::StringGrid11, 3},
        {"Custom", &T4::ListBox31, &T4::Button97, []() -> forms::TForm& { return *Form42; },
         []() -> forms::TButton& { return *Form42->Button2; }, [] { return Form42->Edit2->Text(); }, &T9::StringGrid12, 0},
    };
    // clang-format on
    return cases;
}

// The last item of a list that its Edit button opens: "N.A." and the deliveries found by name are
// refused.
int lastEditable(const forms::TListBox& list) {
    for (int i = list.Items().Count() - 1; i >= 0; --i) {
        const std::string& name = list.Items()[i];
        if (name != "N.A." && name != "Ship by Courier" && name != "Other") return i;
    }
    return -1;
}

// Each costed list's Edit button in the Settings Details window opens its dialog on the item the
// user clicked in the list (the last one, so a list scrolled to it counts too), showing what the
// Cost Details window shows for that item; Cancel or the window manager's close button closes it.
TEST_F(SettingsItemsTest, EverySettingsEditButtonOpensItsDialogOnTheClickedItem) {
    startProgram();
    std::vector<std::string> opened, expected;
    auto d = driver("settings_edits");
    d.run([&](Driver& d) -> Journey {
        d.menu(*Form1, {"Settings", "Edit Settings", "Stock..."});
        co_await d.shown(*Form4);
        int count = 0;
        for (const SettingsEditCase& c : settingsEditCases()) {
            const forms::TListBox& list = *(Form4->*c.list);
            const int index = lastEditable(list);
            if (index < 0) continue;
            const std::string name = list.Items()[index];
            expected.push_back(name + ": " + (Form9->*c.grid)->Cells(c.column, index + c.firstItemRow));
            d.chooseTab(*Form4->PageControl1, QString::fromUtf8(c.page));
            co_await d.idle();
            d.clickRow(Driver::widget(list), index);
            d.click(*(Form4->*c.edit));
            co_await d.shown(c.dialog());
            d.step(QString::fromStdString("edit " + name));
            opened.push_back(name + ": " + c.field());
            EXPECT_EQ(c.dialog().Caption().rfind("Edit", 0), 0u) << c.dialog().Caption();
            // Every other dialog is closed by the window manager's button, which cancels as well.
            if (++count % 2)
                d.click(c.cancel());
            else
                d.closeWindow(c.dialog());
            co_await d.hidden(c.dialog());
        }
        d.click(*Form4->Button5);
        // Leaving an Edit button marks the window changed, whatever the dialog did. The question
        // may come up after the input settled, so wait for it or for the window to close.
        co_await d.until([] { return Driver::boxShowing() || !Form4->Visible(); },
                         "the question on leaving, or the window closed", 10000, true);
        if (Driver::boxShowing()) {
            EXPECT_EQ(d.boxText(), "Disregard changes to settings?");
            d.answer("Yes");
        }
        co_await d.hidden(*Form4);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
    EXPECT_EQ(opened, expected);
}

}  // namespace
}  // namespace journeys
