// One writer of the data folder run in a process of its own, for the crash-point tests:
//   crash_writer <scenario> <home folder> write|recover
// The home folder holds wexoconfig/path.dat and the data folder data/ (for the job-large
// scenarios a data folder that the grow-lists scenario has grown). The scenario's set-up runs
// first (settings read, a sheet filled, an earlier save where the scenario needs one); then, in
// write mode, the kill shim is armed around the writer alone and the number of kill points passed
// is printed. Recover mode is the next user after a crash: it answers Yes to every question (a
// lock left behind is broken as its row allows), runs the same writer, reads every data file back
// through the program's readers and exits 0 only when all of that worked. With
// PRESSVANE_CRASH_BEFORE=<folder> the data folder is copied there just before the writer starts.
// The folder-move scenario moves the data folder to <home folder>/moved/; its recovery is the
// same move tried again, after which the readers read the folder that path.dat names.
#include "forms/ext_controls.h"
#include "forms/tree_view.h"
#include "jobs/job_number.h"
#include "jobs/new_sheet_fixture.h"
#include "jobs/recent_files.h"
#include "jobs/sheet_commands.h"
#include "startup/costs_file.h"
#include "startup/data_folder_move.h"
#include "startup/folder_tree.h"
#include "startup/lock_file.h"
#include "startup/path_file.h"
#include "startup/settings_file.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/settings/form22.h"
#include "windows/settings/form26.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using KillArm = void (*)();
using KillDisarm = long (*)();

void copyFolder(const std::string& from, const std::string& to) {
    rtl::ForceDirectories(to);
    for (const std::string& file : rtl::ListFiles(from, "*")) rtl::CopyFile(from + file, to + file, false);
}

class CrashWriter : public jobs_test::NewSheetTest {
public:
    int run(const std::string& scenario, const std::string& homeFolder, bool recover) {
        const auto& table = scenarios();
        const auto found = table.find(scenario);
        if (found == table.end()) return 2;
        rtl::setHomeFolderForTests(homeFolder);
        home_ = homeFolder;
        startup::run().DataFolder = homeFolder + "data/";
        startup::run().UserName = recover ? "next" : "writer";
        if (recover)
            for (int i = 0; i < 20; ++i) host->answer(forms::mrYes);
        startup::settingsread();
        const Step& step = found->second;
        if (step.setUp) step.setUp(*this);
        if (const char* before = std::getenv("PRESSVANE_CRASH_BEFORE")) copyFolder(startup::run().DataFolder, before);
        if (recover) {
            const bool wrote = step.write(*this);
            return wrote && readsBack() && rtl::ListFiles(startup::run().DataFolder, "*.lok").empty() ? 0 : 1;
        }
        const auto arm = reinterpret_cast<KillArm>(::dlsym(RTLD_DEFAULT, "pressvane_kill_arm"));
        const auto disarm = reinterpret_cast<KillDisarm>(::dlsym(RTLD_DEFAULT, "pressvane_kill_disarm"));
        if (arm) arm();
        const bool wrote = step.write(*this);
        const long points = disarm ? disarm() : -1;
        std::printf("%ld\n", points);
        return wrote ? 0 : 1;
    }

private:
    struct Step {
        std::function<void(CrashWriter&)> setUp;
        std::function<bool(CrashWriter&)> write;
    };

    static constexpr int kOldJobs = 30000;

    std::string home_;

    void TestBody() override {}

