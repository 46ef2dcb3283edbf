/*
 * Opens saved job files and compares the slot store, the two windows and the file name with what
 * the file holds. A test typically fills the sheet, saves it, changes the file's lines or the
 * sheet in memory, and opens it again, so that a value found afterwards can be traced to the file.
 * Reading also replaces old spellings and placeholders, and a file that cannot be read must change
 * nothing in the open sheet.
 */
#include "jobs/job_file.h"

#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/job_file_format.h"
#include "jobs/job_file_layout.h"
#include "jobs_fixture.h"
#include "rtl/errors.h"
#include "rtl/text.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <string>
#include <vector>

namespace {

using jobs_test::JobsTest;

class JobFileReadTest : public JobsTest {
protected:
    // Gives the header awkward values: bytes above 7F, an ampersand, an empty text, a bare line
    // feed, and money without its two decimals, which comes back formatted (1234.5 as 1234.50).
    void fillHeader() {
        TForm1b& w = *Form1b;
        w.Edit11->setText("Flyers for the \xBC-price sale");
        w.Edit14->setText("1042");
        w.Edit12->setText("");
        w.ComboBox5->setText("7 Days");
        w.ComboBox4->setText("Work in Progress");
        w.ComboBox7->setText("New Job");
        w.Edit2->setText("Smith & Sons \xA3");
        w.Edit50->setText("two\nlines");
        w.ComboBox2->setText("Ship by Courier");
        w.ComboBox11->setText("Europe");
        w.Edit60->setText("12.5");
        w.Edit22->setText("17.5");
        w.ComboBox18->setText("11.30pm");
        w.Edit42->setText("1234.5");
        w.Edit39->setText("7");
        w.ComboBox1->setText("Foil Masters");
        w.Edit7->setText("3.456");
        w.Memo2->Lines().Add("Deliver before noon");
        w.Memo2->Lines().Add("Ring \xA3 first");
    }
    // The file's lines after a save of the sheet as it stands.
    std::vector<std::string> savedLines(const std::string& path) { return linesOf(saveTo(path)); }
    int line(int slot, const char* field) const { return jobs::fileLineOf(slot, field) - 1; }
};

TEST_F(JobFileReadTest, WriteReadWriteGivesTheSameBytes) {
    fillSlots();
    fillHeader();
    for (int s : {1, 3, 8, 12}) tick(s);
    const std::string first = saveTo(jobPath("a.pjf"));
    const auto slots = jobs::slotStore().Slots;
    for (auto& slot : jobs::slotStore().Slots) slot = jobs::ItemSlot();

    ASSERT_TRUE(open(jobPath("a.pjf")));
    EXPECT_TRUE(newBoxTexts().empty());
    EXPECT_EQ(slotDifferences(jobs::slotStore().Slots, slots), std::vector<std::string>{});
    EXPECT_EQ(Form1b->Edit2->Text(), "Smith & Sons \xA3");
    EXPECT_EQ(Form1b->Edit42->Text(), "1234.50");
    EXPECT_EQ(Form1b->Edit17->Text(), "7.00");
    EXPECT_EQ(Form1->SaveDialog1->FileName, jobPath("a.pjf"));
    // The first save already wrote 1234.5 as 1234.50, so reading that back and saving again must
    // not change a byte.
    EXPECT_EQ(saveTo(jobPath("b.pjf")), first);
}

TEST_F(JobFileReadTest, ValuesComeBackByTheReadingRules) {
    fillSlots();
    tick(1);
    std::vector<std::string> lines = savedLines(jobPath());
    lines[230 - 1] = "true";
    lines[231 - 1] = "TRUE ";
    lines[198 - 1] = "a";
    // Blank note lines are dropped on reading, so a and b end up next to each other, although the
    // writer keeps a blank line in its place.
    lines[199 - 1] = "";
    lines[200 - 1] = "b";
    const int flags = jobs::blockStartLine(1) + 350 - 1;
    lines[flags] = "True";
    lines[flags + 1] = "TRUE";
    // The writer puts ComboBox10 on two lines of a quote block, at offsets 308 and 342 from its
    // start. The reader takes the second: N.A. at 342 wins over the text placed here.
    lines[jobs::blockStartLine(1) + 308 - 1] = "Bindery Services";
    lines[line(1, "ComboBox10")] = "N.A.";
    lines[line(1, "ComboBox3")] = "No Film - CTP (computer to Plate) SRA2 (450x640mm)";
    lines[line(1, "ComboBox29")] = "Work in Turn";
    lines[line(1, "ComboBox7")] = "Duplicate CB & CF";
    // The spin value's line in a quote block. Text that is no number reads as 25, while the -12
    // below is taken as it stands.
    lines[jobs::blockStartLine(1) + 349 - 1] = "abc";
    lines[jobs::blockStartLine(7) + 303 - 1] = "-12";
    writeBytes(jobPath(), joined(lines));

    ASSERT_TRUE(open(jobPath()));
    EXPECT_FALSE(jobs::slotPresent(2));
    EXPECT_FALSE(jobs::slotPresent(3));
    EXPECT_EQ(Form1b->Memo2->Lines().items(), (std::vector<std::string>{"a", "b"}));
    const jobs::ItemSlot& slot = jobs::slotStore().slot(1);
    EXPECT_FALSE(slot.flag("Toggle1"));
    EXPECT_TRUE(slot.flag("Toggle2"));
    EXPECT_EQ(slot.text("ComboBox10"), "N.A.");
    EXPECT_EQ(slot.text("ComboBox3"), "No Film - CTP (Computer to Plate) SRA2 (450x640mm)");
    EXPECT_EQ(slot.text("ComboBox29"), "Work and Turn");
    EXPECT_EQ(slot.text("ComboBox7"), "Duplicate CB and CF");
    EXPECT_EQ(slot.text("memo1"), "first paragraph \xA3%%%\nsecond paragraph");
    EXPECT_EQ(slot.SpinEdit1, 25);
    EXPECT_EQ(jobs::slotStore().slot(7).SpinEdit1, -12);
}

// Fields added after the first version of the file stood on lines older writers filled with
// "FALSE"; some also come empty from files cut short.
TEST_F(JobFileReadTest, PlaceholdersOfOlderFilesGetUsableValues) {
    struct Case {
        const char* field;
        const char* stored;
        const char* metric;
        const char* imperial;
    };
    // FALSE is matched exactly, so the small "false" of Edit174 stays. An empty text is replaced
    // for some fields only: ComboBox59 becomes 1, but ComboBox64 stays empty. ComboBox60 and
    // ComboBox62 borrow from ComboBox2, and Edit26c from Edit26. Edit173 alone depends on the
    // units.
    const Case cases[] = {
        {"Edit_e15", "FALSE", "0.00", "0.00"},
        {"Edit_c15", "", "0.00", "0.00"},
        {"ComboBox60", "FALSE", "STOCK", "STOCK"},
        {"ComboBox62", "", "STOCK", "STOCK"},
        {"ComboBox59", "", "1", "1"},
        {"memo3", "FALSE", "", ""},
        {"memo4", "", "", ""},
        {"ComboBox64", "FALSE", "1", "1"},
        {"ComboBox64", "", "", ""},
        {"ComboBox67", "FALSE", "N.A.", "N.A."},
        {"Label186", "FALSE", "", ""},
        {"ComboBox71", "FALSE", "", ""},
        {"ComboBox70", "FALSE", "", ""},
        {"Edit38", "FALSE", "0.0", "0.0"},
        {"Edit_g14m", "FALSE", "0.00", "0.00"},
        {"Edit26c", "FALSE", "WASTE", "WASTE"},
        {"Edit26d", "", "", ""},
        {"Edit173", "FALSE", "0", "0.0"},
        {"Edit174", "false", "false", "false"},
    };
    fillSlots();
    for (const bool metric : {true, false}) {
        Form4->ComboBox32->setText(metric ? "Metric" : "Imperial");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.field) + " stored as \"" + c.stored + "\"");
            // One quote block and one job block, since the two kinds lay out their lines
            // differently.
            for (int s : {2, 9}) {
                // Starts from a fresh slot each time, so the placeholder of the case before does
                // not remain. The case's own value is set last, after the STOCK and WASTE it may
                // have to borrow.
                jobs::ItemSlot slot = awkwardSlot(s);
                slot.setText("ComboBox2", "STOCK");
                slot.setText("Edit26", "WASTE");
                slot.setText(c.field, c.stored);
                jobs::slotStore().slot(s) = slot;
            }
            saveTo(jobPath());
            ASSERT_TRUE(open(jobPath()));
            const std::string expected = metric ? c.metric : c.imperial;
            EXPECT_EQ(jobs::slotStore().slot(2).text(c.field), expected);
            EXPECT_EQ(jobs::slotStore().slot(9).text(c.field), expected);
        }
    }
}

