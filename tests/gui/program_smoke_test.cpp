#include "program_fixture.h"

#include "costing/job_totals.h"
#include "forms/com_controls.h"
#include "forms/form.h"
#include "forms/menus.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "gui/form_view.h"
#include "gui/qt_host.h"
#include "gui/widget_peer.h"
#include "jobs/item_load.h"
#include "jobs/item_slot.h"
#include "program/program.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "windows/job/form1b.h"
#include "windows/job/form1c.h"
#include "windows/job/form1d.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace gui_testing {
namespace {

using ProgramSmokeTest = ProgramTest;

// The main window comes up. Any box or modal window that start-up shows is answered by closing it,
// so the test never waits for a user; the default data folder brings the program up without one.
TEST_F(ProgramSmokeTest, TheMainWindowComesUpWithItsMenuAndAScreenshotIsTaken) {
    QTimer closer;
    int boxesClosed = 0;
    QObject::connect(&closer, &QTimer::timeout, [&boxesClosed] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++boxesClosed;
            modal->close();
        }
    });
    closer.start(50);
    forms::TForm* main = program_->app().MainForm();
    ASSERT_NE(main, nullptr);
    start();
    gui::FormView* view = host_->viewOf(*main);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(qobject_cast<QMainWindow*>(view->window()), nullptr);
    EXPECT_TRUE(view->window()->isVisible());
    ASSERT_NE(view->menuBar(), nullptr);
    EXPECT_FALSE(view->menuBar()->actions().isEmpty());
    EXPECT_TRUE(photograph(*main, "program_main_window.png"));
    closer.stop();
    EXPECT_EQ(boxesClosed, 0);
}

// The windows people work in, each shown on its own and photographed: the job window, the Run
// Details window and the Settings window, beside the main window above. The pictures go to the
// build folder, where a change to construction code can be compared pixel by pixel.
TEST_F(ProgramSmokeTest, TheWorkingWindowsComeUpAndAreTakenAsScreenshots) {
    start();
    for (const char* name : {"Form1b", "Form2", "Form4"}) {
        forms::TForm* f = form(name);
        ASSERT_NE(f, nullptr) << name;
        f->Show();
        QApplication::processEvents();
        EXPECT_TRUE(photograph(*f, QString("program_%1.png").arg(name))) << name;
        f->Hide();
        QApplication::processEvents();
    }
}

// "Close" on a changed sheet: the narrowed job window on its "General" page with the save prompt
// over it, photographed while the prompt waits for its answer, which is then Cancel.
TEST_F(ProgramSmokeTest, TheSavePromptComesUpOverTheJobWindow) {
    start();
    Form1->New1Click(nullptr);
    QApplication::processEvents();
    Form1b->Edit11->setText("Flyers");
    Form1->JobSheetModified = true;
    bool photographed = false;
    QTimer::singleShot(200, [&] {
        gui::FormView* job = host_->viewOf(*Form1b);
        gui::FormView* prompt = host_->viewOf(*form1d);
        if (job && prompt && job->window()->isVisible() && prompt->window()->isVisible()) {
            QImage picture = job->window()->grab().toImage();
            const QImage over = prompt->window()->grab().toImage();
            QPainter painter(&picture);
            painter.drawImage((picture.width() - over.width()) / 2, (picture.height() - over.height()) / 2, over);
            painter.end();
            photographed = picture.save(QDir(PRESSVANE_GUI_OUTPUT).filePath("program_Form1b_confirm.png"));
        }
        form1d->Button3->userClick();
    });
    Form1b->Button29->userClick();
    EXPECT_TRUE(photographed);
    EXPECT_TRUE(Form1b->Visible());
    EXPECT_EQ(Form1b->Width(), 694);
}