    bool saveSheet(const std::string& description) {
        startNewSheet(description);
        for (int s = 1; s <= jobs::kSlotCount; ++s) jobs::slotStore().slot(s).setFlag("RadioButton7", false);
        host->answerFile(startup::run().DataFolder + description + ".pjf");
        return Form1->saveroutine();
    }
    bool saveAgain() {
        Form1b->Edit4->setText("01234 999999");
        Form1->JobSheetModified = true;
        return Form1->saveroutine();
    }
    bool saveAs() {
        host->answerFile(startup::run().DataFolder + "Flyers copy.pjf");
        Form1->SaveAs1Click(nullptr);
        return rtl::FileExists(startup::run().DataFolder + "Flyers copy.pjf");
    }
    // A shop with years of work: joblist3.dat and joblist.dat grown to many records (of job files
    // long gone) around the sheet saved first, so that every list is written in many pieces.
    void growLists() {
        if (!saveSheet("Flyers")) throw std::runtime_error("the first save failed");
        const std::string data = startup::run().DataFolder;
        const std::vector<std::string> record = rtl::readAllLines(data + "joblist3.dat");
        const std::vector<std::string> wip = rtl::readAllLines(data + "joblist.dat");
        std::string list, inProgress;
        for (int i = 0; i < kOldJobs; ++i) {
            const std::string number = std::to_string(100000 + i);
            const std::string file = data + "Old job " + number + ".pjf";
            for (std::size_t line = 0; line < record.size(); ++line)
                list += (line == 0 ? number : line + 1 == record.size() ? file : record[line]) + "\r\n";
            for (std::size_t line = 0; line < wip.size(); ++line)
                inProgress += (line == 0 ? file : line == 3 ? number : wip[line]) + "\r\n";
        }
        rtl::writeWholeFile(data + "joblist3.dat", rtl::readWholeFile(data + "joblist3.dat") + list);
        rtl::writeWholeFile(data + "joblist.dat", rtl::readWholeFile(data + "joblist.dat") + inProgress);
    }

    // Opens a saved job file as the File menu's recent files do.
    static void openSaved(const std::string& name) {
        Form1->JobSheetModified = false;
        Form1->RecentFiles[0] = startup::run().DataFolder + name;
        jobs::openRecentFile(1);
    }

    static bool underSettingsLock(const std::function<void()>& write) {
        return startup::withLock(startup::kCostSettingsLock,
                                 startup::run().DataFolder + startup::kCostSettingsLock.file,
                                 [&](bool locked) {
                                     if (locked) write();
                                 }) == startup::LockOutcome::Taken;
    }
    static bool writeSettings(const std::string& company) {
        Form4->Edit160->setText(company);
        return underSettingsLock(startup::settingswrite);
    }
    static bool writeCosts(const std::string& cost) {
        startup::costsFileControls()[0]->setText(cost);
        return underSettingsLock(startup::costsettingswrite);
    }
    static bool writeFolders() {
        startup::folderread2();
        forms::TTreeView& tree = *Form1->tv_eg1;
        tree.Items().AddChild(tree.Items().GetFirstNode(), "Reprints");
        startup::saveFolderTree(tree);
        return true;
    }
    static bool writePath() {
        Form4->ComboBox25->setText("JB");
        startup::writepath();
        return true;
    }
    // The book read under its lock, the customer of the job window added and the book written.
    static bool writeAddressBook(const std::string& firstName) {
        Form1->addressbookread();
        Form1b->Edit23->setText(firstName);
        Form1b->Edit4->setText("0113 496 " + std::to_string(firstName.size()));
        Form1->addtoaddressbook();
        Form1->saveaddressbook();
        return true;
    }
    static bool writeHistory(const std::string& job) {
        Form1->SaveDialog1->FileName = startup::run().DataFolder + job;
        jobs::menusave();
        return true;
    }

    // The Settings Details window opened from the menu, the empty folder <home>/moved/ picked as
    // the files location and OK pressed: the settings and path.dat are saved and the progress window
    // shown. The job sheet is closed first, so OK asks nothing about re-pricing it. A user after a
    // crash starts on the folder that path.dat names.
    void chooseNewDataFolder() {
        const std::string target = home_ + "moved/";
        rtl::ForceDirectories(target);
        const std::string named =
            startup::normaliseDataFolder(startup::readPathFile(startup::pathFilePath()).dataFolderLine);
        if (named != startup::run().DataFolder) {
            startup::run().DataFolder = named;
            startup::settingsread();
        }
        Form1->JobSheetModified = false;
        Form1b->Show();
        Form1b->Close();
        host->onModal("Form4", [](forms::TForm&) {
            Form4->ComboBox25->setText(Form4->ListBox10->Items()[0]);
            Form4->Button75->Click();
            Form4->Button4->Click();
        });
        host->onModal("TForm22", [target](forms::TForm&) {
            Form22->DirectoryListBox1->setDirectory(target);
            Form22->setModalResult(forms::mrOk);
        });
        Form1->General1Click(Form1);
    }
    // The progress window's first tick: the move, its question answered Yes. The run goes on in the
    // folder that path.dat now names.
    bool moveDataFolder() {
        host->answer(forms::mrYes);  // copy the files across
        if (Form26->Visible()) Form26->Timer1Timer(nullptr);
        startup::run().DataFolder =
            startup::normaliseDataFolder(startup::readPathFile(startup::pathFilePath()).dataFolderLine);
        return startup::run().DataFolder == home_ + "moved/";
    }