TEST_F(JobFileReadTest, TheReadSheetShowsItsItemsAndNothingOfTheSheetBefore) {
    fillSlots();
    jobs::ItemSlot& quote1 = jobs::slotStore().slot(1);
    quote1.setText("ComboBox1", "Leaflets");
    quote1.setText("Edit9", "1.00");
    quote1.setText("Edit10", "2.00");
    quote1.setText("Edit11", "3.00");
    jobs::ItemSlot& job3 = jobs::slotStore().slot(9);
    job3.setText("ComboBox1", "Posters");
    job3.setText("ComboBox31", "Standing Plate");
    job3.setText("Edit_c14", "44.00");
    // Slot 10 has a name but is not ticked: after the open its menu item is captioned Cards yet
    // hidden, and the job window shows the plain Job 4.
    jobs::slotStore().slot(10).setText("ComboBox1", "Cards");
    tick(1);
    tick(9);
    Form1b->ComboBox2->setText("Other");
    Form1b->ComboBox11->setText("Local");
    Form1b->ComboBox5->setText("7 Days");
    saveTo(jobPath("a.pjf"));

    // What the sheet open before showed.
    tick(1, false);
    // The sheet is made to differ from the file from here on, so a value or flag that the open
    // does not reset shows up.
    tick(10);
    Form1b->ComboBox5->setText("Cash on Collection");
    Form1b->Edit93->setText("55.00");
    Form1b->Edit106->setText("9.99");
    Form1->Job41->setVisible(true);
    Form1->JobSheetModified = true;
    Form1->AskFileNameOnSave = true;
    Form1->UnsavedNewSheet = true;
    jobs::slotStore().SlotFreshDefaults.fill(true);

    ASSERT_TRUE(open(jobPath("a.pjf")));
    TForm1b& w = *Form1b;
    EXPECT_EQ(w.ComboBox5->Text(), "7 Days");
    EXPECT_EQ(w.Edit106->Text(), "1.00");
    EXPECT_EQ(w.Edit107->Text(), "2.00");
    EXPECT_EQ(w.Edit108->Text(), "3.00");
    EXPECT_EQ(w.Edit101->Text(), "44.00");
    EXPECT_EQ(w.Edit93->Text(), "0.00");
    EXPECT_EQ(w.Edit97->Text(), "0.00");
    // Slots 7 to 12 are jobs 1 to 6, so slot 9 is labelled 3 and slot 10 is labelled 4.
    EXPECT_EQ(w.Label102->Caption(), "3. Posters");
    EXPECT_EQ(w.Button2->Caption(), "Posters...");
    EXPECT_EQ(w.CheckBox3->Caption(), "Posters");
    EXPECT_EQ(w.Label103->Caption(), "4.");
    EXPECT_EQ(w.Button5->Caption(), "Show Job 4...");
    EXPECT_EQ(w.CheckBox4->Caption(), "Job 4");
    EXPECT_FALSE(w.CheckBox4->Checked());
    EXPECT_EQ(Form1->Job31->Caption(), "Edit Posters...");
    EXPECT_TRUE(Form1->Job31->Visible());
    EXPECT_EQ(Form1->Job41->Caption(), "Edit Cards...");
    EXPECT_FALSE(Form1->Job41->Visible());
    EXPECT_EQ(w.ListBox1->Items().items(), (std::vector<std::string>{"Leaflets"}));
    EXPECT_EQ(w.ListBox2->Items().items(), (std::vector<std::string>{"Posters"}));
    for (forms::TButton* b : {w.Button16, w.Button23, w.Button25, w.Button26}) EXPECT_TRUE(b->Enabled());
    EXPECT_EQ(w.ComboBox7->Text(), "New & Existing Job");
    EXPECT_TRUE(w.Edit8->Enabled());
    EXPECT_TRUE(w.Edit60->Enabled());
    EXPECT_FALSE(w.ComboBox11->Enabled());
    // The sheet was saved with Local, but with the delivery Other the destination is reset and
    // disabled.
    EXPECT_EQ(w.ComboBox11->Text(), "Please Select...");
    EXPECT_EQ(w.PageControl1->ActivePage(), w.TabSheet1);
    EXPECT_EQ(w.Caption(), "Job/Quote Details - [a.pjf]");
    EXPECT_EQ(Form1->Caption(), "Pressvane - [a.pjf]");
    EXPECT_FALSE(Form1->JobSheetModified);
    EXPECT_FALSE(Form1->AskFileNameOnSave);
    EXPECT_FALSE(Form1->UnsavedNewSheet);
    EXPECT_TRUE(Form1->RetallyEnabled);
    for (bool fresh : jobs::slotStore().SlotFreshDefaults) EXPECT_FALSE(fresh);
}

