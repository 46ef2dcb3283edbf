#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "fuzz_support.h"
#include "jobs/date_keys.h"
#include "jobs/item_slot.h"
#include "jobs/job_sheet.h"
#include "jobs/sample_company.h"
#include "jobs/wip_list.h"
#include "jobs/wip_window.h"
#include "rtl/file_system.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form6.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kRecordLines = 8;
const char* const kSheetFile = "fuzzed.pjf";

// The records of the list, read in groups of eight from its start, that name the sheet's file.
std::vector<std::vector<std::string>> sheetRecords(const std::string& path) {
    const std::vector<std::string> lines = rtl::readAllLines(path);
    std::vector<std::vector<std::string>> records;
    for (std::size_t start = 0; start + kRecordLines <= lines.size(); start += kRecordLines)
        if (rtl::ExtractFileName(lines[start]) == kSheetFile)
            records.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(start),
                                 lines.begin() + static_cast<std::ptrdiff_t>(start + kRecordLines));
    return records;
}

void prepareSheet(const fuzz::Environment& environment) {
    Form1b->Edit10->setText("5/3/2024");
    Form1b->Edit14->setText("4711");
    Form1b->Edit11->setText("Flyers");
    Form1b->Edit2->setText("Acme");
    // Ticked as the file reader ticks it, without totalling: the slot holds no priced item.
    const bool retally = Form1->RetallyEnabled;
    Form1->RetallyEnabled = false;
    jobs::itemControls(jobs::SlotNumber(false, 1)).includeBox->setChecked(true);
    Form1->RetallyEnabled = retally;
    Form1->SaveDialog1->FileName = environment.dataFile(kSheetFile);
}

// The Work In Progress window's reader over the same bytes: every row comes from a record before
// the end marker, none of them the sample customer's, each keyed by its own finish text; the grid
// holds exactly the rows and the count label says so.
void checkWindowReader(const std::string& path, const std::string& bytes) {
    const jobs::WipListRead read = jobs::readWipList(bytes, jobs::DateOrder::DayMonthYear);
    if (read.rows.size() > bytes.size() / 8 + 1) fuzz::fail("more rows than records");
    for (const jobs::WipRow& row : read.rows) {
        if (row[jobs::kWipCompany] == jobs::HiddenSampleCompany) fuzz::fail("a sample record is listed");
        if (row[jobs::kWipFileName].empty() || row[jobs::kWipFileName] == "#") fuzz::fail("a row past the end marker");
        const jobs::DateKey key = jobs::timestamp3(row[jobs::kWipFinish], jobs::DateOrder::DayMonthYear);
        if (row[jobs::kWipKey] != rtl::IntToStr(key)) fuzz::fail("a key that is not its finish text's");
    }
    fuzz::putFile(path, bytes);
    fuzz::expectingReportedErrors([&] {
        Form1->joblistread2();
        const forms::TStringGrid& grid = *Form6->StringGrid1;
        if (grid.RowCount() != static_cast<int>(read.rows.size()) + 1)
            fuzz::fail("the grid does not hold the rows read");
        if (Form6->Label2->Caption() != jobs::wipCountText(static_cast<int>(read.rows.size())))
            fuzz::fail("the count label does not match the rows");
    });
}

}  // namespace

// joblist.dat updated by the save of a job sheet: once with the sheet in progress, after which
// the list holds its record exactly once where a reader of eight-line records finds it, and once
// with the sheet done, after which no record names it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    static const bool prepared = (prepareSheet(environment), true);
    (void)prepared;
    const std::string path = environment.dataFile("joblist.dat");
    const std::string bytes = fuzz::bytesOf(data, size);

    fuzz::putFile(path, bytes);
    Form1b->ComboBox4->setText("Work in Progress");
    fuzz::expectingReportedErrors([&] {
        jobs::savefile2();
        const auto records = sheetRecords(path);
        const jobs::WipRecord expected = jobs::wipRecordOfSheet();
        if (records.size() != 1 || !std::equal(expected.begin(), expected.end(), records.front().begin()))
            fuzz::fail("the sheet in progress is not listed once where a reader finds it");
    });

    fuzz::putFile(path, bytes);
    Form1b->ComboBox4->setText("Done");
    fuzz::expectingReportedErrors([&] {
        jobs::savefile2();
        if (!sheetRecords(path).empty()) fuzz::fail("a finished sheet is still listed");
    });

    checkWindowReader(path, bytes);
    return 0;
}
