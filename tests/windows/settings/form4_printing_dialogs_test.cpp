/*
 * Drives the film, plate and delivery dialogs (Form27, Form46 and Form41) from the buttons of the
 * Settings Details window, Form4, and through openEdit as if from the Cost Details window, Form9.
 * The input is scripted first and plays while the dialog is open, so the checks come after the
 * click or call that opens it. They compare Form4's parallel list columns, the default combo boxes
 * of both windows and Form9's grids. Item n of a list is row n + 1 of its grid.
 */
#include "cost_dialogs_fixture.h"
#include "windows/settings/form27.h"
#include "windows/settings/form41.h"
#include "windows/settings/form46.h"
#include "windows/settings/item_dialog.h"

namespace {

using namespace cost_dialogs_test;

class FilmPlateDeliveryTest : public CostDialogsTest {
protected:
    // Scripts the dialog before clicking its opener, since the click does not return until the
    // dialog has closed. The values are captured by copy.
    void film(const std::string& type, const std::string& size, const std::string& cost) {
        fillAndOk("Form27", Form27->Button1, Form27->Button2, [=] {
            Form27->ComboBox1->userSetText(type);
            Form27->ComboBox2->userSetText(size);
            Form27->Edit3->userSetText(cost);
        });
        Form4->Button76->Click();
    }
};

TEST_F(FilmPlateDeliveryTest, AnAddedFilmReachesTheListItsColumnsBothDefaultCombosAndTheGrid) {
    TForm4& f = *Form4;
    // Selecting the first item lets the check at the end tell a kept selection from one that
    // jumped to the new item at index 2.
    f.ListBox25->setItemIndex(0);
    film("Film", "A4 (210x297mm)", "12.5");

    EXPECT_EQ(Form27->Caption(), "Add Film Detail");
    EXPECT_EQ(items(f.ListBox25).back(), "Film A4 (210x297mm)");
    EXPECT_EQ(f.ListBox25->Items().Count(), 3) << "a name already listed is added again";
    EXPECT_EQ((Items{items(f.ListBox25a).back(), items(f.ListBox25b).back(), items(f.ListBox25c).back()}),
              (Items{"Film", "A4 (210x297mm)", "12.50"}));
    EXPECT_EQ(items(f.ComboBox33), items(f.ListBox25));
    EXPECT_EQ(items(Form9->ComboBox2), items(f.ListBox25));
    // Three items and the row above them make four rows, so the new item, index 2, is in row 3.
    EXPECT_EQ(Form9->StringGrid4->RowCount(), 4);
    EXPECT_EQ(gridRow(Form9->StringGrid4, 3, 3), (Items{"Film", "A4 (210x297mm)", "12.50"}));
    EXPECT_EQ(f.ListBox25->ItemIndex(), 0) << "the selection is not moved to the new item";
    expectSettledLists();
}

TEST_F(FilmPlateDeliveryTest, TheFilmDialogChecksItsFieldsInOrder) {
    // A null refusal marks input that must be accepted, and stored is then the expected cost text.
    // The match on the type is exact, so "film" fails where "Film" passes. Costs may use an
    // exponent, 1e2 becoming 100.00, but not a decimal comma. A typed 0 or 0.0 is accepted without
    // a question.
    const struct {
        Items fields;  // type, size, cost
        const char* refusal;
        const char* stored;
    } cases[] = {
        {{"Film", "A4 (210x297mm)", "0"}, nullptr, "0.00"},
        {{"Film", "A4 (210x297mm)", "0.0"}, nullptr, "0.00"},
        {{"Film", "A4 (210x297mm)", "1e2"}, nullptr, "100.00"},
        {{"Films", "A4 (210x297mm)", "12"}, "Invalid Input for Film Type", nullptr},
        {{"film", "A4 (210x297mm)", "12"}, "Invalid Input for Film Type", nullptr},
        {{"Please Select...", "A4 (210x297mm)", "12"}, "Invalid Input for Film Type", nullptr},
        {{"Film", "A5 (148x210mm)", "12"}, "Invalid Input for Size, please select size from Drop Down List", nullptr},
        {{"Film", "Please Select...", "12"}, "Invalid Input for Size, please select size from Drop Down List", nullptr},
        {{"Film", "A4 (210x297mm)", "12,50"}, "Invalid Input for Cost", nullptr},
        {{"Film", "A4 (210x297mm)", ""}, "Invalid Input for Cost", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields[0] + "/" + c.fields[1] + "/" + c.fields[2]);
        // Both counts are taken anew in each pass, because accepted films stay in the list and the
        // log of boxes keeps growing.
        const int before = Form4->ListBox25->Items().Count();
        const std::size_t boxes = host->boxes().size();
        film(c.fields[0], c.fields[1], c.fields[2]);
        // The change handlers speak up as the user types; only the last box is the OK check's.
        const Items shown = boxesSince(boxes);
        if (c.refusal) {
            // Stops the test here if no box was shown, as back() on an empty vector is undefined.
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), c.refusal);
            EXPECT_EQ(Form4->ListBox25->Items().Count(), before);
        } else {
            EXPECT_EQ(shown, Items{});
            EXPECT_EQ(items(Form4->ListBox25c).back(), c.stored);
        }
    }
}

