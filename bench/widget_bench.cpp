// The Run Details window and the preview of a published graphic report through their real Qt widgets,
// on a copy of the new installation's data folder holding one twelve-slot sheet:
//   pressvane_widget_bench [Google Benchmark options]
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM names another.
#include "costing/tallies.h"
#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/printer.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_file.h"
#include "jobs/job_sheet.h"
#include "paperwork/graphic/graphic_merge.h"
#include "paperwork/graphic/graphic_template.h"
#include "paperwork/graphic/print_page.h"
#include "windows/graphic/report1_p.h"
#include "program/program.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "startup/settings_view.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"

#include "publish_report.h"

// After the program's own headers: Qt's keywords would clash with their names.
#include "gui/qt_host.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kPress = "Offset Press SRA2 (4 Colour)";
constexpr const char* kStock = "Gloss Art 250gsm SRA3 (320x450mm)";

QWidget* widgetOf(const forms::TControl& control) {
    QWidget* w = gui::widgetOf(control);
    if (!w) throw std::runtime_error("no widget for " + control.Name());
    return w;
}

// Presses the button of that text on the box showing, if one is.
void answerBox(const QString& text) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(QLatin1Char('&')) == text) {
                    b->click();
                    return;
                }
}

// The program on a home of its own whose data folder is a copy of data/default with one sheet of
// twelve priced items, open in the job window.
class WidgetSession {
public:
    WidgetSession() {
        const std::string home = QDir(home_.path()).absolutePath().toStdString();
        data_ = home + "/data/";
        std::filesystem::copy(PRESSVANE_DEFAULT_DATA, data_, std::filesystem::copy_options::recursive);
        std::filesystem::create_directory(home + "/wexoconfig");
        rtl::writeWholeFile(home + "/wexoconfig/path.dat", data_ + "\r\nbench\r\n");
        rtl::setHomeFolderForTests(home);
        host_ = std::make_shared<gui::QtHost>();
        program_ = std::make_unique<program::Program>(host_);
        program_->app().MainForm()->Show();
        Form1->WelcomeShown = true;
        for (int k = 0; k < 20; ++k) QApplication::processEvents();
        if (startup::run().DataFolder != data_) throw std::runtime_error("the program did not start on its copy");
        openTwelveSlotSheet();
    }
    ~WidgetSession() {
        host_->releaseViews();
        program_.reset();
        rtl::setHomeFolderForTests("");
    }

    // Quote 1 selected in the job window, the Run Details window opened by its "Edit" button; body
    // runs once the window shows, inside its modal loop, and the window is then closed.
    void inRunDetails(const std::function<void()>& body) {
        QWidget* list = widgetOf(*Form1b->ListBox1);
        auto* view = qobject_cast<QAbstractItemView*>(list);
        const QModelIndex first = view->model()->index(0, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
        // Nothing may be thrown through Qt's event loop: a failure inside is kept for afterwards.
        std::string failure = "the Run Details window did not open";
        QTimer::singleShot(0, qApp, [&] {
            if (!Form2->Visible()) return;
            try {
                body();
                failure.clear();
            } catch (const std::exception& e) {
                failure = e.what();
            }
            // Cancel; the question about changes made is answered Yes, so the slot stays as it was.
            QTimer::singleShot(0, qApp, [] { answerBox(QStringLiteral("Yes")); });
            QTest::mouseClick(widgetOf(*Form2->Button2), Qt::LeftButton);
        });
        QTest::mouseClick(widgetOf(*Form1b->Button16), Qt::LeftButton);
        if (!failure.empty()) throw std::runtime_error(failure);
    }

private:
    void openTwelveSlotSheet() {
        Form1->New1Click(nullptr);
        for (int s = 1; s <= jobs::kSlotCount; ++s) {
            jobs::ItemSlot& slot = jobs::slotStore().slot(s);
            slot.setText("ComboBox41", kPress);
            slot.setText("ComboBox2", kStock);
            slot.setText("ComboBox1", "Letterheads");
            slot.setText("ComboBox40", "1000");
            slot.setText("ComboBox42", "2500");
            slot.setText("ComboBox43", "5000");
            slot.setText("ComboBox21", "5000");
            jobs::itemControls(s).includeBox->setChecked(true);
        }
        Form1b->Edit2->setText("Corner Bakery");
        costing::etall();
        Form1->SaveDialog1->FileName = data_ + "twelve.pjf";
        jobs::savefile3();
        Form1->OpenDialog1->FileName = data_ + "twelve.pjf";
        if (!jobs::OpenFile3()) throw std::runtime_error("the twelve-slot sheet did not open");
        Form1->JobSheetOpen = true;
        Form1b->Show();
        for (int k = 0; k < 5; ++k) QApplication::processEvents();
    }

    QTemporaryDir home_;
    std::string data_;
    std::shared_ptr<gui::QtHost> host_;
    std::unique_ptr<program::Program> program_;
};

// Made by the first benchmark, ended before the application.
std::unique_ptr<WidgetSession> theSession;
WidgetSession& session() {
    if (!theSession) theSession = std::make_unique<WidgetSession>();
    return *theSession;
}

// A box that shows while a benchmark runs would wait for a person: it is closed and the run fails.
void failOnBoxes(benchmark::State& state) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            state.SkipWithError(("a box came up: " + box->text().toStdString()).c_str());
            box->reject();
        }
}

