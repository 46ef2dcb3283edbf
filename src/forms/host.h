#pragma once

#include "forms/print_job.h"
#include "forms/types.h"

#include <string>
#include <vector>

namespace forms {

class TControl;
class TForm;
class TApplication;
class RichDocument;
struct PageMargins;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : int {
    mbYes = 1,
    mbNo = 2,
    mbOK = 4,
    mbCancel = 8,
    mbAbort = 16,
    mbRetry = 32,
    mbIgnore = 64,
    mbAll = 128,
};
using TMsgDlgButtons = int;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// One message box as the host shows it.
struct MessageRequest {
    TMsgDlgType kind = TMsgDlgType::mtInformation;
    std::string caption;
    std::string text;
    TMsgDlgButtons buttons = mbOK;
};

// Options of the open and save dialogs, as their components carry them.
struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string filter;  // "PDF (*.pdf)|*.pdf|All Files (*.*)|*"
    int filterIndex = 1;
    std::string initialDir;
    std::string defaultExt;
    std::string fileName;
    bool allowMultiSelect = false;
    bool overwritePrompt = false;
    bool fileMustExist = false;
};

struct PrinterInfo {
    std::string name;
    int copies = 1;
    bool landscape = false;
    // Set when the user chose to print into a file: the PDF written instead of the printer.
    std::string outputFile;
};

// Everything that asks the user or reaches outside the program: message boxes, input boxes, the
// common dialogs, the desktop's handlers for files and addresses, the clipboard, and the showing of
// windows. The front end implements it with real windows; tests use a scripted host.
class Host {
public:
    virtual ~Host() = default;

    // Returns the modal result of the button pressed. A box closed with its close box gives mrCancel
    // when it has a Cancel or a No button, so that a Yes/No question closed that way counts as
    // neither answer, and mrOk for OK alone. Escape presses the box's Cancel button (No when it
    // has none, else OK).
    virtual int messageBox(const MessageRequest& request) = 0;
    // The one-line input box; false when cancelled (the caller keeps the preset).
    virtual bool inputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;
    // Open or save dialog; on true, request.fileName holds the chosen file (and filterIndex the
    // chosen filter).
    virtual bool fileDialog(FileDialogRequest& request) = 0;
    virtual bool printDialog(PrinterInfo& printer) = 0;
    virtual bool printerSetupDialog(PrinterInfo& printer) = 0;
    virtual bool fontDialog(TFont& font) = 0;
    virtual bool colorDialog(TColor& color) = 0;
    // Opens a file, a web address or a "mailto:" address with the desktop's handler. Never
    // through a command line.
    virtual bool openDocument(const std::string& target) = 0;
    // Opens the file at this local path with the desktop's handler for its type; the path is
    // always a file name, never read as a web or mail address, whatever it holds.
    virtual bool openLocalFile(const std::string& path) = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual std::string clipboardText() = 0;

    // A window becomes visible or hidden.
    virtual void formShown(TForm& form) = 0;
    virtual void formHidden(TForm& form) = 0;
    // Runs until form.ModalResult() is not mrNone.
    virtual void runModal(TForm& form) = 0;
    // The message loop of the program: returns when the application is terminated.
    virtual void runLoop(TApplication& app) = 0;
    // Handles the pending input and timers once.
    virtual void processMessages(TApplication& app) = 0;

    // A control began a drag (TControl::BeginDrag) or its drag was ended by the program (EndDrag).
    // A host with a screen carries the control with the pointer, asks the controls under it
    // (userDragOver) and drops it on release (userDragDrop, then EndDrag). Hosts without a screen
    // do nothing: tests drive the drag themselves.
    virtual void dragStarted(TControl& source) { (void)source; }
    virtual void dragEnded(TControl& source) { (void)source; }

    virtual std::vector<std::string> screenFonts() { return {"Arial", "Courier New", "Tahoma", "Times New Roman"}; }
    virtual int pixelsPerInch() { return 96; }

    // Progress windows: paints what is pending (a progress bar's new position) while a long piece
    // of work holds the message loop; takes no user input and runs no timer, so nothing else of the
    // program can start meanwhile. Hosts without a screen do nothing.
    virtual void processPaintEvents() {}

    // Page printing (forms::Printer). The metrics of the printer a job would go to: the chosen
    // printer, or a PDF when printer.outputFile is set. printPages prints a finished job; on
    // failure it returns false with the reason in error, and nothing counts as printed.
    virtual PrinterMetrics printerMetrics(const PrinterInfo& printer);
    virtual bool printPages(const PrintJob& job, std::string& error);

    // Rich text: the clipboard's RTF and the printing of rich documents.
    // Puts RTF ("text/rtf") and its plain text ("text/plain") on the clipboard together.
    virtual void setClipboardRtf(const std::string& rtf, const std::string& plainText) {
        (void)rtf;
        setClipboardText(plainText);
    }
    // The clipboard's RTF, or "" when it holds none.
    virtual std::string clipboardRtf() { return {}; }
    // Prints the document on the printer chosen last (or into its PDF file), copies times, inside
    // the margins. Returns "" when printed, kNoRoomOnPage when the margins leave no room on the
    // paper (nothing is printed), else the reason it failed.
    virtual std::string printRichText(const RichDocument& document, const std::string& title, int copies,
                                      const PageMargins& margins) {
        (void)document, (void)title, (void)copies, (void)margins;
        return "no printer";
    }
};

}  // namespace forms
