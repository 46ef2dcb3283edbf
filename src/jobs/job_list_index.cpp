#include "jobs/job_list_index.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "jobs/job_list_commands.h"
#include "jobs/job_list_save.h"
#include "jobs/job_list_view.h"
#include "jobs/sample_company.h"
#include "jobs/tool_windows_view.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/folder_tree.h"
#include "startup/lock_file.h"
#include "startup/run_flags_view.h"
#include "startup/run_state.h"
#include "startup/settings_view.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

namespace jobs {

namespace {

// A record with no finish text finishes at 17:00 of the day it was raised.
constexpr DateKey kFinishOfRaisedDay = 61200;

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Every "Mon " to "Sun " made one blank: the grid shows the finish time and date without the weekday.
std::string withoutWeekdays(std::string_view finish) {
    static constexpr std::string_view kDays[] = {"Mon ", "Tue ", "Wed ", "Thu ", "Fri ", "Sat ", "Sun "};
    std::string out;
    out.reserve(finish.size());
    for (std::size_t i = 0; i < finish.size();) {
        bool day = false;
        for (std::string_view d : kDays)
            if (finish.compare(i, d.size(), d) == 0) {
                out += ' ';
                i += d.size();
                day = true;
                break;
            }
        if (!day) out += finish[i++];
    }
    return out;
}

std::string_view fileNamePart(std::string_view path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

void addDistinct(std::vector<std::string>& list, std::unordered_set<std::string>& seen, std::string_view raw) {
    if (raw.empty()) return;
    std::string value(trimmed(raw));
    if (seen.insert(value).second) list.push_back(std::move(value));
}

std::string listPath() { return startup::run().DataFolder + "joblist3.dat"; }
std::string foldersPath() { return startup::run().DataFolder + "folders.dat"; }

std::string selectedFolder(const MainJobList& main) {
    const forms::TTreeNode* node = main.tree.Selected();
    return node ? node->Text() : std::string(kCurrentFolder);
}

// The grid row of entry k: its texts, then the date keys ("0" where the text is empty).
void fillRow(forms::TStringGrid& grid, int row, const JobListIndex& index, std::size_t k) {
    static const std::string kNoKey = "0";
    const std::vector<std::string>* texts[] = {
        &index.DateRaised,  &index.InitBy, &index.JobNo,  &index.InvoiceNo,  &index.Company, &index.ContactName,
        &index.Description, &index.Kind,   &index.Status, &index.FinishText, &index.FilePath};
    for (std::size_t c = 0; c < std::size(texts); ++c) grid.setCells(int(c), row, (*texts[c])[k]);
    grid.setCells(11, row, index.DateRaised[k].empty() ? kNoKey : index.DateKeyRaised[k]);
    grid.setCells(12, row, index.FinishText[k].empty() ? kNoKey : index.DateKeyFinish[k]);
}

// The grid's chosen rows as their jobs: job number and job file, top row first.
using ChosenJob = std::pair<std::string, std::string>;
std::vector<ChosenJob> chosenJobs(const forms::TStringGrid& grid) {
    std::vector<ChosenJob> jobs;
    if (grid.RowCount() < 2) return jobs;
    const forms::TRect s = grid.Selection();
    for (int r = std::max(s.Top, 1); r <= s.Bottom && r < grid.RowCount(); ++r)
        jobs.emplace_back(grid.Cells(kJobNoColumn, r), grid.Cells(kFileNameColumn, r));
    return jobs;
}

// The row of the job: the one with its number and file, else the first with its number; 0 for none.
int rowOfJob(const forms::TStringGrid& grid, const ChosenJob& job) {
    int numberOnly = 0;
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (grid.Cells(kJobNoColumn, r) != job.first) continue;
        if (grid.Cells(kFileNameColumn, r) == job.second) return r;
        if (numberOnly == 0) numberOnly = r;
    }
    return numberOnly;
}

// A re-read keeps the jobs chosen before it, so that the next command acts on the same jobs: the
// whole range when its jobs still stand together in order, else the top job alone. Jobs no longer
// shown leave the list's own choice, the first row.
void chooseAgain(forms::TStringGrid& grid, const std::vector<ChosenJob>& jobs) {
    if (jobs.empty() || grid.RowCount() < 2) return;
    const int top = rowOfJob(grid, jobs.front());
    if (top == 0) return;
    int bottom = top;
    for (std::size_t k = 1; k < jobs.size() && bottom + 1 < grid.RowCount(); ++k) {
        if (grid.Cells(kJobNoColumn, bottom + 1) != jobs[k].first ||
            grid.Cells(kFileNameColumn, bottom + 1) != jobs[k].second)
            break;
        ++bottom;
    }
    if (bottom - top + 1 != static_cast<int>(jobs.size())) bottom = top;
    const forms::TRect s = grid.Selection();
    grid.setSelection(forms::TRect{s.Left, top, s.Right, bottom});
}

// The search window's company and name lists: the distinct values, sorted.
void fillSearchLists(const JobListIndex& index) {
    const auto fill = [](forms::TComboBox& combo, const std::vector<std::string>& values) {
        combo.Items().Assign(values);
        combo.setSorted(true);
    };
    fill(searchCompanyChoice(), index.DistinctCompanies);
    fill(searchNameChoice(), index.DistinctNames);
}

// The list the main window's index was last built from, or brought up to by its own save: while
// the list file still has this stamp, the index is what a read of the whole file would make.
struct IndexSource {
    const JobListIndex* owner = nullptr;      // the main window's index
    const std::string* firstJobNo = nullptr;  // the index's storage, so a new index is not taken for it
    std::size_t size = 0;
    rtl::FileStamp stamp;
    std::string dataFolder;
    DateOrder order{};
    bool wholeList = false;  // no record with an empty or "#" line 1 ended the index
};
IndexSource indexSource;

bool isEndRecord(std::string_view line1) { return line1.empty() || line1 == "#"; }

// buildIndex; true when every record of the list is in the index.
bool buildWholeIndex(JobListIndex& index, const JobListFile& list, const std::string& dataFolder, DateOrder order,
                     const std::function<void(const JobListEntry&)>& row) {
    index.clear();
    // Room for every record (ten lines each) and for the records this copy's saves will add, so that
    // the lists are not moved as they grow.
    const std::string& bytes = list.bytes();
    const std::size_t records = std::size_t(std::count(bytes.begin(), bytes.end(), '\r')) / JobListFile::kRecordLines;
    index.reserve(records + records / 16 + 64);
    bool whole = true;
    list.forEachRecord([&](const JobListFile::Record& r) {
        whole = !isEndRecord(r.lines[0]);
        if (!whole) return false;
        JobListEntry e = jobListEntry(r, dataFolder, order);
        if (row) row(e);
        appendEntry(index, std::move(e));
        return true;
    });
    return whole;
}

void noteIndexSource(const MainJobList& main, const rtl::FileStamp& stamp, DateOrder order, bool whole) {
    const JobListIndex& index = main.index;
    indexSource = {&index, index.JobNo.data(), index.size(), stamp, startup::run().DataFolder, order, whole};
}

// What the grid was last filled with: the index entry of each row past the fixed one, for the
// folder, and the grid's version once filled. While the grid has that version it holds those rows.
struct GridSource {
    const forms::TStringGrid* grid = nullptr;
    std::uint64_t version = 0;
    std::string folder;
    std::vector<std::size_t> rows;
};
GridSource gridSource;

bool shownInGrid(const JobListIndex& index, std::size_t k, const std::string& folder) {
    return index.Folder[k] == folder && index.Company[k] != HiddenSampleCompany;
}

void fillRows(forms::TStringGrid& grid, const JobListIndex& index, const std::string& folder) {
    std::vector<std::size_t>& rows = gridSource.rows;
    rows.clear();
    for (std::size_t k = 0; k < index.size(); ++k)
        if (shownInGrid(index, k, folder)) rows.push_back(k);
    grid.setRowCount(int(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) fillRow(grid, int(r) + 1, index, rows[r]);
}

// Only the rows of the entries taken anew, in a grid that still holds what it was filled with;
// false where the rows shown would change otherwise (an entry that joins or leaves the folder's
// rows other than at the end).
bool updateRows(forms::TStringGrid& grid, const JobListIndex& index, const std::string& folder,
                const std::vector<std::size_t>& changed) {
    std::vector<std::size_t>& rows = gridSource.rows;
    if (gridSource.grid != &grid || gridSource.version != grid.CellsVersion() || gridSource.folder != folder)
        return false;
    for (const std::size_t k : changed) {
        const auto at = std::lower_bound(rows.begin(), rows.end(), k);
        const bool was = at != rows.end() && *at == k;
        if (was != shownInGrid(index, k, folder) && (was || at != rows.end())) return false;
    }
    for (const std::size_t k : changed) {
        const auto at = std::lower_bound(rows.begin(), rows.end(), k);
        if (at != rows.end() && *at == k)
            fillRow(grid, int(at - rows.begin()) + 1, index, k);
        else if (shownInGrid(index, k, folder)) {
            rows.push_back(k);
            grid.setRowCount(int(rows.size()) + 1);
            fillRow(grid, int(rows.size()), index, k);
        }
    }
    return true;
}

// The grid shows the index's records of the selected folder, in list order, the hidden sample
// customer's left out; the search window's lists are refilled. Given the entries taken anew since
// the grid was filled, only their rows are written where that gives the same grid.
void showIndex(const MainJobList& main, const std::vector<std::size_t>* changed = nullptr) {
    const JobListIndex& index = main.index;
    forms::TStringGrid& grid = main.grid;
    const std::string folder = selectedFolder(main);
    const std::vector<ChosenJob> chosen = chosenJobs(grid);
    const bool updated = changed && updateRows(grid, index, folder, *changed);
    for (int c = 0; c < grid.ColCount(); ++c) grid.setCells(c, 0, "");
    if (!updated) fillRows(grid, index, folder);

    if (gridSource.rows.empty()) main.emptyNote.setCaption("There are no files in the " + folder + " folder");
    setListState();
    chooseAgain(grid, chosen);
    main.folderTitle.setCaption(" " + folder + " Folder");
    fillSearchLists(index);
    gridSource.grid = &grid;
    gridSource.folder = folder;
    gridSource.version = grid.CellsVersion();
}

// Hands put(list, text) each list of the index with the entry's text for it.
template <class Put>
void putEntry(JobListIndex& index, JobListEntry& e, Put put) {
    put(index.DateKeyRaised, std::to_string(e.keyRaised));
    put(index.DateKeyFinish, std::to_string(e.keyFinish));
    put(index.DateRaised, std::move(e.dateRaised));
    put(index.InitBy, std::move(e.initBy));
    put(index.Folder, std::move(e.folder));
    put(index.JobNo, std::move(e.jobNo));
    put(index.InvoiceNo, std::move(e.invoiceNo));
    put(index.Company, std::move(e.company));
    put(index.ContactName, std::move(e.contactName));
    put(index.Description, std::move(e.description));
    put(index.Kind, std::move(e.kind));
    put(index.Status, std::move(e.status));
    put(index.FinishText, std::move(e.finishText));
    put(index.FilePath, std::move(e.filePath));
}

// Entry k of every list set to the entry's texts and keys.
void setEntry(JobListIndex& index, std::size_t k, JobListEntry e) {
    putEntry(index, e, [k](std::vector<std::string>& list, std::string&& text) { list[k] = std::move(text); });
}

// The sheet's records of the save taken into an index built from the list the save read: the
// entries taken anew. Nothing, with the index untouched, wherever that cannot be told for certain:
// the list changed meanwhile, the index was not built from it, a line the save wrote would read
// back as other lines, or the save changes where the index ends.
std::optional<std::vector<std::size_t>> takeSavedRecords(const MainJobList& main, const JobListSaveNote& note) {
    JobListIndex& index = main.index;
    const IndexSource& source = indexSource;
    const std::string& dataFolder = startup::run().DataFolder;
    const DateOrder order = dateOrderOf(startup::settings().dateFormat());
    if (!note.known || source.owner != &index || source.firstJobNo != index.JobNo.data() ||
        source.size != index.size() || source.stamp != note.read || source.dataFolder != dataFolder ||
        source.order != order || !source.wholeList)
        return std::nullopt;
    const JobListRecord& record = note.record;
    const bool added = note.lastLines.empty();
    for (std::size_t i = 0; i < (added ? record.size() : record.size() - 1); ++i)
        if (record[i].find_first_of("\r\x1a") != std::string::npos) return std::nullopt;
    if (isEndRecord(record[0])) return std::nullopt;

    // Every record the save found is in the index (it ends at the end of the list), and no other
    // entry has the file path those records give: the entries named by that path are the records.
    JobListFile::Record r;
    r.count = JobListFile::kRecordLines;
    for (std::size_t i = 0; i + 1 < record.size(); ++i) r.lines[i] = record[i];
    std::vector<JobListEntry> entries;
    for (const std::string& line10 : note.lastLines) {
        r.lines[JobListFile::kRecordLines - 1] = line10;
        entries.push_back(jobListEntry(r, dataFolder, order));
    }
    if (added) {
        r.lines[JobListFile::kRecordLines - 1] = record.back();
        entries.push_back(jobListEntry(r, dataFolder, order));
    }
    std::vector<std::size_t> at;
    for (std::size_t k = 0; k < index.size(); ++k)
        if (index.FilePath[k] == entries.front().filePath) at.push_back(k);
    if (at.size() != note.lastLines.size()) return std::nullopt;

    if (added) {
        at.push_back(index.size());
        appendEntry(index, std::move(entries.front()));
    } else {
        bool namesKept = true;
        for (std::size_t i = 0; i < at.size(); ++i) {
            const std::size_t k = at[i];
            namesKept =
                namesKept && index.Company[k] == entries[i].company && index.ContactName[k] == entries[i].contactName;
            setEntry(index, k, std::move(entries[i]));
        }
        if (!namesKept) {
            // The distinct names in order of first appearance, as a build over the list makes them.
            index.DistinctCompanies.clear();
            index.DistinctNames.clear();
            index.CompanySet.clear();
            index.NameSet.clear();
            for (std::size_t k = 0; k < index.size(); ++k) {
                addDistinct(index.DistinctCompanies, index.CompanySet, index.Company[k]);
                addDistinct(index.DistinctNames, index.NameSet, index.ContactName[k]);
            }
        }
    }
    noteIndexSource(main, note.written, order, true);
    return at;
}

}  // namespace

void JobListIndex::clear() { *this = JobListIndex{}; }

void JobListIndex::reserve(std::size_t count) {
    for (auto* list : {&DateRaised, &InitBy, &Folder, &JobNo, &InvoiceNo, &Company, &ContactName, &Description, &Kind,
                       &Status, &FinishText, &FilePath, &DateKeyRaised, &DateKeyFinish})
        list->reserve(count);
}

JobListEntry jobListEntry(const JobListFile::Record& record, const std::string& dataFolder, DateOrder order) {
    const auto& l = record.lines;  // lines past a short record's end are empty views
    JobListEntry e;
    const std::string_view line2 = l[1];
    if (const std::size_t bars = line2.find("||"); bars != std::string_view::npos) {
        e.dateRaised = line2.substr(0, bars);
        e.finishText = withoutWeekdays(line2.substr(bars + 2));
    } else {
        const bool hasBar = line2.find('|') != std::string_view::npos;
        e.dateRaised = hasBar ? line2.substr(0, line2.size() - 1) : line2;
    }
    const std::string_view line10 = l[9];
    const std::size_t bars = line10.find("||");
    const std::string_view path = line10.substr(0, bars);
    e.folder = bars == std::string_view::npos ? std::string() : std::string(line10.substr(bars + 2));
    if (e.folder.empty()) e.folder = kCurrentFolder;
    e.filePath = dataFolder + std::string(fileNamePart(path));
    e.jobNo = l[0];
    e.initBy = l[2];
    e.invoiceNo = l[3];
    e.company = l[4];
    e.contactName = l[5];
    e.description = l[6];
    e.kind = l[7];
    e.status = l[8] == "Yes" ? "WIP" : l[8] == "No" ? "Done" : std::string(l[8]);
    e.keyRaised = timestamp3(e.dateRaised, order);
    e.keyFinish = e.finishText.empty() ? e.keyRaised + kFinishOfRaisedDay : timestamp3(e.finishText, order);
    return e;
}

void appendEntry(JobListIndex& index, JobListEntry e) {
    addDistinct(index.DistinctCompanies, index.CompanySet, e.company);
    addDistinct(index.DistinctNames, index.NameSet, e.contactName);
    putEntry(index, e, [](std::vector<std::string>& list, std::string&& text) { list.push_back(std::move(text)); });
}

void buildIndex(JobListIndex& index, const JobListFile& list, const std::string& dataFolder, DateOrder order,
                const std::function<void(const JobListEntry&)>& row) {
    buildWholeIndex(index, list, dataFolder, order, row);
}

void joblistread4() {
    startup::withLock(startup::kJobListGridLock, startup::run().DataFolder + startup::kJobListGridLock.file,
                      [&](bool) { joblistread3(); });
}

void joblistread3() {
    const MainJobList main = mainJobList();
    // The whole file is read before anything is emptied: a list that cannot be read (an I/O error on
    // a shared drive) leaves the grid and the index as they were.
    JobListFile list{std::string()};
    // The list read here is the list this copy shows: the timer reads back only a later save (a
    // read-back of this copy's own change would move the chosen row under the user's next click).
    const rtl::FileStamp stamp = rtl::fileStamp(listPath());
    try {
        // Anything at the path is read (a folder there is an error); only a missing list reads as empty.
        const std::string path = listPath();
        if (rtl::FileExists(path) || rtl::DirectoryExists(path)) list = JobListFile(rtl::readWholeFile(path));
    } catch (const std::exception& e) {
        if (!main.readFaultShown)
            forms::MessageDlg(std::string("The Job List could not be read: ") + e.what(), forms::TMsgDlgType::mtError,
                              forms::mbOK);
        main.readFaultShown = true;
        return;
    }
    main.readFaultShown = false;
    main.listSeen = stamp;
    const bool unchanged = rtl::fileStamp(listPath()) == stamp;

    const DateOrder order = dateOrderOf(startup::settings().dateFormat());
    const bool whole = buildWholeIndex(main.index, list, startup::run().DataFolder, order, nullptr);
    // An index read from a list that changed while it was read stands for no stamp.
    if (unchanged)
        noteIndexSource(main, stamp, order, whole);
    else
        forgetJobListSource();
    showIndex(main);
}

void joblistreadAfterSave(const JobListSaveNote& note) {
    const MainJobList main = mainJobList();
    startup::withLock(startup::kJobListGridLock, startup::run().DataFolder + startup::kJobListGridLock.file, [&](bool) {
        const std::optional<std::vector<std::size_t>> changed = takeSavedRecords(main, note);
        if (!changed) {
            joblistread3();
            return;
        }
        main.readFaultShown = false;
        main.listSeen = note.written;
        showIndex(main, &*changed);
    });
}

void forgetJobListSource() {
    indexSource = {};
    gridSource = {};
}

void noteListFileStamps() {
    const MainJobList main = mainJobList();
    main.listSeen = rtl::fileStamp(listPath());
    main.foldersSeen = rtl::fileStamp(foldersPath());
}

void listTimerTick() {
    const MainJobList main = mainJobList();
    // The welcome window is modal and opened from a tick; ticks that arrive while it is up wait.
    if (main.tickRunning) return;
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(main.tickRunning);

    // The full modification time and the size: two saves within one second are both seen.
    const rtl::FileStamp list = rtl::fileStamp(listPath());
    if (list.size < 0) return;
    // A list read in full notes its own stamp; one that could not be read is tried again.
    if (list != main.listSeen) joblistread3();
    // A missing folders.dat has no stamp: the tree stays as it is.
    const rtl::FileStamp folders = rtl::fileStamp(foldersPath());
    if (folders.size >= 0 && folders != main.foldersSeen) {
        startup::folderread();
        main.foldersSeen = folders;
    }
    if (!startup::runFlags().JobSheetOpen &&
        (!main.welcomeShown || (main.lastPointerY >= 0 && main.lastPointerY <= 20)))
        res();
}

}  // namespace jobs
