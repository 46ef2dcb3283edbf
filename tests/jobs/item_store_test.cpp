/*
 * Checks the way back from the run editor Form2 into the slots. form2exitroutine takes the target
 * slot from Form2's caption, copies the controls into it, renames the slot's entries in the job
 * window and then re-totals over the ticked slots. With a caption that names no slot it skips the
 * storing but still cuts the notes and re-totals. Loading a slot sets the caption too, so loadSlot
 * followed by form2exitroutine stores into the same slot, while storeUnder sends the current
 * controls to any slot by its title.
 */
#include "jobs/item_store.h"
#include "costing/job_columns.h"
#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_fields.h"
#include "jobs/item_load.h"
#include "jobs/job_sheet.h"
#include "jobs_fixture.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

namespace {

using jobs::slotStore;

// A new sheet of a new installation, every slot holding a new item's defaults.
class ItemStoreTest : public jobs_test::JobsTest {
protected:
    ItemStoreTest() {
        Form1->datedropdown();
        Form1->newjob();
        host->setAutoOk(true);
    }

    static jobs::ItemSlot& slot(int slotNumber) { return slotStore().slot(slotNumber); }
    // The caption alone chooses the target, so a test can store into a slot that was not loaded
    // before.
    static void storeUnder(const std::string& caption) {
        Form2->setCaption(caption);
        jobs::form2exitroutine();
    }
    static std::vector<std::string> listOf(forms::TListBox* list) {
        std::vector<std::string> items;
        for (int i = 0; i < list->Items().Count(); ++i) items.push_back(list->Items()[i]);
        return items;
    }
    // What the job window shows of the twelve slots: button, menu item, include box and row label.
    static std::vector<std::string> slotEntries() {
        std::vector<std::string> entries;
        for (int s = 1; s <= jobs::kSlotCount; ++s) {
            const jobs::ItemControls c = jobs::itemControls(s);
            for (const std::string& t :
                 {c.showButton->Caption(), c.editMenuItem->Caption(), c.includeBox->Caption(), c.totalLabel->Caption()})
                entries.push_back(t);
            // The tick goes in as a word, so one comparison of text lists covers the captions and
            // the box state, five entries for each slot.
            entries.push_back(c.includeBox->Checked() ? "ticked" : "clear");
        }
        return entries;
    }
};

TEST_F(ItemStoreTest, NotesAreCutTo255CharactersBeforeCarriageReturnsBecomeMarkers) {
    // Ten groups of 25 characters make 250 and five more reach 255, the longest note that is kept
    // without a cut.
    std::string tenBreaks;
    for (int i = 0; i < 10; ++i) tenBreaks += std::string(23, 'x') + "\r\n";
    tenBreaks += std::string(255 - tenBreaks.size(), 'y');
    ASSERT_EQ(tenBreaks.size(), 255u);
    struct Case {
        std::string note, stored;
    };
    // The fourth case shows the order of the steps. 254 letters and CR LF are 256 characters; the
    // cut drops the LF, and the CR left at the end becomes three percent signs, so 257 characters
    // are stored. A line feed alone is not touched.
    const std::vector<Case> cases = {
        {std::string(255, 'a'), std::string(255, 'a')},
        {std::string(256, 'b'), std::string(255, 'b')},
        {"\xA3" + std::string(255, 'c'), "\xA3" + std::string(254, 'c')},
        {std::string(254, 'd') + "\r\n", std::string(254, 'd') + "%%%"},
        {"a\r\nb", "a%%%\nb"},
        {"a\nb", "a\nb"},
    };
    for (const Case& c : cases) {
        Form2->memo3->setText(c.note);
        storeUnder("Quote Details - Job 2");
        EXPECT_EQ(slot(2).text("memo3"), c.stored) << c.note;
        EXPECT_EQ(Form2->memo3->Text(), c.stored);
    }
    Form2->memo7->setText(tenBreaks);
    storeUnder("Job Sheet Details - Job 1");
    // Each of the ten carriage returns grows from one character to three, so 255 becomes 275. A
    // stored note may thus be longer than the limit applied before the replacement.
    EXPECT_EQ(slot(7).text("memo7").size(), 275u);

    // The controls are rewritten even where no slot is named.
    Form2->memo1->setText("one\r\ntwo" + std::string(300, 'z'));
    storeUnder("Run Details");
    // The text before the z's takes 8 of the 255 characters with its CR and LF, which leaves room
    // for 247 of them.
    EXPECT_EQ(Form2->memo1->Text(), "one%%%\ntwo" + std::string(247, 'z'));
}

// A stored note read back into the editor and stored again keeps its bytes.
TEST_F(ItemStoreTest, AStoredNoteStoredAgainKeepsItsBytes) {
    jobs::loadSlot(3);
    Form2->memo2->setText("a\r\nb");
    jobs::form2exitroutine();
    EXPECT_EQ(slot(3).text("memo2"), "a%%%\nb");
    // The second round must change nothing. An editor that turned the lone line feed back into CR
    // LF would bring in another carriage return, and the store would add a second marker.
    jobs::loadSlot(3);
    jobs::form2exitroutine();
    EXPECT_EQ(slot(3).text("memo2"), "a%%%\nb");
}

TEST_F(ItemStoreTest, ACaptionThatNamesNoSlotStoresNothingButRetotals) {
    tick(1);
    tick(7);
    // Slots 1 and 7 are ticked, one with two new plates and one with a standing plate, so the
    // re-total has to replace the junk texts below with 2 and New & Existing Job.
    slot(1).setText("ComboBox35", "2");
    slot(1).setText("ComboBox31", "New Plate");
    slot(7).setText("ComboBox31", "Standing Plate");
    Form1b->ListBox1->Items().Add("Kept");
    Form1b->ComboBox8->setText("junk");
    Form1b->ComboBox7->setText("junk");
    costing::jobColumn(0).total->setText("junk");
    Form1->RunEditorShown = true;
    // Plain auto makes a copy here, not a reference, so the later store cannot change what it is
    // compared with.
    const auto slotsBefore = slotStore().Slots;
    const std::vector<std::string> entriesBefore = slotEntries();
    // A description that would turn up in a slot, a caption or the list if anything were stored.
    Form2->ComboBox1->setText("Never Stored");

    storeUnder("Run Details");
    EXPECT_TRUE(slotDifferences(slotsBefore, slotStore().Slots).empty());
    EXPECT_EQ(slotEntries(), entriesBefore);
    EXPECT_EQ(listOf(Form1b->ListBox1), std::vector<std::string>{"Kept"});
    EXPECT_EQ(Form1b->ComboBox8->Text(), "2");
    EXPECT_EQ(Form1b->ComboBox7->Text(), "New & Existing Job");
    EXPECT_NE(costing::jobColumn(0).total->Text(), "junk");
    EXPECT_FALSE(Form1->RunEditorShown);

    // Near misses of a title name no slot either.
    for (const char* caption : {"quote Details - Job 1", "Quote Details - Job 7", "Quote Details - Job 1 ", ""})
        EXPECT_EQ(jobs::slotOfCaption(caption), 0) << caption;
    // Jobs are numbered on after the six quotes, so Job 6 is slot 6 + 6 = 12.
    EXPECT_EQ(jobs::slotOfCaption("Job Sheet Details - Job 6"), 12);
}

TEST_F(ItemStoreTest, TheSlotsListEntryIsReplacedOrAppendedWithTheSelectionKept) {
    struct Case {
        std::vector<std::string> before;
        int selected;
        std::vector<std::string> after;
    };
    // Quote 3 belongs at list index 2. With A and B that index does not exist yet and D is
    // appended; with four entries D takes the place of C, and E stays behind it.
    const std::vector<Case> cases = {
        {{"A", "B"}, 0, {"A", "B", "D"}},
        {{"A", "B", "C", "E"}, 3, {"A", "B", "D", "E"}},
        {{"A", "B", "C"}, 2, {"A", "B", "D"}},
        // Shorter than the slot's position: appended, never past the end.
        {{"A"}, -1, {"A", "D"}},
        {{}, -1, {"D"}},
    };
    for (const Case& c : cases) {
        Form1b->ListBox1->Items().Clear();
        for (const std::string& item : c.before) Form1b->ListBox1->Items().Add(item);
        // In the third case the selection is on the very entry that gets replaced, where it is
        // most easily lost; -1 means that nothing is selected.
        Form1b->ListBox1->setItemIndex(c.selected);
        // Disabled before each store, so that the check below shows the store enabling it.
        Form1b->Button14->setEnabled(false);
        Form2->ComboBox1->setText("D");
        storeUnder("Quote Details - Job 3");
        EXPECT_EQ(listOf(Form1b->ListBox1), c.after) << c.before.size();
        EXPECT_EQ(Form1b->ListBox1->ItemIndex(), c.selected);
        EXPECT_TRUE(Form1b->Button14->Enabled());
    }
    EXPECT_EQ(Form1b->Button18->Caption(), "D...");
    EXPECT_EQ(Form1->Quote31->Caption(), "Edit D...");
    EXPECT_EQ(Form1b->CheckBox8->Caption(), "D");
    EXPECT_EQ(Form1b->Label97->Caption(), "3. D");
    EXPECT_EQ(slot(3).text("ComboBox1"), "D");

    // A job store touches the job list only, and a long description is shown whole.
    const std::string longName(120, 'L');
    Form1b->ListBox2->Items().Clear();
    Form2->ComboBox1->setText(longName);
    storeUnder("Job Sheet Details - Job 1");
    EXPECT_EQ(listOf(Form1b->ListBox2), std::vector<std::string>{longName});
    // The quote list still holds the single D from the last case above, which shows that the job
    // store did not touch it.
    EXPECT_EQ(listOf(Form1b->ListBox1), (std::vector<std::string>{"D"}));
    EXPECT_EQ(Form1b->Button1->Caption(), longName + "...");
    EXPECT_EQ(Form1->Job11->Caption(), "Edit " + longName + "...");
    EXPECT_EQ(Form1b->Label84->Caption(), "1. " + longName);
}

// Every field the store writes is counted by filling the slot with values no control holds.
TEST_F(ItemStoreTest, AQuoteStoreWrites406FieldsAndAJobStore358) {
    struct Case {
        int slotNumber;
        std::size_t written;
        std::vector<std::string> untouched;
    };
    // The counts include 17 flags and the spin value, which leaves 388 texts for a quote and 340
    // for a job. The cells named here belong to the other kind's columns and must keep the
    // sentinel.
    const std::vector<Case> cases = {
        {2, 406, {"Edit_c15", "Edit_c1", "Edit_c14"}},
        {9, 358, {"Edit_e15", "Edit_f15", "Edit_g15", "Edit_e1", "Edit_g14"}},
    };
    const std::vector<std::string>& names = jobs::ItemSlot::fieldNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slotNumber);
        std::vector<bool> flagWritten(jobs::kSlotFlagCount, false);
        std::size_t texts = 0;
        bool spin = false;
        // A flag has only two values, so one pass could not tell a flag left alone from one stored
        // with the value it already had. Starting once from true and once from false reveals each
        // written flag in one of the passes.
        for (bool sentinelFlag : {true, false}) {
            jobs::ItemSlot& s = slot(c.slotNumber);
            for (std::size_t i = 0; i < names.size(); ++i) s.setText(static_cast<int>(i), "\x01sentinel");
            s.SpinEdit1 = -12345;
            s.Flags.fill(sentinelFlag);
            storeUnder(jobs::SlotTitle(c.slotNumber));
            // Texts and the spin value are judged afresh in each pass, as no control holds their
            // sentinels; only flagWritten gathers results over both passes.
            texts = 0;
            for (std::size_t i = 0; i < names.size(); ++i) texts += s.text(static_cast<int>(i)) != "\x01sentinel";
            spin = s.SpinEdit1 != -12345;
            for (std::size_t k = 0; k < flagWritten.size(); ++k)
                if (s.Flags[k] != sentinelFlag) flagWritten[k] = true;
            for (const std::string& name : c.untouched) EXPECT_EQ(s.text(name), "\x01sentinel") << name;
        }
        std::size_t flags = 0;
        for (bool w : flagWritten) flags += w;
        EXPECT_EQ(texts + (spin ? 1 : 0) + flags, c.written);
        EXPECT_EQ(flags, 17u);
    }
}