TEST_F(FilmPlateDeliveryTest, ZeroPointZeroZeroAsksTheFilmAndPlateQuestionsAndNoKeepsTheDialogOpen) {
    // Written out instead of using fillAndOk because OK is pressed twice in one showing: No must
    // leave the dialog open, Yes must close it. The cost field is left alone, and each answer is
    // queued before the click that raises the question.
    host->onModal("Form27", [this](forms::TForm&) {
        Form27->ComboBox1->userSetText("Film");
        Form27->ComboBox2->userSetText("A4 (210x297mm)");
        host->answer(forms::mrNo);
        Form27->Button1->Click();
        EXPECT_EQ(Form27->ModalResult(), forms::mrNone);
        EXPECT_EQ(Form27->ComboBox1->Text(), "Film") << "fields unchanged";
        host->answer(forms::mrYes);
        Form27->Button1->Click();
    });
    Form4->Button76->Click();
    EXPECT_EQ(host->boxes().back().request.text, "You currently have a Cost Price of 0.00. Is this correct?");
    EXPECT_EQ(items(Form4->ListBox25c).back(), "0.00");

    // The plate's cost is not typed in either, so its question needs an answer waiting before the
    // dialog opens. The two questions differ in their capitals, so neither expected text can stand
    // in for the other.
    host->answer(forms::mrYes);
    fillAndOk("Form46", Form46->Button1, Form46->Button2, [] { Form46->ComboBox2->userSetText("A4 (210x297mm)"); });
    Form4->Button79->Click();
    EXPECT_EQ(host->boxes().back().request.text, "You currently have a cost price of 0.00. Is this correct?");
    EXPECT_EQ(items(Form4->ListBox26).back(), "A4 (210x297mm)");
}

TEST_F(FilmPlateDeliveryTest, APlateMadeStraightFromTheComputerIsNamedSoAndMayCostNothing) {
    TForm4& f = *Form4;
    const std::size_t boxes = host->boxes().size();
    fillAndOk("Form46", Form46->Button1, Form46->Button2, [] {
        Form46->ComboBox2->userSetText("A4 (210x297mm)");
        Form46->ComboBox1->userSetText("Yes");
    });
    f.Button79->Click();
    EXPECT_EQ(boxesSince(boxes), Items{}) << "no zero-cost question for a CTP plate";
    // Only the name gets the " CTP" ending; the size column and the grid keep the plain size.
    EXPECT_EQ(items(f.ListBox26).back(), "A4 (210x297mm) CTP");
    EXPECT_EQ((Items{items(f.ListBox26a).back(), items(f.ListBox26b).back(), items(f.ListBox26d).back()}),
              (Items{"A4 (210x297mm)", "0.00", "Yes"}));
    EXPECT_EQ(gridRow(Form9->StringGrid5, 3, 3), (Items{"A4 (210x297mm)", "0.00", "Yes"}));
    EXPECT_EQ(items(Form9->ComboBox1), items(f.ListBox26));
    expectSettledLists();
}