// "Costing Details" of a sheet with two quote items and a tax note, photographed.
TEST_F(ProgramSmokeTest, TheCostingDetailsPageWithTwoItemsAndATaxNoteIsTakenAsAScreenshot) {
    start();
    Form1->New1Click(nullptr);
    QApplication::processEvents();
    forms::TCheckBox* includeBoxes[] = {Form1b->CheckBox6, Form1b->CheckBox7};
    for (int item : {1, 2}) {
        jobs::ItemSlot& slot = jobs::slotStore().slot(jobs::SlotNumber(true, item));
        slot.setText("ComboBox1", item == 1 ? "Flyers" : "Posters");
        slot.setText("ComboBox40", "1000");
        slot.setText("Edit9", item == 1 ? "120.00" : "80.50");
        includeBoxes[item - 1]->setChecked(true);
    }
    Form4->RadioButton2->setChecked(true);
    Form4->Edit7->setText("Value Added Tax");
    Form4->Edit8->setText("VAT");
    Form1b->Edit22->setText("15.00");
    Form1b->PageControl1->setActivePage(Form1b->TabSheet3);
    Form1b->PageControl1Change(nullptr);
    Form1b->Edit30->setText("10.00");
    Form1b->Button10->userClick();
    QApplication::processEvents();
    EXPECT_EQ(Form1b->Edit24->Text(), "200.50");
    EXPECT_EQ(Form1b->Label57->Caption(),
              "Please note all prices exclude Value Added Tax (VAT) at 15.00% unless otherwise stated");
    EXPECT_TRUE(photograph(*Form1b, "program_Form1b_costing.png"));
    Form1->JobSheetModified = false;
    Form1b->Hide();
    QApplication::processEvents();
}

// The date picker opens over the job window on the sheet's date and is photographed there.
TEST_F(ProgramSmokeTest, TheDatePickerComesUpOnTheSheetsDateAndIsTakenAsAScreenshot) {
    start();
    forms::TForm* job = form("Form1b");
    forms::TForm* picker = form("Form1c");
    ASSERT_NE(job, nullptr);
    ASSERT_NE(picker, nullptr);
    dynamic_cast<forms::TControl*>(job->FindComponent("Edit13"))->setText("5 January 2011");
    picker->Show();
    QApplication::processEvents();
    EXPECT_TRUE(job->Visible());
    EXPECT_TRUE(photograph(*picker, "program_Form1c.png"));
    picker->Hide();
    job->Hide();
    QApplication::processEvents();
}

// A new sheet with a quote item and a job item, and two outwork lines placed and priced, on its
// "Shipping Cost Details" page, totalled and photographed; the shipping totals show the lines.
TEST_F(ProgramSmokeTest, TheShippingPageShowsTwoPricedLinesAndIsTakenAsAScreenshot) {
    start();
    Form1->New1Click(nullptr);
    QApplication::processEvents();
    jobs::ItemSlot& quote = jobs::slotStore().slot(jobs::SlotNumber(true, 1));
    for (const auto& [field, value] : {std::pair{"ComboBox40", "1000"},
                                       {"ComboBox42", "2000"},
                                       {"ComboBox43", "5000"},
                                       {"Edit9", "120.00"},
                                       {"Edit10", "180.00"},
                                       {"Edit11", "350.00"}})
        quote.setText(field, value);
    jobs::ItemSlot& job = jobs::slotStore().slot(jobs::SlotNumber(false, 1));
    for (const auto& [field, value] : {std::pair{"ComboBox21", "1000"}, {"Edit8", "120.00"}, {"Edit_c14", "120.00"}})
        job.setText(field, value);
    Form1b->CheckBox6->setChecked(true);
    Form1b->CheckBox1->setChecked(true);
    const struct {
        forms::TComboBox* company;
        const char* name;
        std::array<forms::TEdit*, 4> costs;
        std::array<const char*, 4> prices;
    } lines[] = {
        {Form1b->ComboBox1,
         "Foil Masters",
         {Form1b->Edit61, Form1b->Edit65, Form1b->Edit69, Form1b->Edit7},
         {"25.00", "25.00", "25.00", "30.00"}},
        {Form1b->ComboBox53,
         "Bindery Services",
         {Form1b->Edit62, Form1b->Edit66, Form1b->Edit70, Form1b->Edit53},
         {"12.50", "15.00", "17.50", "20.00"}},
    };
    for (const auto& line : lines) {
        line.company->setText(line.name);
        for (std::size_t k = 0; k < line.costs.size(); ++k) {
            line.costs[k]->setEnabled(true);
            line.costs[k]->setText(line.prices[k]);
        }
    }
    costing::est_tally();
    Form1b->PageControl1->setActivePage(Form1b->TabSheet4);
    QApplication::processEvents();
    EXPECT_EQ(Form1b->Edit43a->Text(), Form1b->Edit43->Text());
    EXPECT_NE(Form1b->Edit43a->Text(), "0.00");
    EXPECT_TRUE(photograph(*Form1b, "program_Form1b_shipping.png"));
    Form1b->Hide();
    QApplication::processEvents();
}