// Every field of a slot goes into the Run Details window and comes back into its own field: a
// field loaded into or stored from another control shows here by name. (The job file's round trip
// of every field is the job file reader's test.) The cost cells, and the prices that follow their
// Total Cost, are priced again on loading.
TEST_F(ItemStoreTest, EverySlotFieldComesBackThroughTheRunDetailsWindowByName) {
    auto priced = [](const std::string& name) {
        return name.rfind("Edit_", 0) == 0 || name == "Edit8" || name == "Edit9" || name == "Edit10" ||
               name == "Edit11";
    };
    for (int s : {2, 8}) {
        SCOPED_TRACE(s);
        const bool quote = jobs::isQuoteSlot(s);
        for (int index : jobs::loadedFieldIndexes(quote)) {
            const std::string& name = jobs::ItemSlot::fieldNames()[static_cast<std::size_t>(index)];
            // These three keep the values they have, because loading acts on them: they can change
            // the press, the printed sides and the layout. They are still compared after the
            // store.
            if (priced(name) || name == "ComboBox1" || name == "ComboBox5" || name == "ComboBox41") continue;
            slot(s).setText(index, name + "@" + std::to_string(s));
        }
        // Copied before the load, so a change made by either the load or the store is found.
        const jobs::ItemSlot before = slot(s);
        jobs::loadSlot(s);
        // The texts are no numbers, so the closing totals stop with a conversion error; the slot is
        // stored before them.
        try {
            jobs::form2exitroutine();
        } catch (const std::exception&) {}
        for (int index : jobs::loadedFieldIndexes(quote)) {
            const std::string& name = jobs::ItemSlot::fieldNames()[static_cast<std::size_t>(index)];
            if (priced(name)) continue;
            EXPECT_EQ(slot(s).text(index), before.text(index)) << name;
        }
    }
}

