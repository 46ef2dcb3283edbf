/*
 * Saves job files whose values name settings that may be gone from the lists, opens them again and
 * checks whether each is accepted or refused. SettingsCheckTest::run takes every case along the
 * same path: fill and untick the slots, apply the case's change, save, blank the slots, open, then
 * judge the message boxes and the sheet that is left. Slots and windows outlive a case, so run
 * sets its start values anew each time.
 */
#include "jobs/job_file_checks.h"

#include "forms/std_controls.h"
#include "jobs/job_file.h"
#include "jobs_fixture.h"
#include "rtl/file_system.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using jobs_test::JobsTest;

// Builds the expected box text in full, as the cases compare it byte for byte. The breaks are
// \n\r\n\r, not two CRLF pairs, and the value stands in it twice.
std::string message(const std::string& path, const std::string& value, const std::string& kind) {
    return "The file \"" + path + "\" cannot load.\n\r\n\rThe value \"" + value + "\" has been removed from the " +
           kind + " settings. This file needs to access this information and cannot load unless the \"" + value +
           "\" setting is re-entered.";
}

class CheckTest : public JobsTest {
protected:
    CheckTest() {
        host->setAutoOk(true);
        Form1->OpenDialog1->FileName = jobPath();
    }
    std::string report() const { return bytesOf(dataFolder() + "errorreport1.er1"); }
};

// One case per way a saved sheet can name a setting; "" when the file is accepted.
class SettingsCheckTest : public CheckTest {
protected:
    // An empty kind means the file must be accepted, and value is then not looked at. An empty
    // value with a kind set is still a refusal, as in the empty delivery case.
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* kind;
        const char* value;
    };
    void run(const Case& c) {
        SCOPED_TRACE(c.name);
        fillSlots();
        // No item is present unless the case ticks it, so a refusal for an unticked slot comes
        // from a check that covers absent items too.
        for (int s = 1; s <= jobs::kSlotCount; ++s) tick(s, false);
        // Set again for each case, because the delivery and destination cases change these texts
        // and the window lives on through the loop.
        Form1b->ComboBox2->setText("Pick Up");
        Form1b->ComboBox11->setText("Please Select...");
        c.change();
        saveTo(jobPath());
        const std::string bytes = bytesOf(jobPath());
        const std::size_t boxes = newBoxTexts().size();
        // Blanked so that slot values found after the open cannot be leftovers of the fill.
        for (auto& slot : jobs::slotStore().Slots) slot = jobs::ItemSlot();
        Form1->SaveDialog1->FileName = "";

        const bool accepted = open(jobPath());
        const std::vector<std::string> texts = newBoxTexts();
        EXPECT_EQ(bytesOf(jobPath()), bytes);
        if (std::string(c.kind).empty()) {
            EXPECT_TRUE(accepted);
            EXPECT_EQ(texts.size(), boxes);
            return;
        }
        EXPECT_FALSE(accepted);
        // Stops here on a wrong count, as back() needs at least one text. Exactly one box may
        // appear, even when several settings are gone.
        ASSERT_EQ(texts.size(), boxes + 1);
        EXPECT_EQ(texts.back(), message(jobPath(), c.value, c.kind));
        EXPECT_NE(jobs::slotStore().slot(1).text("Edit1"), awkwardSlot(1).text("Edit1")) << "the file was not loaded";
        EXPECT_EQ(Form1b->Caption(), "Job/Quote Details - [Untitled]") << "a new sheet stands";
        EXPECT_EQ(Form1->SaveDialog1->FileName, "");
        EXPECT_TRUE(Form1->RetallyEnabled);
    }
    static void set(int s, const char* field, const char* value) { jobs::slotStore().slot(s).setText(field, value); }
};

