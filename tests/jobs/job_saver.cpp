// Saves new job sheets into a shared data folder, for the tests of several processes at once.
//   job_saver <data folder> <description> <ready file> [<count> [mixed]]
//   job_saver <data folder> --check
//   job_saver <data folder> --hold <lock file> <ready file>
//   job_saver <data folder> --resave <job file> <phone>
// Reads the settings, creates the ready file, waits until its standard input closes, then saves
// new sheets as "<description>.pjf" (with a count: "<description> <i>.pjf" for i = 1..count, as
// fast as it can) through the save routine and writes each job number it was saved under to its
// standard output, one a line (without a count, the one number without a line end). "mixed" puts
// a settings read and, every other save, a settings write (the company name becomes the file's
// description) under the settings lock between the saves. A lock still held after its polls is
// not broken: the question is answered No and the save is tried again, and each such wait is
// reported on standard error. Each sheet's customer has the sheet's description as first name, so
// every save adds a contact to the address book; after the last save the book is written again
// until it holds every contact of this saver. Exits 0 when every sheet and contact was written.
// --check reads the folder's settings, costs and every job file back and exits 0 when all read.
// --hold takes the data folder's lock file of that name as another user "ben" would (the Work In
// Progress window open holds joblist.lok), creates the ready file and keeps the lock until its
// standard input closes. --resave opens the job file as "ben", types the phone number into the
// sheet and saves it; it exits 0 when the file was written.
#include "new_sheet_fixture.h"
#include "rtl/clock.h"
#include "startup/lock_file.h"
#include "startup/settings_file.h"
#include "windows/job/address_book.h"
#include "windows/settings/form4.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <string>

namespace {

constexpr int kTries = 20;

void waitForClose(int fd) {
    char buffer[16];
    while (::read(fd, buffer, sizeof buffer) > 0) {}
}

class JobSaver : public jobs_test::NewSheetTest {
public:
    // Lock polls wait in real time here: the other processes must get the chance to finish.
    void setUp(const std::string& folder, const std::string& user) {
        rtl::setClock(nullptr);
        startup::run().DataFolder = folder;
        startup::run().UserName = user;
        startup::settingsread();
    }

    bool saveOne(const std::string& folder, const std::string& description, const std::string& readyFile) {
        setUp(folder, description);
        prepare(description);
        rtl::writeWholeFile(readyFile, "");
        waitForClose(0);
        const bool written = save(folder + description + ".pjf");
        std::printf("%s", Form1b->Edit14->Text().c_str());
        return written;
    }

    bool saveMany(const std::string& folder, const std::string& description, const std::string& readyFile, int count,
                  bool mixed) {
        setUp(folder, description);
        rtl::writeWholeFile(readyFile, "");
        waitForClose(0);
        bool all = true;
        for (int i = 1; i <= count; ++i) {
            const std::string name = description + " " + std::to_string(i);
            if (mixed) all = settingsTurn(description, i) && all;
            prepare(name);
            bool written = false;
            for (int attempt = 0; attempt < kTries && !written; ++attempt) written = save(folder + name + ".pjf");
            all = all && written;
            std::printf("%s\n", Form1b->Edit14->Text().c_str());
        }
        return ownContactsWritten(description, count) && all;
    }

    bool hold(const std::string& folder, const std::string& lockFile, const std::string& readyFile) {
        setUp(folder, "ben");
        const startup::LockGuard lock =
            startup::LockGuard::tryTake(folder + lockFile, startup::LockLine("Job List", "ben", rtl::Now()));
        rtl::writeWholeFile(readyFile, "");
        waitForClose(0);
        return lock.held();
    }

    bool resave(const std::string& folder, const std::string& file, const std::string& phone) {
        setUp(folder, "ben");
        if (!open(file)) return false;
        Form1b->Label27->setCaption("existing");
        Form1b->Edit4->setText(phone);
        Form1->JobSheetModified = true;
        return save(file);
    }

    bool check(const std::string& folder) {
        setUp(folder, "check");
        for (const std::string& job : rtl::ListFiles(folder, "*.pjf"))
            if (!open(folder + job)) return false;
        return true;
    }

private:
    void TestBody() override {}

    void prepare(const std::string& description) {
        startNewSheet(description);
        Form1b->Edit23->setText(description);
        for (int s = 1; s <= jobs::kSlotCount; ++s) jobs::slotStore().slot(s).setFlag("RadioButton7", false);
    }

    // One save; a question about a held lock is answered No (the lock is left to its holder) and
    // reported, and the result is false so that the caller tries again. Answers left unused stay
    // queued for later boxes, which all take No.
    bool save(const std::string& path) {
        const std::size_t boxesBefore = host->boxes().size();
        for (int i = 0; i < 4; ++i) host->answer(forms::mrNo);
        host->answerFile(path);
        const bool written = Form1->saveroutine();
        for (std::size_t b = boxesBefore; b < host->boxes().size(); ++b)
            std::fprintf(stderr, "box: %s\n", host->boxes()[b].request.text.c_str());
        if (!written) Form1->JobSheetModified = true;
        return written;
    }

    // A save passes over the address book while another user holds its lock; the contacts it kept
    // go with the next write.
    bool ownContactsWritten(const std::string& description, int count) {
        const std::string book = startup::run().DataFolder + addressbook::kAddressBookFile;
        const auto complete = [&] {
            std::set<std::string> firstNames;
            for (const addressbook::AddressBookRecord& r : addressbook::readRecords(rtl::readWholeFile(book)))
                firstNames.insert(r[addressbook::FirstName]);
            for (int i = 1; i <= count; ++i)
                if (!firstNames.count(description + " " + std::to_string(i))) return false;
            return true;
        };
        for (int attempt = 0; attempt < kTries && !complete(); ++attempt) {
            for (int i = 0; i < 4; ++i) host->answer(forms::mrNo);
            Form1->saveaddressbook();
        }
        return complete();
    }

    // A settings read under the lock, and every other turn a settings write under it.
    bool settingsTurn(const std::string& description, int turn) {
        const std::size_t boxesBefore = host->boxes().size();
        for (int i = 0; i < 4; ++i) host->answer(forms::mrNo);
        startup::settingsread();
        bool locked = true;
        if (turn % 2 == 0) {
            Form4->Edit160->setText(description);
            locked = startup::withLock(startup::kCostSettingsLock,
                                       startup::run().DataFolder + startup::kCostSettingsLock.file, [](bool held) {
                                           if (held) startup::settingswrite();
                                       }) == startup::LockOutcome::Taken;
        }
        for (std::size_t b = boxesBefore; b < host->boxes().size(); ++b)
            std::fprintf(stderr, "box: %s\n", host->boxes()[b].request.text.c_str());
        return locked;
    }
};

}  // namespace

int main(int argc, char** argv) {
    try {
        JobSaver saver;
        if (argc == 3 && std::string(argv[2]) == "--check") return saver.check(argv[1]) ? 0 : 1;
        if (argc == 5 && std::string(argv[2]) == "--hold") return saver.hold(argv[1], argv[3], argv[4]) ? 0 : 1;
        if (argc == 5 && std::string(argv[2]) == "--resave") return saver.resave(argv[1], argv[3], argv[4]) ? 0 : 1;
        if (argc == 4) return saver.saveOne(argv[1], argv[2], argv[3]) ? 0 : 1;
        if (argc == 5 || argc == 6)
            return saver.saveMany(argv[1], argv[2], argv[3], std::atoi(argv[4]), argc == 6) ? 0 : 1;
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
}