TEST_F(ItemStoreTest, OneEditorStoredIntoTwoSlotsGivesEqualSlots) {
    jobs::loadSlot(1);
    Form2->memo5->setText("notes");
    Form2->Label186->setCaption("/files/art.pdf");
    Form2->SpinEdit1->setValue(37);
    Form2->Toggle4->setChecked(true);
    Form2->inkCell(12, 14)->setText("last ink cell");
    // Both stores read the same controls without a load in between, so the first one must not
    // leave anything in the editor that would make the second slot differ.
    storeUnder("Quote Details - Job 2");
    storeUnder("Quote Details - Job 5");
    EXPECT_TRUE(slot(2) == slot(5));
    EXPECT_EQ(slot(5).text("Ink12_14"), "last ink cell");
    EXPECT_EQ(slot(5).SpinEdit1, 37);
    EXPECT_TRUE(slot(5).flag("Toggle4"));
}

TEST_F(ItemStoreTest, ManualQuoteTotalsAreStoredAsShown) {
    jobs::loadSlot(1);
    Form2->RadioButton2->setChecked(true);
    // Choosing the manual button has to release the automatic one. The test stops if it does not,
    // since automatic pricing could replace the totals typed below.
    ASSERT_FALSE(Form2->RadioButton1->Checked());
    Form2->Edit_e14->setText("123.45");
    Form2->Edit_f14->setText("7.00");
    jobs::form2exitroutine();
    EXPECT_EQ(slot(1).text("Edit_e14"), "123.45");
    EXPECT_EQ(slot(1).text("Edit_f14"), "7.00");
    EXPECT_FALSE(slot(1).flag("RadioButton1"));
    EXPECT_TRUE(slot(1).flag("RadioButton2"));
}

