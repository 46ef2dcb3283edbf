#include "program_fixture.h"

#include "forms/std_controls.h"
#include "gui/widget_peer.h"
#include "windows/graphic/report1_p.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace gui_testing {
namespace {

using StatisticsChartScreenTest = ProgramTest;

// A monthly chart in the preview: hatched red and green bars over the grid, photographed, then the
// preview closed with its own button.
TEST_F(StatisticsChartScreenTest, MonthlyChartInThePreview) {
    start();
    Form4->ComboBox30->setText("Day Month Year");
    std::string list;
    const struct {
        const char *no, *date, *price;
    } sales[] = {{"1", "15/01/14", "800.00"},
                 {"2", "03/02/14", "450.00"},
                 {"3", "21/06/14", "620.50"},
                 {"4", "15/12/14", "975.25"}};
    for (const auto& s : sales) {
        const std::string file = dataFolder() + s.no + ".pjf";
        list += std::string(s.no) + "\r\n" + s.date + "||\r\nanna\r\n\r\nACME\r\nAnn\r\nFlyers\r\nJob\r\nNo\r\n" +
                file + "||Current Quotes and Jobs\r\n";
        rtl::writeWholeFile(file, std::string("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n") + s.price + "\r\nDone\r\n9\r\n");
    }
    rtl::writeWholeFile(dataFolder() + "joblist3.dat", list);
    Form1->joblistread3();

    bool photo = false;
    int redPixels = 0;
    // The chart is photographed once its window is up, however long the scan before it takes.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!report1_p->Visible() || !host_->viewOf(*report1_p)) return;
        poll.stop();
        photo = photograph(*report1_p, "statistics_monthly_chart.png");
        const QImage shot = host_->viewOf(*report1_p)->window()->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == QColor(255, 0, 0)) ++redPixels;
        QTest::mouseClick(gui::widgetOf(*report1_p->Button21), Qt::LeftButton);
    });
    poll.start(50);
    Form1->statsyear(2014, TForm1::kSalesPerMonth);
    EXPECT_TRUE(photo);
    EXPECT_GT(redPixels, 100);  // January's hatched bar
    EXPECT_FALSE(report1_p->Visible());
    EXPECT_EQ(report1_p->Caption().rfind("Total Monthly Sales for 2014", 0), 0u);
}

}  // namespace
}  // namespace gui_testing
