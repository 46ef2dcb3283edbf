#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "program/program.h"
#include "rtl/clock.h"
#include "rtl/file_system.h"
#include "rtl/numbers.h"
#include "rtl/text_file.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/job/form1d.h"
#include "windows/main/form1.h"
#include "windows/settings/form35.h"
#include "windows/settings/form4.h"
#include "windows/settings/form4_shipping_rows.h"
#include "windows/settings/form9.h"
#include "windows/run/form2.h"
#include "windows/run/form32.h"
#include "windows/run/form38.h"
#include "windows/run/form49.h"
#include "windows/run/form51.h"
#include "windows/run/form53.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

// What a shop adds to an item on the guided editor's later steps.
struct ItemExtras {
    std::string lamination;
    std::string packaging;
    // Changed later in the Run Details window.
    std::string collating = "No";
    std::string computerHours = "0.0";
    // Die cutting: its set-up and its cost per 1000, typed when it is on.
    std::string dieCut = "No";
    std::string dieSetup = "0.00";
    std::string diePer1000 = "0.00";
};

// The cyan coverage is raised by this many steps of its spin button in the CMYK dialog.
constexpr int kCyanSteps = 5;

const ItemExtras kFinished{"Gloss 330mm x 3000m", "Shrink Wrap"};

// The three quote prices and the cost cells of a new sheet's one item entered in the guided editor
// with the extras, on a fresh headless program of its own.
// A job item when job is set: its one quantity is the item's first, its price the job window's job
// price, and its cost cells those of the job column.
struct JobFigures {
    std::string price;
    std::array<std::string, 26> cells;
};

EngineFigures enginePricesWith(const std::string& dataFolder, const ItemInputs& item, const ItemExtras& extras,
                               JobFigures* job = nullptr) {
    EngineFigures figures;
    onFreshProgram(dataFolder, [&](testing_support::ScriptedHost& host) {
        host.onModal("Form48", [&](forms::TForm& f) {
            auto& g = static_cast<TForm48&>(f);
            choose(*g.ComboBox41, item.press);
            choose(*g.ComboBox1, item.product);
            choose(*g.ComboBox2, item.stock);
            if (job) {
                choose(*g.ComboBox21, item.quantities[0]);
            } else {
                choose(*g.ComboBox40, item.quantities[0]);
                choose(*g.ComboBox42, item.quantities[1]);
                choose(*g.ComboBox43, item.quantities[2]);
            }
            choose(*g.ComboBox64, item.originals);
            choose(*g.spaca, "4");
            choose(*g.spacb, "4");
            g.Button19->userClick();
            g.Button16->userClick();
            choose(*g.spad, "Yes");
            choose(*g.ComboBox61, extras.lamination);
            choose(*g.ComboBox9, extras.packaging);
            choose(*g.ComboBox30, extras.collating);
            choose(*g.ComboBox13, extras.dieCut);
            if (extras.dieCut == "Yes") {
                g.Edit13->SetFocus();
                g.Edit13->userSetText(extras.dieSetup);
                g.Edit14->SetFocus();
                g.Edit14->userSetText(extras.diePer1000);
            }
            g.Edit15->SetFocus();
            g.Edit15->userSetText(extras.computerHours);
            for (int k = 0; k < 30 && g.ModalResult() == forms::mrNone; ++k) {
                if (g.Button1->Caption() == "Finish") {
                    figures.cells = quoteCells(g);
                    if (job)
                        for (int r = 0; r < 26; ++r) job->cells[static_cast<std::size_t>(r)] = g.costCellAt(3, r)->Text();
                }
                g.Button1->SetFocus();
                g.Button1->userClick();
            }
        });
        host.onModal("Form49", [](forms::TForm& f) {
            auto& coverage = static_cast<TForm49&>(f);
            for (int k = 0; k < kCyanSteps; ++k) coverage.SpinEdit1->userClickUp();
            coverage.Button1->userClick();
        });
        host.answer(forms::mrNo);
        if (job)
            Form1b->Button24Click(nullptr);
        else
            Form1b->Button15Click(nullptr);
        figures.prices = {Form1b->Edit17->Text(), Form1b->Edit18->Text(), Form1b->Edit19->Text()};
        if (job) job->price = Form1b->Edit16->Text();
    });
    return figures;
}