TEST_F(ItemStoreTest, NewJobOrReprintFollowsTheTickedSlotsPlates) {
    struct Case {
        std::vector<std::pair<int, const char*>> ticked, unticked;
        const char* shown;
        bool anyNew, anyExisting;
    };
    // Unticked slots do not count, so the new plate of slot 2 leaves the second case at Existing
    // Job. New Job counts as new work just like New Plate, and with nothing ticked the shown text
    // is left alone.
    const std::vector<Case> cases = {
        {{{1, "New Plate"}, {7, "Standing Plate"}}, {}, "New & Existing Job", true, true},
        {{{7, "Standing Plate"}}, {{2, "New Plate"}}, "Existing Job", false, true},
        {{{8, "New Job"}}, {}, "New Job", true, false},
        {{}, {{3, "New Plate"}}, "as before", false, false},
    };
    for (const Case& c : cases) {
        // Ticks from the previous case are cleared first. Its plate texts stay in the slots, which
        // does no harm, as only ticked slots are looked at.
        for (int s = 1; s <= jobs::kSlotCount; ++s) tick(s, false);
        for (const auto& [s, plate] : c.ticked) {
            slot(s).setText("ComboBox31", plate);
            tick(s);
        }
        for (const auto& [s, plate] : c.unticked) slot(s).setText("ComboBox31", plate);
        Form1b->ComboBox7->setText("as before");
        storeUnder("Run Details");
        EXPECT_EQ(Form1b->ComboBox7->Text(), c.shown);
        EXPECT_EQ(Form1->AnyNewWork, c.anyNew);
        EXPECT_EQ(Form1->AnyExistingWork, c.anyExisting);
    }
}

