#include "gui/qt_host.h"

#include "forms/application.h"
#include "forms/canvas.h"
#include "forms/form.h"
#include "forms/page_margins.h"
#include "forms/printer.h"
#include "gui/convert.h"
#include "gui/drag_session.h"
#include "gui/form_view.h"
#include "gui/host_dialogs.h"
#include "gui/narrow_faces.h"
#include "gui/page_printing.h"
#include "gui/rich_text_document.h"
#include "gui/rich_text_printing.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace gui {

using namespace forms;

QtHost::QtHost(PeerFactory peers) : peers_(std::move(peers)), ticker_(std::make_unique<QTimer>()) {
    // The program ends when its main form closes, not when its last window does.
    QApplication::setQuitOnLastWindowClosed(false);
    // The timers of the program fire from the message loop at their due times on the real clock.
    ticker_->setInterval(10);
    QObject::connect(ticker_.get(), &QTimer::timeout, [this] { tick(); });
    ticker_->start();
    DragSession::watchButtons();
    // The windows are laid out for the narrow sans-serif faces their fonts name; where those faces
    // are not installed, a narrow face (or the default one drawn condensed) keeps captions inside
    // their controls.
    useNarrowFace(installedNarrowFace());
    // Text on canvases is measured with the fonts it will be drawn with.
    TCanvas::setTextMeasure([](const TFont& font, const std::string& text) {
        const QFontMetrics metrics(toQFont(font));
        return TPoint{metrics.horizontalAdvance(qs(text)), metrics.height()};
    });
    installPrinterTextMeasure();
}

QtHost::~QtHost() {
    ticker_->stop();
    TCanvas::setTextMeasure(nullptr);
    removePrinterTextMeasure();
    // Without an application its forms are gone: the views must not reach them.
    if (Application) {
        for (auto& [form, view] : views_) view->detachAll();
    } else {
        for (auto& [form, view] : views_) view->forgetAll();
    }
    destroyViews();
}

void QtHost::releaseViews() {
    for (auto& [form, view] : views_) view->detachAll();
    destroyViews();
}

void QtHost::destroyViews() {
    // Dialogs first: their windows belong to the main window, each given back to it first, since
    // a dialog shown modally from another belongs to that one.
    QWidget* main = nullptr;
    if (FormView* m = mainForm_ ? viewOf(*mainForm_) : nullptr) main = m->window();
    for (auto& [form, view] : views_)
        if (form != mainForm_) view->setOwner(main);
    modalForms_.clear();
    for (auto it = views_.begin(); it != views_.end();) it = it->first == mainForm_ ? std::next(it) : views_.erase(it);
    views_.clear();
    mainForm_ = nullptr;
}

FormView* QtHost::viewOf(const TForm& form) const {
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second.get();
}

void QtHost::tick() {
    // Once the program is ending no timer fires again.
    if (!Application || Application->Terminated() || paintingOnly_) return;
    Application->fireDueTimers();
    for (auto& [form, view] : views_) view->syncFocus();
}

QWidget* QtHost::dialogParent() const {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (Application && Application->MainForm())
        if (FormView* v = viewOf(*Application->MainForm()); v && v->window()->isVisible()) return v->window();
    return nullptr;
}

QPrinter& QtHost::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

int QtHost::messageBox(const MessageRequest& request) {
    MessageRequest r = request;
    if (r.caption.empty() && Application) r.caption = Application->Title();
    return showMessageBox(r, dialogParent());
}

bool QtHost::inputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    return showInputQuery(caption, prompt, value, dialogParent());
}

bool QtHost::fileDialog(FileDialogRequest& request) { return showFileDialog(request, dialogParent()); }

// The dialog offers the document under the name the program's printer will give it (a file printed
// into takes it as its name and its title).
bool QtHost::printDialog(PrinterInfo& info) {
    printer().setDocName(qs(forms::Printer().Title));
    return showPrintDialog(info, printer(), dialogParent());
}

bool QtHost::printerSetupDialog(PrinterInfo& info) { return showPrinterSetupDialog(info, printer(), dialogParent()); }

bool QtHost::fontDialog(TFont& font) { return showFontDialog(font, dialogParent()); }

bool QtHost::colorDialog(TColor& color) { return showColorDialog(color, dialogParent()); }

bool QtHost::openDocument(const std::string& target) {
    // Addresses go to the desktop as they are; anything else is a file.
    return QDesktopServices::openUrl(opensAsAddress(target) ? QUrl(qs(target)) : QUrl::fromLocalFile(qpath(target)));
}

bool opensAsAddress(const std::string& target) {
    const QString t = qs(target);
    return !t.startsWith(QLatin1Char('/')) &&
           (t.contains(QLatin1String("://")) || t.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive));
}

bool QtHost::openLocalFile(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qpath(path)));
}

void QtHost::setClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(qs(text)); }