TEST_F(JobFileReadTest, ACourierDeliveryKeepsItsDestination) {
    Form1b->ComboBox2->setText("Ship by Courier");
    Form1b->ComboBox11->setText("National");
    Form1b->ComboBox7->setText("Existing Job");
    fillSlots();
    saveTo(jobPath());
    Form1b->ComboBox11->setText("Local");

    ASSERT_TRUE(open(jobPath()));
    EXPECT_EQ(Form1b->ComboBox11->Text(), "National");
    EXPECT_TRUE(Form1b->ComboBox11->Enabled());
    EXPECT_FALSE(Form1b->Edit8->Enabled());
    EXPECT_EQ(Form1b->ComboBox7->Text(), "Existing Job");
}

// A file that lost its CRs on the way reads as if it had them; the file itself is left alone.
TEST_F(JobFileReadTest, LineEndsAreRepairedInMemoryOnly) {
    fillSlots();
    // The filled memo1 holds a bare line feed. Once the CRs are gone it would look like a line end
    // and shift what follows, so it is replaced here, as Edit50 is below.
    for (auto& slot : jobs::slotStore().Slots) slot.setText("memo1", "plain");
    fillHeader();
    Form1b->Edit50->setText("one line");
    const auto slots = jobs::slotStore().Slots;
    const std::string lfOnly = rtl::StringReplaceAll(saveTo(jobPath()), "\r\n", "\n");
    writeBytes(jobPath(), lfOnly);
    for (auto& slot : jobs::slotStore().Slots) slot = jobs::ItemSlot();

    ASSERT_TRUE(open(jobPath()));
    EXPECT_EQ(slotDifferences(jobs::slotStore().Slots, slots), std::vector<std::string>{});
    EXPECT_EQ(Form1b->Edit11->Text(), "Flyers for the \xBC-price sale");
    EXPECT_EQ(bytesOf(jobPath()), lfOnly);
}

