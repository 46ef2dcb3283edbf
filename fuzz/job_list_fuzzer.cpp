#include "fuzz_support.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/job_file_format.h"
#include "jobs/job_file_layout.h"
#include "jobs/job_list_record.h"
#include "jobs/job_number.h"
#include "startup/settings_scans.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"
#include "support/job_list_reference.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kRecordLines = 10;
const char* const kNumber = "4711";
const char* const kSheetFile = "fuzzed.pjf";

// A saved job with quote 1 and job 1 present, which the scans of the job list can open when a
// record names it.
void putScannedJob(const fuzz::Environment& environment) {
    jobs::JobFileSheet sheet;
    for (int s : {1, 7}) sheet.header[static_cast<std::size_t>(jobs::presenceLine(s) - 1)] = "TRUE";
    sheet.slots[0].setText("ComboBox41", "Offset Press SRA2 (4 Colour)");
    fuzz::putFile(environment.dataFile("a.pjf"), jobs::formatJobFile(sheet));
}

// The open sheet's record must be in the list after its save, in step with the records before it,
// where every scan of the list looks for it.
bool sheetRecordListed(const std::string& path) {
    const std::vector<std::string> lines = rtl::readAllLines(path);
    for (std::size_t start = 0; start + kRecordLines <= lines.size(); start += kRecordLines)
        if (lines[start] == kNumber && jobs::recordFileName(lines[start + kRecordLines - 1]) == kSheetFile)
            return true;
    return false;
}

}  // namespace

// joblist3.dat scanned by everything that reads it: the job-number checks and advance, the check
// for a number held by another job file, the settings-in-use scans (which open the job files the
// records name, inside the data folder only), and the save of the open sheet's record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    static const bool prepared = [&] {
        putScannedJob(environment);
        Form1b->Edit14->setText(kNumber);
        Form1->SaveDialog1->FileName = environment.dataFile(kSheetFile);
        return true;
    }();
    (void)prepared;
    const std::string path = environment.dataFile("joblist3.dat");
    fuzz::putFile(path, fuzz::bytesOf(data, size));
    // The number advance rewrites jobnofile.dat; each input starts from the same number.
    rtl::CopyFile(fuzz::Environment::defaultFile("jobnofile.dat"), environment.dataFile("jobnofile.dat"), false);

    fuzz::expectingReportedErrors([] { jobs::jobNumberInList(kNumber); });
    fuzz::expectingReportedErrors([] { jobs::incrtest("1001"); });
    fuzz::expectingReportedErrors([] { jobs::incrr(); });
    fuzz::expectingReportedErrors([] { jobs::jobNumberHeldByOtherFile(kNumber, kSheetFile); });
    fuzz::expectingReportedErrors(
        [] { startup::insettings(jobs::fileLineOf(1, "ComboBox41"), *Form4->ListBox6, 0); });
    fuzz::expectingReportedErrors([] { startup::insettingsonly(0, *Form4->ListBox3, 0); });
    fuzz::expectingReportedErrors([&] {
        const std::string before = fuzz::bytesOf(data, size);
        // The sheet is the same for every input.
        static const jobs::JobListRecord record = jobs::jobListRecordOfSheet();
        jobs::saveJobListRecord();
        if (!sheetRecordListed(path)) fuzz::fail("the saved record is not where a scan of the list finds it");
        if (rtl::readWholeFile(path) != testing_support::jobListSavedByLines(before, record, kSheetFile))
            fuzz::fail("the saved list differs from every line rewritten");
    });
    return 0;
}
