#include "windows/main/form1.h"

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/grids.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "forms/tree_view.h"
#include "jobs/recent_files.h"
#include "rtl/date_time.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "rtl/text_file.h"
#include "startup/data_folder_move.h"
#include "startup/file_helpers.h"
#include "startup/folder_tree.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "startup/unit_captions.h"
#include "windows/job/address_book.h"
#include "windows/job/form1b.h"
#include "windows/main/form1a.h"
#include "windows/main/form55.h"
#include "windows/main/form56.h"
#include "windows/settings/form4.h"

#include <cstdint>
#include <exception>
#include <locale>

namespace {

// The files whose line ends start-up repairs, in this order.
constexpr const char* kRepairedFiles[] = {"joblist.dat", "joblist3.dat", "costs.dat", "settings.dat",
                                          "addressbook.dat"};
// A settings.dat shorter than this cannot be whole: start-up offers its dated copies.
constexpr std::int64_t kWholeSettingsSize = 1500;
// A scratch file of an atomic rewrite or a lock taking lives for the moment of one write; one
// this old was left by a writer that died, on any host sharing the folder.
constexpr std::int64_t kStaleScratchAgeMs = 60 * 60 * 1000;
// The report setting that offers text reports besides the graphic ones.
constexpr const char* kTextReportsAllowed = "Graphic & Text Based Reports";

// The statistics menus name the years from the current one back; years up to this one hold no
// data of the program and their items are hidden.
constexpr int kLastYearWithoutData = 2007;

// The user's decimal separator, from the locale the environment names; "." when it names none.
std::string systemDecimalSeparator() {
    try {
        const char point = std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
        return std::string(1, point);
    } catch (const std::exception&) {
        return ".";
    }
}

}  // namespace

void TForm1::FormCreate(forms::TObject*) {
    SystemDecimalSeparator = systemDecimalSeparator();
    startup::dpiget();
    startup::readResellerEdition();
    for (auto* item : {CloseFile1, SaveFile1, SaveAs1}) item->setEnabled(false);
    LastPointerY = 10;
    JobSheetOpen = false;
    tv_eg1->setEnabled(true);
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{Panel5_b, Label5, Panel4_b, Label4})
        c->setEnabled(false);
    for (auto* item : {EmailCustomer1, AddQuote1, Quote11, Quote21, Quote31, Quote41, Quote51, Quote61, DeleteQuote1,
                       ConvertQuotestoJobs1, AddJob1, Job11, Job21, Job31, Job41, Job51, Job61, DeleteJob1})
        item->setEnabled(false);
    for (auto* item : {NewFolder2, RenameFolder1, DeleteFolder1, FolderProperties1, FolderRefresh1})
        item->setEnabled(true);
    for (auto* item : {pep1, pep2, pep3, pep4, pep5, pep6, pep7, pep8, pep9, pep10, pep11, pep12})
        item->setEnabled(false);
    RunEditorShown = false;
    GuidedEditorShown = false;
    RetallyEnabled = true;
    OutworkTaxShares = {};
    // The refresh timers watch files in the data folder, which is known only once FormShow has read
    // path.dat; they start when start-up has finished.
    startTimers(false);
}

void TForm1::FormShow(forms::TObject*) {
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{ToolBar2, Panel50, Label88})
        c->setColor(forms::RGB(128, 128, 128));
    if (!readConfiguration()) {
        Close();
        return;
    }
    for (const std::string& folder : {startup::run().DataFolder, startup::run().ConfigFolder})
        rtl::removeStaleScratchFiles(folder, kStaleScratchAgeMs);
    allpanels();
    Panel6_b->setEnabled(false);
    Label6->setEnabled(false);
    startup::run().PathFileLoaded = true;
    ListBox1->setFontColor(forms::RGB(70, 70, 70));
    if (startup::run().ResellerEdition) {
        KordelinWebsite1->setCaption("Quellmark Website");
        PressvaneWebsite1->setVisible(false);
        FeedbackForm1->setVisible(false);
    }
    startup::run().QuietLocks = true;
    HeaderSortFlags.fill(true);
    RowDragSeen = false;
    Panel10->setAlign(forms::TAlign::alClient);
    StatusBar1->Panels()[0]->setWidth(100);
    StatusBar1->Panels()[1]->setWidth(Width() - 350);

    loadAddressBook();
    loadFolders();
    startup::clearProcessColours();
    if (startup::DigitalEdition()) Form1a->rdsetup();
    resetRunFlags();
    if (!requiredFilesPresent()) {
        StartupAborted = true;
        Close();
        return;
    }
    offerSettingsRecovery();
    repairDataFiles();
    loadRecentFiles();
    newjob();
    clearTaxCaptions();
    startup::applyUnitCaptionSet();
    joblistread4();
    setListState();
    layColumnHeaders();
    rtl::DeleteFile(startup::run().DataFolder + "joblist3.lok");
    applyReportMode();
    datedropdown();
    applyTaxTexts();
    applyVariableLengthsMode();
    jobs::noteListFileStamps();
    nameYearMenus();
    startTimers(true);
}

