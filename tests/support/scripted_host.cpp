/*
 * Plays the part of the user, the desktop and the printer for the windows under test. A test
 * queues answers first, then runs the code, which calls back here; each request takes the front
 * entry of its queue, and boxes, file requests, opened targets and print jobs are recorded for the
 * test to read afterwards. Message boxes, dialogs and modal windows with no answer left end in
 * fail(). Answers are used up in the order they were queued, so a test must queue them in the
 * order the code will ask.
 */
#include "support/scripted_host.h"

#include "forms/application.h"
#include "forms/form.h"
#include "forms/page_margins.h"
#include "forms/rtf_writer.h"

#include <gtest/gtest.h>

namespace testing_support {

using namespace forms;

// ADD_FAILURE marks the test as failed but lets it run on; the throw is what leaves the operation
// that asked, since there is no answer to return to it.
void ScriptedHost::fail(const std::string& what) {
    ADD_FAILURE() << what;
    throw HostFailure(what);
}

std::vector<std::string> ScriptedHost::boxTexts() const {
    std::vector<std::string> out;
    for (const auto& b : boxes_) out.push_back(b.request.text);
    return out;
}

// boxes_ only grows, so its size before the run marks where the new boxes start.
std::vector<std::string> ScriptedHost::boxTextsDuring(const std::function<void()>& run) {
    const std::size_t before = boxes_.size();
    run();
    std::vector<std::string> out;
    for (std::size_t i = before; i < boxes_.size(); ++i) out.push_back(boxes_[i].request.text);
    return out;
}

// Standing answers are left out, as they are not used up. A used script leaves its empty queue in
// the map, so each queue is looked at, not the map's size.
bool ScriptedHost::allAnswersUsed() const {
    bool scripts = true;
    for (const auto& [name, q] : modalScripts_)
        if (!q.empty()) scripts = false;
    return answers_.empty() && inputs_.empty() && files_.empty() && dialogAnswers_.empty() && scripts;
}

int ScriptedHost::messageBox(const MessageRequest& request) {
    if (onBox) onBox(request);
    for (const auto& [start, answer] : standing_) {
        // Matches at position 0 only; of several matching starts, the one registered first wins.
        if (request.text.rfind(start, 0) == 0) {
            boxes_.push_back({request, answer});
            return answer;
        }
    }
    // The queue comes before autoOk_: while answers are queued, even a plain OK box takes the next
    // one.
    if (answers_.empty()) {
        if (autoOk_ && request.buttons == mbOK) {
            boxes_.push_back({request, mrOk});
            return mrOk;
        }
        // Recorded before fail(), which does not return.
        boxes_.push_back({request, mrNone});
        fail("Unscripted message box: \"" + request.text + "\"");
    }
    int a = answers_.front();
    answers_.pop_front();
    // Resolved here because the result depends on the buttons of the box that is being closed.
    if (a == kDismissed) a = request.buttons & (mbCancel | mbNo) ? mrCancel : mrOk;
    boxes_.push_back({request, a});
    return a;
}

bool ScriptedHost::inputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    MessageRequest r;
    r.kind = TMsgDlgType::mtCustom;
    r.caption = caption;
    r.text = prompt;
    r.buttons = mbOKCancel;
    if (inputs_.empty()) {
        boxes_.push_back({r, mrNone});
        fail("Unscripted input box: \"" + prompt + "\"");
    }
    auto [ok, v] = inputs_.front();
    inputs_.pop_front();
    boxes_.push_back({r, ok ? mrOk : mrCancel});
    if (ok) value = v;
    return ok;
}

bool ScriptedHost::fileDialog(FileDialogRequest& request) {
    fileRequests_.push_back(request);
    if (files_.empty())
        fail(std::string("Unscripted ") + (request.save ? "save" : "open") + " dialog: \"" + request.title + "\"");
    std::string f = files_.front();
    files_.pop_front();
    // The empty answer means cancel and leaves request.fileName as the caller set it.
    if (f.empty()) return false;
    request.fileName = f;
    return true;
}

bool ScriptedHost::nextDialogAnswer(const std::string& what) {
    if (dialogAnswers_.empty()) fail("Unscripted " + what + " dialog");
    bool a = dialogAnswers_.front();
    dialogAnswers_.pop_front();
    return a;
}

bool ScriptedHost::printDialog(PrinterInfo&) { return nextDialogAnswer("print"); }
bool ScriptedHost::printerSetupDialog(PrinterInfo&) { return nextDialogAnswer("printer set-up"); }
bool ScriptedHost::fontDialog(TFont&) { return nextDialogAnswer("font"); }
bool ScriptedHost::colorDialog(TColor&) { return nextDialogAnswer("colour"); }

bool ScriptedHost::openDocument(const std::string& target) {
    opened_.push_back(target);
    return !openingFails_;
}

bool ScriptedHost::openLocalFile(const std::string& path) {
    openedFiles_.push_back(path);
    return !openingFails_;
}

void ScriptedHost::formShown(TForm& form) { shownForms_.push_back(form.Name()); }

void ScriptedHost::runModal(TForm& form) {
    auto it = modalScripts_.find(form.Name());
    // The class name is also tried when the scripts under the window's own name are used up.
    if (it == modalScripts_.end() || it->second.empty()) it = modalScripts_.find(form.ClassName());
    if (it == modalScripts_.end() || it->second.empty())
        fail("Unscripted modal window: " + form.ClassName() + " \"" + form.Caption() + "\"");
    // Taken off the queue before it runs, so a script that opens the same window again gets the
    // next script, not itself.
    auto script = std::move(it->second.front());
    it->second.pop_front();
    script(form);
    if (form.ModalResult() == mrNone) fail("The script of " + form.ClassName() + " left the window open");
}

void ScriptedHost::processMessages(TApplication& app) { app.fireDueTimers(); }

PrinterMetrics ScriptedHost::printerMetrics(const PrinterInfo&) { return printerMetrics_; }

bool ScriptedHost::printPages(const PrintJob& job, std::string& error) {
    if (!printFailure_.empty()) {
        error = printFailure_;
        return false;
    }
    printJobs_.push_back(job);
    return true;
}

std::string ScriptedHost::printRichText(const forms::RichDocument& document, const std::string& title, int copies,
                                        const forms::PageMargins& margins) {
    const PrinterMetrics& m = printerMetrics_;
    const auto area = forms::areaInsideMargins(margins, m.pageWidth, m.pageHeight, m.dpiX, m.dpiY);
    // The margins are tested before the set failure; an empty result means success, and only then
    // is the print recorded.
    if (!area) return forms::kNoRoomOnPage;
    if (!printFailure_.empty()) return printFailure_;
    richPrints_.push_back({forms::writeRtf(document), title, copies, *area});
    return {};
}

}  // namespace testing_support
