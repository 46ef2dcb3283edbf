/*
 * Collects each page as a list of canvas operations and passes the finished list to the host in
 * one call. BeginDoc takes the metrics for the job, NewPage stores the canvas record and starts an
 * empty one, and EndDoc adds the page still on the canvas and calls Host::printPages. The Host
 * methods defined here report the default sheet and refuse to print.
 */
#include "forms/printer.h"

#include "forms/application.h"
#include "rtl/errors.h"

#include <utility>

namespace forms {

namespace {

constexpr const char* kPrinterComponent = "Printer";

Host& host() {
    if (!Application) throw rtl::Exception("No application is running");
    return Application->host();
}

}  // namespace

PrinterMetrics defaultPrinterMetrics() {
    PrinterMetrics m;
    m.dpiX = m.dpiY = 600;
    m.paperWidth = 4960;
    m.paperHeight = 7016;
    m.offsetX = m.offsetY = 100;
    // The edge comes off both sides: 4960 - 200 = 4760 wide and 7016 - 200 = 6816 high.
    m.pageWidth = m.paperWidth - 2 * m.offsetX;
    m.pageHeight = m.paperHeight - 2 * m.offsetY;
    return m;
}

PrinterMetrics Host::printerMetrics(const PrinterInfo&) { return defaultPrinterMetrics(); }

bool Host::printPages(const PrintJob&, std::string& error) {
    error = "No printer is available.";
    return false;
}

TPrinter::TPrinter(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

void TPrinter::setInfo(const PrinterInfo& info) {
    info_ = info;
    setCopies(info.copies);
}

PrinterMetrics TPrinter::metrics() const { return printing_ ? jobMetrics_ : host().printerMetrics(info_); }

void TPrinter::checkPrinting() const {
    if (!printing_) throw rtl::Exception("Printer is not currently printing");
}

void TPrinter::BeginDoc() {
    if (printing_) throw rtl::Exception("Printing in progress");
    jobMetrics_ = host().printerMetrics(info_);
    pages_.clear();
    canvas_.clearRecord();
    canvas_.setResolution(jobMetrics_.dpiY);
    printing_ = true;
    aborted_ = false;
    pageNumber_ = 1;
}

void TPrinter::NewPage() {
    checkPrinting();
    pages_.push_back(canvas_.ops());
    canvas_.clearRecord();
    ++pageNumber_;
}

// Leaves pageNumber_ alone, so PageNumber() still gives the last page's number until the next
// BeginDoc.
void TPrinter::finish() {
    printing_ = false;
    pages_.clear();
    canvas_.clearRecord();
}

void TPrinter::EndDoc() {
    checkPrinting();
    PrintJob job;
    job.title = Title;
    job.copies = info_.copies;
    job.printerName = info_.name;
    job.outputFile = info_.outputFile;
    job.metrics = jobMetrics_;
    job.pages = std::move(pages_);
    // The page on the canvas has had no NewPage after it, so even a job with nothing drawn holds
    // one page.
    job.pages.push_back(canvas_.ops());
    // The job ends before the host is called, so a failure leaves the printer ready for another
    // BeginDoc.
    finish();
    std::string error;
    bool printed = false;
    try {
        printed = host().printPages(job, error);
    } catch (const rtl::Exception& e) {
        error = e.what();
    }
    if (!printed) {
        if (error.empty()) error = "The printer reported an error.";
        throw rtl::Exception("The document could not be printed: " + error);
    }
}

void TPrinter::Abort() {
    checkPrinting();
    finish();
    aborted_ = true;
}

TPrinter& Printer() {
    if (!Application) throw rtl::Exception("No application is running");
    if (auto* p = dynamic_cast<TPrinter*>(Application->FindComponent(kPrinterComponent))) return *p;
    return *Application->create<TPrinter>(kPrinterComponent);
}

}  // namespace forms
