#pragma once

#include "forms/canvas.h"
#include "forms/component.h"
#include "forms/host.h"

#include <string>
#include <vector>

namespace forms {

// The printer of the program, reached as Printer(). A print job is begun, drawn page by page on
// Canvas() in printer pixels from the printable area's corner, and ended; the finished pages go to
// the host in one piece, so nothing reaches the printer before EndDoc and nothing at all after
// Abort. The canvas measures text at the printer's resolution.
//
// Raises "Printing in progress" for BeginDoc during a job and "Printer is not currently printing"
// for NewPage, EndDoc and Abort outside one. A job the host cannot print raises "The document could
// not be printed: " and the reason; the job is over either way.
class TPrinter : public TComponent {
public:
    explicit TPrinter(TComponent* owner, std::string name = {});
    std::string ClassName() const override { return "TPrinter"; }

    // The name of the document in the printer's queue.
    std::string Title;
    int Copies() const { return info_.copies; }
    void setCopies(int n) { info_.copies = n < 1 ? 1 : n; }
    // The printer chosen in the print dialog: its name, orientation, and a PDF file to print into
    // instead when outputFile is set. Copies is the same value as info().copies.
    const PrinterInfo& info() const { return info_; }
    void setInfo(const PrinterInfo& info);

    void BeginDoc();
    void NewPage();
    void EndDoc();
    void Abort();
    bool Printing() const { return printing_; }
    bool Aborted() const { return aborted_; }
    // The page being drawn, from 1; 0 before the first job.
    int PageNumber() const { return pageNumber_; }

    // The printable area and the logical resolution, as the printer reports them; fixed while a job
    // runs.
    int PageWidth() const { return metrics().pageWidth; }
    int PageHeight() const { return metrics().pageHeight; }
    int PixelsPerInchX() const { return metrics().dpiX; }
    int PixelsPerInchY() const { return metrics().dpiY; }
    PrinterMetrics metrics() const;

    TCanvas& Canvas() { return canvas_; }

private:
    void checkPrinting() const;
    void finish();

    PrinterInfo info_;
    bool printing_ = false;
    bool aborted_ = false;
    int pageNumber_ = 0;
    PrinterMetrics jobMetrics_;
    std::vector<std::vector<CanvasOp>> pages_;
    TCanvas canvas_;
};

// The application's printer, made at its first use and owned by the application.
TPrinter& Printer();

}  // namespace forms
