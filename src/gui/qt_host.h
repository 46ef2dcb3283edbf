#pragma once

#include "gui/peer_factory.h"
#include "forms/host.h"

#include <map>
#include <memory>
#include <vector>

class QPrinter;
class QTimer;
class QWidget;

namespace gui {

class FormView;

// The host of the real program: Qt dialogs, the desktop's handlers and clipboard, a window for
// every form, real modal loops and the message loop, and the timers on the real clock. Create it
// after the QApplication; call releaseViews() while the application object still exists.
class QtHost : public forms::Host {
public:
    explicit QtHost(PeerFactory peers = standardPeers());
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // Detaches every window from its controls and closes it. Windows are made again at the next
    // showing.
    void releaseViews();
    // The window of a form once it has been shown, else nullptr.
    FormView* viewOf(const forms::TForm& form) const;

    int messageBox(const forms::MessageRequest& request) override;
    bool inputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool fileDialog(forms::FileDialogRequest& request) override;
    bool printDialog(forms::PrinterInfo& printer) override;
    bool printerSetupDialog(forms::PrinterInfo& printer) override;
    bool fontDialog(forms::TFont& font) override;
    bool colorDialog(forms::TColor& color) override;
    bool openDocument(const std::string& target) override;
    bool openLocalFile(const std::string& path) override;
    void setClipboardText(const std::string& text) override;
    std::string clipboardText() override;

    void formShown(forms::TForm& form) override;
    void formHidden(forms::TForm& form) override;
    void runModal(forms::TForm& form) override;
    void runLoop(forms::TApplication& app) override;
    void processMessages(forms::TApplication& app) override;
    void processPaintEvents() override;
    // Drags of controls go through gui::DragSession.
    void dragStarted(forms::TControl& source) override;
    void dragEnded(forms::TControl& source) override;

    std::vector<std::string> screenFonts() override;
    int pixelsPerInch() override;

    // Page printing: on the print dialog's printer, or into the PDF file a job names.
    forms::PrinterMetrics printerMetrics(const forms::PrinterInfo& printer) override;
    bool printPages(const forms::PrintJob& job, std::string& error) override;
    // Rich text: the clipboard's RTF and rich printouts on the dialog's printer, or into a PDF
    // when the printer has an output file.
    void setClipboardRtf(const std::string& rtf, const std::string& plainText) override;
    std::string clipboardRtf() override;
    std::string printRichText(const forms::RichDocument& document, const std::string& title, int copies,
                              const forms::PageMargins& margins) override;
    QPrinter& currentPrinter() { return printer(); }

private:
    void tick();
    void destroyViews();
    QWidget* dialogParent() const;
    QPrinter& printer();

    PeerFactory peers_;
    std::map<const forms::TForm*, std::unique_ptr<FormView>> views_;
    const forms::TForm* mainForm_ = nullptr;
    std::unique_ptr<QTimer> ticker_;
    // True inside processPaintEvents: the program's timers wait.
    bool paintingOnly_ = false;
    std::unique_ptr<QPrinter> printer_;
    // The modal forms showing, innermost last: a window shown modally stacks above the one that
    // opened it.
    std::vector<const forms::TForm*> modalForms_;
};

// Whether openDocument hands the target to the desktop as an address ("https://...", "mailto:...")
// rather than as a file; an absolute path is a file whatever its folder names hold.
bool opensAsAddress(const std::string& target);

}  // namespace gui