TEST_F(FilmPlateDeliveryTest, ACtpTextOtherThanYesOrNoIsToldOnChangeAndRefusedAtOk) {
    const std::size_t boxes = host->boxes().size();
    fillAndOk("Form46", Form46->Button1, Form46->Button2, [] {
        Form46->ComboBox2->userSetText("A4 (210x297mm)");
        // A cost above zero keeps the zero-cost question out of the exact list of boxes compared
        // below.
        Form46->Edit3->userSetText("3");
        Form46->ComboBox1->userSetText("Maybe");
        EXPECT_EQ(Form46->ActiveControl(), Form46->ComboBox1);
    });
    Form4->Button79->Click();
    // The longer text comes from the change of the field and the shorter one from the OK check, so
    // both order and number count.
    EXPECT_EQ(boxesSince(boxes), (Items{"Invalid Input for CTP (Computer to Plate)", "Invalid Input for CTP"}));
    EXPECT_EQ(Form4->ListBox26->Items().Count(), 2);
}

TEST_F(FilmPlateDeliveryTest, AnAddedDeliveryHasNoZeroQuestionAndAnEmptyOrUnstorableNameIsRefused) {
    TForm4& f = *Form4;
    const struct {
        const char* name;
        const char* refusal;
    } cases[] = {{"", "Invalid Input for Delivery"},
                 {"#", "Invalid Input for Delivery"},
                 {"Next\r\nDay", "Invalid Input for Delivery"},
                 {"Pallet", nullptr}};
    // The refused names have to run first: they expect three deliveries, and "Pallet" then adds a
    // fourth, which lands in grid row 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t boxes = host->boxes().size();
        fillAndOk("Form41", Form41->Button1, Form41->Button2, [&] { Form41->Edit1->userSetText(c.name); });
        f.Button9a->Click();
        if (c.refusal) {
            EXPECT_EQ(boxesSince(boxes), Items{c.refusal});
            EXPECT_EQ(f.ListBox3->Items().Count(), 3);
        } else {
            EXPECT_EQ(boxesSince(boxes), Items{});
            EXPECT_EQ(items(f.ListBox3).back(), "Pallet");
            EXPECT_EQ(gridRow(Form9->StringGrid8, 4, 2), (Items{"Pallet", "0.00"}));
            expectSettledLists();
        }
    }
}

