/*
 * Drives the name list buttons of the settings window (Form4) as a user would and checks what each
 * click does to the list, to the default combos that mirror it, to the copies on other forms and
 * to the changed flag. A test fills a list and its combos, selects an item, registers what the
 * user does in the modal dialog or answers at the question, and then clicks. That registration has
 * to come before the click, because the dialog runs inside it. Adding and editing go through
 * Form3a, except that the two size lists add through Form51. The forms and the run state are
 * globals shared by the fixture and the code under test, so each test puts in place the values it
 * relies on.
 */
#include "list_items.h"
#include "windows/settings/form4.h"

#include "forms/std_controls.h"
#include "startup/run_state.h"
#include "startup/startup_fixture.h"
#include "windows/run/form2.h"
#include "windows/run/form51.h"
#include "windows/settings/form12.h"
#include "windows/settings/form3a.h"
#include "windows/settings/form7.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using settings_test::items;
using settings_test::Items;

// The refusal shared by lists that word a single default this way. It is compared as a whole, so
// any change of wording in the window shows up here. The payment list sends this text with a
// further warning appended.
const char* const kTheDefault =
    "You cannot delete this item, as it is the default item. If you need to delete this item, please change the "
    "default first.";

// Wraps the scripted host so that a test reads as fill, select, type or cancel, click. What a
// dialog showed is copied out while it is open and checked after the click has returned.
class NameListsTest : public startup_test::StartupTest {
protected:
    // Refusals pop up message boxes for which the tests set no answer, so the host is told once
    // here to accept them. The changed flag starts as false so that a later true can be put down
    // to the clicks of the test.
    NameListsTest() {
        host->setAutoOk(true);
        startup::run().SettingsChanged = false;
    }

    // A list and its default combos as a settings read leaves them: each combo lists the items
    // and shows its default.
    static void fill(forms::TListBox* names, const Items& list,
                     const std::vector<std::pair<forms::TComboBox*, std::string>>& defaults = {}) {
        // The list is written without selecting anything, so a test picks its item after filling.
        // The default's text is set separately from the combo's items and need not be one of them,
        // which lets a test leave a default empty.
        names->Items().Assign(list);
        for (const auto& [combo, text] : defaults) {
            combo->Items().Assign(list);
            combo->setText(text);
        }
    }

    // The user types the text into the dialog and presses OK; a refused text is then cancelled.
    // What the dialog showed when it opened is kept.
    void type(const std::string& text) {
        // The handler runs later, when a click opens the dialog, and by then this method has
        // returned. The text is therefore captured by value, as a reference to a temporary string
        // would no longer be valid.
        host->onModal("Form3a", [this, text](forms::TForm&) {
            // Read before anything is typed, since the typing below replaces the text that the
            // dialog opened with.
            opened = {Form3a->Caption(), Form3a->Label1->Caption(), Form3a->Edit1->Text()};
            // These three labels carry the old text of each default that the edited item stands
            // for, and are empty for the others. The rename tests use them to see which defaults
            // will follow the new name.
            markers = {Form3a->Label2->Caption(), Form3a->Label3->Caption(), Form3a->Label4->Caption()};
            Form3a->Edit1->userSetText(text);
            Form3a->Button1->Click();
            // A result still at mrNone after OK means that the text was refused and the dialog is
            // still open. Pressing Button2 ends it, so that the click under test can return.
            if (Form3a->ModalResult() == forms::mrNone) Form3a->Button2->Click();
        });
    }
    void cancel() {
        // Leaves markers alone, so after a cancelled dialog they still hold what an earlier type()
        // stored.
        host->onModal("Form3a", [this](forms::TForm&) {
            opened = {Form3a->Caption(), Form3a->Label1->Caption(), Form3a->Edit1->Text()};
            Form3a->Button2->Click();
        });
    }

    // Looks the item up by its exact text. Where two items are equal the text cannot tell them
    // apart, so such a test sets the index itself.
    static void select(forms::TListBox* names, const std::string& item) {
        names->setItemIndex(names->Items().IndexOfExact(item));
    }

    // Takes the number of boxes counted before a click and returns the texts of those shown since.
    // Comparing the whole result also proves that no further box appeared, such as a delete
    // question after a refusal.
    Items messagesSince(std::size_t first) const {
        Items out;
        for (std::size_t i = first; i < host->boxes().size(); ++i) out.push_back(host->boxes()[i].request.text);
        return out;
    }