TEST_F(JobFileReadTest, AFileCutShortReadsAsEmptyValuesAndIsRefusedByItsMissingPress) {
    fillSlots();
    std::vector<std::string> lines = savedLines(jobPath());
    lines.resize(1000);
    writeBytes(jobPath(), joined(lines));

    const jobs::JobFileSheet read = jobs::parseJobFile(joined(lines), true);
    // The slots array counts from 0: slots[1] is slot 2, and slots[11] is slot 12, wholly beyond
    // the cut.
    EXPECT_EQ(read.slots[1].text("ComboBox41"), "Offset Press SRA2 (4 Colour)");
    EXPECT_EQ(read.slots[1].text("Label185"), "");
    EXPECT_EQ(read.slots[1].SpinEdit1, 25);
    EXPECT_EQ(read.slots[11].text("Edit3"), "");

    host->setAutoOk(true);
    EXPECT_FALSE(open(jobPath()));
    ASSERT_EQ(newBoxTexts().size(), 1u);
    EXPECT_EQ(newBoxTexts()[0], "The file \"" + jobPath() +
                                    "\" cannot load.\n\r\n\rThe value \"\" has been removed from the printer/press "
                                    "settings. This file needs to access this information and cannot load unless the "
                                    "\"\" setting is re-entered.");
    EXPECT_FALSE(rtl::FileExists(dataFolder() + "errorreport1.er1"));
}

TEST_F(JobFileReadTest, AFileThatCannotBeReadLeavesTheOpenSheetAsItWas) {
    fillSlots();
    tick(4);
    Form1->SaveDialog1->FileName = jobPath("open.pjf");
    const auto slots = jobs::slotStore().Slots;

    Form1->OpenDialog1->FileName = jobPath("missing.pjf");
    // The read has to fail before anything is cleared: slots, presence and file name stay. A file
    // that is read but refused for a removed setting leaves a new sheet instead.
    EXPECT_THROW(jobs::OpenFile3(), rtl::EInOutError);
    EXPECT_EQ(slotDifferences(jobs::slotStore().Slots, slots), std::vector<std::string>{});
    EXPECT_TRUE(jobs::slotPresent(4));
    EXPECT_EQ(Form1->SaveDialog1->FileName, jobPath("open.pjf"));
}

}  // namespace