// "Copy Details from Quotes to Job Sheets..." on a sheet with two quote items whose adjustments
// differ: the copy window with both rows asking and the adjustments list dropped down, photographed
// with the list drawn over it, then cancelled.
TEST_F(ProgramSmokeTest, TheCopyWindowWithTwoRowsAndTheAdjustmentsListOpenIsTakenAsAScreenshot) {
    start();
    Form1->New1Click(nullptr);
    QApplication::processEvents();
    forms::TCheckBox* includeBoxes[] = {Form1b->CheckBox6, Form1b->CheckBox7};
    for (int item : {1, 2}) {
        jobs::ItemSlot& slot = jobs::slotStore().slot(jobs::SlotNumber(true, item));
        for (const auto& [field, value] : {std::pair{"ComboBox40", "1000"},
                                           {"ComboBox42", "2500"},
                                           {"ComboBox43", "5000"},
                                           {"Edit9", item == 1 ? "120.00" : "80.50"},
                                           {"Edit10", item == 1 ? "210.00" : "150.00"},
                                           {"Edit11", item == 1 ? "380.00" : "260.00"}})
            slot.setText(field, value);
        includeBoxes[item - 1]->setChecked(true);
    }
    Form1b->Edit30->setText("5.00");
    Form1b->Edit31->setText("0.00");
    Form1b->Edit32->setText("0.00");
    forms::TForm* copyWindow = form("Form10");
    ASSERT_NE(copyWindow, nullptr);
    auto* adjustments = dynamic_cast<forms::TControl*>(copyWindow->FindComponent("ComboBox7"));
    auto* cancel = dynamic_cast<forms::TButton*>(copyWindow->FindComponent("Button2"));
    bool photographed = false;
    int rowsAsking = 0;
    QTimer::singleShot(200, [&] {
        for (const char* row : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6"})
            rowsAsking += dynamic_cast<forms::TControl*>(copyWindow->FindComponent(row))->Enabled();
        gui::FormView* view = host_->viewOf(*copyWindow);
        auto* combo = qobject_cast<QComboBox*>(gui::widgetOf(*adjustments));
        if (view && combo && view->window()->isVisible()) {
            combo->showPopup();
            QApplication::processEvents();
            QWidget* popup = combo->view()->window();
            QImage picture = view->window()->grab().toImage();
            const QPoint at = view->window()->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0)));
            QPainter painter(&picture);
            painter.drawImage(at, popup->grab().toImage());
            painter.end();
            photographed = picture.save(QDir(PRESSVANE_GUI_OUTPUT).filePath("program_Form10.png"));
            combo->hidePopup();
        }
        cancel->userClick();
    });
    Form1b->Button14Click(nullptr);
    EXPECT_TRUE(photographed);
    EXPECT_EQ(rowsAsking, 2);
    EXPECT_TRUE(Form1b->Visible());
    Form1->JobSheetModified = false;
    Form1b->Hide();
    QApplication::processEvents();
}