// One digit typed into QTY 1 of the Run Details window, then its costing page painted: the key
// through Qt to the control, the change handler's re-pricing, and the page's repaint.
void BM_RunDetailsQuantityKeystrokeToRepaint(benchmark::State& state) {
    try {
        session().inRunDetails([&] {
            auto* pages = qobject_cast<QTabWidget*>(widgetOf(*Form2->PageControl1));
            QWidget* quantity = widgetOf(*Form2->ComboBox40);
            QWidget* cell = widgetOf(*Form2->costCellAt(0, 0));
            QWidget* costing = cell->window();
            for (int i = 0; pages && i < pages->count(); ++i)
                if (pages->widget(i)->isAncestorOf(cell)) costing = pages->widget(i);
            quantity->setFocus();
            auto* combo = qobject_cast<QComboBox*>(quantity);
            if (combo && combo->lineEdit()) combo->lineEdit()->end(false);
            bool grow = true;
            for (auto _ : state) {
                // 1000 -> 10000 -> 1000: a digit typed, then taken back.
                if (grow)
                    QTest::keyClick(quantity, Qt::Key_0);
                else
                    QTest::keyClick(quantity, Qt::Key_Backspace);
                grow = !grow;
                QApplication::processEvents();
                benchmark::DoNotOptimize(costing->grab());
            }
            failOnBoxes(state);
        });
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_RunDetailsQuantityKeystrokeToRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Quote 1's "Edit" clicked in the job window until the Run Details window is up and painted.
void BM_RunDetailsOpen(benchmark::State& state) {
    try {
        for (auto _ : state) {
            QElapsedTimer timer;
            timer.start();
            double shown = 0;
            session().inRunDetails([&] {
                widgetOf(*Form2->Button1)->window()->grab();
                shown = static_cast<double>(timer.nsecsElapsed()) / 1e9;
            });
            state.SetIterationTime(shown);
            failOnBoxes(state);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_RunDetailsOpen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The template at path published by readinput until the preview shows and is painted; then
// whileShown runs (a failure it throws is kept for afterwards: nothing may be thrown through Qt's
// event loop) and the preview's "Close" ends the publication. Returns the seconds until shown.
double publishUntilShown(const std::string& path, const std::function<void()>& whileShown = {}) {
    QElapsedTimer timer;
    double shown = -1;
    std::string failure;
    // The preview's modal loop runs the check until the window is up.
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!report1_p->Visible()) return;
        watch.stop();
        widgetOf(*report1_p->Frame31)->window()->grab();
        shown = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        try {
            if (whileShown) whileShown();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        QTest::mouseClick(widgetOf(*report1_p->Button21), Qt::LeftButton);
    });
    watch.start();
    timer.start();
    report1_p->readinput(path);
    watch.stop();
    // The closed preview's widgets were handed to Qt for deletion while its modal loop ran; the
    // program's main loop deletes them as soon as the preview is left, before the user can publish
    // again. The bench has no main loop around the preview: without this each publication would
    // begin with every widget of the ones before it still alive (1,400 texts' editors each time),
    // which the program never has. Untimed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!failure.empty()) throw std::runtime_error(failure);
    if (shown < 0) throw std::runtime_error("the preview did not show");
    return shown;
}

// Report slot 1 made the Quote a new data folder starts with (data/default/admin_1.dat), for the
// twelve-slot sheet's six quotes; returns the template's path.
std::string useDefaultQuote() {
    session();
    startup::run().CurrentReportSlot = 1;
    const std::string path = startup::run().DataFolder + "admin_1.dat";
    rtl::writeWholeFile(path, rtl::readWholeFile(std::string(PRESSVANE_DEFAULT_DATA) + "/admin_1.dat"));
    report1_p->ComboBox1->setText(paperwork::kQuoteVariables);
    return path;
}

// The preview's print command with its dialog answered by a PDF file: every sheet drawn with the
// settings' margins by the print pass, and the job written into pdf by the front end.
void printToPdf(const std::string& pdf) {
    forms::TPrinter& printer = forms::Printer();
    forms::PrinterInfo info = printer.info();
    info.outputFile = pdf;
    printer.setInfo(info);
    paperwork::printDocument(*report1_p, report1_p->no_of_pages(), startup::settings().pageMargins(), "Quote",
                             printer);
}

void requirePdf(const std::string& pdf) {
    if (!std::filesystem::exists(pdf) || std::filesystem::file_size(pdf) == 0)
        throw std::runtime_error("no PDF was written");
}

// The default Quote merged and previewed (from the publication's start until the preview shows
// and is painted: counter preview_ms), then printed into a PDF file by the front end (the timed
// figure), as the preview's print command does once its dialog is answered with a file.
void BM_DefaultQuoteToPdf(benchmark::State& state) {
    try {
        const std::string path = useDefaultQuote();
        const QTemporaryDir out;
        const std::string pdf = QDir(out.path()).absoluteFilePath("quote.pdf").toStdString();
        double previewSeconds = 0;
        for (auto _ : state) {
            double printed = -1;
            previewSeconds += publishUntilShown(path, [&] {
                QElapsedTimer printing;
                printing.start();
                printToPdf(pdf);
                printed = static_cast<double>(printing.nsecsElapsed()) / 1e9;
            });
            requirePdf(pdf);
            state.SetIterationTime(printed);
            failOnBoxes(state);
        }
        state.counters["preview_ms"] = benchmark::Counter(previewSeconds * 1000, benchmark::Counter::kAvgIterations);
        state.counters["texts"] = static_cast<double>(report1_p->PreviewTexts.size());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_DefaultQuoteToPdf)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The print pass alone, repeated on one publication of the default Quote: the preview shown once
// (untimed), then each iteration the print command's pass over its page with the PDF file written
// by the front end.
void BM_DefaultQuotePrintPass(benchmark::State& state) {
    try {
        const std::string path = useDefaultQuote();
        const QTemporaryDir out;
        const std::string pdf = QDir(out.path()).absoluteFilePath("quote.pdf").toStdString();
        publishUntilShown(path, [&] {
            for (auto _ : state) printToPdf(pdf);
        });
        requirePdf(pdf);
        failOnBoxes(state);
        state.counters["pdf_kB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1024.0;
        state.counters["pages"] = report1_p->no_of_pages();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_DefaultQuotePrintPass)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The Publish benchmark's page (100 Header and Footer texts, 200 Individual Jobs texts of three
// tokens, 60 lines) published for the sheet's six job items: from the publication's start until the
// preview window shows and is painted; its "Close" then ends the publication.
void BM_PublishAndPaint(benchmark::State& state) {
    try {
        session();
        startup::run().CurrentReportSlot = 1;
        const std::string path = startup::run().DataFolder + "admin_1.dat";
        rtl::writeWholeFile(path, paperwork::writeGraphicTemplate(bench::reportForPublishing()));
        report1_p->ComboBox1->setText(paperwork::kJobVariables);
        for (auto _ : state) {
            state.SetIterationTime(publishUntilShown(path));
            failOnBoxes(state);
        }
        state.counters["texts"] = static_cast<double>(report1_p->PreviewTexts.size());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_PublishAndPaint)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theSession.reset();
    return 0;
}