std::string QtHost::clipboardText() { return cp(QGuiApplication::clipboard()->text()); }

void QtHost::formShown(TForm& form) {
    auto& view = views_[&form];
    const bool main = Application && Application->MainForm() == &form;
    QWidget* owner = nullptr;
    if (!main && Application && Application->MainForm())
        if (FormView* m = viewOf(*Application->MainForm())) owner = m->window();
    // A window shown while a modal one runs is owned by that modal window: a modal window's owner
    // is the one that opened it, so it stays above that one even when the opener stays on top; a
    // modeless one (the job window opened from the search) stays above it and takes input, as a
    // window shown after a modal one opened does.
    if (!main && !modalForms_.empty())
        if (FormView* opener = viewOf(*modalForms_.back())) owner = opener->window();
    if (!view) {
        if (main) mainForm_ = &form;
        view = std::make_unique<FormView>(form, peers_, main, owner);
    } else if (!main) {
        view->setOwner(owner);
    }
    if (form.isModal()) modalForms_.push_back(&form);
    view->show();
}

void QtHost::formHidden(TForm& form) {
    std::erase(modalForms_, &form);
    if (FormView* v = viewOf(form)) v->hide();
}

void QtHost::runModal(TForm& form) {
    // Every event may be the one that sets the modal result, so look again after each.
    while (form.ModalResult() == mrNone && !(Application && Application->Terminated()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtHost::runLoop(TApplication& app) {
    QTimer watch;
    // exit, not quit: quit first sends a close to every window still shown, so the job window's
    // close question would ask again about a sheet the main window's close query has settled.
    QObject::connect(&watch, &QTimer::timeout, [&app] {
        if (app.Terminated()) QCoreApplication::exit(0);
    });
    watch.start(20);
    if (!app.Terminated()) QApplication::exec();
}

void QtHost::processMessages(TApplication&) { QCoreApplication::processEvents(); }

// The program's timers stay still meanwhile too: a timer's handler could start another command
// while the work that called this is half done.
void QtHost::dragStarted(forms::TControl& source) { DragSession::start(source); }

void QtHost::dragEnded(forms::TControl& source) { DragSession::stop(source); }

void QtHost::processPaintEvents() {
    const bool wasPaintingOnly = paintingOnly_;
    paintingOnly_ = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    paintingOnly_ = wasPaintingOnly;
}

std::vector<std::string> QtHost::screenFonts() {
    std::vector<std::string> out;
    for (const QString& f : QFontDatabase::families()) out.push_back(cp(f));
    return out;
}

int QtHost::pixelsPerInch() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<int>(std::lround(s->logicalDotsPerInch())) : 96;
}

// Page printing. A PDF takes its paper and margins from the dialog's printer.

PrinterMetrics QtHost::printerMetrics(const PrinterInfo& info) {
    if (info.outputFile.empty()) return printerMetricsOf(printer());
    QPrinter pdf(QPrinter::HighResolution);
    setUpPdf(pdf, printer(), info.outputFile);
    return printerMetricsOf(pdf);
}

bool QtHost::printPages(const PrintJob& job, std::string& error) {
    if (job.outputFile.empty()) return printJobOn(printer(), job, error);
    QPrinter pdf(QPrinter::HighResolution);
    setUpPdf(pdf, printer(), job.outputFile);
    return printJobOn(pdf, job, error);
}

void QtHost::setClipboardRtf(const std::string& rtf, const std::string& plainText) {
    auto* mime = new QMimeData;
    mime->setData("text/rtf", QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size())));
    mime->setText(qs(plainText));
    QGuiApplication::clipboard()->setMimeData(mime);
}

std::string QtHost::clipboardRtf() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat("text/rtf")) return {};
    const QByteArray bytes = mime->data("text/rtf");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string QtHost::printRichText(const forms::RichDocument& document, const std::string& title, int copies,
                                  const forms::PageMargins& margins) {
    QPrinter& pr = printer();
    pr.setDocName(qs(title));
    if (!pr.outputFileName().isEmpty()) pr.setOutputFormat(QPrinter::PdfFormat);
    // A document that names its paper prints on it; the printer keeps its own paper for what
    // prints next.
    const QPageLayout printerLayout = pr.pageLayout();
    struct RestoreLayout {
        QPrinter& printer;
        const QPageLayout& layout;
        ~RestoreLayout() { printer.setPageLayout(layout); }
    } restore{pr, printerLayout};
    if (document.page.width > 0 && document.page.height > 0) {
        const bool landscape = document.page.width > document.page.height;
        const QSizeF portrait(std::min(document.page.width, document.page.height) / 20.0,
                              std::max(document.page.width, document.page.height) / 20.0);
        pr.setPageSize(QPageSize(portrait, QPageSize::Point));
        pr.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    return printRichDocument(pr, document, copies, margins);
}

}  // namespace gui
