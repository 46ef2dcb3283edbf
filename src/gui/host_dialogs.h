#pragma once

#include "forms/host.h"

class QPrinter;
class QWidget;

// The common dialogs of the host, each modal over parent.
namespace gui {

// The modal result of the button pressed; a box closed by its close button answers as its
// Cancel button, else its No button, else its OK button.
int showMessageBox(const forms::MessageRequest& request, QWidget* parent);
bool showInputQuery(const std::string& caption, const std::string& prompt, std::string& value, QWidget* parent);
bool showFileDialog(forms::FileDialogRequest& request, QWidget* parent);
// Print and printer set-up dialogs over the host's printer.
bool showPrintDialog(forms::PrinterInfo& info, QPrinter& printer, QWidget* parent);
bool showPrinterSetupDialog(forms::PrinterInfo& info, QPrinter& printer, QWidget* parent);
bool showFontDialog(forms::TFont& font, QWidget* parent);
bool showColorDialog(forms::TColor& color, QWidget* parent);

}  // namespace gui