class ItemPagesTest : public JourneyTest {
protected:
    EngineFigures engineWith(const ItemInputs& item, const ItemExtras& extras) {
        const EngineFigures figures = enginePricesWith(PRESSVANE_DEFAULT_DATA, item, extras);
        rtl::setHomeFolderForTests(QDir(home_.path()).absolutePath().toStdString());
        return figures;
    }
    JobFigures engineJob(const ItemInputs& item, const ItemExtras& extras) {
        JobFigures job;
        enginePricesWith(PRESSVANE_DEFAULT_DATA, item, extras, &job);
        rtl::setHomeFolderForTests(QDir(home_.path()).absolutePath().toStdString());
        return job;
    }
};

// The guided editor from Add to Finish, its colours, ink (CMYK with a coverage, side 2 to match side
// 1), finishing and packaging steps used on the way;
// on the packaging step Previous goes back to finishing and Next returns, and nothing chosen is lost.
Journey enterFinishedItem(Driver& d, const ItemInputs& item, const ItemExtras& extras, bool job = false) {
    co_await d.shown(*Form48);
    d.step("run");
    if (job) {
        EXPECT_TRUE(onScreen(*Form48->ComboBox21));
        d.type(*Form48->ComboBox21, QString::fromStdString(item.quantities[0]));
    } else {
        d.type(*Form48->ComboBox40, QString::fromStdString(item.quantities[0]));
        d.type(*Form48->ComboBox42, QString::fromStdString(item.quantities[1]));
        d.type(*Form48->ComboBox43, QString::fromStdString(item.quantities[2]));
    }
    d.chooseFromList(Driver::widget(*Form48->ComboBox64), QString::fromStdString(item.originals));
    co_await d.idle();
    bool general = false, colours = false, stock = false, ink = false, finishing = false, packaging = false;
    for (int k = 0; k < 25 && Form48->Button1->Caption() != "Finish"; ++k) {
        if (!colours && onScreen(*Form48->spaca)) {
            d.chooseFromList(Driver::widget(*Form48->spaca), QStringLiteral("4"));
            d.chooseFromList(Driver::widget(*Form48->spacb), QStringLiteral("4"));
            co_await d.idle();
            d.step("colours");
            colours = true;
        }
        if (!general && onScreen(*Form48->ComboBox41)) {
            d.chooseFromList(Driver::widget(*Form48->ComboBox41), QString::fromStdString(item.press));
            d.chooseByKeys(Driver::widget(*Form48->ComboBox1), QString::fromStdString(item.product));
            co_await d.idle();
            general = true;
        }
        if (!stock && onScreen(*Form48->ComboBox2)) {
            d.chooseFromList(Driver::widget(*Form48->ComboBox2), QString::fromStdString(item.stock));
            co_await slowerStockTaken(d);
            co_await d.idle();
            stock = true;
        }
        if (!ink && onScreen(*Form48->Button19)) {
            d.click(*Form48->Button19);
            co_await d.shown(*Form49);
            const int cyan = Form49->SpinEdit1->Value();
            for (int s = 0; s < kCyanSteps; ++s) d.key(Driver::widget(*Form49->SpinEdit1), Qt::Key_Up);
            co_await d.idle();
            EXPECT_EQ(Form49->SpinEdit1->Value(), cyan + kCyanSteps);
            d.step("coverage");
            d.click(*Form49->Button1);
            co_await d.hidden(*Form49);
            co_await d.idle();
            EXPECT_EQ(Form48->combobox4->Text(), "Cyan");
            EXPECT_EQ(Form48->Combobox18->Text(), "Black");
            d.click(*Form48->Button16);
            co_await d.idle();
            d.step("ink");
            EXPECT_EQ(Form48->Combobox36->Text(), "Cyan");
            EXPECT_EQ(Form48->Combobox39->Text(), "Black");
            ink = true;
        }
        if (!finishing && onScreen(*Form48->spad)) {
            d.chooseFromList(Driver::widget(*Form48->spad), QStringLiteral("Yes"));
            co_await d.idle();
            EXPECT_TRUE(onScreen(*Form48->ComboBox61));
            d.chooseFromList(Driver::widget(*Form48->ComboBox61), QString::fromStdString(extras.lamination));
            co_await d.idle();
            d.step("finishing");
            finishing = true;
        }
        if (!packaging && onScreen(*Form48->ComboBox9)) {
            d.chooseFromList(Driver::widget(*Form48->ComboBox9), QString::fromStdString(extras.packaging));
            co_await d.idle();
            d.step("packaging");
            packaging = true;
            // Back one step and forward again.
            d.click(*Form48->Button2);
            co_await d.idle();
            d.step("back");
            EXPECT_FALSE(onScreen(*Form48->ComboBox9));
            d.click(*Form48->Button1);
            co_await d.idle();
            EXPECT_TRUE(onScreen(*Form48->ComboBox9));
            EXPECT_EQ(Form48->ComboBox9->Text(), extras.packaging);
            EXPECT_EQ(Form48->ComboBox61->Text(), extras.lamination);
            EXPECT_EQ(Form48->spad->Text(), "Yes");
            EXPECT_EQ(Form48->combobox4->Text(), "Cyan");
        }
        d.click(*Form48->Button1);
        co_await d.idle();
    }
    EXPECT_TRUE(general && colours && stock && ink && finishing && packaging)
        << general << colours << stock << ink << finishing << packaging;
    d.step("cost page");
    d.click(*Form48->Button1);
    co_await d.box();
    EXPECT_EQ(d.boxText(), "Do you want to add another item to be printed?");
    d.answer("No");
    co_await d.hidden(*Form48);
}

