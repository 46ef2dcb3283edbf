/*
 * Exports the header fields of the listed job files to a CSV file and tells the user how it went.
 * OKroutine takes the folder, file name and decimal mark from the settings and the export window
 * and runs exportJobDetails. That function gets the wanted numbers from listedJobNumbers, reads
 * the head of each job file and has jobDetailsLine build a line by the column table. A job file
 * that cannot be read is noted and passed over, while a failure outside that step ends the export
 * and reaches the user as an error message.
 */
#include "jobs/job_details_csv.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/std_controls.h"
#include "jobs/job_list_rebuild.h"
#include "jobs/tool_windows_view.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "startup/settings_view.h"

namespace jobs {

namespace {

using forms::TMsgDlgType;

// A joblist3.dat record is ten lines long; the first holds the job number and the last is searched
// for the folder name.
constexpr std::size_t kListLines = 10;
const char* const kTutorialJob = "Tutorial 3 Sample Job";
const char* const kDeletedFolder = "Deleted Quotes and Jobs";

enum class Cell { Text, Money, TaxRate };

struct Column {
    std::size_t line;
    Cell cell;
};

// The job file line of each column, in the order of the header.
constexpr Column kColumns[] = {
    {1, Cell::Text},   {2, Cell::Text},   {3, Cell::Text},     {4, Cell::Text},   {8, Cell::Text},
    {6, Cell::Text},   {5, Cell::Text},   {99, Cell::TaxRate}, {20, Cell::Text},  {19, Cell::Text},
    {10, Cell::Text},  {11, Cell::Text},  {12, Cell::Text},    {13, Cell::Text},  {14, Cell::Text},
    {15, Cell::Text},  {16, Cell::Text},  {17, Cell::Text},    {29, Cell::Money}, {30, Cell::Money},
    {31, Cell::Money}, {32, Cell::Money}, {33, Cell::Money},   {34, Cell::Money}, {35, Cell::Money},
};

std::string decimalMark(std::string text, bool comma) {
    return comma ? rtl::StringReplaceAll(text, ".", ",") : rtl::StringReplaceAll(text, ",", ".");
}

// A stored money text read as a number ("," counting as "."); a text that is no number is kept.
std::string moneyCell(const std::string& stored, bool comma) {
    // Stored "12,5" is parsed as 12.5 and written with the chosen mark. Numbers go out unguarded,
    // so a negative amount keeps its plain minus sign, while a text that does not parse is guarded
    // like other texts.
    long double value = 0;
    if (!rtl::TryStrToFloat(rtl::StringReplaceAll(stored, ",", "."), value)) return csvField(stored, true);
    return csvField(decimalMark(rtl::MoneyText(value), comma), false);
}

void showProgress(int position) {
    const ProgressWindow progress = exportProgressWindow();
    // Many files share one percentage, so the bar is set and repainted only when its position
    // changes.
    if (!progress.bar || progress.bar->Position() == position) return;
    progress.bar->setPosition(position);
    if (forms::Application) forms::Application->ProcessPaintEvents();
}

}  // namespace

const char* const kJobDetailsHeader =
    "\"Job Description\",\"Job No.\",\"Invoice No.\",\"Date\",\"Job Status\",\"Payment\",\"Initiated By\",\"Tax "
    "Rate for Job\",\"Title\",\"First Name\",\"Surname\",\"Company Name\",\"Address Line 1\",\"Address Line "
    "2\",\"Address Line 3\",\"Address Line 4\",\"Phone\",\"Fax\",\"Printing\",\"Adjustments\",\"Discount "
    "(%)\",\"Shipping\",\"Total (excl. tax)\",\"Tax\",\"Total\"";

// Guarded, =1+1 comes out as "'=1+1"; unguarded it gets the outer quotes only. A quote inside is
// doubled whether guarded or not, and an empty value gives two quotes.
std::string csvField(std::string_view value, bool guarded) {
    std::string out = "\"";
    if (guarded && !value.empty() && (value[0] == '=' || value[0] == '+' || value[0] == '-' || value[0] == '@'))
        out += '\'';
    for (const char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string jobDetailsLine(const JobFileHead& head, bool comma) {
    std::string line;
    for (const Column& column : kColumns) {
        // A field is at least its two quotes, so the line is empty only before the first column.
        if (!line.empty()) line += ',';
        const std::string& stored = head.line(column.line);
        switch (column.cell) {
            case Cell::Text:
                line += csvField(stored, true);
                break;
            case Cell::Money:
                line += moneyCell(stored, comma);
                break;
            case Cell::TaxRate: {
                long double value = 0;
                const std::string rate = decimalMark(stored, comma);
                // The parse serves only to choose the guard: a rate of -5 stays as it is, while a
                // text such as =A1 gets the apostrophe.
                line += csvField(rate, !rtl::TryStrToFloat(rtl::StringReplaceAll(stored, ",", "."), value));
                break;
            }
        }
    }
    return line;
}

// A number with one record in the deleted folder and another outside it is still included, since a
// single outside record is enough.
std::unordered_set<std::string> listedJobNumbers(std::string_view jobList) {
    std::string bytes(jobList);
    rtl::cutAtEndOfFile(bytes);
    std::unordered_set<std::string> numbers;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Fresh for each record, so when the list ends in the middle of one the remaining lines
        // are empty rather than left over from the record before.
        std::string_view lines[kListLines];
        for (std::size_t i = 0; i < kListLines && pos < bytes.size(); ++i) lines[i] = rtl::nextDataLine(bytes, pos);
        if (lines[kListLines - 1].find(kDeletedFolder) == std::string_view::npos) numbers.emplace(lines[0]);
    }
    return numbers;
}

JobDetailsExport exportJobDetails(const std::string& folder, const std::string& csvPath, bool comma,
                                  const std::function<void(std::size_t, std::size_t)>& progress) {
    // Without a list no job counts as listed, and the export then holds just the header and the
    // line of empty fields.
    const std::string list =
        rtl::FileExists(folder + "joblist3.dat") ? rtl::readWholeFile(folder + "joblist3.dat") : "";
    const std::unordered_set<std::string> listed = listedJobNumbers(list);
    const std::vector<std::string> names = rebuildFileNames(folder);
    JobDetailsExport result;
    rtl::atomicRewrite(csvPath, [&](rtl::TextFileWriter& out) {
        // The counts start from nothing whenever the body runs, so they describe the file written
        // by that run.
        result = {};
        out.writeLine(kJobDetailsHeader);
        std::string empty;
        for (std::size_t i = 0; i < std::size(kColumns); ++i) empty += i == 0 ? "\"\"" : ",\"\"";
        out.writeLine(empty);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Caught per file, so one unreadable job file costs only its own line and the loop
            // goes on with the next.
            try {
                const JobFileHead head(readJobFileHeadBytes(folder + names[i]));
                if (listed.contains(head.line(2)) && head.line(1) != kTutorialJob) {
                    ++result.processed;
                    if (head.hasJobItems()) {
                        out.writeLine(jobDetailsLine(head, comma));
                        ++result.exported;
                    }
                }
            } catch (const rtl::EInOutError&) {
                result.unreadable.push_back(names[i]);
            }
            // Reported for skipped and unreadable files too, so the bar moves evenly through the
            // folder.
            if (progress) progress(i, names.size());
        }
    });
    return result;
}

void OKroutine() {
    const std::string field = startup::settings().dataFolder();
    // File names are appended directly to the folder, hence the trailing delimiter on the
    // setting's text; an empty setting falls back to the run's data folder.
    const std::string folder = field.empty() ? startup::run().DataFolder : rtl::IncludeTrailingPathDelimiter(field);
    const bool comma = exportSeparatorChoice() == "(,) Comma";
    const ProgressWindow progress = exportProgressWindow();
    progress.bar->setPosition(0);
    progress.window->Show();
    JobDetailsExport result;
    try {
        result = exportJobDetails(folder, exportFileName(), comma, [](std::size_t i, std::size_t n) {
            // Dividing by n - 1 lets the last file reach 100: five files give 0, 25, 50, 75 and
            // 100. A single file would divide by zero, so it stays at 0.
            showProgress(n <= 1 ? 0 : static_cast<int>(i * 100 / (n - 1)));
        });
    } catch (const rtl::Exception& e) {
        // The progress window goes before the message appears, and the return keeps the closing
        // summary from following a failed export.
        progress.window->Hide();
        progress.bar->setPosition(0);
        forms::MessageDlg(e.what(), TMsgDlgType::mtError, forms::mbOK);
        return;
    }
    progress.window->Hide();
    progress.bar->setPosition(0);
    // This warning comes in addition to the summary below, which counts only files that could be
    // read.
    if (!result.unreadable.empty()) {
        std::string text = "These job files could not be read and were not exported:";
        for (const std::string& name : result.unreadable) text += "\n\r" + name;
        forms::MessageDlg(text, TMsgDlgType::mtWarning, forms::mbOK);
    }
    const std::string processed = std::to_string(result.processed);
    if (result.exported == 0)
        forms::MessageDlg("Of the " + processed + " files processed in the " + folder +
                              " folder, none of these had any associated Job details included with them. Only the "
                              "header details have been exported.",
                          TMsgDlgType::mtWarning, forms::mbOK);
    else
        forms::MessageDlg("The Job Details were successfully exported, of the " + processed +
                              " files processed, there were only " + std::to_string(result.exported) + " in the " +
                              folder +
                              " folder which contained Job information.\n\r\n\rPlease note that jobs in the "
                              "\"Deleted Quotes and Jobs\" folder have not been included.",
                          TMsgDlgType::mtInformation, forms::mbOK);
}

}  // namespace jobs
