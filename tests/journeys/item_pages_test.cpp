#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/std_controls.h"
#include "program/program.h"
#include "rtl/clock.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/job/form1d.h"
#include "windows/main/form1.h"
#include "windows/run/form49.h"

#include <gtest/gtest.h>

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
};

// The cyan coverage is raised by this many steps of its spin button in the CMYK dialog.
constexpr int kCyanSteps = 5;

const ItemExtras kFinished{"Gloss 330mm x 3000m", "Shrink Wrap"};

// A pick from the list when the list holds the text, else the text typed, after the box took the
// focus: the way a person's choice reaches the control (as the shared engine reference does it).
void choose(forms::TComboBox& box, const std::string& text) {
    box.SetFocus();
    const int index = box.Items().IndexOf(text);
    if (index >= 0)
        box.userSelect(index);
    else
        box.userSetText(text);
}

// The three quote prices and the cost cells of a new sheet's one item entered in the guided editor
// with the extras, on a fresh headless program of its own.
EngineFigures enginePricesWith(const std::string& dataFolder, const ItemInputs& item, const ItemExtras& extras) {
    testing_support::TempFolder home;
    rtl::setHomeFolderForTests(home.path());
    rtl::setClock(std::make_shared<rtl::VirtualClock>(1700000000000));
    auto host = std::make_shared<testing_support::ScriptedHost>();
    host->setAutoOk(true);
    EngineFigures figures;
    {
        const std::string data = home.path() + "data/";
        rtl::ForceDirectories(home.path() + "wexoconfig");
        rtl::ForceDirectories(data);
        for (const std::string& file : rtl::ListFiles(dataFolder, "*"))
            rtl::CopyFile(dataFolder + "/" + file, data + file, false);
        rtl::writeWholeFile(home.path() + "wexoconfig/path.dat", data + "\r\nengine\r\n");
        program::Program program(host);
        program.app().MainForm()->Show();
        Form1->WelcomeShown = true;
        Form1->New1Click(nullptr);
        host->onModal("Form48", [&](forms::TForm& f) {
            auto& g = static_cast<TForm48&>(f);
            choose(*g.ComboBox41, item.press);
            choose(*g.ComboBox1, item.product);
            choose(*g.ComboBox2, item.stock);
            choose(*g.ComboBox40, item.quantities[0]);
            choose(*g.ComboBox42, item.quantities[1]);
            choose(*g.ComboBox43, item.quantities[2]);
            choose(*g.ComboBox64, item.originals);
            choose(*g.spaca, "4");
            g.Button19->userClick();
            choose(*g.spad, "Yes");
            choose(*g.ComboBox61, extras.lamination);
            choose(*g.ComboBox9, extras.packaging);
            for (int k = 0; k < 30 && g.ModalResult() == forms::mrNone; ++k) {
                if (g.Button1->Caption() == "Finish")
                    for (int c = 0; c < 3; ++c)
                        for (int r = 0; r < 26; ++r)
                            figures.cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
                                g.costCellAt(c, r)->Text();
                g.Button1->SetFocus();
                g.Button1->userClick();
            }
        });
        host->onModal("Form49", [](forms::TForm& f) {
            auto& coverage = static_cast<TForm49&>(f);
            for (int k = 0; k < kCyanSteps; ++k) coverage.SpinEdit1->userClickUp();
            coverage.Button1->userClick();
        });
        host->answer(forms::mrNo);
        Form1b->Button15Click(nullptr);
        figures.prices = {Form1b->Edit17->Text(), Form1b->Edit18->Text(), Form1b->Edit19->Text()};
        Form1->JobSheetModified = false;
    }
    rtl::setClock(nullptr);
    rtl::setHomeFolderForTests("");
    return figures;
}

class ItemPagesTest : public JourneyTest {
protected:
    EngineFigures engineWith(const ItemInputs& item, const ItemExtras& extras) {
        const EngineFigures figures = enginePricesWith(PRESSVANE_DEFAULT_DATA, item, extras);
        rtl::setHomeFolderForTests(QDir(home_.path()).absolutePath().toStdString());
        return figures;
    }
};

// The guided editor from Add to Finish, its ink, finishing and packaging steps used on the way;
// on the packaging step Previous goes back to finishing and Next returns, and nothing chosen is lost.
Journey enterFinishedItem(Driver& d, const ItemInputs& item, const ItemExtras& extras) {
    co_await d.shown(*Form48);
    d.type(*Form48->ComboBox40, QString::fromStdString(item.quantities[0]));
    d.type(*Form48->ComboBox42, QString::fromStdString(item.quantities[1]));
    d.type(*Form48->ComboBox43, QString::fromStdString(item.quantities[2]));
    d.chooseFromList(Driver::widget(*Form48->ComboBox64), QString::fromStdString(item.originals));
    co_await d.idle();
    bool general = false, colours = false, stock = false, ink = false, finishing = false, packaging = false;
    for (int k = 0; k < 25 && Form48->Button1->Caption() != "Finish"; ++k) {
        if (!colours && onScreen(*Form48->spaca)) {
            d.chooseFromList(Driver::widget(*Form48->spaca), QStringLiteral("4"));
            co_await d.idle();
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
            d.step("ink");
            EXPECT_EQ(Form48->combobox4->Text(), "Cyan");
            EXPECT_EQ(Form48->Combobox18->Text(), "Black");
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

// The job window's Close on a changed sheet: its save prompt answered No.
Journey closeUnsaved(Driver& d) {
    d.click(*Form1b->Button29);
    co_await d.shown(*form1d);
    d.click(*form1d->Button2);
    co_await d.hidden(*form1d);
    co_await d.hidden(*Form1b);
}

// A quote item with CMYK inks, a lamination and packaging entered step by step in the guided
// editor is priced as the engine prices the same choices.
TEST_F(ItemPagesTest, TheGuidedEditorsLaterStepsKeepTheirChoicesAndPriceAsTheEngine) {
    const EngineFigures plain = engine(kLetterheads);
    const EngineFigures finished = engineWith(kLetterheads, kFinished);
    ASSERT_NE(plain.prices, finished.prices);
    startProgram();
    auto d = driver("guided_steps");
    d.run([&](Driver& d) -> Journey {
        d.menu(*Form1, {"File", "New Quote/Job..."});
        co_await d.shown(*Form1b);
        d.type(*Form1b->Edit2, "Corner Bakery");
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

}  // namespace
}  // namespace journeys