// What a user does in the job window, each step through the Qt widget it happens on: File > New
// from the menu bar, a description typed, the date picked with the picker's OK, the shipping
// link, then "Close" answered "No" in the save prompt.
TEST_F(ProgramSmokeTest, TheJobWindowWorksThroughItsWidgets) {
    start();
    const auto widgetOf = [](const forms::TControl* c) { return gui::widgetOf(*c); };
    const auto click = [&](const forms::TControl* c) {
        auto* button = qobject_cast<QPushButton*>(widgetOf(c));
        ASSERT_NE(button, nullptr) << c->Name();
        button->click();
    };

    QAction* newSheet = nullptr;
    for (QAction* menu : host_->viewOf(*Form1)->menuBar()->actions())
        if (menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (a->text().startsWith("New Quote/Job")) newSheet = a;
    ASSERT_NE(newSheet, nullptr);
    newSheet->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Form1b->Visible());
    EXPECT_TRUE(host_->viewOf(*Form1b)->window()->isVisible());
    EXPECT_FALSE(Form1->JobSheetModified);

    auto* description = qobject_cast<QLineEdit*>(widgetOf(Form1b->Edit11));
    ASSERT_NE(description, nullptr);
    description->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(description, "Flyers");
    EXPECT_EQ(Form1b->Edit11->Text(), "Flyers");
    EXPECT_TRUE(Form1->JobSheetModified);
    EXPECT_EQ(Form1->StatusBar1->Panels()[1]->Text(), "Job Description: Flyers");

    const std::string raised = Form1b->Edit13->Text();
    Form1b->Edit13->setText("");
    QTimer::singleShot(100, [&] { click(Form1c->Button1); });
    click(Form1b->Button27);
    EXPECT_EQ(Form1b->Edit13->Text(), raised);
    EXPECT_TRUE(Form1b->Visible());

    QTest::mouseClick(widgetOf(Form1b->Label68), Qt::LeftButton);
    EXPECT_EQ(Form1b->PageControl1->ActivePage(), Form1b->TabSheet4);

    int prompts = 0;
    QTimer::singleShot(100, [&] {
        ++prompts;
        click(form1d->Button2);
    });
    click(Form1b->Button29);
    QApplication::processEvents();
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(Form1b->Visible());
    EXPECT_FALSE(host_->viewOf(*Form1b)->window()->isVisible());
    EXPECT_FALSE(Form1->JobSheetModified);
    EXPECT_EQ(Form1b->Edit11->Text(), "");
    EXPECT_FALSE(Form1->SaveFile1->Enabled());
}

// The Run Details window's "Stock" page in each of its four layouts, laid out for Quote 1 of a new
// sheet while the window shows, and photographed.
TEST_F(ProgramSmokeTest, TheStockPageInEachOfItsFourLayoutsIsTakenAsAScreenshot) {
    start();
    Form1->New1Click(nullptr);
    QApplication::processEvents();
    jobs::loadSlot(1);
    Form1->RunEditorShown = true;
    const struct {
        const char* description;
        const char* press;
        const char* picture;
    } layouts[] = {
        {"Flyers", "Offset Press SRA2 (4 Colour)", "program_Form2_stock_sheet.png"},
        {"Docket Books", "Digital Colour Press", "program_Form2_stock_docket_book.png"},
        {"Envelopes", "Offset Press SRA2 (4 Colour)", "program_Form2_stock_envelope.png"},
        {"Posters", "Wide Format Printer", "program_Form2_stock_wide_format.png"},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.picture);
        Form2->ComboBox1->setText(layout.description);
        Form2->ComboBox41->setText(layout.press);
        Form2->branch();
        Form2->PageControl1->setActivePage(Form2->TabSheet2);
        Form2->Show();
        QApplication::processEvents();
        EXPECT_EQ(Form2->ComboBox70->Enabled(), std::string(layout.press) == "Wide Format Printer");
        EXPECT_TRUE(photograph(*Form2, layout.picture));
        Form2->Hide();
        QApplication::processEvents();
    }
    Form1->RunEditorShown = false;
    Form1->JobSheetModified = false;
    Form1b->Hide();
    QApplication::processEvents();
}

