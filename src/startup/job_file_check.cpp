/*
 * Tests whether a text is still among a combo's items. checkcombo just answers, while checklist,
 * for values named by a job file, also writes a comparison report, tells the user and starts a new
 * job when the value is gone.
 */
#include "startup/job_file_check.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/new_job.h"
#include "rtl/errors.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/main_window_view.h"
#include "startup/run_state.h"

#include <vector>

namespace startup {

namespace {

// Older versions wrote film names with a small "computer"; both spellings name the same film.
std::string filmSpelling(const std::string& kind, const std::string& text) {
    return kind == "Film" ? rtl::StringReplaceAll(text, "computer", "Computer") : text;
}

void writeErrorReport(const std::vector<std::string>& lines) {
    try {
        rtl::atomicRewrite(run().DataFolder + "errorreport1.er1", [&](rtl::TextFileWriter& out) {
            for (const std::string& line : lines) out.writeLine(line);
        });
    } catch (const rtl::EInOutError&) {
        // Nothing reads the report; the refusal and its message matter more than the diagnostic.
    }
}

}  // namespace

bool checkcombo(const std::string& text, const forms::TComboBox& combo) {
    // A disabled combo accepts whatever the text is, so its items are not looked at.
    if (!combo.Enabled()) return true;
    return combo.Items().IndexOfExact(text) >= 0;
}

std::string removedSettingMessage(const std::string& path, const std::string& value, const std::string& kind) {
    return "The file \"" + path + "\" cannot load.\n\r\n\rThe value \"" + value + "\" has been removed from the " +
           kind + " settings. This file needs to access this information and cannot load unless the \"" + value +
           "\" setting is re-entered.";
}

// Unlike checkcombo, this searches the items even when the combo is disabled. With the kind "Film"
// the message and the report show the value with the capital "Computer".
bool checklist(const std::string& value, const std::string& kind, const forms::TComboBox& combo) {
    const std::string wanted = filmSpelling(kind, value);
    std::vector<std::string> report;
    bool found = false;
    // Runs through all the items even after a match, collecting the report as it goes; the report
    // is dropped when the value is found. An empty combo gives an empty report and a refusal.
    for (const std::string& raw : combo.Items().items()) {
        const std::string item = filmSpelling(kind, raw);
        report.push_back("-");
        report.push_back("|" + wanted + "|");
        report.push_back("|" + item + "|");
        if (item == wanted) found = true;
    }
    if (found) return true;
    writeErrorReport(report);
    // The message takes the file name from the open dialog before newjob replaces the job sheet.
    forms::MessageDlg(removedSettingMessage(openFileName(), wanted, kind), forms::TMsgDlgType::mtError, forms::mbOK);
    jobs::newjob();
    return false;
}

}  // namespace startup