TEST_F(SettingsCheckTest, AFileNamingARemovedSettingIsRefused) {
    const Case cases[] = {
        {"everything present",
         [] {
             // The filled values pass with every item present, so the refusals further down come
             // from each case's own change.
             for (int s = 1; s <= 12; ++s) tick(s);
         },
         "", ""},
        {"removed press of a present item",
         [] {
             // The capitals in the kind tell two checks apart: a ticked item gives
             // "Printer/Press", an unticked one "printer/press" as in the next case.
             tick(2);
             set(2, "ComboBox41", "Old Press");
         },
         "Printer/Press", "Old Press"},
        {"removed press of an item not present", [] { set(8, "ComboBox41", "Old Press"); }, "printer/press",
         "Old Press"},
        {"removed press of envelopes not present",
         [] {
             set(8, "ComboBox41", "Old Press");
             set(8, "ComboBox1", "Envelopes");
         },
         "", ""},
        {"removed stock of an item not present", [] { set(3, "ComboBox2", "Old Stock"); }, "", ""},
        {"film with a small computer",
         [] {
             tick(4);
             set(4, "ComboBox3", "No Film - CTP (computer to Plate) SRA2 (450x640mm)");
         },
         "", ""},
        // The guided editor's film of a standing plate, which no film list holds.
        {"no film for a standing plate",
         [] {
             tick(4);
             set(4, "ComboBox31", "Standing Plate");
             set(4, "ComboBox3", "No Film - Standing Plate");
         },
         "", ""},
        {"removed film",
         [] {
             // The message quotes the value as read, not as stored: reading changes "computer" to
             // "Computer", so the expected text has the capital.
             tick(4);
             set(4, "ComboBox3", "Old computer film");
         },
         "Film", "Old Computer film"},
        {"removed stock",
         [] {
             tick(7);
             set(7, "ComboBox2", "Old Stock");
         },
         "Stock", "Old Stock"},
        {"removed stock of quote 1 on a wide-format press",
         [] {
             // On this press the removed stock in ComboBox2 passes; the next case shows ComboBox70
             // being tested.
             tick(1);
             set(1, "ComboBox41", "Wide Format Printer");
             set(1, "ComboBox2", "Old Stock");
         },
         "", ""},
        {"removed media on a wide-format press",
         [] {
             tick(1);
             set(1, "ComboBox41", "Wide Format Printer");
             set(1, "ComboBox70", "Old Media");
         },
         "Wide Format Media", "Old Media"},
        {"removed stock of quote 1",
         [] {
             tick(1);
             set(1, "ComboBox2", "Old Stock");
         },
         "Stock", "Old Stock"},
        {"removed packaging",
         [] {
             tick(5);
             set(5, "ComboBox9", "Crate");
         },
         "Packaging", "Crate"},
        {"removed plate size",
         [] {
             tick(5);
             set(5, "ComboBox52", "B1");
         },
         "Plate Size", "B1"},
        {"removed lamination",
         [] {
             tick(6);
             set(6, "ComboBox61", "Silk");
         },
         "Lamination", "Silk"},
        {"envelopes test their envelope stock",
         [] {
             tick(8);
             set(8, "ComboBox1", "Envelopes");
             set(8, "ComboBox28", "C4");
         },
         "Envelope Stock", "C4"},
        {"envelopes do not test their stock at the end",
         [] {
             tick(8);
             set(8, "ComboBox1", "Envelopes");
             set(8, "ComboBox70", "Old Media");
         },
         "", ""},
        {"duplicate docket books leave the CBF stock",
         [] {
             tick(9);
             set(9, "ComboBox1", "Docket Books");
             set(9, "ComboBox60", "Old Stock");
         },
         "", ""},
        {"triplicate docket books test the CBF stock",
         [] {
             // Triplicate is what brings ComboBox60 into the check: the case before has the same
             // removed stock without it and is accepted.
             tick(9);
             set(9, "ComboBox1", "Docket Books");
             set(9, "ComboBox7", "Triplicate");
             set(9, "ComboBox60", "Old Stock");
         },
         "Stock", "Old Stock"},
        {"docket books test the CF stock",
         [] {
             tick(9);
             set(9, "ComboBox1", "Docket Books");
             set(9, "ComboBox62", "Old CF");
         },
         "Stock", "Old CF"},
        {"removed predefined ink",
         [] {
             // Ink2_15 decides whether Ink2_5 is tested: with 12 Gold is refused, while 14 lets
             // the same Gold through two cases on.
             tick(10);
             set(10, "Ink2_15", "12");
             set(10, "Ink2_5", "Gold");
         },
         "Ink", "Gold"},
        {"removed mix ink",
         [] {
             tick(10);
             set(10, "Ink6_15", "3");
             for (const char* mix : {"Ink6_7", "Ink6_8", "Ink6_10"}) set(10, mix, "N.A.");
             set(10, "Ink6_9", "Gold");
         },
         "Ink", "Gold"},
        {"ink not priced by its colour",
         [] {
             tick(10);
             set(10, "Ink2_15", "14");
             set(10, "Ink2_5", "Gold");
         },
         "", ""},
        {"side 2 inks",
         [] {
             tick(10);
             set(10, "Ink7_15", "2");
             set(10, "Ink7_5", "Gold");
         },
         "", ""},
        {"empty delivery", [] { Form1b->ComboBox2->setText(""); }, "Delivery", ""},
        {"removed destination", [] { Form1b->ComboBox11->setText("Mars"); }, "Shipping", "Mars"},
        {"removed custom process",
         [] {
             tick(11);
             set(11, "ComboBox69", "Gilding");
         },
         "Custom Processes", "Gilding"},
        {"removed binding",
         [] {
             tick(12);
             set(12, "ComboBox58", "Spiral");
         },
         "Binding", "Spiral"},
        {"removed outwork company",
         [] {
             tick(12);
             set(12, "ComboBox54", "Gone Ltd");
         },
         "Outwork Company", "Gone Ltd"},
        {"two removed settings",
         [] {
             // Lamination is tested before binding, so Silk is named and Spiral is not, though
             // ComboBox58 was set first.
             tick(3);
             set(3, "ComboBox58", "Spiral");
             set(3, "ComboBox61", "Silk");
         },
         "Lamination", "Silk"},
    };
    // A failed ASSERT leaves run only, so the remaining cases still go through.
    for (const Case& c : cases) run(c);
}

TEST_F(SettingsCheckTest, TheDigitalEditionTestsNoFilmOrPlateSize) {
    // This file is what selects the digital edition, so it has to be there before run opens the
    // sheet. With it, B1 in ComboBox52 passes, which the case table shows refused otherwise.
    writeBytes(configFolder() + "/sys-dll2689.dat", "");
    run({"digital edition",
         [] {
             tick(4);
             set(4, "ComboBox3", "Old Film");
             set(4, "ComboBox52", "B1");
         },
         "", ""});
}

TEST_F(SettingsCheckTest, ARefusalWritesTheComparisonWithEveryItem) {
    run({"removed press",
         [] {
             tick(2);
             set(2, "ComboBox41", "Old Press");
         },
         "Printer/Press", "Old Press"});
    // Each press gives one group: a dash, the file's value and the list entry, both between bars.
    // Three presses make three groups, so the comparison does not stop at the first mismatch.
    EXPECT_EQ(report(),
              "-\r\n|Old Press|\r\n|Digital Colour Press|\r\n"
              "-\r\n|Old Press|\r\n|Offset Press SRA2 (4 Colour)|\r\n"
              "-\r\n|Old Press|\r\n|Wide Format Printer|\r\n");
}

}  // namespace
