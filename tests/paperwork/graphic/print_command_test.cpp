#include "forms/canvas.h"
#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/print_job.h"
#include "forms/printer.h"
#include "forms/std_controls.h"
#include "jobs/sheet_view.h"
#include "windows/graphic/report1_p.h"
#include "windows/text/form36.h"
#include "rtl/text_file.h"
#include "startup/settings_file.h"
#include "windows/main/form1.h"
#include "windows/settings/settings_details_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using forms::CanvasOp;

// The preview over the default shop's settings, with 10 mm margins, printing on the scripted
// host's A4 sheet at 600 dpi.
class PrintCommandTest : public settings_test::SettingsDetailsTest {
protected:
    PrintCommandTest() {
        Form4->ComboBox32->setText("Metric");
        for (forms::TEdit* e : {Form4->Edit137, Form4->Edit138, Form4->Edit139, Form4->Edit140}) e->setText("10");
        rtl::writeWholeFile(settingsDat(), startup::settingsFileContent());
    }

    // A line on the canvas as it is scrolled now.
    static forms::TShape& line(int top, int height) {
        auto& list = report1_p->PreviewLines;
        list.push_back(std::make_unique<forms::TShape>(nullptr, "Shape" + std::to_string(list.size() + 1)));
        forms::TShape& c = *list.back();
        c.setParkable(true);
        c.setParent(report1_p->Frame31);
        c.SetBounds(0, top, 831, height);
        return c;
    }
    void print(bool accept, forms::TMouseButton button = forms::TMouseButton::mbLeft) {
        host->answerDialog(accept);
        report1_p->BitBtn13->userMouseDown(button, 0, 2, 2);
    }
    // Page Margins from the preview: the unit it showed, after typing the four texts and OK.
    std::string margins(const std::vector<std::string>& texts) {
        std::string unit;
        host->onModal("Form36", [&unit, texts](forms::TForm& f) {
            unit = Form36->Label5->Caption();
            forms::TEdit* const edits[] = {Form36->Edit1, Form36->Edit2, Form36->Edit3, Form36->Edit4};
            for (int i = 0; i < 4; ++i) edits[i]->userSetText(texts[static_cast<std::size_t>(i)]);
            Form36->Button1->userClick();
            EXPECT_EQ(f.ModalResult(), forms::mrOk);
        });
        report1_p->BitBtn14->userMouseDown(forms::TMouseButton::mbRight, 0, 2, 2);
        return unit;
    }
    const std::vector<std::vector<CanvasOp>>& sheets() const { return host->printJobs().back().pages; }
};

TEST_F(PrintCommandTest, ACancelledDialogPrintsNothingAndOKPrintsThePageFromItsTop) {
    report1_p->Frame31->VertScrollBar().setPosition(500);
    const int top = line(100, 10).Top();  // row 600 of the page
    print(false, forms::TMouseButton::mbRight);
    EXPECT_TRUE(host->printJobs().empty());
    EXPECT_EQ(report1_p->Frame31->VertScrollBar().Position(), 500);
    EXPECT_EQ(report1_p->PreviewLines[0]->Top(), top);

    // The document goes by its report, job number and customer, from before its dialog shows.
    report1_p->setCaption("Quotation");
    jobs::SheetView::jobNumber().setText("12");
    jobs::SheetView::company().setText("Harbour Caf\xE9 Ltd");
    print(false);
    EXPECT_EQ(forms::Printer().Title, "Quotation 12 - Harbour Caf\xE9 Ltd");
    print(true, forms::TMouseButton::mbRight);
    ASSERT_EQ(host->printJobs().size(), 1u);
    EXPECT_EQ(host->printJobs()[0].title, "Quotation 12 - Harbour Caf\xE9 Ltd");
    EXPECT_EQ(report1_p->Frame31->VertScrollBar().Position(), 0);
    const double sy = (host->printerMetrics().pageHeight - 2 * 236) / 1198.0;
    ASSERT_EQ(sheets().size(), 1u);
    EXPECT_EQ(sheets()[0][0].rect.Top, static_cast<int>(sy * 600 + 236));
}

TEST_F(PrintCommandTest, SheetsAreTheScreenPagesCountedIn1180sTheLastMayBeBlank) {
    const struct {
        int bottom;  // 0: nothing on the page
        std::size_t sheets;
    } cases[] = {{0, 1}, {1179, 1}, {1180, 2}, {1197, 2}};
    for (const auto& c : cases) {
        report1_p->parkElements();
        if (c.bottom > 0) line(c.bottom - 10, 10);
        print(true);
        ASSERT_EQ(sheets().size(), c.sheets) << c.bottom;
        // Every sheet after the first holds only its four margin bands.
        for (std::size_t s = 1; s < c.sheets; ++s) EXPECT_EQ(sheets()[s].size(), 4u) << c.bottom;
        EXPECT_EQ(sheets()[0].size(), c.bottom > 0 ? 5u : 4u) << c.bottom;
    }
}

