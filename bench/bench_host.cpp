/*
 * Answers the program's dialogs without a user and logs each message, query, file dialog and modal
 * window in boxes_, so that a caller can tell afterwards whether one came up.
 */
#include "bench_host.h"

#include "forms/application.h"
#include "forms/form.h"

namespace bench {

// OK wins over Yes, and a box offering neither is answered No.
int BenchHost::messageBox(const forms::MessageRequest& request) {
    boxes_.push_back(request.text);
    if (request.buttons & forms::mbOK) return forms::mrOk;
    if (request.buttons & forms::mbYes) return forms::mrYes;
    return forms::mrNo;
}

bool BenchHost::inputQuery(const std::string& caption, const std::string& prompt, std::string&) {
    boxes_.push_back(caption + ": " + prompt);
    return false;
}

bool BenchHost::fileDialog(forms::FileDialogRequest& request) {
    boxes_.push_back("file dialog: " + request.title);
    return false;
}

void BenchHost::runModal(forms::TForm& form) {
    boxes_.push_back("modal window: " + form.Name());
    form.setModalResult(forms::mrCancel);
}

void BenchHost::processMessages(forms::TApplication& app) { app.fireDueTimers(); }

}  // namespace bench