// File > New and the customer typed in.
Journey newSheet(Driver& d) {
    d.menu(*Form1, {"File", "New Quote/Job..."});
    co_await d.shown(*Form1b);
    d.type(*Form1b->Edit2, "Corner Bakery");
    d.type(*Form1b->Edit23, "Ann");
    d.type(*Form1b->Edit4, "555 0101");
    co_await d.idle();
}

// The job window's Close on a changed sheet: its save prompt answered No.
Journey closeUnsaved(Driver& d) {
    d.click(*Form1b->Button29);
    co_await d.shown(*form1d);
    d.click(*form1d->Button2);
    co_await d.hidden(*form1d);
    co_await d.hidden(*Form1b);
}

// A quote item printed both sides in CMYK, with a lamination and packaging entered step by step in the guided
// editor is priced as the engine prices the same choices.
TEST_F(ItemPagesTest, TheGuidedEditorsLaterStepsKeepTheirChoicesAndPriceAsTheEngine) {
    const EngineFigures plain = engine(kLetterheads);
    const EngineFigures finished = engineWith(kLetterheads, kFinished);
    ASSERT_NE(plain.prices, finished.prices);
    startProgram();
    auto d = driver("guided_steps");
    d.run([&](Driver& d) -> Journey {
        co_await newSheet(d);
        d.click(*Form1b->Button15);
        co_await enterFinishedItem(d, kLetterheads, kFinished);
        co_await d.shown(*Form1b);
        d.step("priced");
        EXPECT_EQ(quotePrices(), finished.prices);
        co_await closeUnsaved(d);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// The pre-press rate for a working time, as the labour calculator shows it.
std::string labourText(int minutes, const std::string& rate) {
    return Form4->Edit141->Text() + " " + rtl::MoneyText(static_cast<long double>(minutes) * rtl::StrToFloat(rate) / 60.0L);
}

// The item kept in the Run Details window: collating and a die cut with its costs on the Finishing
// page, computer time on the Pre Press page, the labour calculator worked out and taken, and the
// costing page priced as the engine prices the same item; OK brings the prices to the job window
// and Save to the file.
TEST_F(ItemPagesTest, TheRunDetailsPagesAndTheLabourCalculatorPriceAsTheEngine) {
    ItemExtras changed = kFinished;
    changed.collating = "Yes";
    changed.computerHours = "1.5";
    changed.dieCut = "Yes";
    changed.dieSetup = "25.00";
    changed.diePer1000 = "12.50";
    const EngineFigures before = engineWith(kLetterheads, kFinished);
    const EngineFigures after = engineWith(kLetterheads, changed);
    ASSERT_NE(before.prices, after.prices);
    startProgram();
    auto d = driver("run_details_pages");
    d.run([&](Driver& d) -> Journey {
        co_await newSheet(d);
        d.click(*Form1b->Button15);
        co_await enterFinishedItem(d, kLetterheads, kFinished);
        co_await d.shown(*Form1b);
        EXPECT_EQ(quotePrices(), before.prices);

        d.clickRow(Driver::widget(*Form1b->ListBox1), 0);
        d.click(*Form1b->Button16);
        co_await d.shown(*Form2);
        d.chooseTab(*Form2->PageControl1, "Finishing");
        co_await d.idle();
        EXPECT_EQ(Form2->ComboBox61->Text(), kFinished.lamination);
        d.chooseFromList(Driver::widget(*Form2->ComboBox30), QStringLiteral("Yes"));
        d.chooseFromList(Driver::widget(*Form2->ComboBox13), QStringLiteral("Yes"));
        co_await d.idle();
        d.type(*Form2->Edit13, QString::fromStdString(changed.dieSetup));
        d.type(*Form2->Edit14, QString::fromStdString(changed.diePer1000));
        co_await d.idle();
        d.step("finishing");
        d.chooseTab(*Form2->PageControl1, "Packaging");
        co_await d.idle();
        EXPECT_EQ(Form2->ComboBox9->Text(), kFinished.packaging);
        d.chooseTab(*Form2->PageControl1, "Pre Press");
        co_await d.idle();
        d.type(*Form2->Edit15, QString::fromStdString(changed.computerHours));
        co_await d.idle();
        d.step("pre press");

        // Half an hour at the shop's rate; the rate is kept and the item re-priced with it.
        d.click(*Form2->Button27);
        co_await d.shown(*Form38);
        const std::string rate = Form38->Edit1->Text();
        d.chooseFromList(Driver::widget(*Form38->ComboBox1), QStringLiteral("30 Mins"));
        co_await d.idle();
        EXPECT_EQ(Form38->Label3->Caption(), labourText(30, rate));
        d.step("labour");
        d.click(*Form38->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(),
                  "Would you like to update your current Job/Quote with the changes to the costs (if applicable) ?");
        d.answer("Yes");
        co_await d.hidden(*Form38);
        co_await d.idle();
        EXPECT_TRUE(Driver::reachable(*Form2));

        d.chooseTab(*Form2->PageControl1, "Quote Costing Details");
        co_await d.idle();
        d.step("costing");
        // Pre-press, die cut and collating are priced at all, not only alike.
        for (const char* row : {"13g", "8", "10"}) EXPECT_NE(Form2->costCell('e', row)->Text(), "0.00") << row;
        expectQuoteCells(after);
        d.click(*Form2->Button1);
        co_await d.hidden(*Form2);
        co_await d.shown(*Form1b);
        d.step("kept");
        EXPECT_EQ(quotePrices(), after.prices);
        co_await saveSheet(d, QStringLiteral("corner.pjf"));
        const std::string file = rtl::readWholeFile(dataFolder() + "corner.pjf");
        EXPECT_NE(file.find(kFinished.lamination), std::string::npos);
        EXPECT_NE(file.find(kFinished.packaging), std::string::npos);
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// A job item added from the main window's Jobs menu: its job costing page shows the engine's job
// cells, and the sheet saved and opened again keeps the job and its price.
TEST_F(ItemPagesTest, AJobItemAddedFromTheJobsMenuKeepsItsJobCostingThroughSaveAndOpen) {
    const JobFigures engine = engineJob(kLetterheads, kFinished);
    ASSERT_NE(engine.price, "0.00");
    startProgram();
    auto d = driver("job_item");
    d.run([&](Driver& d) -> Journey {
        co_await newSheet(d);
        d.menu(*Form1, {"Jobs", "Add Job..."});
        co_await enterFinishedItem(d, kLetterheads, kFinished, true);
        co_await d.shown(*Form1b);
        d.step("job added");
        EXPECT_EQ(Form1b->ListBox2->Items().Count(), 1);
        EXPECT_EQ(Form1b->Edit16->Text(), engine.price);
        co_await saveSheet(d, QStringLiteral("bakery_job.pjf"));
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);

        co_await openFromList(d, "Corner Bakery");
        EXPECT_EQ(Form1b->ListBox2->Items().Count(), 1);
        EXPECT_EQ(Form1b->Edit16->Text(), engine.price);
        // The stored job names its menu entry after what it is.
        EXPECT_EQ(Form1->Job11->Caption().rfind("Edit ", 0), 0u);
        d.menu(*Form1, {"Jobs", QString::fromStdString(Form1->Job11->Caption())});
        co_await d.shown(*Form2);
        d.chooseTab(*Form2->PageControl1, "Job Costing Details");
        co_await d.idle();
        d.step("job costing");
        for (int r = 0; r < 26; ++r)
            EXPECT_EQ(Form2->costCellAt(3, r)->Text(), engine.cells[static_cast<std::size_t>(r)]) << "row " << r;
        co_await closeEditorAndJob(d);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// The guided editor's Cancel asks before it drops what was typed; the Run Details window's custom
// size, layout and ink details dialogs each open over it, take what is typed and close again, and
// its Cancel leaves the priced item as it was.
TEST_F(ItemPagesTest, TheItemEditorsHelperDialogsOpenOnTopAndTheirCancelsAsk) {
    const std::array<std::string, 3> engine = JourneyTest::engine(kLetterheads).prices;
    startProgram();
    auto d = driver("helper_dialogs");
    d.run([&](Driver& d) -> Journey {
        co_await newSheet(d);
        d.click(*Form1b->Button15);
        co_await d.shown(*Form48);
        d.type(*Form48->ComboBox40, QStringLiteral("750"));
        co_await d.idle();
        d.click(*Form48->Button17);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Disregard changes to job?");
        d.answer("No");
        co_await d.shown(*Form48);
        co_await d.idle();
        d.step("kept typing");
        EXPECT_EQ(Form48->ComboBox40->Text(), "750");
        d.click(*Form48->Button17);
        co_await d.box();
        d.answer("Yes");
        co_await d.hidden(*Form48);
        co_await d.shown(*Form1b);
        EXPECT_EQ(Form1b->ListBox1->Items().Count(), 0);

        d.click(*Form1b->Button15);
        co_await enterItem(d, kLetterheads);
        co_await d.shown(*Form1b);
        EXPECT_EQ(quotePrices(), engine);

        d.clickRow(Driver::widget(*Form1b->ListBox1), 0);
        d.click(*Form1b->Button16);
        co_await d.shown(*Form2);
        d.chooseTab(*Form2->PageControl1, "Stock");
        co_await d.idle();
        d.click(*Form2->Button22);
        co_await d.shown(*Form51);
        EXPECT_TRUE(Driver::reachable(*Form51));
        d.type(*Form51->Edit1, QStringLiteral("Menu"));
        d.type(*Form51->Edit2, QStringLiteral("300"));
        d.type(*Form51->Edit3, QStringLiteral("200"));
        co_await d.idle();
        d.step("custom size");
        const std::string size = Form51->sizeText();
        d.click(*Form51->Button1);
        co_await d.hidden(*Form51);
        co_await d.settle();
        // The new final size offers its own counts out of the sheets; the shop takes them.
        for (int k = 0; k < 4 && Driver::boxShowing(); ++k) {
            EXPECT_EQ(d.boxText().rfind("Update No. out of ", 0), 0u) << d.boxText();
            d.answer("Yes");
            co_await d.settle();
        }
        EXPECT_EQ(Form2->ComboBox48->Text(), size);
        d.step("final size");

        d.click(*Form2->Button24);
        co_await d.box();
        EXPECT_EQ(d.boxText(),
                  "Please note the following default arrangement is not updated if the quantities are overridden");
        d.answer("OK");
        co_await d.shown(*Form53);
        EXPECT_TRUE(Driver::reachable(*Form53));
        d.step("layout");
        d.click(*Form53->Button1);
        co_await d.hidden(*Form53);

        d.chooseTab(*Form2->PageControl1, "Ink");
        co_await d.idle();
        d.click(*Form2->Button3);
        co_await d.shown(*Form32);
        EXPECT_TRUE(Driver::reachable(*Form32));
        // A predefined colour of the shop's own name for ink 1.
        d.click(*Form32->RadioButton2);
        co_await d.idle();
        EXPECT_TRUE(onScreen(*Form32->ComboBox5));
        EXPECT_GE(Form32->ComboBox5->Items().Count(), 2);
        const std::string predefined = Form32->ComboBox5->Items()[1];
        d.chooseFromList(Driver::widget(*Form32->ComboBox5), QString::fromStdString(predefined));
        d.type(*Form32->Edit1, QStringLiteral("Bakery Red"));
        co_await d.idle();
        d.step("ink details");
        const std::string inkBefore = Form2->costCell('e', "13b")->Text();
        d.click(*Form32->Button1);
        co_await d.hidden(*Form32);
        co_await d.settle();
        EXPECT_FALSE(Driver::boxShowing()) << d.boxText();
        EXPECT_TRUE(Driver::reachable(*Form2));
        d.step("ink 1");
        EXPECT_EQ(Form2->Combobox4->Text(), "Bakery Red");
        EXPECT_EQ(Form2->inkCell(1, 5)->Text(), predefined);
        EXPECT_NE(Form2->costCell('e', "13b")->Text(), inkBefore);

        d.click(*Form2->Button2);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Disregard changes to job?");
        d.answer("Yes");
        co_await d.hidden(*Form2);
        co_await d.shown(*Form1b);
        EXPECT_EQ(quotePrices(), engine);
        co_await closeUnsaved(d);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// With shipping priced by destination and weight, a destination typed into the first free box of
// the destinations dialog and a weight threshold (refused while it is not a number) reach the
// Shipping tab and, after the settings' OK, the settings file.
TEST_F(ItemPagesTest, ADestinationAndAWeightTypedInTheShippingDialogsReachTheSettingsFile) {
    startProgram();
    auto d = driver("destinations");
    d.run([&](Driver& d) -> Journey {
        d.menu(*Form1, {"Settings", "Edit Settings", "Shipping..."});
        co_await d.shown(*Form4);
        d.chooseFromList(Driver::widget(*Form4->ComboBox35), QStringLiteral("Destination and Weight"));
        co_await d.idle();
        d.step("method");
        d.click(*Form4->Button63);
        co_await d.shown(*Form35);
        EXPECT_TRUE(Driver::reachable(*Form35));
        int free = 1;
        while (free <= 10 && !Form35->box(free)->Text().empty()) ++free;
        EXPECT_LE(free, 10);
        if (free > 10) co_return;
        d.type(*Form35->box(free), QStringLiteral("Bakery Van"));
        co_await d.idle();
        d.step("destinations");
        d.click(*Form35->Button1);
        co_await d.hidden(*Form35);
        co_await d.idle();
        EXPECT_EQ((Form4->*shipping_rows::kDestinationLabels[static_cast<std::size_t>(free - 1)])->Caption(),
                  "Bakery Van");
        d.step("shipping tab");

        d.click(*Form4->Button83);
        co_await d.shown(*Form35);
        EXPECT_EQ(Form35->Caption(), "Weight Thresholds");
        d.type(*Form35->box(1), QStringLiteral("seven"));
        d.click(*Form35->Button1);
        co_await d.box();
        d.step("not a weight");
        EXPECT_EQ(d.boxText(), "Invalid Input for Weight 1");
        d.answer("OK");
        co_await d.idle();
        EXPECT_TRUE(Form35->Visible());
        d.type(*Form35->box(1), QStringLiteral("7.5"));
        d.click(*Form35->Button1);
        co_await d.hidden(*Form35);
        co_await d.idle();
        EXPECT_EQ((Form4->*shipping_rows::kWeightThresholds[0])->Caption(), "7.5");
        co_await settingsOk(d);
        const std::string settings = rtl::readWholeFile(dataFolder() + "settings.dat");
        EXPECT_NE(settings.find("\r\nBakery Van\r\n"), std::string::npos);
        EXPECT_NE(settings.find("\r\n7.5\r\n"), std::string::npos);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// Takes the counts out of the sheets that a new size offers, and the stock's speed when it is
// slower than the impressions per hour.
Journey takeCounts(Driver& d) {
    co_await d.settle();
    for (int k = 0; k < 6 && Driver::boxShowing(); ++k) {
        if (d.boxText().rfind(kReduceImpressions, 0) != 0) {
            EXPECT_EQ(d.boxText().rfind("Update No. out of ", 0), 0u) << d.boxText();
        }
        d.answer("Yes");
        co_await d.settle();
    }
}

// The guided editor's own helper dialogs open over it and return to it: a custom final size on the
// stock step, the printed sheet's layout, the labour calculator of the finishing step; from the
// cost page Previous and Next again. The stored item's general details (a check box and notes)
// typed in the Run Details window reach the job file.
TEST_F(ItemPagesTest, TheGuidedEditorsDialogsReturnToItAndTheGeneralDetailsReachTheFile) {
    startProgram();
    auto d = driver("guided_dialogs");
    d.run([&](Driver& d) -> Journey {
        co_await newSheet(d);
        d.click(*Form1b->Button15);
        co_await d.shown(*Form48);
        d.type(*Form48->ComboBox40, QStringLiteral("1000"));
        d.chooseFromList(Driver::widget(*Form48->ComboBox64), QStringLiteral("1"));
        co_await d.idle();
        bool general = false, stock = false, finishing = false;
        for (int k = 0; k < 25 && Form48->Button1->Caption() != "Finish"; ++k) {
            if (!general && onScreen(*Form48->ComboBox41)) {
                d.chooseFromList(Driver::widget(*Form48->ComboBox41), QString::fromStdString(kLetterheads.press));
                d.chooseByKeys(Driver::widget(*Form48->ComboBox1), QString::fromStdString(kLetterheads.product));
                co_await d.idle();
                general = true;
            }
            if (!stock && onScreen(*Form48->ComboBox2)) {
                d.chooseFromList(Driver::widget(*Form48->ComboBox2), QString::fromStdString(kLetterheads.stock));
                co_await takeCounts(d);
                d.click(*Form48->Button22);
                co_await d.shown(*Form51);
                EXPECT_TRUE(Driver::reachable(*Form51));
                d.type(*Form51->Edit1, QStringLiteral("Flyer"));
                d.type(*Form51->Edit2, QStringLiteral("210"));
                d.type(*Form51->Edit3, QStringLiteral("99"));
                co_await d.idle();
                const std::string size = Form51->sizeText();
                // Return in the last field is the default button's OK.
                d.key(Driver::widget(*Form51->Edit3), Qt::Key_Return);
                co_await d.hidden(*Form51);
                co_await takeCounts(d);
                EXPECT_EQ(Form48->ComboBox48->Text(), size);
                d.step("custom size");
                d.click(*Form48->Button25);
                co_await d.box();
                d.answer("OK");
                co_await d.shown(*Form53);
                EXPECT_TRUE(Driver::reachable(*Form53));
                d.step("printed layout");
                // Escape is the Close button too.
                d.key(Driver::widget(*Form53->Button1), Qt::Key_Escape);
                co_await d.hidden(*Form53);
                co_await d.idle();
                EXPECT_TRUE(Driver::reachable(*Form48));
                stock = true;
            }
            if (!finishing && onScreen(*Form48->spad)) {
                d.chooseFromList(Driver::widget(*Form48->spad), QStringLiteral("Yes"));
                co_await d.idle();
                d.click(*Form48->Button18);
                co_await d.shown(*Form38);
                EXPECT_TRUE(Driver::reachable(*Form38));
                d.chooseFromList(Driver::widget(*Form38->ComboBox1), QStringLiteral("2 Hours"));
                co_await d.idle();
                EXPECT_EQ(Form38->Label3->Caption(), labourText(120, Form38->Edit1->Text()));
                d.step("labour");
                d.key(Driver::widget(*Form38->ComboBox1), Qt::Key_Escape);
                co_await d.hidden(*Form38);
                co_await d.idle();
                EXPECT_TRUE(Driver::reachable(*Form48));
                finishing = true;
            }
            d.click(*Form48->Button1);
            co_await d.idle();
        }
        EXPECT_TRUE(general && stock && finishing) << general << stock << finishing;
        const std::string total = Form48->costCell('e', "14")->Text();
        EXPECT_NE(total, "0.00");
        d.click(*Form48->Button2);
        co_await d.idle();
        EXPECT_EQ(Form48->Button1->Caption(), "Next >");
        d.click(*Form48->Button1);
        co_await d.idle();
        EXPECT_EQ(Form48->Button1->Caption(), "Finish");
        EXPECT_EQ(Form48->costCell('e', "14")->Text(), total);
        d.click(*Form48->Button1);
        co_await d.box();
        d.answer("No");
        co_await d.hidden(*Form48);
        co_await d.shown(*Form1b);
        EXPECT_NE(quotePrices()[0], "0.00");

        d.clickRow(Driver::widget(*Form1b->ListBox1), 0);
        d.click(*Form1b->Button16);
        co_await d.shown(*Form2);
        EXPECT_EQ(Form2->ComboBox48->Text(), Form48->ComboBox48->Text());
        d.chooseTab(*Form2->PageControl1, "General Details");
        co_await d.idle();
        d.click(*Form2->Toggle3);
        d.type(*Form2->memo7, QStringLiteral("Deliver before nine"));
        co_await d.idle();
        d.step("general details");
        EXPECT_TRUE(Form2->Toggle3->Checked());
        d.click(*Form2->Button1);
        co_await d.hidden(*Form2);
        co_await d.shown(*Form1b);
        co_await saveSheet(d, QStringLiteral("flyer.pjf"));
        const std::string file = rtl::readWholeFile(dataFolder() + "flyer.pjf");
        EXPECT_NE(file.find("Deliver before nine"), std::string::npos);
        EXPECT_NE(file.find("Flyer"), std::string::npos);
        d.click(*Form1b->Button29);
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

// A new hourly rate typed into the labour calculator is saved to the costs file. Letters are
// refused as the field is left, and the field has the focus again: the rate typed next replaces
// them, with no second refusal.
TEST_F(ItemPagesTest, ARefusedRateIsCorrectedInPlaceAndTheNewRateIsSaved) {
    startProgram();
    auto d = driver("new_rate");
    d.run([&](Driver& d) -> Journey {
        co_await newSheet(d);
        d.click(*Form1b->Button15);
        co_await enterItem(d, kLetterheads);
        co_await d.shown(*Form1b);
        d.clickRow(Driver::widget(*Form1b->ListBox1), 0);
        d.click(*Form1b->Button16);
        co_await d.shown(*Form2);
        d.type(*Form2->Edit15, QStringLiteral("2.0"));
        d.chooseTab(*Form2->PageControl1, "Quote Costing Details");
        co_await d.idle();
        EXPECT_NE(Form2->costCell('e', "13g")->Text(), "0.00");

        d.click(*Form2->Button27);
        co_await d.shown(*Form38);
        // Leaving the rate with letters in it is refused and the focus goes back to it.
        d.type(*Form38->Edit1, QStringLiteral("fifty"));
        d.key(Driver::widget(*Form38->Edit1), Qt::Key_Tab);
        co_await d.box();
        EXPECT_EQ(d.boxText(), "Invalid Input for Hourly Rate");
        d.answer("OK");
        co_await d.idle();
        EXPECT_TRUE(Form38->Visible());
        EXPECT_EQ(Form38->ActiveControl(), Form38->Edit1);
        d.type(*Form38->Edit1, QStringLiteral("60.00"));
        co_await d.idle();
        // The field had the focus again: what is typed now replaces the letters.
        EXPECT_EQ(Form38->Edit1->Text(), "60.00");
        d.click(*Form38->Button1);
        co_await d.box();
        EXPECT_EQ(d.boxText(),
                  "Would you like to update your current Job/Quote with the changes to the costs (if applicable) ?");
        d.answer("Yes");
        co_await d.hidden(*Form38);
        co_await d.idle();
        d.step("repriced");
        EXPECT_EQ(Form9->Edit7->Text(), "60.00");
        EXPECT_NE(rtl::readWholeFile(dataFolder() + "costs.dat").find("\r\n60.00\r\n"), std::string::npos);
        d.click(*Form2->Button1);
        co_await d.hidden(*Form2);
        co_await closeUnsaved(d);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());
}

}  // namespace
}  // namespace journeys