void TForm1::FormCloseQuery(forms::TObject*, bool& CanClose) {
    if (StartupAborted) JobSheetModified = false;
    CanClose = true;
    if (JobSheetModified) {
        const int answer = forms::MessageDlg("Save changes to Job Sheet?", forms::TMsgDlgType::mtWarning,
                                             forms::mbYes | forms::mbNo | forms::mbCancel);
        if (answer == forms::mrYes)
            CanClose = saveroutine();
        else
            CanClose = answer == forms::mrNo;
    }
    if (!CanClose || !startup::run().PathFileLoaded) return;
    for (int c = 0; c < startup::kPathFileColumns; ++c)
        startup::run().JobListColumnWidths[static_cast<std::size_t>(c)] = StringGrid1->ColWidths(c);
    // A path.dat that cannot be written (a configuration folder become read-only) is reported, and
    // the program still closes: keeping it open would not make the file writable.
    try {
        startup::writepath();
    } catch (const forms::HostFailure&) {
        throw;
    } catch (const std::exception& e) {
        forms::Application->HandleException(e);
    }
}

// path.dat gives the data folder, the user and the job list's column widths; false when the
// program must end.
bool TForm1::readConfiguration() {
    if (!startup::readpath()) return false;
    const startup::RunState& state = startup::run();
    for (int c = 0; c < StringGrid1->ColCount(); ++c)
        StringGrid1->setColWidths(c, state.JobListColumnWidths[static_cast<std::size_t>(c)]);
    OpenDialog1->InitialDir = state.DataFolder;
    SaveDialog1->InitialDir = state.DataFolder;
    Form1b->ComboBox9->setText(state.UserName);
    return true;
}

// The sheet that start-up sets up is new and unsaved; locks held by others are passed over
// quietly until the user acts.
void TForm1::resetRunFlags() {
    for (auto* panel :
         {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8, Panel9, Panel14, Panel15, Panel16, Panel17})
        panel->setTop(4);
    AskFileNameOnSave = true;
    UnsavedNewSheet = true;
    SlotJustLoaded = true;
    startup::run().ReadWriteMode = true;
    WelcomeShown = false;
    startup::run().QuietLocks = true;
}

// A missing book ends start-up through the required-files check that follows, with its own box;
// a book that cannot be read is reported and start-up goes on.
void TForm1::loadAddressBook() {
    if (!rtl::FileExists(startup::run().DataFolder + addressbook::kAddressBookFile)) return;
    forms::Application->guard([this] { addressbookread(); });
}

// The tree is loaded under its lock (which reads the job list once) and then once more without
// it, and its fixed folders are marked. folders.dat is not a required file: when it cannot be
// read the user sees why, and start-up goes on with the tree as it is.
void TForm1::loadFolders() {
    forms::Application->guard([this] {
        folderread();
        tv_eg1->LoadFromFile(startup::run().DataFolder + startup::kFolderFile);
        startup::markFixedFolders(*tv_eg1);
        if (forms::TTreeNode* first = tv_eg1->Items().GetFirstNode()) {
            first->setImageIndex(startup::kRootFolderImage);
            first->setSelectedIndex(startup::kRootFolderImage);
        }
    });
}

bool TForm1::requiredFilesPresent() {
    const std::string& folder = startup::run().DataFolder;
    for (const char* name : startup::kRequiredDataFiles) {
        if (startup::fileexists2(folder + name)) continue;
        forms::MessageDlg("The '" + folder + name + "' file cannot be found. This program will terminate.",
                          forms::TMsgDlgType::mtError, forms::mbOK);
        return false;
    }
    return true;
}

void TForm1::offerSettingsRecovery() {
    const std::int64_t size = startup::FileSize2(startup::run().DataFolder + "settings.dat");
    if (size >= kWholeSettingsSize) return;
    if (Form56->ShowModal() == forms::mrOk) Form56->OKroutine();
}

void TForm1::repairDataFiles() {
    for (const char* name : kRepairedFiles) Form1a->fixfile(startup::run().DataFolder + name);
}