    // The last dialog's caption, first label and edit text, or for Form51 its caption and two
    // labels, and the default labels seen by type(). Each new dialog overwrites them, so check
    // them before the next click.
    Items opened, markers;
};

// Every list's three buttons, found by name, with the dialog each opens.
TEST_F(NameListsTest, EveryListsButtonsOpenTheDialogInTheListsModesAndAskBeforeDeleting) {
    // A null add button marks the two size lists, whose Add opens Form51 instead of Form3a and has
    // its own test further down.
    struct Row {
        const char *add, *edit, *del, *list, *addCaption, *addLabel, *editCaption, *editLabel;
    };
    // The captions are matched letter for letter, uneven wording included: the plates add under
    // "No. of New Plate:" but edit under "No. of New Plates:", and the samples add under "Keep
    // Samples:" but edit under "Keep Sample:". Tidying a row here makes it fail unless the window
    // changes too.
    const Row rows[] = {
        {"Button72", "Button73", "Button74", "ListBox24", "Add Payment Detail", "Payment:", "Edit Payment Detail",
         "Payment:"},
        {"Button30", "Button31", "Button32", "ListBox10", "Add Name Detail", "Name:", "Edit Name Detail", "Name:"},
        {"Button6", "Button7", "Button8", "ListBox2", "Add Description Detail",
         "Description:", "Edit Description Detail", "Description:"},
        {"Button21", "Button22", "Button23", "ListBox7", "Add Plate Detail", "Plate:", "Edit Plate Detail", "Plate:"},
        {"Button24", "Button25", "Button26", "ListBox8", "Add No. of New Plates Detail",
         "No. of New Plate:", "Edit No. of New Plates Detail", "No. of New Plates:"},
        {"Button27", "Button28", "Button29", "ListBox9", "Add Run Detail", "Run:", "Edit Run Detail", "Run:"},
        {"Button90", "Button91", "Button92", "ListBox29", "Add Impressions per Hour Detail",
         "Impressions (p/h):", "Edit Impressions per Hour Detail", "Impressions (p/h):"},
        {nullptr, "Button40", "Button41", "ListBox13", nullptr, nullptr, "Edit Stock/Film/Plate Size",
         "Stock Size Detail:"},
        {"Button33", "Button34", "Button35", "ListBox11", "Add No. out of Sheet Detail",
         "No. out of Sheet:", "Edit No. out of Sheet Detail", "No. out of sheet:"},
        {nullptr, "Button43", "Button44", "ListBox14", nullptr, nullptr,
         "Edit Size of Printed and Finished Sheet Detail", "Size of Sheet:"},
        {"Button45", "Button46", "Button47", "ListBox15", "Add Envelope Size Detail",
         "Envelope Size:", "Edit Envelope Size Detail", "Envelope Size Detail:"},
        {"Button48", "Button49", "Button50", "ListBox16", "Add Position of Perforation Detail",
         "Position of Perforation:", "Edit Position of Perforation Detail", "Position of Perforation:"},
        {"Button51", "Button52", "Button53", "ListBox17", "Add Binding Detail", "Binding:", "Edit Binding Detail",
         "Binding:"},
        {"Button54", "Button55", "Button56", "ListBox18", "Add Color Detail", "Color:", "Edit Color Detail", "Color:"},
        {"Button57", "Button58", "Button59", "ListBox19", "Add Type of Paper Detail",
         "Type of Paper:", "Edit Type of Paper Detail", "Type of Paper:"},
        {"Button9", "Button64", "Button65", "ListBox21", "Add Bit Size Detail", "Bit Size:", "Edit Bit Size Detail",
         "Bit Size:"},
        {"Button66", "Button67", "Button68", "ListBox22", "Add Lamination Detail",
         "Lamination:", "Edit Lamination Detail", "Lamination:"},
        {"Button69", "Button70", "Button71", "ListBox23", "Add Leaves Per Pad Detail",
         "Leaves Per Pad:", "Edit Leaves Per Pad Detail", "Leaves Per Pad:"},
        {"Button15", "Button16", "Button17", "ListBox5", "Add Keep Samples Detail",
         "Keep Samples:", "Edit Keep Samples Detail", "Keep Sample:"},
    };
    // The cast gives null when the name is missing or belongs to another kind of control, so every
    // button name in the table has to match a TButton on Form4.
    auto button = [](const char* name) { return dynamic_cast<forms::TButton*>(Form4->FindComponent(name)); };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.list);
        auto* names = dynamic_cast<forms::TListBox*>(Form4->FindComponent(r.list));
        // No defaults are passed and neither text is a protected name, so Delete gets as far as
        // its question.
        fill(names, {"7", "9"});
        if (r.add) {
            cancel();
            button(r.add)->Click();
            EXPECT_EQ(opened, (Items{r.addCaption, r.addLabel, ""}));
        }
        // Index 1 is "9", so Edit has to open with "9" and the delete question has to name it,
        // which shows that both act on the selected item and not on the first.
        names->setItemIndex(1);
        cancel();
        button(r.edit)->Click();
        EXPECT_EQ(opened, (Items{r.editCaption, r.editLabel, "9"}));

        const std::size_t before = host->boxes().size();
        host->answer(forms::mrNo);
        button(r.del)->Click();
        // Stops the test here if no box was added, because the checks below read the last box.
        ASSERT_EQ(host->boxes().size(), before + 1);
        EXPECT_EQ(host->boxes().back().request.text, "Do you want to delete 9?");
        EXPECT_EQ(host->boxes().back().request.kind, forms::TMsgDlgType::mtConfirmation);
        EXPECT_EQ(host->boxes().back().request.buttons, forms::mbYesNo);
        EXPECT_EQ(items(names), (Items{"7", "9"}));
    }
    // Every dialog was cancelled and every question answered with No, so none of the lists may
    // have marked the settings.
    EXPECT_FALSE(startup::run().SettingsChanged);
}

