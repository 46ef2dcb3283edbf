// Saves one new job sheet into a shared data folder, for the test of two processes saving at once.
//   job_saver <data folder> <description> <ready file>
// Sets up a new sheet there (reading the next job number), creates the ready file, waits until its
// standard input closes,
// saves the sheet as "<description>.pjf" through the save routine and writes the job number it was
// saved under to its standard output. Exits 0 when the file was written.
#include "new_sheet_support.h"
#include "rtl/clock.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

namespace {

void waitForClose(int fd) {
    char buffer[16];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
}

class JobSaver : public jobs_test::NewSheetTest {
public:
    // Lock polls wait in real time here: the other process must get the chance to finish.
    bool save(const std::string& folder, const std::string& description, const std::string& readyFile) {
        rtl::setClock(nullptr);
        startup::run().DataFolder = folder;
        startup::run().UserName = description;
        startup::settingsread();
        startNewSheet(description);
        for (int s = 1; s <= jobs::kSlotCount; ++s) jobs::slotStore().slot(s).setFlag("RadioButton7", false);
        rtl::writeWholeFile(readyFile, "");
        waitForClose(0);
        host->answerFile(folder + description + ".pjf");
        const bool written = Form1->saveroutine();
        std::printf("%s", Form1b->Edit14->Text().c_str());
        return written;
    }

private:
    void TestBody() override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    try {
        JobSaver saver;
        return saver.save(argv[1], argv[2], argv[3]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
}