    // Every data file through the reader the program uses for it.
    bool readsBack() {
        const std::string data = startup::run().DataFolder;
        startup::readCostsFile(data + "costs.dat");
        startup::readSettingsFile(data + "settings.dat");
        startup::folderread2();
        startup::readPathFile(startup::pathFilePath());
        if (rtl::FileExists(data + "history.dat")) rtl::readAllLines(data + "history.dat");
        Form1->addressbookread2();
        jobs::jobNumberInList("1");
        for (const std::string& job : rtl::ListFiles(data, "*.pjf"))
            if (!open(data + job)) return false;
        return true;
    }

    static const std::map<std::string, Step>& scenarios() {
        static const std::map<std::string, Step> table = {
            {"grow-lists", {[](CrashWriter& w) { w.growLists(); }, [](CrashWriter&) { return true; }}},
            {"job-large-new", {nullptr, [](CrashWriter& w) { return w.saveSheet("Posters"); }}},
            {"job-large-resave", {[](CrashWriter&) { openSaved("Flyers.pjf"); }, [](CrashWriter& w) { return w.saveAgain(); }}},
            {"job-new", {nullptr, [](CrashWriter& w) { return w.saveSheet("Flyers"); }}},
            {"job-resave", {[](CrashWriter& w) { w.saveSheet("Flyers"); }, [](CrashWriter& w) { return w.saveAgain(); }}},
            {"job-save-as", {[](CrashWriter& w) { w.saveSheet("Flyers"); }, [](CrashWriter& w) { return w.saveAs(); }}},
            {"job-second", {[](CrashWriter& w) { w.saveSheet("Flyers"); }, [](CrashWriter& w) { return w.saveSheet("Posters"); }}},
            {"settings", {nullptr, [](CrashWriter&) { return writeSettings("Acme Print Ltd"); }}},
            {"settings-again",
             {[](CrashWriter&) { writeSettings("Acme Print Ltd"); }, [](CrashWriter&) { return writeSettings("Acme Print"); }}},
            {"costs", {nullptr, [](CrashWriter&) { return writeCosts("12.34"); }}},
            {"costs-again", {[](CrashWriter&) { writeCosts("12.34"); }, [](CrashWriter&) { return writeCosts("56.78"); }}},
            {"folders", {nullptr, [](CrashWriter&) { return writeFolders(); }}},
            {"path", {nullptr, [](CrashWriter&) { return writePath(); }}},
            {"history", {nullptr, [](CrashWriter&) { return writeHistory("a.pjf"); }}},
            {"history-again", {[](CrashWriter&) { writeHistory("a.pjf"); }, [](CrashWriter&) { return writeHistory("b.pjf"); }}},
            {"folder-move",
             {[](CrashWriter& w) { w.chooseNewDataFolder(); }, [](CrashWriter& w) { return w.moveDataFolder(); }}},
            {"address-book", {nullptr, [](CrashWriter&) { return writeAddressBook("Ann"); }}},
            {"address-book-again",
             {[](CrashWriter&) { writeAddressBook("Ann"); }, [](CrashWriter&) { return writeAddressBook("Robert"); }}},
        };
        return table;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    try {
        CrashWriter writer;
        return writer.run(argv[1], argv[2], std::string(argv[3]) == "recover");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
}
