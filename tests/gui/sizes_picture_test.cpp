#include "program_fixture.h"

#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "jobs/item_load.h"
#include "program/program.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/run/form51.h"
#include "windows/run/form53.h"
#include "windows/settings/form4.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace gui_testing {
namespace {

// The real program on the Qt host with a copy of the default data folder, and Quote 1 of a new
// sheet loaded into the Run Details window: an SRA3 sheet through the press out of an SRA2 stock, 90 x 55 mm final
// pieces and 3 mm bleeds.
class SizesPictureTest : public ProgramTest {
protected:
    SizesPictureTest() {
        start();
        Form1->New1Click(nullptr);
        QApplication::processEvents();
        jobs::loadSlot(1);
        Form2->ComboBox1->setText("Business Cards");
        // An SRA2 stock when the settings have one, so that two printed sheets come out of it.
        const forms::TStringList& stockSizes = Form4->ListBox1c->Items();
        int stock = 0;
        for (int i = stockSizes.Count() - 1; i >= 0; --i)
            if (stockSizes[i].find("450x640mm") != std::string::npos) stock = i;
        Form2->ComboBox2->setText(Form4->ListBox1->Items()[stock]);
        Form2->ComboBox22->setText("SRA3 (320x450mm)");
        Form2->ComboBox48->setText("90x55mm");
        for (forms::TEdit* e : {Form2->Edit171, Form2->Edit172, Form2->Edit173, Form2->Edit174}) e->setText("3");
    }
    ~SizesPictureTest() override { Form1->JobSheetModified = false; }

    // Shows the window modeless, saves its picture in the build folder and hides it again.
    QImage photograph(forms::TForm& f, const QString& file) {
        f.Show();
        QApplication::processEvents();
        QImage picture;
        if (gui::FormView* view = host_->viewOf(f)) {
            picture = view->window()->grab().toImage();
            picture.save(QDir(PRESSVANE_GUI_OUTPUT).filePath(file));
        }
        f.Hide();
        QApplication::processEvents();
        return picture;
    }
    static int pixelsOf(const QImage& picture, QColor colour) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) == colour) ++n;
        return n;
    }

};

TEST_F(SizesPictureTest, TheCustomSizeDialogIsTakenAsAScreenshot) {
    Form51->Label4->setCaption("6");
    const QImage picture = photograph(*Form51, "program_Form51_custom_size.png");
    EXPECT_FALSE(picture.isNull());
}

TEST_F(SizesPictureTest, BothLayoutModesAreDrawnAndTakenAsScreenshots) {
    Form53->setCaption(TForm53::kStockCaption);
    const QImage stock = photograph(*Form53, "program_Form53_stock_layout.png");
    ASSERT_FALSE(stock.isNull());
    EXPECT_GT(pixelsOf(stock, QColor(235, 235, 235)), 1000);
    EXPECT_EQ(pixelsOf(stock, QColor(255, 0, 0)), 0);

    Form53->setCaption(TForm53::kPrintedCaption);
    const QImage printed = photograph(*Form53, "program_Form53_printed_layout.png");
    ASSERT_FALSE(printed.isNull());
    EXPECT_EQ(Form53->Label8->Caption(), "Total Copies: " + std::to_string(Form53->layout().count));
    EXPECT_GT(Form53->layout().count, 0);
    EXPECT_GT(pixelsOf(printed, QColor(235, 235, 235)), 1000);
    EXPECT_GT(pixelsOf(printed, QColor(255, 0, 0)), 100);
}

}  // namespace
}  // namespace gui_testing