// history.dat lists the last saved job files, the most recent first. An entry whose file is gone
// stays hidden, and the entries after it keep their numbers.
void TForm1::loadRecentFiles() {
    const std::string path = startup::run().DataFolder + "history.dat";
    if (!startup::fileexists2(path)) return;
    N4->setVisible(true);
    const jobs::RecentFileList entries = jobs::readRecentFiles(rtl::readWholeFile(path), startup::fileexists2);
    forms::TMenuItem* const items[] = {Filename11, Filename21, Filename31, Filename41};
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].empty()) continue;
        RecentFiles[k] = entries[k];
        items[k]->setVisible(true);
        items[k]->setCaption(jobs::recentFileCaption(k, entries[k]));
    }
}

std::string TForm1::filetrunc(const std::string& path) {
    constexpr std::size_t kLongestShownWhole = 34;
    constexpr int kLastSlashPosition = 28;
    if (path.size() <= kLongestShownWhole) return path;
    const std::string name = rtl::ExtractFileName(path);
    const std::string first = rtl::UpperCase(path.substr(0, 1));
    // The last "/" among positions 2 to 28 - n of the path, counted from 1 (n: the name's length).
    const int highest = kLastSlashPosition - static_cast<int>(name.size());
    for (int position = highest; position >= 2; --position)
        if (path[static_cast<std::size_t>(position - 1)] == '/')
            return first + path.substr(1, static_cast<std::size_t>(position - 1)) + "... /" + name;
    return first + "... /" + name;
}

// The list state when the folder shows at least one quote or job, else the empty-list state.
void TForm1::setListState() {
    const bool listed = StringGrid1->RowCount() >= 2;
    StringGrid1->setVisible(listed);
    if (listed) {
        StringGrid1->setFixedRows(1);
        StringGrid1->setSelection(forms::TRect{15, 1, 15, 1});
    }
    for (auto* item :
         {RegenerateJobList1, ExportQuotesJobstoAnotherLocation1, ExportSettingstoanotherLocation1, DeleteFromJobList1})
        item->setEnabled(listed);
    // The open commands stay off while a job sheet is open: the paperwork windows read them as
    // "no job sheet is open", and a second job must not be opened over the sheet.
    OpenfromJobList1->setEnabled(listed && !JobSheetOpen);
    // An import needs no rows: a new shop restores its backup into an empty data folder. Only an
    // open job sheet keeps them off.
    for (auto* item : {ImportJobsFromAnotherLocation1, ImportSettingsfromanotherLocation1})
        item->setEnabled(listed || !JobSheetOpen);
    Panel10->setVisible(!listed);
    Button12->setEnabled(listed && !JobSheetOpen);
    for (auto* button : {Button13, Button1}) button->setEnabled(listed);
    for (auto* panel :
         {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8, Panel9, Panel14, Panel15, Panel16, Panel17})
        panel->setVisible(listed);
}

// The header panels lie over the grid's columns: column c's panel starts 7 + c pixels plus the
// widths of the columns before it, and is 5 pixels narrower than its column.
void TForm1::layColumnHeaders() {
    forms::TPanel* const panels[] = {Panel1, Panel2, Panel3,  Panel4,  Panel5,  Panel6, Panel7,
                                     Panel8, Panel9, Panel14, Panel15, Panel16, Panel17};
    int before = 0;
    for (int c = 0; c < static_cast<int>(std::size(panels)); ++c) {
        panels[c]->setLeft(7 + c + before);
        panels[c]->setWidth(StringGrid1->ColWidths(c) - 5);
        before += StringGrid1->ColWidths(c);
    }
}

void TForm1::applyReportMode() {
    if (Form4->ComboBox53->Text() == kTextReportsAllowed) return;
    CreateUsingGraphicInterfaceRecommended1->setCaption("Create Using Graphic Interface");
    for (auto* item : {CreateManually1, CreateUsingWizard1, TextBasedPaperwork1}) item->setVisible(false);
}

void TForm1::applyVariableLengthsMode() {
    const bool textReports = Form4->ComboBox53->Text() == kTextReportsAllowed;
    Form4->TabSheet9->setTabVisible(textReports);
    VariableLengths1->setVisible(textReports);
}

void TForm1::nameYearMenus() {
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(rtl::Date(), year, month, day);
    forms::TMenuItem* const sales[] = {Year11, Year21, Year31, Year41, Year51, Year61, Year71, Year81, Year91, Year101};
    forms::TMenuItem* const top[] = {Year12, Year22, Year32, Year42, Year52, Year62, Year72, Year82, Year92, Year102};
    for (int k = 0; k < 10; ++k) {
        const int shown = year - k;
        for (forms::TMenuItem* item : {sales[k], top[k]}) {
            if (k < 5 || shown > kLastYearWithoutData)
                item->setCaption(std::to_string(shown) + "...");
            else
                item->setVisible(false);
        }
    }
}

void TForm1::startTimers(bool on) {
    Timer1->setEnabled(on);
    Timer2->setEnabled(on);
}