TEST_F(PrintCommandTest, MarginsFromThePreviewShowTheirUnitAndTheNextPrintUsesThem) {
    Form4->ComboBox32->setText("Imperial");
    EXPECT_EQ(margins({"0.5", "0.5", "0.5", "0.5"}), "Page Margins are in Inches");
    Form4->ComboBox32->setText("Metric");
    EXPECT_EQ(margins({"25", "10", "10", "10"}), "Page Margins are in Millimeters");
    EXPECT_EQ(Form4->Edit137->Text(), "25");
    print(true);
    const CanvasOp& leftBand = sheets()[0][2];
    EXPECT_EQ(leftBand.rect.Right, 590);  // Trunc(25 x 600 / 25.4)
}

TEST_F(PrintCommandTest, MarginsThatLeaveNoRoomAreToldAndNothingPrints) {
    host->setAutoOk(true);
    Form4->Edit137->setText("150");
    Form4->Edit138->setText("150");
    const auto boxes = host->boxTextsDuring([this] { print(true); });
    EXPECT_EQ(boxes, std::vector<std::string>{"The page margins leave no room to print on this paper."});
    EXPECT_TRUE(host->printJobs().empty());
    EXPECT_FALSE(forms::Printer().Printing());
}

// A chart is bars and grid lines among the lines, and labels of its own: the grid's grey goes
// under the bars, and the amounts print in the integer map.
TEST_F(PrintCommandTest, TheSameCommandPrintsAStatisticsChart) {
    Form4->Edit141->setText("$");
    report1_p->drawbargraph("Total Monthly Sales for 2014", {"1250.00", "980.00"}, {"Jan", "Feb"}, 2, 0);
    print(true);
    ASSERT_EQ(sheets().size(), 1u);
    std::vector<std::string> texts;
    std::size_t lastGrey = 0, firstBar = 0;
    for (std::size_t i = 0; i < sheets()[0].size(); ++i) {
        const CanvasOp& op = sheets()[0][i];
        if (op.kind == forms::CanvasOpKind::TextOut) texts.push_back(op.text);
        if (op.kind != forms::CanvasOpKind::Rectangle || op.brush.Color == forms::clWhite) continue;
        if (op.brush.Color == forms::RGB(210, 210, 210)) lastGrey = i;
        if (op.brush.Color == forms::RGB(255, 0, 0) && firstBar == 0) firstBar = i;
    }
    EXPECT_LT(lastGrey, firstBar);
    for (const char* t : {"Total Monthly Sales for 2014", "Jan", "$1250.00", "$980.00"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}

// Another copy adds a stock after this copy read the settings: the margins' OK reads settings.dat
// afresh under the lock, so the file ends as theirs with only the four margin lines changed.
TEST_F(PrintCommandTest, TheMarginsKeepWhatAnotherCopySavedAndChangeOnlyTheirFourLines) {
    const auto stockLists = {Form4->ListBox1,  Form4->ListBox1a, Form4->ListBox1b,
                             Form4->ListBox1c, Form4->ListBox1d, Form4->ListBox1e};
    const int stocks = Form4->ListBox1->Items().Count();
    for (forms::TListBox* l : stockLists) l->Items().Add("Their Stock");
    const std::string theirs = startup::settingsFileContent();
    rtl::writeWholeFile(settingsDat(), theirs);
    for (forms::TListBox* l : stockLists) l->Items().Delete(l->Items().Count() - 1);

    margins({"11", "12", "13", "14"});
    EXPECT_EQ(Form4->ListBox1->Items().Count(), stocks + 1);
    const std::vector<std::string> before = linesOf(theirs), after = linesOf(bytesOf(settingsDat()));
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::string> changed;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) changed.push_back(after[i]);
    EXPECT_EQ(changed, (std::vector<std::string>{"11", "12", "13", "14"}));
}

// The Settings Details window read the files before the margins were saved: its own OK asks
// before replacing them.
TEST_F(PrintCommandTest, ASettingsDetailsWindowReadBeforeTheMarginsAsksAtItsOwnOK) {
    whileShown([this](TForm4& f) {
        margins({"20", "20", "20", "20"});
        host->answerWhenAsked("Another user has saved changes", forms::mrYes);
        f.Button4->Click();
    });
    Form1->General1Click(Form1);
    const std::vector<std::string> boxes = host->boxTexts();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(),
                        "Another user has saved changes to the settings since you opened them. Replace their changes "
                        "with yours?"),
              boxes.end());
}

}  // namespace