TEST_F(NameListsTest, AddAppendsEvenADuplicateAndEveryOkRefreshesTheRowDialogsSizeChoices) {
    fill(Form4->ListBox24, {"Net 30", "Net 7"}, {{Form4->ComboBox24, "Net 7"}});
    fill(Form4->ListBox13, {"A4 (210x297mm)"});
    fill(Form4->ListBox15, {"DL", "C5"});
    // The stale entries prove that the choices are rewritten. Adding a payment does not touch
    // either size list, yet its OK copies ListBox13 into Form7 and ListBox15 into Form12.
    Form7->ComboBox1->Items().Assign(Items{"stale"});
    Form12->ComboBox3->Items().Assign(Items{"stale"});

    // Text left from an earlier use has to be gone when Add opens the dialog, hence the empty
    // third entry expected below.
    Form3a->Edit1->setText("left over");
    type("Net 30");
    Form4->Button72->Click();
    EXPECT_EQ(opened, (Items{"Add Payment Detail", "Payment:", ""}));
    EXPECT_EQ(items(Form4->ListBox24), (Items{"Net 30", "Net 7", "Net 30"}));
    EXPECT_EQ(items(Form4->ComboBox24), (Items{"Net 30", "Net 7", "Net 30"}));
    // Refilling the combo's items must not lose the chosen default.
    EXPECT_EQ(Form4->ComboBox24->Text(), "Net 7");
    EXPECT_TRUE(startup::run().SettingsChanged);
    EXPECT_EQ(items(Form7->ComboBox1), items(Form4->ListBox13));
    EXPECT_EQ(items(Form12->ComboBox3), items(Form4->ListBox15));

    // Nothing is trimmed; a refused text and Cancel change nothing.
    startup::run().SettingsChanged = false;
    // The dialog refuses this text and type() then cancels, so this click and the cancelled one
    // after it must both leave the three items and the flag as they were.
    type("#");
    Form4->Button72->Click();
    cancel();
    Form4->Button72->Click();
    EXPECT_EQ(items(Form4->ListBox24), (Items{"Net 30", "Net 7", "Net 30"}));
    EXPECT_FALSE(startup::run().SettingsChanged);
    type(" Net 14 ");
    Form4->Button72->Click();
    EXPECT_EQ(items(Form4->ListBox24).back(), " Net 14 ");
}

