#include "jobs/job_list_record.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <cstddef>
#include <string>
#include <vector>

namespace jobs {
namespace {

constexpr std::size_t kRecordLines = 10;
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string listPath() { return startup::run().DataFolder + "joblist3.dat"; }

std::vector<std::string> listLines() {
    const std::string path = listPath();
    return rtl::FileExists(path) ? rtl::readAllLines(path) : std::vector<std::string>{};
}

bool anyPresent(bool quote) {
    for (int item = 1; item <= kItemsPerKind; ++item)
        if (slotPresent(SlotNumber(quote, item))) return true;
    return false;
}

std::string kindOfSheet() {
    const bool quotes = anyPresent(true);
    const bool jobs = anyPresent(false);
    if (quotes && jobs) return "Both";
    if (quotes) return "Quote";
    return jobs ? "Job" : "None";
}

std::string selectedFolderName() {
    const std::string caption = Form1->Label88->Caption();
    return caption.size() > 8 ? caption.substr(1, caption.size() - 8) : std::string();
}

}  // namespace

std::string ListDate(const std::string& dateRaised) {
    std::string date = dateRaised;
    for (int m = 0; m < 12; ++m)
        date = rtl::StringReplaceAll(date, std::string(" ") + kMonths[m] + " ", "/" + twoDigits(m + 1) + "/");
    for (int m = 0; m < 12; ++m)
        date = rtl::StringReplaceAll(date, std::string(kMonths[m]) + " ", twoDigits(m + 1) + "/");
    for (int d = 1; d <= 31; ++d)
        date = rtl::StringReplaceAll(date, "/" + std::to_string(d) + " ", "/" + twoDigits(d) + "/");
    for (int k = 0; k <= 9; ++k) date = rtl::StringReplaceAll(date, "20" + std::to_string(k), std::to_string(k));
    return date;
}

JobListRecord jobListRecordOfSheet() {
    const std::string status = Form1b->ComboBox4->Text();
    return {
        Form1b->Edit14->Text(),
        ListDate(Form1b->Edit13->Text()) + "||" + Form1b->ComboBox18->Text() + " " + Form1b->Edit10->Text(),
        Form1b->ComboBox9->Text(),
        Form1b->Edit12->Text(),
        Form1b->Edit2->Text(),
        Form1b->Edit23->Text() + " " + Form1b->Edit1->Text(),
        Form1b->Edit11->Text(),
        kindOfSheet(),
        status == "Work in Progress" ? std::string("Yes") : status,
        startup::run().DataFolder + rtl::ExtractFileName(Form1->SaveDialog1->FileName) + "||" + selectedFolderName()};
}

std::string recordFileName(const std::string& line10) {
    return rtl::ExtractFileName(line10.substr(0, line10.find("||")));
}

void saveJobListRecord() {
    const JobListRecord record = jobListRecordOfSheet();
    const std::string file = rtl::ExtractFileName(Form1->SaveDialog1->FileName);
    std::vector<std::string> lines = listLines();
    bool found = false;
    for (std::size_t start = 0; start + kRecordLines <= lines.size(); start += kRecordLines) {
        if (recordFileName(lines[start + kRecordLines - 1]) != file) continue;
        for (std::size_t i = 0; i + 1 < kRecordLines; ++i) lines[start + i] = record[i];
        found = true;
    }
    if (!found) {
        // A list cut off inside its last record gets that record completed with empty lines, so
        // the new record starts where every scan of ten-line records looks for it.
        lines.resize((lines.size() + kRecordLines - 1) / kRecordLines * kRecordLines);
        lines.insert(lines.end(), record.begin(), record.end());
    }
    rtl::atomicRewrite(listPath(), [&](rtl::TextFileWriter& w) {
        for (const std::string& line : lines) w.writeLine(line);
    });
}

bool jobNumberHeldByOtherFile(const std::string& number, const std::string& fileName) {
    const std::vector<std::string> lines = listLines();
    for (std::size_t start = 0; start < lines.size(); start += kRecordLines) {
        if (rtl::Trim(lines[start]) != number) continue;
        const std::size_t last = start + kRecordLines - 1;
        if (last >= lines.size() || recordFileName(lines[last]) != fileName) return true;
    }
    return false;
}

}  // namespace jobs
