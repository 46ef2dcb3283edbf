#pragma once

#include "forms/host.h"

#include <string>
#include <vector>

namespace bench {

// A host for unattended runs: boxes are answered with their first button of OK, Yes or No, modal
// windows are cancelled and the message loop returns at once. Every box is recorded, so that a
// benchmark can refuse to report a figure for a run that met a question.
class BenchHost : public forms::Host {
public:
    int messageBox(const forms::MessageRequest& request) override;
    bool inputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool fileDialog(forms::FileDialogRequest& request) override;
    bool printDialog(forms::PrinterInfo&) override { return false; }
    bool printerSetupDialog(forms::PrinterInfo&) override { return false; }
    bool fontDialog(forms::TFont&) override { return false; }
    bool colorDialog(forms::TColor&) override { return false; }
    bool openDocument(const std::string&) override { return false; }
    bool openLocalFile(const std::string&) override { return false; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string clipboardText() override { return clipboard_; }
    void formShown(forms::TForm&) override {}
    void formHidden(forms::TForm&) override {}
    void runModal(forms::TForm& form) override;
    void runLoop(forms::TApplication&) override {}
    void processMessages(forms::TApplication& app) override;

    const std::vector<std::string>& boxTexts() const { return boxes_; }
    void clearBoxes() { boxes_.clear(); }

private:
    std::vector<std::string> boxes_;
    std::string clipboard_;
};

}  // namespace bench