TEST_F(NameListsTest, TheCopyingListsRefillTheirDefaultsWithTheWholeList) {
    // Defaults out of step with their list show which way each list writes them.
    fill(Form4->ListBox10, {"Alex", "Sam"}, {{Form4->ComboBox25, "Sam"}});
    // With the combo holding just "old", a copy of the whole list gives Alex, Sam, Kim, while
    // appending the new item would give old, Kim.
    Form4->ComboBox25->Items().Assign(Items{"old"});
    fill(Form4->ListBox15, {"DL"}, {{Form4->ComboBox15, "DL"}});
    Form4->ComboBox15->Items().Assign(Items{"old"});
    fill(Form4->ListBox19, {"Bond"}, {{Form4->ComboBox16, "Bond"}});
    Form4->ComboBox16->Items().Assign(Items{"old"});

    type("Kim");
    Form4->Button30->Click();
    EXPECT_EQ(items(Form4->ComboBox25), (Items{"Alex", "Sam", "Kim"}));
    type("C5");
    Form4->Button45->Click();
    EXPECT_EQ(items(Form4->ComboBox15), (Items{"DL", "C5"}));
    type("Bank");
    Form4->Button57->Click();
    // This list does the opposite of the two above: it appends the new item to the combo, so "old"
    // stays and "Bond" does not come back.
    EXPECT_EQ(items(Form4->ComboBox16), (Items{"old", "Bank"}));
}

TEST_F(NameListsTest, EditRenamesInPlaceAndOnlyTheDefaultsThatShowedTheItem) {
    // Three defaults share this list and show different items, so a rename that reached too many
    // of them would be noticed. "Blue" is the text of ComboBox17 alone, so the first label is
    // filled and the other two stay empty.
    fill(Form4->ListBox18, {"Blue", "Red", "Green"},
         {{Form4->ComboBox17, "Blue"}, {Form4->ComboBox1, "Red"}, {Form4->ComboBox26, "Red"}});
    select(Form4->ListBox18, "Blue");
    type("Navy");
    Form4->Button55->Click();
    EXPECT_EQ(opened, (Items{"Edit Color Detail", "Color:", "Blue"}));
    EXPECT_EQ(markers, (Items{"Blue", "", ""}));
    EXPECT_EQ(items(Form4->ListBox18), (Items{"Navy", "Red", "Green"}));
    // All three combos take over the renamed list of choices, even those whose own text stays
    // "Red".
    for (forms::TComboBox* c : {Form4->ComboBox17, Form4->ComboBox1, Form4->ComboBox26})
        EXPECT_EQ(items(c), items(Form4->ListBox18)) << c->Name();
    EXPECT_EQ(Form4->ComboBox17->Text(), "Navy");
    EXPECT_EQ(Form4->ComboBox1->Text(), "Red");
    EXPECT_EQ(Form4->ComboBox26->Text(), "Red");
    EXPECT_TRUE(startup::run().SettingsChanged);

    // Editing another item leaves every default as it was.
    select(Form4->ListBox18, "Green");
    type("Lime");
    Form4->Button55->Click();
    // "Green" is no default, so no label is filled and the rename to "Lime" changes the list but
    // none of the chosen texts.
    EXPECT_EQ(markers, (Items{"", "", ""}));
    EXPECT_EQ(Form4->ComboBox17->Text(), "Navy");
    EXPECT_EQ(Form4->ComboBox26->Text(), "Red");

    // Cancel leaves the list as it was.
    select(Form4->ListBox18, "Red");
    // "Red" is the text of two defaults, but a cancelled edit must not reach the list.
    cancel();
    Form4->Button55->Click();
    EXPECT_EQ(items(Form4->ListBox18), (Items{"Navy", "Red", "Lime"}));
}

TEST_F(NameListsTest, EditingEitherOfTwoEqualItemsRenamesTheDefault) {
    fill(Form4->ListBox24, {"Net 30", "Net 7", "Net 30"}, {{Form4->ComboBox24, "Net 30"}});
    // Picks the second "Net 30", which a lookup by text could not single out.
    Form4->ListBox24->setItemIndex(2);
    type("Net 45");
    Form4->Button73->Click();
    EXPECT_EQ(items(Form4->ListBox24), (Items{"Net 30", "Net 7", "Net 45"}));
    EXPECT_EQ(items(Form4->ComboBox24), (Items{"Net 30", "Net 7", "Net 45"}));
    // Defaults are matched by text and not by position. The item at index 2 becomes "Net 45" and
    // the default follows it, although an equal "Net 30" is still at index 0.
    EXPECT_EQ(Form4->ComboBox24->Text(), "Net 45");
}

TEST_F(NameListsTest, RenamingTheDefaultUserRenamesTheUserDefault) {
    fill(Form4->ListBox10, {"Alex", "Sam"}, {{Form4->ComboBox25, "Alex"}});
    select(Form4->ListBox10, "Alex");
    type("Alexandra");
    Form4->Button31->Click();
    EXPECT_EQ(Form4->ComboBox25->Text(), "Alexandra");
    EXPECT_EQ(items(Form4->ComboBox25), (Items{"Alexandra", "Sam"}));
}

