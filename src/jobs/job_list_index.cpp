#include "jobs/job_list_index.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "jobs/job_list_commands.h"
#include "jobs/sample_company.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/folder_tree.h"
#include "startup/lock_file.h"
#include "startup/run_state.h"
#include "windows/main/form1.h"
#include "windows/main/form1a.h"
#include "windows/main/form64.h"
#include "windows/settings/form4.h"

#include <algorithm>
#include <exception>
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

std::string selectedFolder(const TForm1& main) {
    const forms::TTreeNode* node = main.tv_eg1->Selected();
    return node ? node->Text() : std::string(kCurrentFolder);
}

void fillRow(forms::TStringGrid& grid, int row, const JobListEntry& e) {
    const std::string* texts[] = {&e.dateRaised,  &e.initBy, &e.jobNo,  &e.invoiceNo,  &e.company, &e.contactName,
                                  &e.description, &e.kind,   &e.status, &e.finishText, &e.filePath};
    for (std::size_t c = 0; c < std::size(texts); ++c) grid.setCells(int(c), row, *texts[c]);
    grid.setCells(11, row, e.dateRaised.empty() ? "0" : std::to_string(e.keyRaised));
    grid.setCells(12, row, e.finishText.empty() ? "0" : std::to_string(e.keyFinish));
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
    fill(*Form64->ComboBox3, index.DistinctCompanies);
    fill(*Form64->ComboBox4, index.DistinctNames);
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
    index.DateKeyRaised.push_back(std::to_string(e.keyRaised));
    index.DateKeyFinish.push_back(std::to_string(e.keyFinish));
    index.DateRaised.push_back(std::move(e.dateRaised));
    index.InitBy.push_back(std::move(e.initBy));
    index.Folder.push_back(std::move(e.folder));
    index.JobNo.push_back(std::move(e.jobNo));
    index.InvoiceNo.push_back(std::move(e.invoiceNo));
    index.Company.push_back(std::move(e.company));
    index.ContactName.push_back(std::move(e.contactName));
    index.Description.push_back(std::move(e.description));
    index.Kind.push_back(std::move(e.kind));
    index.Status.push_back(std::move(e.status));
    index.FinishText.push_back(std::move(e.finishText));
    index.FilePath.push_back(std::move(e.filePath));
}

void buildIndex(JobListIndex& index, const JobListFile& list, const std::string& dataFolder, DateOrder order,
                const std::function<void(const JobListEntry&)>& row) {
    index.clear();
    list.forEachRecord([&](const JobListFile::Record& r) {
        if (r.lines[0].empty() || r.lines[0] == "#") return false;
        JobListEntry e = jobListEntry(r, dataFolder, order);
        if (row) row(e);
        appendEntry(index, std::move(e));
        return true;
    });
}

void joblistread4(TForm1& main) {
    startup::withLock(startup::kJobListGridLock, startup::run().DataFolder + startup::kJobListGridLock.file,
                      [&](bool) { joblistread3(main); });
}

void joblistread3(TForm1& main) {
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
        if (!main.JobListReadFaultShown)
            forms::MessageDlg(std::string("The Job List could not be read: ") + e.what(), forms::TMsgDlgType::mtError,
                              forms::mbOK);
        main.JobListReadFaultShown = true;
        return;
    }
    main.JobListReadFaultShown = false;
    main.JobListSeenStamp = stamp;

    forms::TStringGrid& grid = *main.StringGrid1;
    const std::vector<ChosenJob> chosen = chosenJobs(grid);
    for (int c = 0; c < grid.ColCount(); ++c) grid.setCells(c, 0, "");
    const std::string folder = selectedFolder(main);
    std::vector<JobListEntry> rows;
    buildIndex(main.JobListIndex, list, startup::run().DataFolder, dateOrderOf(Form4->ComboBox30->Text()),
               [&](const JobListEntry& e) {
                   if (e.folder == folder && e.company != HiddenSampleCompany) rows.push_back(e);
               });
    grid.setRowCount(int(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) fillRow(grid, int(r) + 1, rows[r]);

    if (rows.empty()) main.Label86->setCaption("There are no files in the " + folder + " folder");
    main.setListState();
    chooseAgain(grid, chosen);
    main.Label88->setCaption(" " + folder + " Folder");
    fillSearchLists(main.JobListIndex);
}

void noteListFileStamps(TForm1& main) {
    main.JobListSeenStamp = rtl::fileStamp(listPath());
    main.FolderFileSeenStamp = rtl::fileStamp(foldersPath());
}

void listTimerTick(TForm1& main) {
    // The welcome window is modal and opened from a tick; ticks that arrive while it is up wait.
    if (main.TimerTickRunning) return;
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(main.TimerTickRunning);

    // The full modification time and the size: two saves within one second are both seen.
    const rtl::FileStamp list = rtl::fileStamp(listPath());
    if (list.size < 0) return;
    // A list read in full notes its own stamp; one that could not be read is tried again.
    if (list != main.JobListSeenStamp) main.joblistread3();
    // A missing folders.dat has no stamp: the tree stays as it is.
    const rtl::FileStamp folders = rtl::fileStamp(foldersPath());
    if (folders.size >= 0 && folders != main.FolderFileSeenStamp) {
        main.folderread();
        main.FolderFileSeenStamp = folders;
    }
    if (!main.JobSheetOpen && (!main.WelcomeShown || (main.LastPointerY >= 0 && main.LastPointerY <= 20)))
        Form1a->res();
}

}  // namespace jobs
