#include "jobs/job_file.h"

#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/job_file_checks.h"
#include "jobs/job_file_format.h"
#include "jobs/job_sheet.h"
#include "rtl/text_file.h"
#include "startup/file_helpers.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"

namespace jobs {

namespace {

constexpr char kCtrlZ = 26;

// A file that lost its CRs on the way (its first line holds an LF) has every line end made
// CR LF, as the line-end repair of the data files does; any other file is read as it is.
std::string withRepairedLineEnds(std::string bytes) {
    const std::size_t end = bytes.find_first_of(std::string("\r") + kCtrlZ);
    const std::size_t firstLf = bytes.find('\n');
    if (firstLf != std::string::npos && (end == std::string::npos || firstLf < end))
        return startup::withCrLfLineEnds(bytes);
    return bytes;
}

}  // namespace

void savefile3() {
    const std::string bytes = formatJobFile(captureSheet());
    rtl::writeWholeFile(Form1->SaveDialog1->FileName, bytes);
    Form1->JobSheetModified = false;
    Form1->AskFileNameOnSave = false;
}

bool OpenFile3() {
    const std::string path = Form1->OpenDialog1->FileName;
    const bool metric = Form4->ComboBox32->Text() == "Metric";
    const JobFileSheet sheet = parseJobFile(withRepairedLineEnds(rtl::readWholeFile(path)), metric);
    if (!checkJobFileSettings(sheet)) {
        Form1->RetallyEnabled = true;
        return false;
    }
    putSheetInPlace(sheet, path);
    return true;
}

}  // namespace jobs
