#include "forms/grids.h"
#include "forms/std_controls.h"
#include "fuzz_support.h"
#include "startup/where_used_scan.h"
#include "windows/settings/form62.h"
#include "windows/settings/form63.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr int kMostRowsOfOneJob = 12;

// Names that the fuzzer can find in the file: an item compared is the file's own text in places,
// so matches are reached without guessing.
const char* const kItems[] = {"", "N.A.", "Cyan"};

void checkRows(const char* variant) {
    const forms::TStringGrid& grid = *Form63->StringGrid1;
    if (grid.RowCount() - 1 > kMostRowsOfOneJob)
        fuzz::fail(std::string(variant) + ": more rows than item slots in one job");
    for (int r = 1; r < grid.RowCount(); ++r) {
        const std::string& kind = grid.Cells(5, r);
        if (kind != "Quote" && kind != "Job" && kind != "Both")
            fuzz::fail(std::string(variant) + ": a row whose job is neither quote nor job: \"" + kind + "\"");
    }
    if (Form62->Visible()) fuzz::fail(std::string(variant) + ": the progress window stays shown");
}

}  // namespace

// A job file, as the one job that the job list names, through the where-used scan of each of its
// variants.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment& environment = fuzz::Environment::get();
    static const bool prepared = [&] {
        std::string list;
        for (int l = 1; l < 10; ++l) list += "#\r\n";
        fuzz::putFile(environment.dataFile("joblist3.dat"), list + environment.dataFile("fuzzed.pjf") + "\r\n");
        return true;
    }();
    (void)prepared;
    fuzz::putFile(environment.dataFile("fuzzed.pjf"), fuzz::bytesOf(data, size));
    const struct {
        startup::WhereUsedVariant variant;
        const char* name;
    } variants[] = {{startup::WhereUsedVariant::Media, "media"},
                    {startup::WhereUsedVariant::Envelope, "envelope"},
                    {startup::WhereUsedVariant::Stock, "stock"},
                    {startup::WhereUsedVariant::Ink, "ink"}};
    for (const auto& v : variants)
        for (const char* item : kItems) {
            fuzz::expectingReportedErrors([&] { startup::WhereUsedScan(v.variant, item); });
            checkRows(v.name);
        }
    return 0;
}
