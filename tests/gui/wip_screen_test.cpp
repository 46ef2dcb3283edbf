/*
 * Feeds job list files to the program, photographs the work-in-progress window with and without
 * rows and the print options window, then prints the table to a PDF. The list is replaced on disk
 * and read again with joblistread2 before each use, so the file and that call belong together. The
 * PDF is turned into an image by pdftoppm and searched for dark pixels by region. Where that tool
 * is not installed, the test is skipped after the PDF is known to exist.
 */
#include "program_fixture.h"

#include "forms/grids.h"
#include "forms/printer.h"
#include "forms/std_controls.h"
#include "rtl/text_file.h"
#include "windows/main/form1.h"
#include "windows/main/form6.h"
#include "windows/main/form65.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <string>

namespace gui_testing {
namespace {

using WipScreenTest = ProgramTest;

// Builds one job of the list as eight lines ended by CR LF. The third line and the seventh are the
// same for every job, and a list is made by joining records with nothing between them.
std::string wipRecord(const std::string& file, const std::string& finish, const std::string& no,
                      const std::string& desc, const std::string& company, const std::string& amount) {
    std::string bytes;
    for (const std::string& line :
         {file, finish, std::string("anna"), no, desc, company, std::string("Ann Lee"), amount})
        bytes += line + "\r\n";
    return bytes;
}

// The darkest pixels' box of an image region; null when the region is blank.
QRect inkIn(const QImage& image, const QRect& area) {
    QRect box;
    // The area is clipped at the right and bottom edges, since reading a pixel outside the image
    // is not valid. It must not start at a negative position.
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) box |= QRect(x, y, 1, 1);
    return box;
}

// The Work In Progress window with rows and empty, and the print options, photographed; the
// work-in-progress table printed into a PDF file and rendered.
TEST_F(WipScreenTest, TheWorkInProgressWindowsAndThePrintedTableAreTakenAsPictures) {
    start();
    const std::string data = dataFolder();
    rtl::writeWholeFile(
        data + "joblist.dat",
        wipRecord(data + "job12.pjf", "5.00pm Thu 25/12/2008", "12", "Flyers", "ACME Print", "100.00") +
            wipRecord(data + "job7.pjf", "9.00am Mon 05/01/2009", "7", "Business Cards", "Zed & Co", "20.00") +
            wipRecord(data + "job9.pjf", "", "9", "Letterheads", "Bloggs Ltd", "75.50"));
    Form1->joblistread2();
    const auto showAndTake = [this](forms::TForm& window, const QString& file) {
        window.Show();
        QApplication::processEvents();
        EXPECT_TRUE(photograph(window, file)) << file.toStdString();
        window.Hide();
        QApplication::processEvents();
    };
    showAndTake(*Form6, "wip_rows.png");
    // Job 7 is the second record of the file but stands in row 1, so the window does not keep the
    // order of the file.
    EXPECT_EQ(Form6->StringGrid1->Cells(2, 1), "7");

    rtl::writeWholeFile(data + "joblist.dat", "");
    Form1->joblistread2();
    showAndTake(*Form6, "wip_empty.png");
    EXPECT_TRUE(Form6->Panel1->Visible());

    const auto boxes = Form65->options();
    const char* captions[] = {"Date",      "Init By", "Job No.", "Invoice No.", "Company",  "Name", "General Desc.",
                              "Job/Quote", "Status",  "Finish",  "Folder",      "Job Cost", ""};
    // There are 13 captions, so options() must not return more boxes than that. Every third box is
    // ticked from the first on, and the one with the empty caption is hidden.
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        boxes[k]->setCaption(captions[k]);
        boxes[k]->setChecked(k % 3 == 0);
        boxes[k]->setVisible(*captions[k] != '\0');
    }
    showAndTake(*Form65, "print_table_options.png");

    rtl::writeWholeFile(data + "joblist.dat",
                        wipRecord(data + "job12.pjf", "5.00pm Thu 25/12/2008", "12", "Flyers", "ACME Print", "100.00"));
    Form1->joblistread2();
    const QString pdf = QDir(PRESSVANE_GUI_OUTPUT).filePath("wip_table.pdf");
    forms::PrinterInfo info;
    info.outputFile = pdf.toStdString();
    forms::Printer().setInfo(info);
    Form6->printjobs();
    ASSERT_TRUE(QFile::exists(pdf));

    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed (scripts/setup)";
    const QString prefix = QDir(PRESSVANE_GUI_OUTPUT).filePath("wip_table");
    // At 100 dots per inch, with -singlefile keeping the page number out of the name, the image is
    // written as the prefix plus ".png".
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, prefix}), 0);
    const QImage page(prefix + ".png");
    ASSERT_FALSE(page.isNull());
    // Title near the top centre, the headings and the row below it, nothing at the page's foot.
    const int w = page.width(), h = page.height();
    EXPECT_FALSE(inkIn(page, QRect(w / 4, 0, w / 2, h * 4 / 100)).isNull());
    EXPECT_FALSE(inkIn(page, QRect(0, h * 5 / 100, w, h * 5 / 100)).isNull());
    EXPECT_TRUE(inkIn(page, QRect(0, h * 90 / 100, w, h * 9 / 100)).isNull());
}

}  // namespace
}  // namespace gui_testing