TEST_F(FilmPlateDeliveryTest, TheProtectedDeliveriesAndAMissingSelectionOpenNothing) {
    TForm4& f = *Form4;
    // Indexes 0 and 1 are "Ship by Courier" and "Other" in the fixture's list, and -1 means
    // nothing is selected. The texts are compared exactly, including the space that ends the
    // second one.
    const struct {
        int index;
        const char* refusal;
    } cases[] = {
        {0,
         "Please note you cannot rename this detail, as it interferes with other areas of this program.  To change "
         "the shipping costs, please click on the Shipping Tab"},
        {1, "Please note you cannot rename this detail, as it interferes with other areas of this program. "},
        {-1, "Please select an item to edit."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        f.ListBox3->setItemIndex(c.index);
        const std::size_t boxes = host->boxes().size();
        f.Button10->Click();  // a dialog shown without a script would fail the test
        EXPECT_EQ(boxesSince(boxes), Items{c.refusal});
    }
    f.ListBox25->setItemIndex(-1);
    f.Button77->Click();
    EXPECT_EQ(host->boxes().back().request.text, "Please select an item to edit.");
}

// Each Edit button from the Settings Details window: the name-making fields locked, the cost
// changed, the name and the default combos kept.
TEST_F(FilmPlateDeliveryTest, EditsFromTheSettingsWindowChangeOnlyTheCostAndKeepTheDefaultOnTheItem) {
    TForm4& f = *Form4;
    // One entry for each Edit button: its lists, its dialog's controls, both default combo boxes
    // and its grid.
    struct Case {
        const char* what;
        forms::TListBox* list;
        forms::TListBox* costs;
        forms::TButton* edit;
        const char* form;
        // A function rather than a value, because the fields' state has to be read while the
        // dialog is open.
        std::function<bool()> locked;
        forms::TEdit* cost;
        forms::TButton* ok;
        forms::TComboBox* defaults[2];
        forms::TStringGrid* grid;
        // The cost is in column 2 for films, where type and size come first, and in column 1 for
        // plates and deliveries.
        int costColumn;
    };
    const Case cases[] = {
        {"film",
         f.ListBox25,
         f.ListBox25c,
         f.Button77,
         "Form27",
         [] { return !Form27->ComboBox1->Enabled() && !Form27->ComboBox2->Enabled(); },
         Form27->Edit3,
         Form27->Button1,
         {f.ComboBox33, Form9->ComboBox2},
         Form9->StringGrid4,
         2},
        {"plate size",
         f.ListBox26,
         f.ListBox26b,
         f.Button80,
         "Form46",
         [] { return !Form46->ComboBox1->Enabled() && !Form46->ComboBox2->Enabled(); },
         Form46->Edit3,
         Form46->Button1,
         {f.ComboBox34, Form9->ComboBox1},
         Form9->StringGrid5,
         1},
        {"delivery",
         f.ListBox3,
         f.ListBox3a,
         f.Button10,
         "Form41",
         [] { return !Form41->Edit1->Enabled() && !Form41->Label2->Enabled(); },
         Form41->Edit3,
         Form41->Button1,
         {f.ComboBox3, Form9->ComboBox9},
         Form9->StringGrid8,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The default item of each fixture list is its last.
        const int i = c.list->Items().Count() - 1;
        c.list->setItemIndex(i);
        const Items namesBefore = items(c.list);
        // Starts as false, so the test also fails if the script never runs.
        bool locked = false;
        host->onModal(c.form, [&](forms::TForm&) {
            locked = c.locked();
            c.cost->userSetText("7");
            c.ok->Click();
        });
        c.edit->Click();
        EXPECT_TRUE(locked);
        EXPECT_EQ(items(c.list), namesBefore);
        EXPECT_EQ(items(c.costs)[i], "7.00");
        EXPECT_EQ(c.grid->Cells(c.costColumn, i + 1), "7.00");
        // The edited item is also the default one, so a combo box that lost its text during the
        // edit would be noticed here.
        EXPECT_EQ(c.defaults[0]->Text(), namesBefore[i]);
        EXPECT_EQ(c.defaults[1]->Text(), namesBefore[i]);
        expectSettledLists();
    }
}

TEST_F(FilmPlateDeliveryTest, AnEditFromTheCostDetailsWindowFindsItsItemByTheGridSelection) {
    TForm4& f = *Form4;
    f.ListBox26->setItemIndex(1);  // the Settings Details selection plays no part
    // Selects columns 0 to 2 of row 1, which is list index 0, while the list has index 1 selected.
    // Going by the list would change the second plate, and the costs would not come out as 5.00
    // and 9.00.
    Form9->StringGrid5->setSelection(forms::TRect{0, 1, 2, 1});
    // The fixture's default is the last plate, so the first is made the default here; the dialog
    // must mark it, and ComboBox34 must show it afterwards.
    Form9->ComboBox1->setText("A4 (210x297mm)");
    fillAndOk("Form46", Form46->Button1, Form46->Button2, [] { Form46->Edit3->userSetText("5"); });
    Form46->openEdit(0, item_dialog::kFromCosts);

    EXPECT_EQ(Form46->OpenerLabel()->Caption(), "form9");
    EXPECT_EQ(Form46->DefaultMarker()->Caption(), "A4 (210x297mm)") << "marked from the Cost Details default";
    EXPECT_EQ(items(f.ListBox26b), (Items{"5.00", "9.00"}));
    EXPECT_EQ(gridRow(Form9->StringGrid5, 1, 3), (Items{"A4 (210x297mm)", "5.00", "No"}));
    EXPECT_EQ(f.ComboBox34->Text(), "A4 (210x297mm)");
}

// The job window and the shipping page find "Other" by name: an edit reached from the Cost Details
// window still changes only its cost.
TEST_F(FilmPlateDeliveryTest, AnEditOfOtherFromTheCostDetailsWindowWritesItsCostButNeverItsName) {
    TForm4& f = *Form4;
    // Row 2 is "Other", list index 1. Button10 on Form4 refuses to open this item, whereas
    // openEdit does open it and shows a note about the name.
    Form9->StringGrid8->setSelection(forms::TRect{0, 2, 1, 2});
    fillAndOk("Form41", Form41->Button1, Form41->Button2, [] { Form41->Edit3->userSetText("3"); });
    Form41->openEdit(1, item_dialog::kFromCosts);
    EXPECT_EQ(host->boxes().back().request.text, "Please note that the name 'Other' cannot be renamed");
    EXPECT_EQ(items(f.ListBox3), (Items{"Ship by Courier", "Other", "Van"}));
    EXPECT_EQ(items(f.ListBox3a)[1], "3.00");
    EXPECT_EQ(gridRow(Form9->StringGrid8, 2, 2), (Items{"Other", "3.00"}));
    expectSettledLists();
}

}  // namespace