TEST_F(NameListsTest, EditAndDeleteWithoutASelectionNameWhatToSelect) {
    // The wording differs between lists, down to the full stop at the end, so each case spells out
    // both messages. No item is selected, and each button has to stop with its message, giving
    // exactly two boxes in the order edit, delete.
    const struct {
        forms::TButton* edit;
        forms::TButton* del;
        const char* editMessage;
        const char* deleteMessage;
    } cases[] = {
        {Form4->Button7, Form4->Button8, "Please select an item to edit",
         "Please select a description from above to delete."},
        {Form4->Button31, Form4->Button32, "Please select a name to edit", "Please select a name to delete."},
        {Form4->Button73, Form4->Button74, "Please select an item to edit.", "Please select an item to delete."},
        {Form4->Button91, Form4->Button92, "Please select an item to edit.", "Please select an item to delete."},
    };
    for (const auto& c : cases) {
        const std::size_t before = host->boxes().size();
        c.edit->Click();
        c.del->Click();
        EXPECT_EQ(messagesSince(before), (Items{c.editMessage, c.deleteMessage}));
    }
    EXPECT_FALSE(startup::run().SettingsChanged);
}

TEST_F(NameListsTest, ItemsOtherPartsRelyOnAreNeitherRenamedNorDeleted) {
    const std::string interferes = "as it interferes with other areas of this program";
    // The defaults are set to other items than the protected ones here and for the plates, so the
    // refusal can only come from the item's name. The lamination list differs on purpose.
    fill(Form4->ListBox2, {"Business Cards", "Flyers"}, {{Form4->ComboBox6, "Flyers"}});
    fill(Form4->ListBox22, {"None", "Gloss"}, {{Form4->ComboBox22, "None"}});
    fill(Form4->ListBox7, {"Standing Plate", "New Plate", "Metal"}, {{Form4->ComboBox7, "Metal"}});
    const struct {
        forms::TListBox* list;
        const char* item;
        forms::TButton* button;
        std::string message;
    } cases[] = {
        {Form4->ListBox2, "Business Cards", Form4->Button7, "Please note you cannot rename this item, " + interferes},
        {Form4->ListBox2, "Business Cards", Form4->Button8, "Please note you cannot delete this item, " + interferes},
        // The lamination finish "None" is also the default: it is refused as a protected item first.
        {Form4->ListBox22, "None", Form4->Button67, "Please note you cannot rename this item, " + interferes},
        {Form4->ListBox22, "None", Form4->Button68, "Please note you cannot delete this item, " + interferes},
        {Form4->ListBox7, "Standing Plate", Form4->Button22, "Please note you cannot rename the Standing Plate"},
        {Form4->ListBox7, "Standing Plate", Form4->Button23, "Please note you cannot delete the Standing Plate"},
        {Form4->ListBox7, "New Plate", Form4->Button22, "Please note you cannot rename the New Plate"},
        {Form4->ListBox7, "New Plate", Form4->Button23, "Please note you cannot delete the New Plate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->Name());
        select(c.list, c.item);
        const std::size_t before = host->boxes().size();
        c.button->Click();
        EXPECT_EQ(messagesSince(before), (Items{c.message}));
    }
    // The plates' Edit opens the mode before it refuses.
    EXPECT_EQ(Form3a->Caption(), "Edit Plate Detail");
    // Refused renames and deletes must leave the lists and the changed flag untouched.
    EXPECT_EQ(items(Form4->ListBox7), (Items{"Standing Plate", "New Plate", "Metal"}));
    EXPECT_EQ(items(Form4->ListBox2), (Items{"Business Cards", "Flyers"}));
    EXPECT_FALSE(startup::run().SettingsChanged);

    // A Standing Plate that is the default is refused as the default.
    Form4->ComboBox7->setText("Standing Plate");
    // The plates check for the default before the protected name, the reverse of the lamination
    // list above, where "None" is refused as protected although it is the default. Swapping the
    // two checks in either handler changes the message shown.
    select(Form4->ListBox7, "Standing Plate");
    const std::size_t before = host->boxes().size();
    Form4->Button23->Click();
    EXPECT_EQ(messagesSince(before), (Items{kTheDefault}));
}

TEST_F(NameListsTest, DeleteRefusesEveryDefaultWithItsListsMessage) {
    // Cut off before the ending because two lists finish it differently: " first." gives "change
    // the default first." and "s first." gives "change the defaults first."
    const std::string oneOf =
        "You cannot delete this item, as it is one of the default items. If you need to delete "
        "this item, please change the default";
    fill(Form4->ListBox24, {"Net 30", "Net 7"}, {{Form4->ComboBox24, "Net 30"}});
    // The item deleted below is "Red", which just the last of the three combos shows, so the
    // delete has to compare with every default and not stop at the first. The lists with two
    // defaults are set up the same way, with the second one matching.
    fill(Form4->ListBox18, {"Blue", "Red"},
         {{Form4->ComboBox17, "Blue"}, {Form4->ComboBox1, "Blue"}, {Form4->ComboBox26, "Red"}});
    fill(Form4->ListBox14, {"A4 (210x297mm)", "A5 (148x210mm)"},
         {{Form4->ComboBox13, "A4 (210x297mm)"}, {Form4->ComboBox28, "A5 (148x210mm)"}});
    fill(Form4->ListBox11, {"1", "2"}, {{Form4->ComboBox11, "1"}, {Form4->ComboBox27, "2"}});
    fill(Form4->ListBox9, {"100", "250"}, {{Form4->ComboBox9, "250"}});
    const struct {
        forms::TListBox* list;
        const char* item;
        forms::TButton* button;
        std::string message;
    } cases[] = {
        {Form4->ListBox24, "Net 30", Form4->Button74,
         std::string(kTheDefault) +
             "\n\r\n\rPlease note this item should only be deleted if it does not appear in any existing quotes or "
             "jobs, or this quote/job fail to load."},
        {Form4->ListBox18, "Red", Form4->Button56, oneOf + " first."},
        {Form4->ListBox14, "A5 (148x210mm)", Form4->Button44, oneOf + "s first."},
        {Form4->ListBox11, "2", Form4->Button35, kTheDefault},
        {Form4->ListBox9, "250", Form4->Button29, kTheDefault},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->Name());
        select(c.list, c.item);
        const Items before = items(c.list);
        const std::size_t shown = host->boxes().size();
        c.button->Click();
        // Exactly one box is expected, so a default is refused without the delete question being
        // asked.
        EXPECT_EQ(messagesSince(shown), (Items{c.message}));
        EXPECT_EQ(items(c.list), before);
    }
    EXPECT_FALSE(startup::run().SettingsChanged);
}