// A docket-book quote with no press, loaded and shown modally as the openers show it: the Run page
// with its red labels and the Stock page with the docket rows, each photographed, then Cancel. The
// re-pricing warns that no press is chosen; those boxes are closed as they come.
TEST_F(ProgramSmokeTest, ADocketBookQuoteShowsItsRunAndStockPagesAndIsTakenAsScreenshots) {
    start();
    Form1->New1Click(nullptr);
    QApplication::processEvents();
    jobs::ItemSlot& slot = jobs::slotStore().slot(1);
    slot.setText("ComboBox1", "Docket Books");
    slot.setText("ComboBox41", "Please Select...");
    slot.setText("ComboBox22", "Please Select...");
    slot.setText("ComboBox7", "Duplicate CB and CF");
    bool runTaken = false;
    bool stockTaken = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        gui::FormView* view = host_->viewOf(*Form2);
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && (!view || modal != view->window())) {
            modal->close();
            return;
        }
        // The window's timer turns to "Pre Press" once after the showing; the pages come after it.
        if (!view || !Form2->PrePressPageSet || Form2->ModalResult() != forms::mrNone) return;
        Form2->PageControl1->setActivePage(Form2->TabSheet7);
        QApplication::processEvents();
        runTaken = photograph(*Form2, "program_Form2_docket_run.png");
        Form2->PageControl1->setActivePage(Form2->TabSheet2);
        QApplication::processEvents();
        stockTaken = photograph(*Form2, "program_Form2_docket_stock.png");
        Form2->Button2->userClick();
    });
    user.start(50);
    jobs::loadSlot(1);
    EXPECT_EQ(Form2->ShowModal(), forms::mrCancel);
    Form2->Cancelroutine();
    user.stop();
    EXPECT_TRUE(runTaken);
    EXPECT_TRUE(stockTaken);
    EXPECT_EQ(Form2->Label44->Caption(), "Press/Digital Printer *:");
    EXPECT_EQ(Form2->Label44->Font().Color, forms::clRed);
    EXPECT_EQ(Form2->Label28->Font().Color, forms::clRed);
    EXPECT_EQ(Form2->Label2->Caption(), "CB Stock:");
    EXPECT_FALSE(Form2->Visible());
    Form1->JobSheetModified = false;
    Form1b->Hide();
    QApplication::processEvents();
}

// The Run Details window's Pre Press page through its widgets: a path label shows the pointing
// hand, and a note typed over two lines counts its line break as two characters.
TEST_F(ProgramSmokeTest, ThePrePressPageShowsLinksAndCountsATypedNote) {
    start();
    Form2->PageControl1->setActivePage(Form2->TabSheet1);
    Form2->Show();
    QApplication::processEvents();
    for (forms::TLabel* path : {Form2->Label184, Form2->Label185, Form2->Label186, Form2->Label187, Form2->Label188}) {
        QWidget* label = gui::widgetOf(*path);
        ASSERT_NE(label, nullptr) << path->Name();
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor) << path->Name();
    }
    QWidget* note = gui::widgetOf(*Form2->memo1);  // a rich edit's editor
    ASSERT_NE(note, nullptr);
    note->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(note, "ab");
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, "cd");
    EXPECT_EQ(Form2->memo1->Text(), "ab\r\ncd");
    EXPECT_EQ(Form2->Label148->Caption(), "Characters left: 249");
    Form2->Hide();
    QApplication::processEvents();
}

}  // namespace
}  // namespace gui_testing
