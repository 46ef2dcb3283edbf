#include "startup/costs_file.h"

#include "forms/std_controls.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "startup/settings_view.h"
#include "startup/web_export.h"
#include "windows/settings/form9.h"

namespace startup {

namespace {

// Lines 1 to 113 are converted on reading; 114 repeats 113, 115 and 116 are taken as stored.
constexpr int kConvertedLines = 113;
constexpr int kDestinations = 10;
constexpr int kBands = 9;
constexpr char kCtrlZ = 26;

// Lines 117 and 118 came later: an older file lacks them, and a blank line means no rate.
std::string moneyOrZero(const std::string& line) {
    return rtl::Trim(line).empty() ? std::string("0.00") : rtl::MoneyText(line);
}

}  // namespace

std::vector<forms::TControl*> costsFileControls() {
    TForm9& f = *Form9;
    std::vector<forms::TControl*> lines = {f.Edit10, f.Edit23, f.Edit13, f.Edit14, f.Edit11, f.Edit12, f.Edit15,
                                           f.Edit20, f.Edit21, f.Edit22, f.Edit26, f.Edit16, f.Edit17, f.Edit1,
                                           f.Edit32, f.Edit4,  f.Edit5,  f.Edit8,  f.Edit9,  f.Edit6};
    for (int destination = 1; destination <= kDestinations; ++destination)
        for (int band = 1; band <= kBands; ++band) lines.push_back(settings().shippingPriceCell(destination, band));
    for (forms::TControl* c : {f.Edit7, f.Edit18, f.Edit19, f.Edit19, f.Edit3, f.Edit2, f.Edit24, f.Edit28})
        lines.push_back(c);
    return lines;
}

void readCostsFile(const std::string& path) {
    rtl::TextFileReader in(path);
    const auto controls = costsFileControls();
    for (int line = 1; line <= kConvertedLines; ++line) controls[line - 1]->setText(rtl::MoneyText(in.readLine()));
    in.readLine();
    TForm9& f = *Form9;
    f.Edit3->setText(in.readLine());
    f.Edit2->setText(in.readLine());
    if (f.Edit3->Text().empty()) {
        f.Edit3->setText("8.00");
        f.Edit2->setText("1.50");
    }
    f.Edit24->setText(moneyOrZero(in.readLine()));
    f.Edit28->setText(moneyOrZero(in.readLine()));
}

std::vector<std::string> costsFileLines() {
    std::vector<std::string> lines;
    lines.reserve(kCostsFileLines);
    for (const forms::TControl* c : costsFileControls()) lines.push_back(rtl::MoneyText(c->Text()));
    return lines;
}

void costsettingswrite() {
    const std::string costs = run().DataFolder + "costs.dat";
    const auto lines = costsFileLines();
    std::string previous = rtl::readWholeFile(costs);
    if (const auto end = previous.find(kCtrlZ); end != std::string::npos) previous.resize(end);
    rtl::writeWholeFile(run().DataFolder + "costs.bak", previous);
    rtl::atomicRewrite(costs, [&](rtl::TextFileWriter& out) {
        for (const std::string& line : lines) out.writeLine(line);
    });
    writeCostsWebExport();
}

}  // namespace startup