TEST_F(ItemStoreTest, NewPlatesAreCountedOverTheTickedSlotsOfEachKind) {
    slot(1).setText("ComboBox35", "2");
    slot(3).setText("ComboBox35", "3");
    // Slot 4 is not ticked, and its 40 is large enough to expose a wrong sum: ComboBox8 must show
    // 2 + 3 = 5 for the quotes, and ComboBox6 the 6 of job slot 9.
    slot(4).setText("ComboBox35", "40");
    slot(9).setText("ComboBox35", "6");
    tick(1);
    tick(3);
    tick(9);
    storeUnder("Run Details");
    EXPECT_EQ(Form1b->ComboBox8->Text(), "5");
    EXPECT_EQ(Form1b->ComboBox6->Text(), "6");
}

// Some accepted edits mark nothing changed (the plate size among them): the store marks the sheet
// itself when the slot changed, and only then.
TEST_F(ItemStoreTest, AChangedSlotMarksTheSheetModifiedEvenWhenTheItemWasNotMarked) {
    // An item that has been stored once, opened and stored again unchanged: with and without runs.
    for (const char* quantity : {"0", "1000"}) {
        slot(1).setText("ComboBox40", quantity);
        // The first load and store settle the slot, since priced cells may be rewritten. Only the
        // second round can show that storing an unchanged item leaves it equal.
        jobs::loadSlot(1);
        jobs::form2exitroutine();
        jobs::loadSlot(1);
        // Both marks are cleared after the load, so that only the store that follows can set them.
        Form1->JobSheetModified = false;
        Form2->ItemChanged = false;
        jobs::form2exitroutine();
        EXPECT_FALSE(Form1->JobSheetModified) << quantity;
    }

    jobs::loadSlot(1);
    Form2->ComboBox52->setText("SRA3 (320x450mm)");
    // If the edit had marked the item, the check below would prove nothing about the store's own
    // comparison.
    ASSERT_FALSE(Form2->ItemChanged);
    // OKroutine leads to the store as well, and by then the sheet's mark is still false from the
    // loop unless the changed plate size sets it.
    Form2->OKroutine();
    EXPECT_TRUE(Form1->JobSheetModified);
    EXPECT_EQ(slot(1).text("ComboBox52"), "SRA3 (320x450mm)");
}

}  // namespace