TEST_F(NameListsTest, OnlyYesDeletesAndTheDefaultsKeepTheirTexts) {
    fill(Form4->ListBox24, {"Net 30", "Net 7", "Net 14"}, {{Form4->ComboBox24, "Net 7"}});
    // Closing the question without choosing has to count as No, so both ways are tried with the
    // same expectations.
    for (const bool dismissed : {false, true}) {
        select(Form4->ListBox24, "Net 30");
        if (dismissed)
            host->answerDismissed();
        else
            host->answer(forms::mrNo);
        Form4->Button74->Click();
        EXPECT_EQ(host->boxes().back().request.text, "Do you want to delete Net 30?");
        EXPECT_EQ(items(Form4->ListBox24), (Items{"Net 30", "Net 7", "Net 14"}));
        EXPECT_FALSE(startup::run().SettingsChanged);
    }
    host->answer(forms::mrYes);
    // Nothing is selected again here: the click relies on "Net 30" staying selected after the
    // refused rounds.
    Form4->Button74->Click();
    EXPECT_EQ(items(Form4->ListBox24), (Items{"Net 7", "Net 14"}));
    // The combo loses the deleted item from its choices but keeps "Net 7" as its text, which was
    // not the one deleted.
    EXPECT_EQ(items(Form4->ComboBox24), (Items{"Net 7", "Net 14"}));
    EXPECT_EQ(Form4->ComboBox24->Text(), "Net 7");
    EXPECT_TRUE(startup::run().SettingsChanged);
}

