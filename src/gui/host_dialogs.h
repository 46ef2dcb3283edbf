#pragma once

#include "forms/host.h"

#include <QString>

class QPrinter;
class QWidget;

// The common dialogs of the host, each modal over parent.
namespace gui {

// The modal result of the button pressed; a box closed by its close button answers as its
// Cancel button, else its No button, else its OK button.
int showMessageBox(const forms::MessageRequest& request, QWidget* parent);
bool showInputQuery(const std::string& caption, const std::string& prompt, std::string& value, QWidget* parent);
bool showFileDialog(forms::FileDialogRequest& request, QWidget* parent);
// Print and printer set-up dialogs over the host's printer. The print dialog offers the printer's
// document name as the name of a PDF printed into (pdfFileName), in the folder the dialog offers.
bool showPrintDialog(forms::PrinterInfo& info, QPrinter& printer, QWidget* parent);
bool showPrinterSetupDialog(forms::PrinterInfo& info, QPrinter& printer, QWidget* parent);
bool showFontDialog(forms::TFont& font, QWidget* parent);
bool showColorDialog(forms::TColor& color, QWidget* parent);

// A document's name as the name of a PDF file in a folder: "/" and control characters become "-",
// blanks and dots at either end go (no hidden file, no ".."), the name is cut to at most 200 bytes
// of UTF-8 and ends in ".pdf"; empty when nothing is left of it.
QString pdfFileName(const QString& documentName);

}  // namespace gui
