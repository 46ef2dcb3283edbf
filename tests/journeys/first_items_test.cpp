#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/com_controls.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_file_layout.h"
#include "rtl/numbers.h"
#include "rtl/text_file.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

const ItemInputs kOffsetFlyers{
    "Flyers", "Offset Press SRA2 (4 Colour)", "Gloss Art 150gsm SRA3 (320x450mm)", {"1000", "2500", "5000"}, "1"};
const ItemInputs kDigitalCards{
    "Business Cards", "Digital Colour Press", "Gloss Art 250gsm SRA3 (320x450mm)", {"250", "500", "1000"}, "1"};

// The value of the first quote item's field in the saved job file.
std::string savedField(const std::string& path, const char* field) {
    const std::string bytes = rtl::readWholeFile(path);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    const int line = jobs::fileLineOf(1, field);
    return line >= 1 && line <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(line - 1)] : "";
}

// File > New with the customer typed in.
Journey newSheetFor(Driver& d, const char* company) {
    d.menu(*Form1, {"File", "New Quote/Job..."});
    co_await d.shown(*Form1b);
    d.type(*Form1b->Edit2, QString::fromLatin1(company));
    d.type(*Form1b->Edit23, QStringLiteral("Ann"));
    d.type(*Form1b->Edit4, QStringLiteral("555 0101"));
    co_await d.idle();
}

// The job window's first quote item opened in the Run Details window.
Journey openFirstQuoteItem(Driver& d) {
    d.clickRow(Driver::widget(*Form1b->ListBox1), 0);
    d.click(*Form1b->Button16);
    co_await d.shown(*Form2);
    co_await d.idle();
}

using FirstItemsTest = JourneyTest;

// Flyers on the offset press entered through the guided editor: the Stock step asks for the
// impressions per hour with the press's speed filled in, so the item's press time is priced; the
// pre-press notes stop at their 255 characters while more is typed, and the file keeps what shows.
TEST_F(FirstItemsTest, AnOffsetItemIsPricedForItsPressTimeAndItsNotesStopAtTheirLimit) {
    startProgram();
    const std::string jobFile = dataFolder() + "flyers.pjf";
    const std::string typedNote(300, 'n');
    auto d = driver("offset_item");
    d.run([&](Driver& d) -> Journey {
        co_await newSheetFor(d, "Corner Bakery");
        d.click(*Form1b->Button15);
        bool impressionsAsked = false, notesTyped = false;
        std::string impressions;
        co_await enterItem(d, kOffsetFlyers, [&] {
            if (onScreen(*Form48->ComboBox2)) {
                impressionsAsked = onScreen(*Form48->Edit158);
                impressions = Form48->Edit158->Text();
                d.step("impressions");
            }
            if (onScreen(*Form48->memo1) && !notesTyped) {
                d.type(*Form48->memo1, QString::fromStdString(typedNote));
                notesTyped = true;
            }
        });
        co_await d.shown(*Form1b);
        d.step("priced");
        EXPECT_TRUE(impressionsAsked) << "the Stock step shows the impressions per hour";
        EXPECT_GT(rtl::StrToFloatDef(impressions, 0), 0.0L) << impressions;
        EXPECT_TRUE(notesTyped);
        const jobs::ItemSlot& item = jobs::slotStore().slot(1);
        EXPECT_EQ(item.text("Edit158"), impressions);
        for (const char* printing : {"Edit_e6", "Edit_f6", "Edit_g6"})
            EXPECT_NE(item.text(printing), "0.00") << printing;
        EXPECT_EQ(item.text("memo1"), typedNote.substr(0, 255));

        co_await saveSheet(d, QStringLiteral("flyers.pjf"));
        EXPECT_EQ(savedField(jobFile, "Edit158"), impressions);
        EXPECT_EQ(savedField(jobFile, "memo1"), typedNote.substr(0, 255));
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// Business cards on the digital printer: New/Reprint offers its own choice ("New Job", never a
// plate), the coverage typed into its spin box is the item's, and "Reprint" chosen in the Run
// Details window comes back, with the job counted as existing work, once saved and opened again.
TEST_F(FirstItemsTest, ADigitalItemsTypedCoverageAndItsReprintComeBackAfterSaveAndOpen) {
    startProgram();
    const std::string jobFile = dataFolder() + "cards.pjf";
    auto d = driver("digital_item");
    d.run([&](Driver& d) -> Journey {
        co_await newSheetFor(d, "Corner Bakery");
        d.click(*Form1b->Button15);
        std::string newReprint;
        co_await enterItem(d, kDigitalCards, [&] {
            if (onScreen(*Form48->SpinEdit1)) {
                newReprint = Form48->ComboBox31a->Text();
                d.type(*Form48->SpinEdit1, QStringLiteral("25"));
                d.step("coverage");
            }
        });
        co_await d.shown(*Form1b);
        EXPECT_EQ(newReprint, "New Job");
        EXPECT_EQ(jobs::slotStore().slot(1).SpinEdit1, 25);

        co_await openFirstQuoteItem(d);
        d.chooseTab(*Form2->PageControl1, QStringLiteral("Run"));
        co_await d.idle();
        d.step("run page");
        EXPECT_EQ(Form2->SpinEdit1->Value(), 25);
        EXPECT_EQ(Form2->ComboBox31a->Text(), "New Job");
        d.chooseFromList(Driver::widget(*Form2->ComboBox31a), QStringLiteral("Reprint"));
        co_await d.idle();
        d.click(*Form2->Button1);
        co_await d.hidden(*Form2);
        co_await saveSheet(d, QStringLiteral("cards.pjf"));
        EXPECT_EQ(savedField(jobFile, "ComboBox31"), "Reprint");
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);

        co_await openFromList(d, "Corner Bakery");
        EXPECT_EQ(Form1b->ComboBox7->Text(), "Existing Job");
        co_await openFirstQuoteItem(d);
        d.chooseTab(*Form2->PageControl1, QStringLiteral("Run"));
        co_await d.idle();
        d.step("reopened");
        EXPECT_EQ(Form2->ComboBox31a->Text(), "Reprint");
        EXPECT_EQ(Form2->SpinEdit1->Value(), 25);
        co_await closeEditorAndJob(d);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
