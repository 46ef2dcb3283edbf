// The search run behind the search window's "Search": criteria from the window, the progress
// window while the index is read, then the results grid and the totals.
#include "jobs/job_search.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/job_list_view.h"
#include "jobs/tool_windows_view.h"
#include "rtl/numbers.h"
#include "rtl/text.h"

#include <algorithm>
#include <climits>

namespace jobs {

namespace {

// The bar is painted after this many records: often enough to move smoothly, seldom enough that
// painting costs nothing beside the reads.
constexpr std::size_t kPaintEvery = 256;

// A box that is empty or holds no whole number gives no bound, and that side of the range stays
// open. A 0 is a bound like any other number.
std::optional<DateKey> boundOf(const forms::TEdit& bound) {
    std::int64_t key = 0;
    if (!rtl::TryStrToInt64(bound.Text(), key)) return std::nullopt;
    return key;
}

SearchCriteria criteriaOf(const SearchWindow& w) {
    SearchCriteria c;
    c.jobNo = w.jobNo->Text();
    c.invoiceNo = w.invoiceNo->Text();
    c.initBy = w.initiatedBy->Text();
    c.folder = w.folder->Text();
    c.status = w.status->Text();
    c.company = w.company->Text();
    c.name = w.name->Text();
    c.description = w.description->Text();
    c.kind = w.kind->Text();
    c.raisedFrom = boundOf(*w.raisedFrom);
    c.raisedUntil = boundOf(*w.raisedUntil);
    c.finishFrom = boundOf(*w.finishFrom);
    c.finishUntil = boundOf(*w.finishUntil);
    return c;
}

void writeResults(const SearchWindow& w, const SearchResult& result) {
    forms::TStringGrid& grid = *w.results;
    // Row 0 holds the headings, so three results need four rows. The count does not go below two,
    // which keeps one row under the headings when nothing was found.
    grid.setRowCount(std::max<int>(2, static_cast<int>(result.rows.size()) + 1));
    // Without this the one remaining row would go on showing what an earlier search put there.
    if (result.rows.empty())
        for (int c = 0; c < grid.ColCount(); ++c) grid.setCells(c, 1, "");
    int r = 1;
    for (const SearchRow& row : result.rows) {
        // The grid must not have more columns than the 15 cells that rowCells makes; a further
        // column would read past the end of the vector.
        for (int c = 0; c < grid.ColCount(); ++c) grid.setCells(c, r, row.cells[static_cast<std::size_t>(c)]);
        ++r;
    }
    // The window's count and total labels are taken in SearchStatus order, with the overall
    // figures last.
    for (std::size_t s = 0; s < kSearchStatusCount; ++s) {
        w.counts[s]->setCaption(rtl::IntToStr(result.totals.counts[s]));
        w.totals[s]->setCaption(rtl::MoneyText(result.totals.totals[s]));
    }
}

// Hides the progress window when the search ends, however it ends.
struct ProgressShown {
    ProgressShown() { searchProgressWindow().window->Show(); }
    ~ProgressShown() { searchProgressWindow().window->Hide(); }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;
};

}  // namespace

void searchjobs() {
    const SearchWindow w = searchWindow();
    // The criteria are copied out of the window before the run, so text changed while a
    // missing-file message is up does not alter a search under way.
    const SearchCriteria criteria = criteriaOf(w);
    const JobListIndex& index = mainJobList().index;
    forms::TProgressBar& bar = *searchProgressWindow().bar;
    bar.setMin(0);
    // The bar works with int, so both its maximum and its positions are capped at INT_MAX. The
    // maximum is the list's size at the start and is not adjusted during the run.
    bar.setMax(static_cast<int>(std::min<std::size_t>(index.size(), INT_MAX)));
    bar.setPosition(0);
    SearchResult result;
    {
        // Lives in a block of its own so that the progress window is hidden before the results are
        // written.
        const ProgressShown shown;
        SearchProgress progress;
        progress.missingFile = [](const std::string& path) {
            forms::MessageDlg("Unable to read the file " + path +
                                  ". This costing information could not be included in the search results.",
                              forms::TMsgDlgType::mtError, forms::mbOK);
        };
        progress.recordsDone = [&bar](std::size_t done) {
            bar.setPosition(static_cast<int>(std::min<std::size_t>(done, INT_MAX)));
            // The first paint comes after record 256, so a shorter list finishes without one. With
            // no Application object the position still moves, but nothing is painted from here.
            if (done % kPaintEvery == 0 && forms::Application) forms::Application->ProcessPaintEvents();
        };
        result = searchIndex(index, criteria, progress);
    }
    // Reached only when the pass ended normally; an exception leaves the grid and totals of the
    // search before as they were.
    writeResults(w, result);
}

}  // namespace jobs