TEST_F(NameListsTest, TheDefaultStockSizeMayBeDeletedAndTheHiddenDefaultKeepsIt) {
    // Unlike the lists that refuse to delete a default, this one asks and deletes. The combo then
    // keeps a text that is no longer among its own choices.
    fill(Form4->ListBox13, {"A4 (210x297mm)", "SRA3 (320x450mm)"}, {{Form4->ComboBox14, "A4 (210x297mm)"}});
    select(Form4->ListBox13, "A4 (210x297mm)");
    host->answer(forms::mrYes);
    Form4->Button41->Click();
    EXPECT_EQ(items(Form4->ListBox13), (Items{"SRA3 (320x450mm)"}));
    EXPECT_EQ(items(Form4->ComboBox14), (Items{"SRA3 (320x450mm)"}));
    EXPECT_EQ(Form4->ComboBox14->Text(), "A4 (210x297mm)");
    EXPECT_EQ(items(Form7->ComboBox1), (Items{"SRA3 (320x450mm)"}));

    // The stock row dialog copies the sizes whatever the delete did; the envelope row dialog not
    // after a refused default.
    Form7->ComboBox1->Items().Assign(Items{"stale"});
    // With no selection nothing is deleted, so the stale entry can only go if the copy to Form7
    // runs on that path too.
    Form4->ListBox13->setItemIndex(-1);
    Form4->Button41->Click();
    EXPECT_EQ(items(Form7->ComboBox1), (Items{"SRA3 (320x450mm)"}));
    fill(Form4->ListBox15, {"DL", "C5"}, {{Form4->ComboBox15, "DL"}});
    Form12->ComboBox3->Items().Assign(Items{"stale"});
    select(Form4->ListBox15, "DL");
    Form4->Button47->Click();
    // The refused default leaves the handler before the copy to Form12, while the click below
    // without a selection does reach it. Moving that copy within the handler would break one of
    // the two checks.
    EXPECT_EQ(items(Form12->ComboBox3), (Items{"stale"}));
    Form4->ListBox15->setItemIndex(-1);
    Form4->Button47->Click();
    EXPECT_EQ(items(Form12->ComboBox3), (Items{"DL", "C5"}));
}

TEST_F(NameListsTest, DeletingARunOrARateRefillsTheRunDetailsChoices) {
    fill(Form4->ListBox9, {"100", "250", "500"}, {{Form4->ComboBox9, "100"}});
    select(Form4->ListBox9, "250");
    host->answer(forms::mrYes);
    Form4->Button29->Click();
    // Four combos on Form2 offer the runs, and each has to drop the deleted "250".
    for (forms::TComboBox* c : {Form2->ComboBox21, Form2->ComboBox40, Form2->ComboBox42, Form2->ComboBox43})
        EXPECT_EQ(items(c), (Items{"100", "500"})) << c->Name();

    fill(Form4->ListBox29, {"3000", "5000"});
    select(Form4->ListBox29, "3000");
    host->answer(forms::mrYes);
    Form4->Button92->Click();
    // Despite its name, Edit158 holds a list of choices, here the rates left in ListBox29.
    EXPECT_EQ(items(Form2->Edit158), (Items{"5000"}));
}

