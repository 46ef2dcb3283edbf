/*
 * Moves the shop's cost rates between costs.dat and the window controls that hold them. Reading
 * and writing both go through costsFileControls, so the position of a control in that list decides
 * its line in the file. The write goes from controls to lines, then backup, data file and web
 * export, in that order.
 */
#include "startup/costs_file.h"

#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "startup/web_export.h"

namespace startup {

namespace {

// Lines 1 to 113 are converted on reading; 114 repeats 113, 115 and 116 are taken as stored.
constexpr int kConvertedLines = 113;
constexpr char kCtrlZ = 26;

// Lines 117 and 118 came later: an older file lacks them, and a blank line means no rate.
std::string moneyOrZero(const std::string& line) {
    return rtl::Trim(line).empty() ? std::string("0.00") : rtl::MoneyText(line);
}

}  // namespace

void readCostsFile(const std::string& path) {
    rtl::TextFileReader in(path);
    const auto controls = costsFileControls();
    for (int line = 1; line <= kConvertedLines; ++line) controls[line - 1]->setText(rtl::MoneyText(in.readLine()));
    in.readLine();
    forms::TControl* laminationSetUp = controls[kConvertedLines + 1];
    forms::TControl* rollChange = controls[kConvertedLines + 2];
    laminationSetUp->setText(in.readLine());
    rollChange->setText(in.readLine());
    if (laminationSetUp->Text().empty()) {
        laminationSetUp->setText("8.00");
        rollChange->setText("1.50");
    }
    controls[kConvertedLines + 3]->setText(moneyOrZero(in.readLine()));
    controls[kConvertedLines + 4]->setText(moneyOrZero(in.readLine()));
}

std::vector<std::string> costsFileLines() {
    std::vector<std::string> lines;
    lines.reserve(kCostsFileLines);
    for (const forms::TControl* c : costsFileControls()) lines.push_back(rtl::MoneyText(c->Text()));
    return lines;
}

void costsettingswrite() {
    const std::string costs = run().DataFolder + "costs.dat";
    // This must stay ahead of the first write, because a control without a number throws here.
    const auto lines = costsFileLines();
    std::string previous = rtl::readWholeFile(costs);
    // The cut drops the Ctrl-Z itself too, so the backup ends with the last byte before it.
    if (const auto end = previous.find(kCtrlZ); end != std::string::npos) previous.resize(end);
    rtl::writeWholeFile(run().DataFolder + "costs.bak", previous);
    rtl::atomicRewrite(costs, [&](rtl::TextFileWriter& out) {
        for (const std::string& line : lines) out.writeLine(line);
    });
    writeCostsWebExport();
}

}  // namespace startup
