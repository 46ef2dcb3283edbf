#pragma once

#include "forms/host.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// A host for tests. Every box shown is recorded; answers come from queues. A box, dialog or modal
// window that nobody scripted fails the test with its text and stops the operation.
class ScriptedHost : public forms::Host {
public:
    struct Shown {
        forms::MessageRequest request;
        int answer = 0;
    };

    // Answers for message boxes, in order.
    void answer(int modalResult) { answers_.push_back(modalResult); }
    // The next message box is closed with its close box: it answers as forms::Host promises
    // (mrCancel for a box with Cancel or No, mrOk for OK alone).
    void answerDismissed() { answers_.push_back(kDismissed); }
    // Answers for input boxes: nullopt-like cancel is given by answerInputCancel.
    void answerInput(const std::string& value) { inputs_.push_back({true, value}); }
    void answerInputCancel() { inputs_.push_back({false, {}}); }
    // Answers for open and save dialogs: the file chosen, or "" for cancel.
    void answerFile(const std::string& path) { files_.push_back(path); }
    // A script for the next modal showing of the window of this name or class. It fills controls
    // and presses a button (or sets the modal result).
    void onModal(const std::string& form, std::function<void(forms::TForm&)> script) {
        modalScripts_[form].push_back(std::move(script));
    }
    // Lets boxes with only an OK button pass unscripted (they are still recorded).
    void setAutoOk(bool b) { autoOk_ = b; }
    // Every box whose text begins so is answered with the result, before the queued answers, as a
    // person answers a question that comes up now and then.
    void answerWhenAsked(const std::string& textStart, int modalResult) {
        standing_.emplace_back(textStart, modalResult);
    }
    // Answers for the print, printer set-up, font and colour dialogs: true to accept.
    void answerDialog(bool accept) { dialogAnswers_.push_back(accept); }

    // Runs as each message box is shown, before it is answered: a test records there what the
    // windows showed at that moment (the page, the focused control).
    std::function<void(const forms::MessageRequest&)> onBox;

    const std::vector<Shown>& boxes() const { return boxes_; }
    std::vector<std::string> boxTexts() const;
    // The texts of the boxes that `run` brought up, in order.
    std::vector<std::string> boxTextsDuring(const std::function<void()>& run);
    // What was handed to the desktop: addresses and documents, and local files apart.
    const std::vector<std::string>& opened() const { return opened_; }
    const std::vector<std::string>& openedFiles() const { return openedFiles_; }
    // From now on the desktop cannot open anything (no browser, no handler for the file): every
    // open is still recorded and reports failure. false opens again.
    void failOpening(bool fail) { openingFails_ = fail; }
    const std::vector<std::string>& shownForms() const { return shownForms_; }
    // The open and save dialogs shown, as they were asked for.
    const std::vector<forms::FileDialogRequest>& fileRequests() const { return fileRequests_; }
    // Scripts, answers and the like that were queued and never used.
    bool allAnswersUsed() const;

    int messageBox(const forms::MessageRequest& request) override;
    bool inputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool fileDialog(forms::FileDialogRequest& request) override;
    bool printDialog(forms::PrinterInfo& printer) override;
    bool printerSetupDialog(forms::PrinterInfo& printer) override;
    bool fontDialog(forms::TFont& font) override;
    bool colorDialog(forms::TColor& color) override;
    bool openDocument(const std::string& target) override;
    bool openLocalFile(const std::string& path) override;
    void setClipboardText(const std::string& text) override {
        clipboard_ = text;
        clipboardRtf_.clear();
    }
    std::string clipboardText() override { return clipboard_; }
    void formShown(forms::TForm& form) override;
    void formHidden(forms::TForm&) override {}
    void runModal(forms::TForm& form) override;
    void runLoop(forms::TApplication&) override {}
    void processMessages(forms::TApplication& app) override;

    // Page and rich printing: a printer of these metrics (600 pixels per inch by default) that
    // records every job it is given, or fails each with the reason given to failPrinting ("" to
    // print again).
    forms::PrinterMetrics printerMetrics(const forms::PrinterInfo& printer) override;
    const forms::PrinterMetrics& printerMetrics() const { return printerMetrics_; }
    bool printPages(const forms::PrintJob& job, std::string& error) override;
    void setPrinterMetrics(const forms::PrinterMetrics& m) { printerMetrics_ = m; }
    void failPrinting(const std::string& reason) { printFailure_ = reason; }
    const std::vector<forms::PrintJob>& printJobs() const { return printJobs_; }
    // Rich text: the clipboard's RTF and rich printouts.
    struct RichPrint {
        std::string rtf;
        std::string title;
        int copies = 0;
        forms::TRect area;  // inside the margins, in printer pixels of the printable area
    };
    const std::vector<RichPrint>& richPrints() const { return richPrints_; }
    void setClipboardRtf(const std::string& rtf, const std::string& plainText) override {
        clipboard_ = plainText;
        clipboardRtf_ = rtf;
    }
    std::string clipboardRtf() override { return clipboardRtf_; }
    std::string printRichText(const forms::RichDocument& document, const std::string& title, int copies,
                              const forms::PageMargins& margins) override;
    // Paint-only requests of long work (progress windows), counted.
    void processPaintEvents() override { ++paintRequests_; }
    int paintRequests() const { return paintRequests_; }
    int paintRequests_ = 0;

private:
    std::vector<RichPrint> richPrints_;
    std::string clipboardRtf_;

    [[noreturn]] void fail(const std::string& what);
    bool nextDialogAnswer(const std::string& what);

    static constexpr int kDismissed = -1;

    std::deque<int> answers_;
    std::vector<std::pair<std::string, int>> standing_;
    std::deque<std::pair<bool, std::string>> inputs_;
    std::deque<std::string> files_;
    std::deque<bool> dialogAnswers_;
    std::map<std::string, std::deque<std::function<void(forms::TForm&)>>> modalScripts_;
    std::vector<Shown> boxes_;
    std::vector<std::string> opened_;
    std::vector<std::string> openedFiles_;
    std::vector<std::string> shownForms_;
    std::vector<forms::FileDialogRequest> fileRequests_;
    std::string clipboard_;
    bool autoOk_ = false;
    bool openingFails_ = false;
    forms::PrinterMetrics printerMetrics_ = forms::defaultPrinterMetrics();
    std::string printFailure_;
    std::vector<forms::PrintJob> printJobs_;
};

}  // namespace testing_support
