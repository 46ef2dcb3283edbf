#include "graphic_publishing_parts.h"
#include "journey_fixture.h"
#include "journey_parts.h"

#include "forms/ext_controls.h"
#include "forms/glyph_bit_btn.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/graphic/report1.h"
#include "windows/graphic/report17p.h"
#include "windows/graphic/report1_p.h"
#include "windows/graphic/report4p.h"
#include "windows/graphic/report6p.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/job/form1d.h"
#include "windows/main/form1.h"

#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Corner Bakery's published quote touched up in the preview before it goes out: a line drawn and
// made thicker, a thank-you text written with the company's name, one quantity removed, a "Paid"
// stamp added; printed into a PDF, then saved as a ".rpt" page on leaving.
namespace journeys {
namespace {

using journey::Driver;
using journey::Journey;

// The element being placed follows the pointer; a click on the page drops it there. Points are
// those of the page's visible area, which stays scrolled to its top.
Journey dropOnPage(Driver& d, QPoint at) {
    d.pointTo(*report1_p->Frame31, at - QPoint(20, 10));
    d.pointTo(*report1_p->Frame31, at);
    d.clickAt(*report1_p->Frame31, at);
    co_await d.idle();
}

// The page's text that reads text, or nullptr.
forms::TRichEdit* textReading(const std::string& text) {
    for (const auto& e : report1_p->PreviewTexts)
        if (e->Top() > -2000 && e->Text() == text) return e.get();
    return nullptr;
}

class PreviewEditingTest : public JourneyTest {};

TEST_F(PreviewEditingTest, TheQuoteIsTouchedUpWithALineATextAndAShapePrintedAndSavedOnLeaving) {
    startProgram();
    const QString pdf = QString::fromStdString(dataFolder() + "edited.pdf");
    const std::string rpt = dataFolder() + "edited.rpt";
    auto d = driver("preview_editing");
    d.run([&](Driver& d) -> Journey {
        co_await graphicQuoteReport(d);
        d.click(*report1->Button21);
        co_await d.hidden(*report1);
        d.menu(*Form1, {"File", QString::fromStdString(std::string("Print/Edit ") + kBakeryQuoteTitle + "...")});
        co_await d.shown(*report1_p);
        EXPECT_EQ(pageTexts(), kBakeryPage);

        // A line dragged from the first line button onto the page below the Footer's line, then
        // stretched to the right and closed by a click.
        const QPoint drop(100, kBakeryFooterLineTop + 60);
        d.press(*report1_p->ToolButtons[0], QPoint(12, 12));
        d.pointTo(*report1_p->Frame31, drop - QPoint(20, 20));
        d.pointTo(*report1_p->Frame31, drop);
        d.release(*report1_p->Frame31, drop);
        co_await d.until([] { return report1_p->NewLine && !report1_p->NewLine->Dragging(); },
                         "the new line to be dropped");
        forms::TShape& line = *report1_p->NewLine;
        d.pointTo(*report1_p->Frame31, drop + QPoint(0, 10));
        d.pointTo(*report1_p->Frame31, QPoint(500, drop.y() + 10));
        d.clickAt(*report1_p->Frame31, QPoint(500, drop.y() + 10));
        co_await d.until([] { return report1_p->LineSizingState == 0; }, "the line to be finished");
        EXPECT_EQ((std::vector<int>{line.Left(), line.Top(), line.Width()}), (std::vector<int>{100, drop.y(), 400}));

        // A second line carried up across the first stays put and reaches the pointer along it;
        // the first takes the drop and keeps its place. Stretched on from there and ended.
        const QPoint start(60, drop.y() + 30);
        d.press(*report1_p->ToolButtons[0], QPoint(12, 12));
        d.pointTo(*report1_p->Frame31, start - QPoint(20, 0));
        d.pointTo(*report1_p->Frame31, start);
        co_await d.until([&] { return report1_p->NewLine && report1_p->NewLine->Left() == start.x(); },
                         "the second line to follow the pointer");
        forms::TShape& crossing = *report1_p->NewLine;
        d.pointTo(*report1_p->Frame31, QPoint(200, drop.y()));
        co_await d.until([&] { return crossing.Width() == 140; }, "the second line to reach the pointer");
        d.release(*report1_p->Frame31, QPoint(200, drop.y()));
        co_await d.until([&] { return !crossing.Dragging(); }, "the second line to be dropped on the first");
        co_await d.idle();
        const auto boundsOf = [](const forms::TShape& s) {
            return std::vector<int>{s.Left(), s.Top(), s.Width(), s.Height()};
        };
        EXPECT_EQ(boundsOf(crossing), (std::vector<int>{start.x(), start.y(), 140, 1}));
        EXPECT_EQ(boundsOf(line), (std::vector<int>{100, drop.y(), 400, 1}));
        d.pointTo(*report1_p->Frame31, start + QPoint(100, 10));
        co_await d.until([] { return report1_p->LineSizingState == 2; }, "the stretching to start");
        d.pointTo(*report1_p->Frame31, start + QPoint(300, 10));
        d.clickAt(*report1_p->Frame31, start + QPoint(300, 10));
        co_await d.until([] { return report1_p->LineSizingState == 0; }, "the second line to be finished");
        EXPECT_EQ(boundsOf(crossing), (std::vector<int>{start.x(), start.y(), 300, 1}));

        // A thank-you text written with the company's token, merged at once and dropped.
        d.clickAt(*report1_p->Button14, QPoint(20, 10));
        co_await d.shown(*report6p);
        d.type(*report6p->Editor, "Thank you, <<Company_Name>>");
        co_await d.idle();
        EXPECT_FALSE(Driver::widget(*report6p->ComboBox3)->isEnabled());
        EXPECT_FALSE(Driver::widget(*report6p->Button4)->isEnabled());
        EXPECT_FALSE(Driver::widget(*report6p->Button3)->isEnabled());
        d.step("text properties");
        d.click(*report6p->Button1);
        co_await d.hidden(*report6p);
        co_await dropOnPage(d, QPoint(300, kBakeryFooterLineTop + 120));
        forms::TRichEdit* thanks = textReading("Thank you, Corner Bakery");
        EXPECT_NE(thanks, nullptr);
        if (!thanks) co_return;
        EXPECT_EQ((std::vector<int>{thanks->Left(), thanks->Top()}),
                  (std::vector<int>{300, kBakeryFooterLineTop + 120}));

        // The first quote's quantity removed from its menu.
        forms::TRichEdit* quantity = textReading("1000");
        EXPECT_NE(quantity, nullptr);
        if (!quantity) co_return;
        d.popupMenuItemAt(*quantity, QPoint(3, 3), "Delete Text/Variable");
        co_await d.until([] { return textReading("1000") == nullptr; }, "the quantity to be deleted");

        // The new line made 3 thick.
        const QPoint onLine(300, drop.y());
        d.pointTo(*report1_p->Frame31, onLine);
        co_await d.until([&] { return report1_p->HoveredElement == &line; }, "the line to be hovered");
        d.popupMenuItemAt(*report1_p->Frame31, onLine, "Edit Line...");
        co_await d.shown(*report4p);
        d.type(*report4p->Edit1, "3");
        d.step("line properties");
        d.click(*report4p->Button1);
        co_await d.hidden(*report4p);
        co_await d.idle();
        EXPECT_EQ((std::vector<int>{line.Left(), line.Top(), line.Width(), line.Height()}),
                  (std::vector<int>{100, drop.y(), 400, 3}));

        d.clickAt(*report1_p->BitBtn13, QPoint(10, 10));
        co_await d.until(&Driver::printDialogShowing, "the print dialog");
        d.answerPrintDialogToFile(pdf);
        co_await d.until([] { return !Driver::printDialogShowing(); }, "the print dialog to close");
        co_await d.until([&pdf] { return QFileInfo(pdf).size() > 0; }, "the printed page");

        // A "Paid" stamp from the rectangle button.
        d.clickAt(*report1_p->ToolButtons[10], QPoint(10, 10));
        co_await d.shown(*report17p);
        EXPECT_EQ(report17p->Caption(), "Add Rectangle");
        EXPECT_TRUE(report17p->CheckBox1->Checked());
        d.type(*report17p->Edit5, "Paid");
        co_await d.idle();
        d.step("shape properties");
        d.click(*report17p->Button1);
        co_await d.hidden(*report17p);
        co_await dropOnPage(d, QPoint(600, 40));
        d.step("edited");
        std::vector<std::vector<int>> stamps;
        for (std::size_t k = 0; k < report1_p->PreviewShapes.size(); ++k) {
            const forms::TShape& shape = *report1_p->PreviewShapes[k];
            if (shape.Top() > -2000 && report1_p->PreviewCaptions[k]->Caption() == "Paid") {
                // Shown on the page: the stamp has its widget there.
                const QWidget* w = Driver::widget(shape);
                stamps.push_back({shape.Left(), shape.Top(), shape.Width(), shape.Height(), w && w->isVisible()});
            }
        }
        EXPECT_EQ(stamps, (std::vector<std::vector<int>>{{600, 40, 100, 50, 1}}));

        d.click(*report1_p->Button21);
        co_await d.box();
        d.answer("No");
        co_await d.fileDialog();
        d.answerFileDialog(QString::fromStdString(rpt));
        co_await d.hidden(*report1_p);

        d.click(*Form1b->Button29);
        co_await d.shown(*form1d);
        d.click(*form1d->Button2);  // not saved
        co_await d.hidden(*Form1b);
        co_await exitProgram(d);
    });
    EXPECT_TRUE(programEnded());

    const std::string saved = rtl::readWholeFile(rpt);
    EXPECT_NE(saved.find("Thank you, Corner Bakery\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\n400\r\n3\r\n"), std::string::npos) << "the new line, 400 wide and 3 high";
    EXPECT_NE(saved.find("\r\n300\r\n1\r\n"), std::string::npos) << "the second line, 300 wide";
    EXPECT_NE(saved.find("\r\nPaid\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("\r\n1000\r\n#richedit lines end"), std::string::npos);
    EXPECT_NE(saved.find("\r\n750\r\n#richedit lines end"), std::string::npos);

    const std::optional<std::string> printed = pdfText(pdf);
    if (!printed) GTEST_SKIP() << "poppler-utils is not installed (scripts/setup)";
    EXPECT_NE(printed->find("Thank you, Corner Bakery"), std::string::npos) << *printed;
    EXPECT_NE(printed->find("750"), std::string::npos) << *printed;
    EXPECT_EQ(printed->find("1000"), std::string::npos) << *printed;
}

}  // namespace
}  // namespace journeys
