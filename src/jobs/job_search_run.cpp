// The search run behind the search window's "Search": criteria from the window, the progress
// window while the index is read, then the results grid and the totals.
#include "jobs/job_search.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "jobs/tool_windows_view.h"
#include "rtl/numbers.h"
#include "rtl/text.h"
#include "windows/main/form1.h"
#include "windows/main/form64.h"

#include <algorithm>
#include <climits>

namespace jobs {

namespace {

// The bar is painted after this many records: often enough to move smoothly, seldom enough that
// painting costs nothing beside the reads.
constexpr std::size_t kPaintEvery = 256;

std::optional<DateKey> boundOf(const forms::TEdit& bound) {
    std::int64_t key = 0;
    if (!rtl::TryStrToInt64(bound.Text(), key)) return std::nullopt;
    return key;
}

SearchCriteria criteriaOf(const TForm64& w) {
    SearchCriteria c;
    c.jobNo = w.Edit1->Text();
    c.invoiceNo = w.Edit2->Text();
    c.initBy = w.ComboBox1->Text();
    c.folder = w.ComboBox2->Text();
    c.status = w.ComboBox6->Text();
    c.company = w.ComboBox3->Text();
    c.name = w.ComboBox4->Text();
    c.description = w.Edit3->Text();
    c.kind = w.ComboBox5->Text();
    c.raisedFrom = boundOf(*w.Edit10);
    c.raisedUntil = boundOf(*w.Edit7);
    c.finishFrom = boundOf(*w.Edit9);
    c.finishUntil = boundOf(*w.Edit8);
    return c;
}

void writeResults(TForm64& w, const SearchResult& result) {
    forms::TStringGrid& grid = *w.StringGrid1;
    grid.setRowCount(std::max<int>(2, static_cast<int>(result.rows.size()) + 1));
    if (result.rows.empty())
        for (int c = 0; c < grid.ColCount(); ++c) grid.setCells(c, 1, "");
    int r = 1;
    for (const SearchRow& row : result.rows) {
        for (int c = 0; c < grid.ColCount(); ++c) grid.setCells(c, r, row.cells[static_cast<std::size_t>(c)]);
        ++r;
    }
    forms::TLabel* const counts[] = {w.Label21, w.Label22, w.Label23, w.Label24, w.Label25};
    forms::TLabel* const totals[] = {w.Label20, w.Label12, w.Label16, w.Label18, w.Label15};
    for (std::size_t s = 0; s < kSearchStatusCount; ++s) {
        counts[s]->setCaption(rtl::IntToStr(result.totals.counts[s]));
        totals[s]->setCaption(rtl::MoneyText(result.totals.totals[s]));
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

void searchjobs(TForm1& main) {
    TForm64& w = *Form64;
    const SearchCriteria criteria = criteriaOf(w);
    const JobListIndex& index = main.JobListIndex;
    forms::TProgressBar& bar = *searchProgressWindow().bar;
    bar.setMin(0);
    bar.setMax(static_cast<int>(std::min<std::size_t>(index.size(), INT_MAX)));
    bar.setPosition(0);
    SearchResult result;
    {
        const ProgressShown shown;
        SearchProgress progress;
        progress.missingFile = [](const std::string& path) {
            forms::MessageDlg("Unable to read the file " + path +
                                  ". This costing information could not be included in the search results.",
                              forms::TMsgDlgType::mtError, forms::mbOK);
        };
        progress.recordsDone = [&bar](std::size_t done) {
            bar.setPosition(static_cast<int>(std::min<std::size_t>(done, INT_MAX)));
            if (done % kPaintEvery == 0 && forms::Application) forms::Application->ProcessPaintEvents();
        };
        result = searchIndex(index, criteria, progress);
    }
    writeResults(w, result);
}

}  // namespace jobs