// Their buttons have no exit binding, so the change must mark the settings itself for the
// window's Cancel to ask.
TEST_F(NameListsTest, AddEditAndDeleteMarkTheSettingsChangedOnTheListsWithoutAnExitBinding) {
    const struct {
        forms::TListBox* list;
        forms::TButton *add, *edit, *del;
        const char* text;
    } cases[] = {
        {Form4->ListBox16, Form4->Button48, Form4->Button49, Form4->Button50, "Top"},
        {Form4->ListBox17, Form4->Button51, Form4->Button52, Form4->Button53, "Wire"},
        {Form4->ListBox29, Form4->Button90, Form4->Button91, Form4->Button92, "4000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list->Name());
        // One item is enough for all three clicks. For the first case Add gives 1, Top, then Edit
        // turns index 0 into Top, and Delete removes index 0 and leaves one Top.
        fill(c.list, {"1"});
        for (forms::TButton* b : {c.add, c.edit, c.del}) {
            // Cleared before each button, so that the mark left by Add cannot hide an Edit or
            // Delete that sets none.
            startup::run().SettingsChanged = false;
            c.list->setItemIndex(0);
            if (b == c.del)
                host->answer(forms::mrYes);
            else
                type(c.text);
            b->Click();
            EXPECT_TRUE(startup::run().SettingsChanged) << b->Name();
        }
    }
}

TEST_F(NameListsTest, TheSizeListsAddThroughTheCustomSizeDialog) {
    // With this marker in place the stock sizes' Edit is captioned "Edit Stock Size", as checked
    // at the end. The table in the first test expects "Edit Stock/Film/Plate Size".
    writeBytes(configFolder() + "/sys-dll2689.dat", "");
    fill(Form4->ListBox13, {"A4 (210x297mm)"}, {{Form4->ComboBox14, "A4 (210x297mm)"}});
    fill(Form4->ListBox14, {"A4 (210x297mm)"}, {{Form4->ComboBox13, "A4 (210x297mm)"}, {Form4->ComboBox28, ""}});
    auto typeSize = [this](const char* description, const char* length, const char* width) {
        // Does for Form51 what type() does for Form3a. The pointers are captured by value because
        // the handler runs after this lambda has returned, and they point to literals, which
        // outlive it.
        host->onModal("Form51", [=, this](forms::TForm&) {
            opened = {Form51->Caption(), Form51->Label1->Caption(), Form51->Label4->Caption()};
            Form51->Edit1->userSetText(description);
            Form51->Edit2->userSetText(length);
            Form51->Edit3->userSetText(width);
            Form51->RadioButton1->userCheck();
            Form51->Button1->Click();
        });
    };
    typeSize("SRA3", "320", "450");
    Form4->Button39->Click();
    EXPECT_EQ(opened[0], "Add Stock Size");
    EXPECT_EQ(opened[2], "4");
    // The new item is built from the typed parts as description, bracket, length x width and mm,
    // with no space before the bracket, unlike the "A4 (210x297mm)" filled in above.
    EXPECT_EQ(items(Form4->ListBox13), (Items{"A4 (210x297mm)", "SRA3(320x450mm)"}));
    EXPECT_EQ(items(Form4->ComboBox14), items(Form4->ListBox13));
    EXPECT_EQ(items(Form7->ComboBox1), items(Form4->ListBox13));
    EXPECT_TRUE(startup::run().SettingsChanged);

    // Without a description the size stands alone and drops the brackets: 148 and 210 become
    // "148x210mm". Both combos of this list have to receive it.
    typeSize("", "148", "210");
    Form4->Button42->Click();
    EXPECT_EQ(opened, (Items{"Add Size of Printed and Finished Sheet Detail", "Size of Sheet:", "3"}));
    for (const forms::TStringList* l :
         {&Form4->ListBox14->Items(), &Form4->ComboBox13->Items(), &Form4->ComboBox28->Items()})
        EXPECT_EQ(l->items(), (Items{"A4 (210x297mm)", "148x210mm"}));

    // Under the Digivane marker the stock sizes' Edit reads as the stock sizes alone.
    select(Form4->ListBox13, "A4 (210x297mm)");
    cancel();
    Form4->Button40->Click();
    EXPECT_EQ(opened, (Items{"Edit Stock Size", "Stock Size Detail:", "A4 (210x297mm)"}));
}

TEST_F(NameListsTest, ASizeEditIsCheckedAndApplied) {
    fill(Form4->ListBox14, {"A4 (210x297mm)", "A5 (148x210mm)"},
         {{Form4->ComboBox13, "A4 (210x297mm)"}, {Form4->ComboBox28, "A5 (148x210mm)"}});
    select(Form4->ListBox14, "A4 (210x297mm)");
    // Differs from the selected item just by the spaces around the x, and is refused, so the list
    // stays as filled and the item is still selected for the next edit.
    type("A4 (210 x 297mm)");
    Form4->Button43->Click();
    EXPECT_EQ(items(Form4->ListBox14), (Items{"A4 (210x297mm)", "A5 (148x210mm)"}));
    // A size in inches is accepted, so the check does not insist on mm. The escape is the single
    // byte that Windows-1252 uses for one half, and it ends at the x because x is not a hex digit.
    type("Letter (8\xBDx11\")");
    Form4->Button43->Click();
    EXPECT_EQ(markers[0], "A4 (210x297mm)");
    EXPECT_EQ(markers[1], "");
    // ComboBox28 gets the renamed choice in its list but keeps "A5 (148x210mm)" as its text, since
    // the edited item was the default of ComboBox13 alone.
    EXPECT_EQ(items(Form4->ComboBox28), (Items{"Letter (8\xBDx11\")", "A5 (148x210mm)"}));
    EXPECT_EQ(Form4->ComboBox13->Text(), "Letter (8\xBDx11\")");
    EXPECT_EQ(Form4->ComboBox28->Text(), "A5 (148x210mm)");
}

}  // namespace
